#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dsgmodel/profile/loop.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/string.h"
#include "geomlib/plane.h"
#include "modelquery/primitives.h"
#include "modelquery/wire.h"
#include "platform/export.h"

// Loops and texts of one sketch, chosen for a feature to work on. It follows them, and does
// without any that are deleted.
class KX_HOST_API RDxSketch2dGeomTraverser : public RDxNode {
  RSE_OBJECT(RDxSketch2dGeomTraverser, RDxNode);

  RDxSketch2dGeomTraverser(RDxPlanarSketch& sketch, const RDxLoops& loops,
                           const RDxStrings& strings = {});

  RDxNode* GetBrowserOwner() const override { return &sketch_; }

  RDxPlanarSketch* GetPlanarSketch() const { return &sketch_; }
  // That of the sketch, with its axes, in the space of the component.
  ZmGePlane GetPlane() const;

  RDxLoops GetLoops() const;
  RDxStrings GetStrings() const;
  // Loop after loop.
  RDxTraversals GetTraversals() const;
  // One for each loop, then the outline of each text, in the space of the component.
  std::vector<MIxWire> GetWires() const;
  // Whether all that it went round or along is deleted, so that no feature can be made of it; or,
  // of a profile, whether what is left of its loops bounds no material, as the hole that an
  // outline deleted around it leaves.
  bool IsEmpty() const;

 private:
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

  RDxPlanarSketch& sketch_;
};

// Closed loops and texts, which bound regions. It is sick while a loop is open or two curves cross.
class KX_HOST_API RDxProfile : public RDxSketch2dGeomTraverser {
  RSE_OBJECT(RDxProfile, RDxSketch2dGeomTraverser);

  // For `IsFlagOn`. It is kept for the client, and changes nothing else.
  static constexpr std::uint32_t kStateOffFlag = 0x200000;

  using RDxSketch2dGeomTraverser::RDxSketch2dGeomTraverser;

  LONG GetTypeCode() const override;

  // All of its material, in the space of the sketch; a curve's id is that of its node. Nothing
  // while a loop is open or curves cross, nor with text, whose letters the host cannot draw.
  std::optional<std::vector<MIxRegion>> GetRegions() const;

 private:
  HRESULT Compute() override;

  std::optional<std::vector<MIxRegion>> GetRegionsOfLoops() const;
};

// Chains of curves that need bound nothing.
class KX_HOST_API RDxOpenProfile : public RDxSketch2dGeomTraverser {
  RSE_OBJECT(RDxOpenProfile, RDxSketch2dGeomTraverser);

  using RDxSketch2dGeomTraverser::RDxSketch2dGeomTraverser;

  LONG GetTypeCode() const override;
};

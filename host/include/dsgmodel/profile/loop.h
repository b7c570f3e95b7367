#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dsgmodel/sketch/occ_geom.h"
#include "geomlib/curve.h"
#include "geomlib/loop.h"
#include "paramcore/node.h"
#include "platform/export.h"

// A sketch curve with the way in which it is followed.
struct KX_HOST_API RDxDirectedCurve {
  RDxSketchOccGeom curve;
  bool forward = true;

  // In the space of the sketch, running the way that it is followed.
  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const;
};

// Curves that are followed one after another.
using RDxCurveChain = std::vector<RDxDirectedCurve>;

KX_HOST_API ZmGeLoop2d RDxShapeOf(const RDxCurveChain& chain);

// One step of a loop over a curve of a sketch in a plane or in space. It goes with its curve.
class KX_HOST_API RDxCurveTraversal : public RDxNode {
  RSE_OBJECT(RDxCurveTraversal, RDxNode);

  virtual bool IsForward() const = 0;
  // Whether its curve is still there.
  virtual bool HasCurve() const = 0;
  virtual bool IsSameCurve(const RDxCurveTraversal& other) const = 0;
  // In the space of the component, running the way that it is followed.
  virtual std::unique_ptr<ZmGeCurve3d> AllocFollowedCurve3d() const = 0;
};

// One step of a loop of a sketch in a plane.
class KX_HOST_API RDxCurve2Traversal : public RDxCurveTraversal {
  RSE_OBJECT(RDxCurve2Traversal, RDxCurveTraversal);

  explicit RDxCurve2Traversal(RDxDirectedCurve step);
  // A step that stands apart from the model, of a chain that the host keeps outside it. It
  // depends on nothing, and reads as gone with its curve.
  static std::unique_ptr<RDxCurve2Traversal> Detached(RDxDirectedCurve step);

  LONG GetTypeCode() const override;

  const RDxDirectedCurve& GetDirectedCurve() const { return step_; }
  const RDxSketchOccGeom& GetCurve() const { return step_.curve; }
  RDxPlanarSketch* GetSketch() const { return step_.curve.GetPlanarSketch(); }
  bool IsForward() const override { return step_.forward; }
  bool HasCurve() const override { return step_.curve.GetGeometry() != nullptr; }
  bool IsSameCurve(const RDxCurveTraversal& other) const override;
  std::unique_ptr<ZmGeCurve3d> AllocFollowedCurve3d() const override;

  // Where the step starts and ends; nothing for a curve without ends.
  RDxSketchOccGeom GetStartPoint() const { return GetCurveEnd(step_.forward); }
  RDxSketchOccGeom GetEndPoint() const { return GetCurveEnd(!step_.forward); }

 private:
  struct Apart {};
  RDxCurve2Traversal(RDxDirectedCurve step, Apart) : step_(std::move(step)) {}

  RDxSketchOccGeom GetCurveEnd(bool start) const;

  const RDxDirectedCurve step_;
};

using RDxTraversals = std::vector<RDxCurve2Traversal*>;

// A chain of sketch curves, closed or not. It follows them, and goes with any of them.
class KX_HOST_API RDxLoop : public RDxNode {
  RSE_OBJECT(RDxLoop, RDxNode);

  RDxLoop(RDxTraversals traversals, bool addsMaterial);

  // A new helper with traversals of its own. The chain is not empty.
  static RDxLoop* Create(RDxFragment& fragment, const RDxCurveChain& chain, bool addsMaterial);

  LONG GetTypeCode() const override;

  const RDxTraversals& GetTraversals() const { return traversals_; }
  RDxPlanarSketch* GetSketch() const { return traversals_.front()->GetSketch(); }

  // The curves as they are now, in the space of the sketch.
  ZmGeLoop2d GetShape() const;
  bool IsClosed() const;

  // Whether there is material just inside the loop.
  bool AddsMaterial() const { return *addsMaterial_; }
  void SetAddsMaterial(bool addsMaterial) { addsMaterial_.Set(addsMaterial); }

 private:
  const RDxTraversals traversals_;
  RDxInput<bool> addsMaterial_;
};

using RDxLoops = std::vector<RDxLoop*>;

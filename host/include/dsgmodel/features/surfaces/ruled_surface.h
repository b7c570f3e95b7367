#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "dsgmodel/work/directions.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "paramcore/parameters/real.h"

// How a ruled surface leaves its edges.
enum class RDxRuledSurfaceTypeEnum { kFirstFace, kSecondFace, kDirection };

// Edges of a ruled surface with the faces that they are left from.
class KX_HOST_API RDxEdgeFaceSet : public RDxNode {
  RSE_OBJECT(RDxEdgeFaceSet, RDxNode);

  RDxEdgeFaceSet(RDxEdgeSet* edges, RDxFaceSet* faces) : edges_(this, edges), faces_(this, faces) {}

  RDxEdgeSet* GetEdgeSet() const { return edges_; }
  RDxFaceSet* GetFaceSet() const { return faces_; }

 private:
  RDxLink<RDxEdgeSet> edges_;
  RDxLink<RDxFaceSet> faces_;
};

// The edge-face sets of a ruled surface, in order.
class KX_HOST_API RDxEdgeFaceSetSet : public RDxNode {
  RSE_OBJECT(RDxEdgeFaceSetSet, RDxNode);

  explicit RDxEdgeFaceSetSet(const std::vector<RDxEdgeFaceSet*>& sets = {});

  std::vector<RDxEdgeFaceSet*> GetSets() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kFallSick;
  }
};

// The direction of a line of a sketch, from its start to its end, in the space of the part.
class KX_HOST_API RDxSketchLineVector : public RDxDefinedBy<RDxVectorConstraint, RDxLine2> {
  RSE_OBJECT(RDxSketchLineVector, RDxVectorConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine2* GetSketchLine() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

// A surface ruled from model edges, each left from a face or along a direction, or from a path of
// sketch curves. It keeps its inputs and starts a sheet whose shape is beyond this modeler.
struct RDxRuledSurface {
  static constexpr UTxGUID g_guid = KxGuid("F8817C5E-6C5E-4A16-868F-1AFE80A85A1F");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Ruled Surface", kRuledSurfaceFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeFaceSetSet> kEdgeFaceSets = {1};
  static constexpr RDxStateSlot<RDxRuledSurfaceTypeEnum> kType = {2};
  static constexpr RDxStateSlot<RDxReal> kDistance = {3};
  static constexpr RDxStateSlot<bool> kAlternateSide = {4};
  // After one of the ids of a direction: of a line, a face, an edge or a sketch line.
  static constexpr RDxStateSlot<RDxVector3> kDirection = {7};
  // Just after the path that it is made of.
  static constexpr RDxStateSlot<RDxWire> kWire = {11};
  static constexpr RDxStateSlot<RDxReal> kAngle = {13};
};

#pragma once

#include <vector>

#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/extent_operations.h"
#include "featsvc/feature_value.h"

class NMxThreadInfo;

// Where a new hole stands, as its placement gives it.
struct KxHolePlacementRecord {
  LONG kind = 0;                        // 0 sketch points, 1 linear, 2 concentric, 3 point.
  std::vector<RDxIPoint2> points = {};  // The centres of a sketch placement, in order.
  RDxHolePlacementInputs inputs = {};
  KxFeatureValue firstDistance = {};  // Of a linear placement.
  KxFeatureValue secondDistance = {};
  ZmGePoint3d point = {};  // Near where a linear placement's centre lies.
};

// The mouth of a hole: its kind, with the bore's diameter and its depth, or a countersink's
// angle.
struct KxHoleShape {
  RDxHoleTypeEnum kind = RDxHoleTypeEnum::kPlain;
  KxFeatureValue boreDiameter = {};
  KxFeatureValue boreValue = {};
};

// How deep a hole goes.
struct KxHoleExtent {
  RDxTerminationEnum termination = RDxTerminationEnum::kThroughAll;
  KxFeatureValue depth = {};  // Of a hole drilled to a distance.
  LONG direction = kDefaultExtentDirection;
  KxExtentEnd to = {};  // Of a hole drilled to a face or a work plane.
  bool flag = false;
  LONG drillPointType = kAngledDrillPoint;  // A DrillPointTypeEnum.
  KxFeatureValue drillPointAngle = {};      // Unread for a flat end.
};

struct KxHoleInputs {
  KxHolePlacementRecord placement = {};
  KxFeatureValue diameter = {};
  KxHoleShape shape = {};
  KxHoleExtent extent = {};
};

// Makes and edits holes. Every value becomes a parameter of the hole shown as a dimension. A hole
// that cannot exist is refused with E_INVALIDARG, and nothing is made or changed: a diameter or a
// depth not above 0, a bore not wider than the hole or, for a hole drilled to a distance, not
// shallower than it, an angle not between 0 and 180 degrees. Where the model would let an edit of
// a parameter make such a hole, the hole stays and its body cannot be measured.
class IKxHoleOperations {
 public:
  virtual ~IKxHoleOperations() = default;

  // E_INVALIDARG as above, and for a placement whose inputs are missing or of another document.
  virtual HRESULT CreateHole(RDxFragment& fragment, const KxHoleInputs& inputs,
                             RDxFeature*& hole) = 0;

  virtual HRESULT SetHoleShape(RDxFeature& hole, const KxHoleShape& shape) = 0;
  virtual HRESULT SetHoleExtent(RDxFeature& hole, const KxHoleExtent& extent) = 0;
  virtual HRESULT SetHoleTerminationFlag(RDxFeature& hole, bool flag) = 0;
  // The code is taken unchecked; E_INVALIDARG for one that the model has no value for.
  virtual HRESULT SetHoleDrillPointType(RDxFeature& hole, LONG code) = 0;
  // E_FAIL for a hole placed without a sketch.
  virtual HRESULT SetHoleCenterPoints(RDxFeature& hole, const std::vector<RDxIPoint2>& points) = 0;
  virtual HRESULT SetHolePlacement(RDxFeature& hole, const KxHolePlacementRecord& placement) = 0;
  // E_FAIL for a hole without a linear placement.
  virtual HRESULT SetHoleLinearDirection(RDxFeature& hole, bool first, bool reversed) = 0;

  // What a hole placed without a sketch stands on. S_FALSE with nothing for an input that its
  // placement does not have; E_FAIL for a hole placed on sketch points.
  virtual HRESULT GetHolePlacementPlane(const RDxFeature& hole, FBxPathedObject& plane) = 0;
  virtual HRESULT GetHoleConcentricReference(const RDxFeature& hole, FBxPathedObject& face,
                                             FBxPathedObject& edge) = 0;
  virtual HRESULT GetHoleLinearReference(const RDxFeature& hole, FBxPathedObject& edge,
                                         bool first) = 0;
  virtual HRESULT GetHolePlacementPoint(const RDxFeature& hole, FBxPathedObject& point) = 0;
  virtual HRESULT GetHolePointDirection(const RDxFeature& hole, FBxPathedObject& plane,
                                        FBxPathedObject& axis, FBxPathedObject& edge) = 0;

  // A thread marks the hole and leaves its shape; the hole copies the record.
  virtual HRESULT SetHoleThread(RDxFeature& hole, const NMxThreadInfo& thread) = 0;
  virtual HRESULT RemoveHoleThread(RDxFeature& hole) = 0;
};

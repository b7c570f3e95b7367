#pragma once

// The hole template, which holes and slots share, and the one layout of its states for host and
// library. A slot is a hole-template feature that has a length (RDxHoleUtil::IsSlotFeature).

#include <optional>
#include <string>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/features/point_sets.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/placed/hole.h"
#include "objpaths/pathed_object.h"

class RDxPlane;

// The shape of a hole's mouth; of a slot, its treatment.
enum class RDxHoleTypeEnum { kPlain = 0, kCountersink = 1, kCounterbore = 2, kSpotface = 3 };

// The end of a hole below its full diameter, in the order of DrillPointTypeEnum.
enum class RDxHoleDrillPointTypeEnum {
  kFlat = 0,
  kAngled = 1,
  kFlatWithRadius = 2,
  kStep = 3,
  kRound = 4,
};

// How a hole placed without a sketch stands.
enum class RDxHolePlacementKind { kLinear = 1, kConcentric = 2, kOnPoint = 3 };

// The placement constraint of such a hole: its kind and, for a linear one, the point nearest to
// which its centre is chosen.
class KX_HOST_API RDxHolePlacement : public RDxNode {
  RSE_OBJECT(RDxHolePlacement, RDxNode);

  RDxHolePlacementKind GetKind() const { return *kind_; }
  const ZmGePoint3d& GetPlacementPoint() const { return *point_; }
  void SetPlacementPoint(const ZmGePoint3d& point) { point_.Set(point); }

 protected:
  explicit RDxHolePlacement(RDxHolePlacementKind kind) : kind_(this, kind) {}

 private:
  RSeField<RDxHolePlacementKind> kind_;
  RSeField<ZmGePoint3d> point_{this};
};

// Two distances from two straight edges, each measured from its edge on the side that its
// direction flag chooses.
class KX_HOST_API RDxLinearHolePlacement : public RDxHolePlacement {
  RSE_OBJECT(RDxLinearHolePlacement, RDxHolePlacement);

  RDxLinearHolePlacement(RDxReal* first, RDxReal* second)
      : RDxHolePlacement(RDxHolePlacementKind::kLinear),
        first_(this, first),
        second_(this, second) {}

  RDxReal* GetDimension1() const { return first_; }
  RDxReal* GetDimension2() const { return second_; }
  bool GetDirRef1() const { return *firstReversed_; }
  bool GetDirRef2() const { return *secondReversed_; }
  void SetDirRef(bool first, bool value) { (first ? firstReversed_ : secondReversed_).Set(value); }

 private:
  RDxLink<RDxReal> first_;
  RDxLink<RDxReal> second_;
  RSeField<bool> firstReversed_{this};
  RSeField<bool> secondReversed_{this};
};

// On the axis of a circular edge or a cylindrical face.
class KX_HOST_API RDxConcentricHolePlacement : public RDxHolePlacement {
  RSE_OBJECT(RDxConcentricHolePlacement, RDxHolePlacement);

  RDxConcentricHolePlacement() : RDxHolePlacement(RDxHolePlacementKind::kConcentric) {}
};

// At a work point, drilled in a direction.
class KX_HOST_API RDxOnPointHolePlacement : public RDxHolePlacement {
  RSE_OBJECT(RDxOnPointHolePlacement, RDxHolePlacement);

  RDxOnPointHolePlacement() : RDxHolePlacement(RDxHolePlacementKind::kOnPoint) {}
};

// The inputs of a placement without a sketch, as the client gave them.
struct RDxHolePlacementInputs {
  FBxPathedObject plane;  // Of a point placement, a planar direction face or work plane.
  FBxPathedObject edge;   // The first straight edge, the circular edge, or a direction edge.
  FBxPathedObject face;   // A cylindrical face.
  FBxPathedObject secondEdge;
  FBxPathedObject point;  // A work point.
  FBxPathedObject axis;   // A direction work axis.
};

// State 21: how a hole placed without a sketch stands.
class KX_HOST_API RDxHolePlacementState : public RDxNode {
  RSE_OBJECT(RDxHolePlacementState, RDxNode);

  // It depends on the work point that places it, which is computed first.
  RDxHolePlacementState(RDxHolePlacement* constraint, RDxHolePlacementInputs inputs);

  RDxHolePlacement* GetPlacementConstraint() const { return constraint_; }
  const RDxHolePlacementInputs& GetInputs() const { return *inputs_; }
  // Where the centre of a linear or concentric constraint lies, as its inputs put it now; nothing
  // for a point placement, or where the inputs give no centre.
  std::optional<ZmGePoint3d> GetPlacementPoint() const;
  // The work point of a point placement; null otherwise.
  RSeIDed* GetInputPoint() const;

 protected:
  // Without its work point the hole cannot be placed: it falls sick until it is placed again.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

 private:
  RDxLink<RDxHolePlacement> constraint_;
  RSeField<RDxHolePlacementInputs> inputs_;
};

// State 32: the object that a slot is aligned with, as the client gave it.
class KX_HOST_API RDxSlotAlignmentState : public RDxNode {
  RSE_OBJECT(RDxSlotAlignmentState, RDxNode);

  explicit RDxSlotAlignmentState(FBxPathedObject object) : object_(this, std::move(object)) {}

  const FBxPathedObject& GetObject() const { return *object_; }

 private:
  RSeField<FBxPathedObject> object_;
};

// What the modeler knows of a hole, from its states. The depth is there only where it is cut.
struct MIxHoleData {
  double holeDiameter = 0;
  double counterboreDiameter = 0;  // Also of a countersink or spotface.
  double counterboreAngle = 0;     // Of a countersink.
  bool isClearanceHole = false;
  std::optional<double> depth;

  std::optional<double> GetHoleDepth() const { return depth; }
};

class KX_HOST_API RDxHole : public RDxFeature {
  RSE_OBJECT(RDxHole, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("6B1E9D42-3C7A-4F85-A2D0-1E94C7B35F08");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Hole", kHoleFeatureObject};

  static constexpr RDxStateSlot<RDxHoleTypeEnum> kTreatment = {0};
  // The hole's diameter; a slot's width.
  static constexpr RDxStateSlot<RDxReal> kDiameter = {1};
  static constexpr RDxStateSlot<RDxReal> kDepth = {2};
  // Of a counterbore, countersink or spotface.
  static constexpr RDxStateSlot<RDxReal> kBoreDiameter = {3};
  static constexpr RDxStateSlot<RDxReal> kBoreDepth = {4};
  static constexpr RDxStateSlot<RDxReal> kCountersinkAngle = {5};
  // 0 for a flat end.
  static constexpr RDxStateSlot<RDxReal> kDrillPointAngle = {6};
  static constexpr RDxStateSlot<RDxPoint2dSet> kSketchPoints = {7};
  // Distance, to, or through all.
  static constexpr RDxStateSlot<RDxTerminationEnum> kTermination = {9};
  // Where a hole drilled to a termination ends: a work plane, or a face within its bounds.
  static constexpr RDxStateSlot<RDxPlane> kToPlane = {13};
  static constexpr RDxStateSlot<RDxBoundedFaceId> kToFace = {14};
  // Whether the end reaches beyond the bounds of its face.
  static constexpr RDxStateSlot<bool> kToOptions = {15};
  // Drilled along the entry face's outward normal instead of its inward one.
  static constexpr RDxStateSlot<bool> kReversed = {17};
  static constexpr RDxStateSlot<RDxReal> kThreadDepth = {20};
  static constexpr RDxStateSlot<RDxHolePlacementState> kPlacement = {21};
  // The distances of a linear placement, which its constraint takes.
  static constexpr RDxStateSlot<RDxReal> kFirstPlacementDistance = {22};
  static constexpr RDxStateSlot<RDxReal> kSecondPlacementDistance = {23};
  // The bodies that a slot affects, when they are given.
  static constexpr RDxStateSlot<RDxNode> kBodies = {24};
  // 3D points that follow sketch points.
  static constexpr RDxStateSlot<RDxGeometry3Set> kPoints3d = {25};
  static constexpr RDxStateSlot<bool> kSymmetric = {26};
  // The termination flag, which a hole drilled to a termination also keeps as its to-flag.
  static constexpr RDxStateSlot<bool> kTerminationFlag = {27};
  static constexpr RDxStateSlot<RDxHoleDrillPointTypeEnum> kDrillPointType = {28};
  // Present for a slot alone.
  static constexpr RDxStateSlot<RDxReal> kSlotLength = {30};
  // How a slot is placed: its alignment, its angle and its flag.
  static constexpr RDxStateSlot<int> kSlotAlignment = {31};
  static constexpr RDxStateSlot<RDxSlotAlignmentState> kSlotAlignmentObject = {32};
  static constexpr RDxStateSlot<RDxReal> kSlotAngle = {33};
  static constexpr RDxStateSlot<bool> kSlotPlacementFlag = {34};
  static constexpr RDxStateSlot<int> kAnnotation = {35};
  static constexpr RDxStateSlot<int> kEndFillet = {36};

  RDxHole() : RDxFeature(kTemplate) {}

  // Whether its values make a hole that can exist: a diameter and a depth above 0, a bore wider
  // than the hole and, drilled to a distance, shallower than it, angles between 0 and 180 degrees
  // (a drill point's whatever the hole ends on).
  bool CanExist() const { return WhyValuesMakeNoHole().empty(); }
  // Which of those its values miss; empty when they make a hole.
  std::wstring WhyValuesMakeNoHole() const;

  // Nothing for a feature that is not of the hole template, or lacks the states of its shape.
  static std::optional<MIxHoleData> GetHoleData(const RDxFeature& feature);
  // How deep the hole is cut, to the end of its full diameter; nothing where it is not cut.
  std::optional<double> MeasureDepth() const;

  // Not for values that make no hole, once a sketch point that places it is gone, for a wall
  // that takes in the whole of its body, nor for a centre on no face of its body, which it could
  // not enter.
  std::wstring WhyNothingIsMade() const override;

 protected:
  // A hole whose centres lie on the solid's box, or whose axis crosses it; a slot never says.
  bool Reaches(const RDxBody& solid) const override;
};

struct KX_HOST_API RDxHoleUtil {
  static bool IsHoleTemplate(const RDxFeature& feature) {
    return feature.GetTemplateGUID() == RDxHole::g_guid;
  }
  // A hole-template feature with a length is a slot; every other one is a hole.
  static bool IsSlotFeature(const RDxFeature& feature);
  static bool IsHoleFeature(const RDxFeature& feature) {
    return IsHoleTemplate(feature) && !IsSlotFeature(feature);
  }
};

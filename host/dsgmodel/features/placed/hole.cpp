#include "dsgmodel/features/placed/hole.h"

#include <algorithm>

#include "dsgmodel/body.h"
#include "dsgmodel/features/placed/clearance.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "geomlib/bound_block.h"
#include "paramcore/attribute.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(RDxHolePlacement);
RSE_DEFINE_OBJECT(RDxLinearHolePlacement);
RSE_DEFINE_OBJECT(RDxConcentricHolePlacement);
RSE_DEFINE_OBJECT(RDxOnPointHolePlacement);
RSE_DEFINE_OBJECT(RDxHolePlacementState);
RSE_DEFINE_OBJECT(RDxSlotAlignmentState);
RSE_DEFINE_OBJECT(RDxHole);

RDxHolePlacementState::RDxHolePlacementState(RDxHolePlacement* constraint,
                                             RDxHolePlacementInputs inputs)
    : constraint_(this, constraint), inputs_(this, std::move(inputs)) {
  AddDependency(KxMetaCast<RDxNode>(GetInputPoint()));
}

RDxLossResponse RDxHolePlacementState::OnInputDeleted(const RDxNode& input) const {
  if (&input == KxMetaCast<RDxNode>(GetInputPoint())) {
    return RDxLossResponse::kFallSick;
  }
  return RDxNode::OnInputDeleted(input);
}

std::optional<ZmGePoint3d> RDxHolePlacementState::GetPlacementPoint() const {
  return RDxPlacedHoleCenter(*this);
}

RSeIDed* RDxHolePlacementState::GetInputPoint() const {
  const RDxHolePlacement* constraint = GetPlacementConstraint();
  if (!constraint || constraint->GetKind() != RDxHolePlacementKind::kOnPoint) {
    return nullptr;
  }
  return GetInputs().point.StoredObject();
}

bool RDxHoleUtil::IsSlotFeature(const RDxFeature& feature) {
  return IsHoleTemplate(feature) && feature.GetState(RDxHole::kSlotLength);
}

std::optional<MIxHoleData> RDxHole::GetHoleData(const RDxFeature& feature) {
  const auto* hole = KxMetaCast<RDxHole>(&feature);
  const RDxReal* diameter = hole ? hole->GetState(kDiameter) : nullptr;
  if (!diameter) {
    return std::nullopt;
  }
  MIxHoleData data;
  data.holeDiameter = diameter->GetValue();
  if (const RDxReal* bore = hole->GetState(kBoreDiameter)) {
    data.counterboreDiameter = bore->GetValue();
  }
  if (const RDxReal* angle = hole->GetState(kCountersinkAngle)) {
    data.counterboreAngle = angle->GetValue();
  }
  data.isClearanceHole = KxFindAttribute<RDxClearanceAttribute>(hole) != nullptr;
  data.depth = hole->MeasureDepth();
  return data;
}

std::optional<double> RDxHole::MeasureDepth() const {
  // Only a cut hole has a depth, and the cut is the body's.
  const RDxBody* body = GetOutputBody();
  return body ? body->GetHoleDepth(*this) : std::nullopt;
}

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

std::optional<double> ValueAt(const RDxHole& hole, RDxStateSlot<RDxReal> slot) {
  const RDxReal* parameter = hole.GetState(slot);
  return parameter ? std::optional(parameter->GetValue()) : std::nullopt;
}

bool IsAbove(const std::optional<double>& value, double floor) {
  return value && *value > floor;
}

bool IsOpenAngle(const std::optional<double>& angle) {
  return angle && *angle > 0 && *angle < kHalfTurn;
}

bool TakesDrillPointAngle(RDxHoleDrillPointTypeEnum kind) {
  return kind != RDxHoleDrillPointTypeEnum::kFlat &&
         kind != RDxHoleDrillPointTypeEnum::kFlatWithRadius;
}

}  // namespace

std::wstring RDxHole::WhyValuesMakeNoHole() const {
  // A slot keeps its width where a hole keeps its diameter.
  const bool slot = RDxHoleUtil::IsSlotFeature(*this);
  const std::optional<double> diameter = ValueAt(*this, kDiameter);
  if (!IsAbove(diameter, 0)) {
    return slot ? L"its width is not above 0" : L"its diameter is not above 0";
  }
  const bool blind = GetValue(kTermination) == RDxTerminationEnum::kDistance;
  double depth = 0.0;
  if (blind) {
    const std::optional<double> given = ValueAt(*this, kDepth);
    if (!IsAbove(given, 0)) {
      return L"its depth is not above 0";
    }
    depth = *given;
  }
  const RDxHoleTypeEnum treatment = GetValue(kTreatment).value_or(RDxHoleTypeEnum::kPlain);
  if (treatment != RDxHoleTypeEnum::kPlain && !IsAbove(ValueAt(*this, kBoreDiameter), *diameter)) {
    return slot ? L"its bore is not wider than the slot" : L"its bore is not wider than the hole";
  }
  if (treatment == RDxHoleTypeEnum::kCounterbore || treatment == RDxHoleTypeEnum::kSpotface) {
    const std::optional<double> boreDepth = ValueAt(*this, kBoreDepth);
    if (!IsAbove(boreDepth, 0) || (blind && *boreDepth >= depth)) {
      return slot ? L"its bore's depth is not above 0 and less than the slot's"
                  : L"its bore's depth is not above 0 and less than the hole's";
    }
  }
  if (treatment == RDxHoleTypeEnum::kCountersink &&
      !IsOpenAngle(ValueAt(*this, kCountersinkAngle))) {
    return L"its countersink's angle is not between 0 and 180 deg";
  }
  // A hole to a face or plane ends in its drill point as one drilled to a distance does.
  const RDxHoleDrillPointTypeEnum point =
      GetValue(kDrillPointType).value_or(RDxHoleDrillPointTypeEnum::kFlat);
  if (TakesDrillPointAngle(point) && !IsOpenAngle(ValueAt(*this, kDrillPointAngle))) {
    return L"its drill point's angle is not between 0 and 180 deg";
  }
  return {};
}

namespace {

// The line along which a hole is drilled: given, or across its sketch.
std::optional<ZmGeVector3d> AxisOf(const RDxHole& hole, const MIxHole& cut) {
  if (cut.direction) {
    return cut.direction->normalized();
  }
  const RDxPoint2dSet* points = hole.GetState(RDxHole::kSketchPoints);
  const RDxPlanarSketch* sketch = points && !points->GetPoints().empty()
                                      ? points->GetPoints().front().GetPlanarSketch()
                                      : nullptr;
  return sketch ? std::optional(sketch->GetNormal().normalized()) : std::nullopt;
}

// Whether the wall of a hole takes in the whole of its body across its axis at one of its
// centres, so that there is nothing for it to be the wall of.
bool IsWiderThanItsBody(const RDxHole& hole) {
  const std::optional<MIxHole> cut = RDxHoleCutOf(hole);
  const RDxBody* body = hole.GetOutputBody();
  const MIxShape* shape = body ? body->GetUndrilledShape() : nullptr;
  const std::optional<ZmGeVector3d> axis = cut ? AxisOf(hole, *cut) : std::nullopt;
  if (!shape || !axis || shape->IsPlaceholder()) {
    return false;
  }
  const ZmGeBoundBlock3d box = shape->Bounds();
  if (box.isEmpty()) {
    return false;
  }
  return std::ranges::any_of(cut->centers, [&](const ZmGePoint3d& center) {
    for (int corner = 0; corner < 8; ++corner) {
      const ZmGePoint3d point(corner & 1 ? box.maxPoint.x : box.minPoint.x,
                              corner & 2 ? box.maxPoint.y : box.minPoint.y,
                              corner & 4 ? box.maxPoint.z : box.minPoint.z);
      const ZmGeVector3d offset = point - center;
      if ((offset - *axis * offset.dot(*axis)).length() > cut->radius) {
        return false;
      }
    }
    return true;
  });
}

// Whether a centre of the hole lies on no face of its body, so that it enters none and the
// modeler cuts nothing there.
bool EntersNoFace(const RDxHole& hole) {
  const std::optional<MIxHole> cut = RDxHoleCutOf(hole);
  const RDxBody* body = hole.GetOutputBody();
  const MIxShape* shape = body ? body->GetUndrilledShape() : nullptr;
  if (!RDxBody::IsShownInShape(hole) || !cut || !shape || shape->IsPlaceholder() ||
      !shape->VolumeMoments()) {
    return false;
  }
  return !std::ranges::all_of(
      cut->centers, [&](const ZmGePoint3d& center) { return MIxHasEntryFace(*shape, center); });
}

}  // namespace

std::wstring RDxHole::WhyNothingIsMade() const {
  const RDxPoint2dSet* points = GetState(kSketchPoints);
  const auto found = [](const RDxSketchOccGeom& point) { return point.GetGeometry() != nullptr; };
  if (std::wstring fault = WhyValuesMakeNoHole(); !fault.empty()) {
    return fault;
  }
  if (points && (points->GetPoints().empty() || !std::ranges::all_of(points->GetPoints(), found))) {
    return L"a sketch point that places it is gone";
  }
  if (IsWiderThanItsBody(*this)) {
    return L"its wall takes in the whole of its body";
  }
  return EntersNoFace(*this) ? L"a centre of it lies on no face of its body" : std::wstring();
}

namespace {

// The box by which a hole tells whether it reaches a body: that of the body's shape as the hole
// finds it, or, where an earlier feature left that shape unknown, that of the shape the body was
// started with, so that the hole still goes to the body that its sketch and centres give. Empty
// where the body has neither.
ZmGeBoundBlock3d ReachedBounds(const RDxBody& body, const RDxFeature& hole) {
  const RDxMeasuredShape measured = body.GetMeasuredShape(&hole);
  const MIxShape* started = body.IsHealthy() ? body.GetUndrilledShape() : nullptr;
  const MIxShape* shape = measured.get()                         ? measured.get()
                          : started && !started->IsPlaceholder() ? started
                                                                 : nullptr;
  ZmGeBoundBlock3d bounds = shape ? shape->Bounds() : ZmGeBoundBlock3d();
  if (shape) {
    bounds.swell(shape->Precision());
  }
  return bounds;
}

}  // namespace

// The body that a hole stands on is chosen as it stands, also where the modeler cannot drill it,
// as one drilled outwards or both ways.
bool RDxHole::Reaches(const RDxBody& solid) const {
  const std::optional<RDxHoleStand> cut = RDxHoleStandOf(*this);
  const ZmGeBoundBlock3d bounds = ReachedBounds(solid, *this);
  if (RDxHoleUtil::IsSlotFeature(*this) || !cut || bounds.isEmpty()) {
    return false;
  }
  // A hole placed by a sketch is drilled across the sketch.
  std::optional<ZmGeVector3d> axis = cut->direction;
  const RDxPoint2dSet* points = GetState(kSketchPoints);
  const auto* first = points && !points->GetPoints().empty()
                          ? KxMetaCast<RDxPoint2>(points->GetPoints().front().GetGeometry())
                          : nullptr;
  if (!axis && first && first->GetPlanarSketch()) {
    axis = first->GetPlanarSketch()->GetNormal();
  }
  const auto holdsCentre = [&](const ZmGeBoundBlock3d& box) {
    return std::ranges::any_of(cut->centers,
                               [&](const ZmGePoint3d& center) { return box.contains(center); });
  };
  if (holdsCentre(bounds)) {
    return true;
  }
  // A solid that a centre lies on goes before one that the axis only crosses.
  const auto* part = KxMetaCast<RDxPart>(GetFragment()->GetContainer());
  const RDxBodies solids = part ? part->GetSolidBodies() : RDxBodies();
  if (!axis || std::ranges::any_of(solids, [&](const RDxBody* other) {
        return other != &solid && holdsCentre(ReachedBounds(*other, *this));
      })) {
    return false;
  }
  return std::ranges::any_of(
      cut->centers, [&](const ZmGePoint3d& center) { return bounds.meetsLine(center, *axis); });
}

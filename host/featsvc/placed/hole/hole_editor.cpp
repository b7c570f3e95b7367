/*
 * Creates holes and changes their placement, shape, extent and thread. CreateHole checks the
 * placement, then in one transaction makes the feature and writes placement, diameter, shape and
 * extent in that order. The setters of placement, shape and extent use the same Write functions
 * through Edit, which runs the change in a transaction and then asks the hole whether its values
 * still make one. The Write functions also clear states that belong to a choice no longer made.
 * The getters read the inputs kept in the kPlacement state, which a hole placed by sketch points
 * does not have.
 */
#include "hole_editor.h"

#include <cmath>
#include <cwchar>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/codes.h"

namespace {

constexpr wchar_t kHoleName[] = L"Hole";
constexpr wchar_t kEditHoleName[] = L"Edit Hole";

using Hole = RDxHole;

bool SameDocument(const RDxNode& owner, const RSeIDed* object) {
  return object && object->Database() == owner.Database();
}

bool IsGiven(const FBxPathedObject& input) {
  return !input.IsNull();
}

// The placements that a hole can stand by, and what each of them needs. A refusal names
// `argument`, which a member that sets the placement as its one input leaves empty.
HRESULT CheckPlacement(const RDxFragment& fragment, const KxHolePlacementRecord& placement,
                       std::wstring_view argument = {}) {
  const RDxHolePlacementInputs& inputs = placement.inputs;
  const auto incomplete = [&](std::wstring_view lacks) {
    return KxNameTheArgument(KxFailBecauseOfArgument(E_INVALIDARG, lacks), argument);
  };
  // This switch also keeps unknown kinds away from WritePlacement, whose default branch would
  // store a kind such as 7 as a placement at a point.
  switch (placement.kind) {
    case 0:
      KX_REQUIRE(!placement.points.empty(),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
      for (const RDxIPoint2& point : placement.points) {
        // A point that is gone is refused first, because the next test goes through its geometry.
        KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
        KX_REQUIRE(point.GetGeometry()->Database() == fragment.Database(),
                   KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
      }
      return S_OK;
    case 1:
      KX_REQUIRE(
          IsGiven(inputs.plane) && IsGiven(inputs.edge) && IsGiven(inputs.secondEdge),
          incomplete(L" is a linear placement that lacks its plane or one of its two edges"));
      return S_OK;
    case 2:
      KX_REQUIRE(
          IsGiven(inputs.plane) && (IsGiven(inputs.edge) || IsGiven(inputs.face)),
          incomplete(
              L" is a concentric placement that lacks its plane, or its circular edge or face"));
      return S_OK;
    case 3:
      KX_REQUIRE(IsGiven(inputs.point) &&
                     (IsGiven(inputs.plane) || IsGiven(inputs.edge) || IsGiven(inputs.axis)),
                 incomplete(L" is a placement at a point that lacks its point or its direction"));
      return S_OK;
    default:
      return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a hole placement");
  }
}

// The enum follows the order of the codes, so subtracting the first code gives its value:
// kFlatDrillPoint gives 0 and the next code 1. The range is tested first, since the cast itself
// would accept a code outside it.
std::optional<RDxHoleDrillPointTypeEnum> DrillPointOf(LONG code) {
  if (code < kFlatDrillPoint || code > kRoundDrillPoint) {
    return std::nullopt;
  }
  return static_cast<RDxHoleDrillPointTypeEnum>(code - kFlatDrillPoint);
}

bool TakesAngle(RDxHoleDrillPointTypeEnum kind) {
  return kind != RDxHoleDrillPointTypeEnum::kFlat &&
         kind != RDxHoleDrillPointTypeEnum::kFlatWithRadius;
}

RDxSketchOccGeoms PointsOf(const std::vector<RDxIPoint2>& points) {
  RDxSketchOccGeoms geometries;
  geometries.reserve(points.size());
  for (const RDxIPoint2& point : points) {
    geometries.push_back(point.GetSketchOccGeom());
  }
  return geometries;
}

// Writes the placement over the one that it had; what the new one does not use is cleared.
HRESULT WritePlacement(RDxFeature& hole, const KxHolePlacementRecord& placement) {
  RDxFragment& fragment = *hole.GetFragment();
  // A hole stands either by sketch points or by a constraint in kPlacement. Each branch clears the
  // states of the other, and PlacementOf relies on that to tell the two apart.
  if (placement.kind == 0) {
    hole.SetState(Hole::kSketchPoints,
                  fragment.CreateHelper<RDxPoint2dSet>(PointsOf(placement.points)));
    hole.ClearState(Hole::kPoints3d);
    hole.ClearState(Hole::kPlacement);
    hole.ClearState(Hole::kFirstPlacementDistance);
    hole.ClearState(Hole::kSecondPlacementDistance);
    return S_OK;
  }
  hole.ClearState(Hole::kSketchPoints);
  hole.ClearState(Hole::kPoints3d);
  RDxHolePlacement* constraint = nullptr;
  switch (placement.kind) {
    case 1: {
      // The distances are written first, since the constraint is built from the two parameters
      // that the hole then holds.
      KX_TRY(hole.SetParameter(Hole::kFirstPlacementDistance, placement.firstDistance.Input(),
                               RDxUnitKind::kLength));
      KX_TRY(hole.SetParameter(Hole::kSecondPlacementDistance, placement.secondDistance.Input(),
                               RDxUnitKind::kLength));
      constraint = fragment.CreateHelper<RDxLinearHolePlacement>(
          hole.GetState(Hole::kFirstPlacementDistance),
          hole.GetState(Hole::kSecondPlacementDistance));
      constraint->SetPlacementPoint(placement.point);
      break;
    }
    case 2:
      constraint = fragment.CreateHelper<RDxConcentricHolePlacement>();
      break;
    default:
      constraint = fragment.CreateHelper<RDxOnPointHolePlacement>();
      break;
  }
  // For a linear placement the distances were set just above and its constraint uses them, so they
  // are cleared for the other kinds only.
  if (placement.kind != 1) {
    hole.ClearState(Hole::kFirstPlacementDistance);
    hole.ClearState(Hole::kSecondPlacementDistance);
  }
  hole.SetState(Hole::kPlacement,
                fragment.CreateHelper<RDxHolePlacementState>(constraint, placement.inputs));
  return S_OK;
}

// The diameter and the depth or angle of the bore, as the member that gives them names them; a
// member that does not leaves a refusal of one unnamed.
struct ShapeNames {
  std::wstring_view diameter;
  std::wstring_view value;
};

HRESULT WriteShape(RDxFeature& hole, const KxHoleShape& shape, ShapeNames names = {}) {
  using enum RDxHoleTypeEnum;
  hole.SetValue(Hole::kTreatment, shape.kind);
  if (shape.kind == kPlain) {
    hole.ClearState(Hole::kBoreDiameter);
    hole.ClearState(Hole::kBoreDepth);
    hole.ClearState(Hole::kCountersinkAngle);
    return S_OK;
  }
  KX_TRY(KxNameTheArgument(
      hole.SetParameter(Hole::kBoreDiameter, shape.boreDiameter.Input(), RDxUnitKind::kLength),
      names.diameter));
  // boreValue is an angle for a countersink and a depth for the other bored kinds, so the kind
  // decides its unit and its state. The state of the other meaning is cleared.
  if (shape.kind == kCountersink) {
    hole.ClearState(Hole::kBoreDepth);
    return KxNameTheArgument(
        hole.SetParameter(Hole::kCountersinkAngle, shape.boreValue.Input(), RDxUnitKind::kAngle),
        names.value);
  }
  hole.ClearState(Hole::kCountersinkAngle);
  return KxNameTheArgument(
      hole.SetParameter(Hole::kBoreDepth, shape.boreValue.Input(), RDxUnitKind::kLength),
      names.value);
}

HRESULT WriteDirection(RDxFeature& hole, LONG direction) {
  switch (direction) {
    case kDefaultExtentDirection:
    case kReversedExtentDirection:
    case kSymmetricExtentDirection:
      // Two flags hold three directions: the default gives false and false, reversed true and
      // false, symmetric false and true. Both are written each time, so going from symmetric to
      // reversed leaves no old flag behind.
      hole.SetValue(Hole::kReversed, direction == kReversedExtentDirection);
      hole.SetValue(Hole::kSymmetric, direction == kSymmetricExtentDirection);
      return S_OK;
    default:
      return KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode);
  }
}

HRESULT WriteDrillPoint(RDxFeature& hole, LONG code, const KxFeatureValue& angle) {
  const std::optional<RDxHoleDrillPointTypeEnum> kind = DrillPointOf(code);
  if (!kind) {
    return KxRefuseArgument(E_INVALIDARG, L"drillPointType", KxArgumentFault::kUnknownCode);
  }
  hole.SetValue(Hole::kDrillPointType, *kind);
  // The flat kinds store an angle of 0 whatever was given. SetHoleDrillPointType later reads that
  // 0 as having no angle to keep.
  return hole.SetParameter(Hole::kDrillPointAngle,
                           TakesAngle(*kind) ? angle.Input() : RDxParameterInput(0.0),
                           RDxUnitKind::kAngle);
}

// A hole ends at a face or at a work plane, not at both: each branch sets its own state and clears
// the other. A refusal returns before either is changed.
HRESULT WriteEnd(RDxFeature& hole, const KxExtentEnd& end) {
  if (end.face) {
    if (!end.entity || end.entity.Kind() != MIxKind::kFace) {
      return KxRefuseArgument(E_INVALIDARG, L"termination", KxArgumentFault::kGone);
    }
    hole.SetState(Hole::kToFace, hole.GetFragment()->CreateHelper<RDxBoundedFaceId>(end.entity));
    hole.ClearState(Hole::kToPlane);
    return S_OK;
  }
  auto* plane = KxMetaCast<RDxPlane>(end.object);
  if (!plane || !plane->IsWorkPlane()) {
    return KxRefuseArgument(E_INVALIDARG, L"termination", KxArgumentFault::kWrongKind,
                            L"a face or a work plane");
  }
  if (!SameDocument(hole, plane)) {
    return KxRefuseArgument(E_INVALIDARG, L"termination", KxArgumentFault::kOtherDocument);
  }
  hole.SetState(Hole::kToPlane, plane);
  hole.ClearState(Hole::kToFace);
  return S_OK;
}

// Writes the extent over the one that it had; what the new one does not use is cleared.
HRESULT WriteExtent(RDxFeature& hole, const KxHoleExtent& extent) {
  using enum RDxTerminationEnum;
  // Other terminations are turned away before anything is written.
  switch (extent.termination) {
    case kDistance:
    case kTo:
    case kThroughAll:
      break;
    default:
      return E_INVALIDARG;
  }
  hole.SetValue(Hole::kTermination, extent.termination);
  KX_TRY(WriteDirection(hole, extent.direction));
  if (extent.termination == kDistance) {
    KX_TRY(hole.SetParameter(Hole::kDepth, extent.depth.Input(), RDxUnitKind::kLength));
  } else {
    hole.ClearState(Hole::kDepth);
  }
  // kToFace and kToPlane are filled for kTo alone and cleared otherwise, which SetToEnd counts on.
  // kTerminationFlag is written for kTo only and keeps its value in the other cases.
  if (extent.termination == kTo) {
    KX_TRY(WriteEnd(hole, extent.to));
    hole.SetValue(Hole::kTerminationFlag, extent.flag);
  } else {
    hole.ClearState(Hole::kToPlane);
    hole.ClearState(Hole::kToFace);
  }
  // The drill point type and angle in `extent` are not read in this case.
  if (extent.termination == kThroughAll) {
    // A hole through all ends where its axis leaves the body, with no drill point.
    return WriteDrillPoint(hole, kFlatDrillPoint, {});
  }
  return WriteDrillPoint(hole, extent.drillPointType, extent.drillPointAngle);
}

HRESULT CheckCanExist(const RDxFeature& hole) {
  const auto* made = KxMetaCast<RDxHole>(&hole);
  KX_REQUIRE(made, E_INVALIDARG);
  // The question is put to the hole and not to the inputs, so it has to come after the writes. An
  // empty text means that the values make a hole.
  const std::wstring fault = made->WhyValuesMakeNoHole();
  if (fault.empty()) {
    return S_OK;
  }
  const wchar_t* kind = RDxHoleUtil::IsSlotFeature(hole) ? L"no slot" : L"no hole";
  // The parentheses join the text to the std::wstring first, as two wchar_t pointers cannot be
  // added. The message starts, for example, with "no slot can be made: " and ends with the fault.
  return KxFailBecause(E_INVALIDARG, kind + (L" can be made: " + fault));
}

// The check runs inside the transaction, so a change that leaves values which make no hole fails
// it just as a failed write does.
HRESULT Edit(RDxFeature& hole, const std::function<HRESULT()>& edit) {
  KX_REQUIRE(KxIsA<RDxHole>(&hole), E_INVALIDARG);
  return hole.Transact(kEditHoleName, [&]() -> HRESULT {
    KX_TRY(edit());
    return CheckCanExist(hole);
  });
}

// Null means that the feature is no hole or that it has no kPlacement, as with sketch points; the
// getters answer E_FAIL to both.
const RDxHolePlacementState* PlacementOf(const RDxFeature& hole) {
  return KxIsA<RDxHole>(&hole) ? hole.GetState(Hole::kPlacement) : nullptr;
}

// S_FALSE with nothing for an input that the placement does not have.
HRESULT GiveInput(const FBxPathedObject& input, FBxPathedObject& result) {
  result = input;
  return input.IsNull() ? S_FALSE : S_OK;
}

}  // namespace

HRESULT KxCheckHolePlacement(const RDxFragment& fragment, const KxHolePlacementRecord& placement,
                             std::wstring_view argument) {
  return CheckPlacement(fragment, placement, argument);
}

HRESULT KxWriteHoleStates(RDxFeature& hole, const KxHoleInputs& inputs) {
  KX_TRY(KxWriteHoleStatesUnchecked(hole, inputs));
  return CheckCanExist(hole);
}

// A failure stops the writing with earlier states already set, so this belongs inside a
// transaction. The placement is not checked here; that has to come before, as in CreateHole.
HRESULT KxWriteHoleStatesUnchecked(RDxFeature& hole, const KxHoleInputs& inputs) {
  KX_TRY(WritePlacement(hole, inputs.placement));
  KX_TRY(KxNameTheArgument(
      hole.SetParameter(Hole::kDiameter, inputs.diameter.Input(), RDxUnitKind::kLength),
      L"diameter"));
  KX_TRY(WriteShape(hole, inputs.shape));
  return WriteExtent(hole, inputs.extent);
}

HRESULT KxCheckHoleCanExist(const RDxFeature& hole) {
  return CheckCanExist(hole);
}

HRESULT KxHoleEditor::CreateHole(RDxFragment& fragment, const KxHoleInputs& inputs,
                                 RDxFeature*& hole) {
  // `hole` stays null unless the whole transaction succeeds. A bad placement is refused before a
  // transaction is opened.
  hole = nullptr;
  KX_TRY(CheckPlacement(fragment, inputs.placement, L"placement"));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(kHoleName, [&]() -> HRESULT {
    made = fragment.Create<RDxHole>();
    KX_TRY(KxWriteHoleStates(*made, inputs));
    return made->SetOperation(kCutOperation);
  }));
  hole = made;
  return S_OK;
}

HRESULT KxHoleEditor::SetHoleShape(RDxFeature& hole, const KxHoleShape& shape) {
  // The name of the second value follows its meaning, so a refused boreValue is reported as
  // "angle" for a countersink and as "depth" for the other kinds.
  const ShapeNames names = {L"diameter",
                            shape.kind == RDxHoleTypeEnum::kCountersink ? L"angle" : L"depth"};
  return Edit(hole, [&] { return WriteShape(hole, shape, names); });
}

HRESULT KxHoleEditor::SetHoleExtent(RDxFeature& hole, const KxHoleExtent& extent) {
  return Edit(hole, [&] { return WriteExtent(hole, extent); });
}

HRESULT KxHoleEditor::SetHoleTerminationFlag(RDxFeature& hole, bool flag) {
  return Edit(hole, [&] {
    hole.SetValue(Hole::kTerminationFlag, flag);
    return S_OK;
  });
}

HRESULT KxHoleEditor::SetHoleDrillPointType(RDxFeature& hole, LONG code) {
  return Edit(hole, [&]() -> HRESULT {
    // Only the type is given, so the hole's present angle is passed on with it. A flat type has
    // stored 0, so a change from flat to an angled type finds 0 and takes 118 degrees; an angle
    // other than 0 is kept between two angled types.
    const RDxReal* angle = hole.GetState(Hole::kDrillPointAngle);
    KxFeatureValue kept;
    kept.number = angle ? angle->GetValue() : 0;
    if (kept.number == 0) {
      kept.text = L"118 deg";
    }
    return WriteDrillPoint(hole, code, kept);
  });
}

HRESULT KxHoleEditor::SetHoleCenterPoints(RDxFeature& hole, const std::vector<RDxIPoint2>& points) {
  // A hole that has a kPlacement is not moved to points here; SetHolePlacement replaces such a
  // placement. A feature that is no hole passes this test and is refused by Edit.
  KX_REQUIRE(!PlacementOf(hole), E_FAIL);
  KxHolePlacementRecord placement;
  placement.points = points;
  KX_TRY(CheckPlacement(*hole.GetFragment(), placement));
  return Edit(hole, [&] { return WritePlacement(hole, placement); });
}

HRESULT KxHoleEditor::SetHolePlacement(RDxFeature& hole, const KxHolePlacementRecord& placement) {
  KX_REQUIRE(KxIsA<RDxHole>(&hole), E_INVALIDARG);
  KX_TRY(CheckPlacement(*hole.GetFragment(), placement));
  return Edit(hole, [&] { return WritePlacement(hole, placement); });
}

HRESULT KxHoleEditor::SetHoleLinearDirection(RDxFeature& hole, bool first, bool reversed) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  auto* linear =
      placement ? KxMetaCast<RDxLinearHolePlacement>(placement->GetPlacementConstraint()) : nullptr;
  // The direction belongs to a linear constraint alone, so concentric placements, placements at a
  // point and sketch points all give E_FAIL.
  KX_REQUIRE(linear, E_FAIL);
  return Edit(hole, [&] {
    linear->SetDirRef(first, reversed);
    return S_OK;
  });
}

HRESULT KxHoleEditor::GetHolePlacementPlane(const RDxFeature& hole, FBxPathedObject& plane) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  KX_REQUIRE(placement, E_FAIL);
  return GiveInput(placement->GetInputs().plane, plane);
}

HRESULT KxHoleEditor::GetHoleConcentricReference(const RDxFeature& hole, FBxPathedObject& face,
                                                 FBxPathedObject& edge) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  KX_REQUIRE(placement, E_FAIL);
  const RDxHolePlacementInputs& inputs = placement->GetInputs();
  face = inputs.face;
  edge = inputs.edge;
  // S_FALSE means that both are missing. On S_OK one can still be null, so callers must test each:
  // a placement by face alone gives a null edge.
  return face.IsNull() && edge.IsNull() ? S_FALSE : S_OK;
}

HRESULT KxHoleEditor::GetHoleLinearReference(const RDxFeature& hole, FBxPathedObject& edge,
                                             bool first) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  KX_REQUIRE(placement, E_FAIL);
  const RDxHolePlacementInputs& inputs = placement->GetInputs();
  return GiveInput(first ? inputs.edge : inputs.secondEdge, edge);
}

HRESULT KxHoleEditor::GetHolePlacementPoint(const RDxFeature& hole, FBxPathedObject& point) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  KX_REQUIRE(placement, E_FAIL);
  return GiveInput(placement->GetInputs().point, point);
}

HRESULT KxHoleEditor::GetHolePointDirection(const RDxFeature& hole, FBxPathedObject& plane,
                                            FBxPathedObject& axis, FBxPathedObject& edge) {
  const RDxHolePlacementState* placement = PlacementOf(hole);
  KX_REQUIRE(placement, E_FAIL);
  const RDxHolePlacementInputs& inputs = placement->GetInputs();
  plane = inputs.plane;
  axis = inputs.axis;
  edge = inputs.edge;
  return plane.IsNull() && axis.IsNull() && edge.IsNull() ? S_FALSE : S_OK;
}

HRESULT KxHoleExtentEdits::SetDirection(RDxFeature& hole, LONG direction) {
  return Edit(hole, [&] { return WriteDirection(hole, direction); });
}

HRESULT KxHoleExtentEdits::SetToEnd(RDxFeature& hole, const KxExtentEnd& end) {
  // The states of an end stay clear for other terminations, so an end is taken only while the
  // termination is kTo. SetHoleExtent changes the termination and the end together.
  KX_REQUIRE(hole.GetValue(Hole::kTermination) == RDxTerminationEnum::kTo, E_FAIL);
  return Edit(hole, [&] { return WriteEnd(hole, end); });
}

HRESULT KxHoleEditor::SetHoleThread(RDxFeature& hole, const NMxThreadInfo& thread) {
  KX_REQUIRE(KxIsA<RDxHole>(&hole), E_INVALIDARG);
  // A depth given as a number too large for the document's unit is written as one that is not
  // finite, which no expression reads.
  const std::wstring& depth = thread.GetThreadDepth();
  wchar_t* end = nullptr;
  // wcstod leaves `end` at the first character that it did not read. "10 mm" stops before the unit
  // and is left to SetParameter; "12.5" is read whole and is finite; "1e999" is read whole but
  // overflows to infinity and is refused. For an empty depth `end` stays null.
  const double written = depth.empty() ? 0 : std::wcstod(depth.c_str(), &end);
  KX_REQUIRE(thread.isFullLength() || !end || *end != L'\0' || std::isfinite(written),
             KxFailBecauseOfArgument(E_INVALIDARG, L"'s thread depth is not a finite length"));
  // A tap that stops short of the hole's depth keeps its depth as a parameter of the hole.
  return hole.Transact(L"Edit Hole", [&]() -> HRESULT {
    RDxThreadAttribute::Write(hole, thread);
    // A thread of full length, or one without a depth, needs no parameter, so the one left by an
    // earlier thread is cleared.
    if (thread.isFullLength() || thread.GetThreadDepth().empty()) {
      hole.ClearState(Hole::kThreadDepth);
      return S_OK;
    }
    return hole.SetParameter(Hole::kThreadDepth, thread.GetThreadDepth(), RDxUnitKind::kLength);
  });
}

HRESULT KxHoleEditor::RemoveHoleThread(RDxFeature& hole) {
  KX_REQUIRE(KxIsA<RDxHole>(&hole), E_INVALIDARG);
  return hole.Transact(L"Edit Hole", [&] {
    // The attribute is looked up afresh after each removal, so the loop takes off several if there
    // are several and does nothing on a hole without a thread.
    while (RDxThreadAttribute* thread = KxFindAttribute<RDxThreadAttribute>(&hole)) {
      hole.RemoveAttribute(*thread);
    }
    // The depth is a state of the hole and not part of the attribute, so it is cleared separately.
    hole.ClearState(Hole::kThreadDepth);
  });
}

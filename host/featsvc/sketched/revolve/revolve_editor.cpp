#include "revolve_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/feature_axes.h"
#include "idl/features/extents.h"

namespace {

constexpr wchar_t kRevolutionName[] = L"Revolution";
constexpr wchar_t kEditRevolutionName[] = L"Edit Revolution";

using Revolution = RDxRevolution;

bool IsRevolution(const RDxFeature& feature) {
  return feature.GetTemplateGUID() == RDxRevolution::g_guid;
}

bool SameDocument(const RDxNode& owner, const RDxNode* node) {
  return node && node->Database() == owner.Database();
}

// The line as it stands now, for the checks before an edit.
ZmGeLine3d LineNow(const KxFeatureAxis& axis) {
  if (axis.workAxis) {
    return axis.workAxis->GetLine3();
  }
  const std::unique_ptr<ZmGeCurve3d> segment = RDxICurve2(axis.sketchLine).AllocZmGeCurve3d();
  return ZmGeLine3d(segment->startPoint(), segment->endPoint());
}

RDxNode* ProfileOf(const RDxFragment& fragment, RSeIDed* profile) {
  auto* node = KxMetaCast<RDxNode>(profile);
  const bool kind = KxIsA<RDxProfile>(node) || KxIsA<RDxOpenProfile>(node);
  return kind && node->GetFragment() == &fragment ? node : nullptr;
}

// What is wrong with a profile that ProfileOf does not take.
HRESULT RefuseProfile(const RDxFragment& fragment, RSeIDed* profile, std::wstring_view argument) {
  const auto* node = KxMetaCast<RDxNode>(profile);
  if (node && node->Database() != fragment.Database()) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument);
  }
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"a profile");
}

// The axis must lie in the profile's plane, and a closed profile on one side of it.
HRESULT CheckTurn(const RDxNode& profile, const ZmGeLine3d& line) {
  const auto* traverser = KxMetaCast<RDxSketch2dGeomTraverser>(&profile);
  KX_REQUIRE(traverser, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kWrongKind,
                                         L"a profile of a planar sketch"));
  const std::optional<ZmGeLine2d> axis = MIxAxisInPlane(traverser->GetPlane(), line);
  KX_REQUIRE(axis, KxFailBecause(E_FAIL,
                                 L"nothing can be made of the revolution: its axis is "
                                 L"out of the plane of its profile"));
  const auto* closed = KxMetaCast<RDxProfile>(&profile);
  const std::optional<std::vector<MIxRegion>> regions =
      closed ? closed->GetRegions() : std::nullopt;
  KX_REQUIRE(!regions || MIxIsOnOneSide(*regions, *axis),
             KxFailBecause(E_FAIL,
                           L"nothing can be made of the revolution: its axis crosses its "
                           L"profile"));
  return S_OK;
}

std::optional<RDxRevolveDirectionEnum> DirectionOf(LONG code, bool symmetricAllowed) {
  switch (code) {
    case kDefaultExtentDirection:
      return RDxRevolveDirectionEnum::kDefault;
    case kReversedExtentDirection:
      return RDxRevolveDirectionEnum::kReversed;
    case kSymmetricExtentDirection:
      if (symmetricAllowed) {
        return RDxRevolveDirectionEnum::kSymmetric;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

HRESULT CheckEnd(const RDxFeature& revolution, const KxExtentEnd& end, std::wstring_view argument) {
  if (end.face) {
    KX_REQUIRE(end.entity && end.entity.Kind() == MIxKind::kFace,
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
    return S_OK;
  }
  const auto* plane = KxMetaCast<RDxPlane>(end.object);
  KX_REQUIRE(plane && plane->IsWorkPlane(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a face or a work plane"));
  KX_REQUIRE(SameDocument(revolution, plane),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

// E_INVALIDARG, naming the argument, for a direction that the extent does not take.
HRESULT CheckDirection(LONG code, bool symmetricAllowed, std::wstring_view argument) {
  KX_REQUIRE(DirectionOf(code, symmetricAllowed),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  return S_OK;
}

void WriteEnd(RDxFeature& revolution, RDxStateSlot<RDxNode> slot, const KxExtentEnd& end) {
  if (end.face) {
    revolution.SetState(slot, revolution.GetFragment()->CreateHelper<RDxBoundedFaceId>(end.entity));
  } else {
    revolution.SetState(slot, KxMetaCast<RDxPlane>(end.object));
  }
}

HRESULT CheckExtent(const RDxFeature& revolution, const KxRevolveExtent& extent) {
  using enum RDxTerminationEnum;
  switch (extent.termination) {
    case kFullSweep:
      return S_OK;
    case kAngle:
      return CheckDirection(extent.direction, true, L"direction");
    case kFromTo:
      KX_TRY(CheckEnd(revolution, extent.from, L"fromEntity"));
      return CheckEnd(revolution, extent.to, L"toEntity");
    case kTo:
      KX_TRY(CheckDirection(extent.direction, false, L"option"));
      return CheckEnd(revolution, extent.to, L"toEntity");
    case kToNext:
      KX_TRY(CheckDirection(extent.direction, false, L"direction"));
      KX_REQUIRE(!extent.terminator || SameDocument(revolution, extent.terminator),
                 KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kOtherDocument));
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

// Writes the extent over the one that it had; what the new one does not use is cleared.
HRESULT WriteExtent(RDxFeature& revolution, const KxRevolveExtent& extent) {
  using enum RDxTerminationEnum;
  revolution.SetValue(Revolution::kTermination, extent.termination);
  revolution.ClearState(Revolution::kSecondTermination);
  revolution.ClearState(Revolution::kSecondAngle);
  revolution.SetValue(Revolution::kTerminationFlag, !extent.flag);
  const std::optional<RDxRevolveDirectionEnum> direction =
      DirectionOf(extent.direction, extent.termination == kAngle);
  revolution.SetValue(Revolution::kDirection, direction.value_or(RDxRevolveDirectionEnum{}));
  if (extent.termination == kAngle) {
    KX_TRY(revolution.SetParameter(Revolution::kAngle, extent.angle.Input(), RDxUnitKind::kAngle));
  } else {
    revolution.ClearState(Revolution::kAngle);
  }
  if (extent.termination == kFromTo) {
    WriteEnd(revolution, Revolution::kFromEnd, extent.from);
  } else {
    revolution.ClearState(Revolution::kFromEnd);
  }
  if (extent.termination == kFromTo || extent.termination == kTo) {
    WriteEnd(revolution, Revolution::kToEnd, extent.to);
  } else {
    revolution.ClearState(Revolution::kToEnd);
  }
  if (extent.termination == kToNext && extent.terminator) {
    revolution.SetState(Revolution::kToNextBody, extent.terminator);
  } else {
    revolution.ClearState(Revolution::kToNextBody);
  }
  return S_OK;
}

HRESULT Edit(RDxFeature& revolution, RSeEdit edit) {
  KX_REQUIRE(IsRevolution(revolution), E_INVALIDARG);
  return revolution.Transact(kEditRevolutionName, std::move(edit));
}

}  // namespace

HRESULT KxCheckRevolutionInputs(const RDxFragment& fragment, const KxRevolveInputs& inputs) {
  RDxNode* profile = ProfileOf(fragment, inputs.profile);
  KX_REQUIRE(profile, RefuseProfile(fragment, inputs.profile, L"profile"));
  KX_REQUIRE(KxIsFeatureAxis(inputs.axis),
             KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kWrongKind,
                              L"a work axis or a sketch line"));
  return CheckTurn(*profile, LineNow(inputs.axis));
}

HRESULT KxWriteRevolutionShape(RDxFeature& revolution, const KxRevolveInputs& inputs,
                               const KxRevolveExtent& extent) {
  RDxFragment& fragment = *revolution.GetFragment();
  KX_TRY(CheckExtent(revolution, extent));
  revolution.SetState(Revolution::kProfile, ProfileOf(fragment, inputs.profile));
  revolution.SetState(Revolution::kAxis, KxFeatureAxisLine(fragment, inputs.axis));
  return WriteExtent(revolution, extent);
}

HRESULT KxRevolveEditor::CreateRevolution(RDxFragment& fragment, const KxRevolveInputs& inputs,
                                          const KxRevolveExtent& extent, RDxFeature*& revolution) {
  revolution = nullptr;
  KX_TRY(KxCheckRevolutionInputs(fragment, inputs));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(kRevolutionName, [&]() -> HRESULT {
    made = fragment.Create<RDxRevolution>();
    KX_TRY(KxWriteRevolutionShape(*made, inputs, extent));
    return made->SetOperation(inputs.operation);
  }));
  revolution = made;
  return S_OK;
}

HRESULT KxRevolveEditor::SetRevolveAxis(RDxFeature& revolution, const KxFeatureAxis& axis) {
  KX_REQUIRE(IsRevolution(revolution) && KxIsFeatureAxis(axis), E_INVALIDARG);
  const RDxNode* profile = revolution.GetState(Revolution::kProfile);
  KX_REQUIRE(profile, E_FAIL);
  KX_TRY(CheckTurn(*profile, LineNow(axis)));
  return Edit(revolution, [&] {
    revolution.SetState(Revolution::kAxis, KxFeatureAxisLine(*revolution.GetFragment(), axis));
  });
}

HRESULT KxRevolveEditor::SetRevolveProfile(RDxFeature& revolution, RSeIDed* profile) {
  KX_REQUIRE(IsRevolution(revolution), E_INVALIDARG);
  RDxNode* given = ProfileOf(*revolution.GetFragment(), profile);
  KX_REQUIRE(given, RefuseProfile(*revolution.GetFragment(), profile, L"Profile"));
  const RDxLine3* axis = revolution.GetState(Revolution::kAxis);
  KX_REQUIRE(axis, E_FAIL);
  KX_TRY(CheckTurn(*given, axis->GetLine3()));
  return Edit(revolution, [&] { revolution.SetState(Revolution::kProfile, given); });
}

HRESULT KxRevolveEditor::SetRevolveOperation(RDxFeature& revolution, LONG operation) {
  return Edit(revolution, [&] { return revolution.SetOperation(operation); });
}

HRESULT KxRevolveEditor::SetRevolveExtent(RDxFeature& revolution, const KxRevolveExtent& extent) {
  KX_REQUIRE(IsRevolution(revolution), E_INVALIDARG);
  KX_TRY(CheckExtent(revolution, extent));
  return Edit(revolution, [&] { return WriteExtent(revolution, extent); });
}

namespace KxRevolveExtentEdits {

HRESULT SetDirection(RDxFeature& revolution, LONG direction) {
  const bool both = revolution.GetValue(Revolution::kSecondTermination).has_value();
  KX_REQUIRE(!both || direction != kSymmetricExtentDirection, E_FAIL);
  const std::optional<RDxRevolveDirectionEnum> stored = DirectionOf(direction, true);
  KX_REQUIRE(stored, E_INVALIDARG);
  return Edit(revolution, [&] { revolution.SetValue(Revolution::kDirection, *stored); });
}

HRESULT SetTerminationFlag(RDxFeature& revolution, bool stored) {
  return Edit(revolution, [&] { revolution.SetValue(Revolution::kTerminationFlag, stored); });
}

HRESULT SetEnd(RDxFeature& revolution, bool to, const KxExtentEnd& end) {
  KX_REQUIRE(IsRevolution(revolution), E_INVALIDARG);
  KX_TRY(CheckEnd(revolution, end, to ? L"ToEntity" : L"FromEntity"));
  return Edit(revolution,
              [&] { WriteEnd(revolution, to ? Revolution::kToEnd : Revolution::kFromEnd, end); });
}

HRESULT SetTerminatingBody(RDxFeature& revolution, RDxBody& body) {
  KX_REQUIRE(SameDocument(revolution, &body),
             KxRefuseArgument(E_INVALIDARG, L"TerminatingBody", KxArgumentFault::kOtherDocument));
  return Edit(revolution, [&] { revolution.SetState(Revolution::kToNextBody, &body); });
}

}  // namespace KxRevolveExtentEdits

#include "dsgmodel/features/making_checks.h"

#include <algorithm>
#include <numbers>
#include <ranges>

#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/placed/fillet.h"
#include "dsgmodel/features/placed/shell.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/features/sketched/emboss.h"
#include "dsgmodel/features/surfaces/boundary_patch.h"
#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/knit.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "dsgmodel/features/surfaces/ruled_surface.h"
#include "dsgmodel/features/surfaces/thicken.h"
#include "dsgmodel/features/swept/coil.h"
#include "dsgmodel/features/swept/loft.h"
#include "dsgmodel/features/thickness_overrides.h"
#include "dsgmodel/part.h"
#include "dsgmodel/profile/profile.h"
#include "modelquery/resolution.h"

namespace {

bool IsAboveZero(double value) {
  return value > 0;
}

bool IsNotBelowZero(double value) {
  return value >= 0;
}

bool IsAFraction(double value) {
  return value >= 0 && value <= 1;
}

bool IsAPercent(double value) {
  return value >= 0 && value <= 100;
}

bool IsLessThanHalfATurn(double angle) {
  return angle > 0 && angle < std::numbers::pi;
}

// The value at the slot, where there is one, fits.
template <RDxStateSlot<RDxReal> kSlot, bool (*kFits)(double)>
bool ValueFits(const RDxFeature& feature) {
  const RDxReal* value = feature.GetState(kSlot);
  return !value || kFits(value->GetValue());
}

// The profile at the slot, where there is one, still bounds something.
template <RDxStateSlot<RDxProfile> kSlot>
bool BoundsSomething(const RDxFeature& feature) {
  const RDxProfile* profile = feature.GetState(kSlot);
  return !profile || !profile->IsEmpty();
}

bool ShellFaceSetsFit(const RDxFeature& shell) {
  const RDxThicknessOverrideSet* set = shell.GetState(RDxShell::kOverrides);
  return !set || std::ranges::all_of(set->GetOverrides(), [](const RDxThicknessOverride* each) {
    const RDxReal* thickness = each->GetThickness();
    return !thickness || IsAboveZero(thickness->GetValue());
  });
}

// A thread over its whole length has no length or offset of its own to judge.
bool RunsTheWholeLength(const RDxFeature& thread) {
  return thread.GetValue(RDxThread::kFullLength).value_or(true);
}

bool ThreadLengthFits(const RDxFeature& thread) {
  return RunsTheWholeLength(thread) || ValueFits<RDxThread::kLength, IsAboveZero>(thread);
}

bool ThreadOffsetFits(const RDxFeature& thread) {
  return RunsTheWholeLength(thread) || ValueFits<RDxThread::kOffset, IsNotBelowZero>(thread);
}

// From its offset, for its length, it ends within its face.
bool ThreadStaysOnItsFace(const RDxFeature& thread) {
  const RDxReal* length = thread.GetState(RDxThread::kLength);
  const RDxReal* offset = thread.GetState(RDxThread::kOffset);
  const std::optional<double> span = RDxThreadFaceSpan(thread);
  if (RunsTheWholeLength(thread) || !length || !span) {
    return true;
  }
  const double start = offset ? offset->GetValue() : 0;
  return start + length->GetValue() <= *span + kModelerResolution.equalPoint();
}

// Every profile among its boundaries still goes round something.
bool PatchBoundariesRemain(const RDxFeature& patch) {
  const auto remains = [](const RDxNode* boundary) {
    const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(boundary);
    return !profile || !profile->IsEmpty();
  };
  if (const RDxWireSet* wires = patch.GetState(RDxBoundaryPatch::kWireSet)) {
    return remains(wires->GetProfile());
  }
  const RDxBoundaryLoopSet* loops = patch.GetState(RDxBoundaryPatch::kLoopSet);
  return !loops || std::ranges::all_of(loops->GetLoops(), remains);
}

// The set of bodies at the slot, where there is one, still holds a body.
template <RDxStateSlot<RDxBodyStateSet> kSlot>
bool HoldsABody(const RDxFeature& feature) {
  const RDxBodyStateSet* bodies = feature.GetState(kSlot);
  return !bodies || !bodies->GetBodies().empty();
}

// An assembly's mid surface keeps the bodies of its occurrences apart from that set.
bool MidSurfaceInputsRemain(const RDxFeature& feature) {
  return !KxIsA<RDxPart>(feature.GetFragment()->GetContainer()) ||
         HoldsABody<RDxMidSurfaceStates::kInputs>(feature);
}

// The bodies that it splits are still there, and some surface that splits them.
bool CoreCavityInputsRemain(const RDxFeature& feature) {
  const auto matched = [&](RDxStateSlot<RDxMatchedBody> slot) {
    const RDxMatchedBody* body = feature.GetState(slot);
    return !body || body->GetBody();
  };
  return HoldsABody<APIRDxCoreCavity::kFirstSurfaces>(feature) &&
         matched(APIRDxCoreCavity::kFirstBody) && matched(APIRDxCoreCavity::kSecondBody);
}

// Whether a coil of the type is sized by the value at the slot: each type by two of pitch, height
// and revolutions. The third may stay from a type before.
bool IsSizedBy(RDxCoilTypeEnum type, RDxStateSlot<RDxReal> slot) {
  using enum RDxCoilTypeEnum;
  if (slot.position == RDxCoil::kPitch.position) {
    return type != kRevolutionAndHeight;
  }
  if (slot.position == RDxCoil::kHeight.position) {
    return type == kRevolutionAndHeight || type == kPitchAndHeight;
  }
  return type != kPitchAndHeight;
}

template <RDxStateSlot<RDxReal> kSlot>
bool CoilValueFits(const RDxFeature& coil) {
  const std::optional<RDxCoilTypeEnum> type = coil.GetValue(RDxCoil::kCoilType);
  return !type || !IsSizedBy(*type, kSlot) || ValueFits<kSlot, IsAboveZero>(coil);
}

// The length that its two sizing values make of the third, where they make one: the span of
// its turns from pitch and revolutions, or its pitch from height and revolutions, is of a size
// that a measure holds.
bool CoilSpanFits(const RDxFeature& coil) {
  const std::optional<RDxCoilTypeEnum> type = coil.GetValue(RDxCoil::kCoilType);
  const RDxReal* pitch = coil.GetState(RDxCoil::kPitch);
  const RDxReal* height = coil.GetState(RDxCoil::kHeight);
  const RDxReal* revolutions = coil.GetState(RDxCoil::kRevolution);
  if (!type || *type == RDxCoilTypeEnum::kPitchAndHeight || !revolutions ||
      !IsAboveZero(revolutions->GetValue())) {
    return true;
  }
  if (*type == RDxCoilTypeEnum::kRevolutionAndHeight) {
    return !height || !IsAboveZero(height->GetValue()) ||
           MIxIsMeasurableLength(height->GetValue() / revolutions->GetValue());
  }
  return !pitch || !IsAboveZero(pitch->GetValue()) ||
         MIxIsMeasurableLength(pitch->GetValue() * revolutions->GetValue());
}

// What makes nothing for kinds without a class of their own, and why. Every row of a kind is its
// check, asked in order.
struct MakingCheck {
  const UTxGUID* guid;
  bool (*canBeMade)(const RDxFeature&);
  const wchar_t* fault;
};
constexpr MakingCheck kMakingChecks[] = {
    {&RDxFillet::g_guid, &RDxFilletValuesFit, L"its radii do not fit its edges"},
    {&RDxLoft::g_guid, &RDxLoftWiresRemain, L"a section or rail has no curve"},
    {&RDxLoft::g_guid, &RDxLoftSectionsLeaveTheirPlanes,
     L"two sections after one another lie in one plane"},
    {&RDxLoft::g_guid, &RDxLoftValuesFit,
     L"a weight is not from 0 to 1000000 or an angle not from 0 to 180 deg"},
    {&RDxCoil::g_guid, &RDxCoilProfileRemains, L"its profile bounds nothing"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kPitch>, L"its pitch is not greater than 0"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kHeight>, L"its height is not greater than 0"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kRevolution>,
     L"its revolutions are not more than 0"},
    {&RDxCoil::g_guid, &CoilSpanFits,
     L"its revolutions make a length that is not of a size that can be measured"},
    {&RDxShell::g_guid, &ValueFits<RDxShell::kThickness, IsAboveZero>,
     L"its thickness is not greater than 0"},
    {&RDxShell::g_guid, &ShellFaceSetsFit, L"the thickness of a face set is not greater than 0"},
    {&RDxShell::g_guid, &ValueFits<RDxShell::kTolerance, IsAPercent>,
     L"its tolerance is not between 0 and 100 percent"},
    {&RDxThicken::g_guid, &ValueFits<RDxThicken::kTolerance, IsAPercent>,
     L"its tolerance is not between 0 and 100 percent"},
    {&RDxFaceOffsetStates::g_guid, &ValueFits<RDxFaceOffsetStates::kTolerance, IsAFraction>,
     L"its tolerance is not between 0 and 1"},
    {&RDxKnit::g_guid, &ValueFits<RDxKnit::kTolerance, IsNotBelowZero>,
     L"its tolerance is below 0"},
    // Its direction says which side it grows to, so a distance below 0 would say it twice.
    {&RDxThicken::g_guid, &ValueFits<RDxThicken::kDistance, IsAboveZero>,
     L"its distance is not greater than 0"},
    {&RDxBoundaryPatch::g_guid, &PatchBoundariesRemain, L"a boundary goes round nothing"},
    {&RDxBoundaryPatch3d::g_guid, &PatchBoundariesRemain, L"a boundary goes round nothing"},
    {&RDxRuledSurface::g_guid, &ValueFits<RDxRuledSurface::kDistance, IsAboveZero>,
     L"its distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kDistance, IsAboveZero>,
     L"its distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kSecondDistance, IsAboveZero>,
     L"its second distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kAngle, IsLessThanHalfATurn>,
     L"its angle is not between 0 and 180 deg"},
    {&RDxThread::g_guid, &ThreadLengthFits, L"its length is not greater than 0"},
    {&RDxThread::g_guid, &ThreadOffsetFits, L"its offset is below 0"},
    {&RDxThread::g_guid, &ThreadStaysOnItsFace,
     L"its offset and length run past the end of its face"},
    {&APIRDxCoreCavity::g_guid, &ValueFits<APIRDxCoreCavity::kTolerance, IsAboveZero>,
     L"its tolerance is not greater than 0"},
    {&RDxTransformation::g_guid, &HoldsABody<RDxTransformation::kBodies>,
     L"every body that it moves is gone"},
    {&RDxMidSurfaceStates::g_guid, &MidSurfaceInputsRemain,
     L"every body that it is the middle of is gone"},
    {&APIRDxCoreCavity::g_guid, &CoreCavityInputsRemain,
     L"a body that it splits, or every surface that splits them, is gone"},
    {&RDxEmboss::g_guid, &BoundsSomething<RDxEmboss::kProfile>, L"its profile bounds nothing"},
    {&RDxEmboss::g_guid, &ValueFits<RDxEmboss::kDepth, IsAboveZero>,
     L"its depth is not greater than 0"},
    {&RDxEmboss::g_guid, &ValueFits<RDxEmboss::kSketchPlaneDepth, IsAboveZero>,
     L"its depth is not greater than 0"},
};

// The fault of the first row of the kind that the feature does not pass.
std::wstring WhyRowsRefuse(const UTxGUID& kind, const RDxFeature& feature) {
  for (const MakingCheck& check : kMakingChecks) {
    if (*check.guid == kind && !check.canBeMade(feature)) {
      return check.fault;
    }
  }
  return {};
}

}  // namespace

std::wstring RDxWhyPartKindMakesNothing(const RDxFeature& feature) {
  return WhyRowsRefuse(feature.GetTemplateGUID(), feature);
}

std::wstring RDxWhyChamferMakesNothing(const RDxFeature& feature) {
  return WhyRowsRefuse(RDxChamfer::g_guid, feature);
}

#include "extrude_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/extents/extent_editor.h"

namespace {

using Extrusion = RDxExtrusion;

bool NeedsDistance(PartFeatureExtentEnum extent) {
  return extent == kDistanceExtent || extent == kDistanceFromFaceExtent;
}

// Whether the far end is the point that the extrusion keeps already.
bool KeepsEndPoint(const RDxFeature* extrusion, const KxExtentEntity& to) {
  return extrusion && to.point && to.point == extrusion->GetState(Extrusion::kToPoint);
}

// The node that the end stands on, of which its document tells: the body of a face, an edge or a
// vertex, or the work plane. Null for a point, whose document is judged with the point.
const RDxNode* NodeOf(const KxExtentEntity& entity) {
  if (entity.face) {
    return entity.face.Body();
  }
  if (entity.plane) {
    return entity.plane;
  }
  return entity.other ? entity.other.Body() : nullptr;
}

// An end that is given, of the document of the profile.
HRESULT RequireEnd(const RDxProfile& profile, const KxExtentEntity& entity,
                   std::wstring_view argument) {
  KX_REQUIRE(!entity.IsEmpty(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const RDxNode* node = NodeOf(entity);
  KX_REQUIRE(!node || node->Database() == profile.Database(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

// The start of an extent, and the far end of one that runs from it, is a face or a work plane.
HRESULT RequireFaceOrPlane(const RDxProfile& profile, const KxExtentEntity& entity,
                           std::wstring_view argument) {
  KX_TRY(RequireEnd(profile, entity, argument));
  KX_REQUIRE(!entity.IsPoint(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a face or a work plane"));
  return S_OK;
}

}  // namespace

HRESULT KxCheckExtrusionValues(const KxExtrusionValues& values, const RDxFeature* extrusion) {
  KX_REQUIRE(values.profile && !values.profile->IsDeleted(),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kGone));
  KX_REQUIRE(KxTerminationOfExtent(values.extent),
             KxFailBecause(E_INVALIDARG, L"an extrusion takes no extent of that kind"));
  KX_REQUIRE(KxIsExtrusionDirection(values.direction, values.extent != kToNextExtent),
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  const bool twoSided = values.twoSided && NeedsDistance(values.extent);
  KX_REQUIRE(!twoSided || values.direction != kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode,
                              L"an extrusion of two distances runs one way from each side"));
  const RDxProfile& profile = *values.profile;
  switch (values.extent) {
    case kToExtent:
      KX_TRY(RequireEnd(profile, values.to, L"toEntity"));
      if (values.to.IsPoint() && !KeepsEndPoint(extrusion, values.to)) {
        KX_TRY(KxCheckEndPoint(profile, values.to.other, values.to.sketchPoint, values.to.point));
      }
      break;
    case kFromToExtent:
      KX_TRY(RequireFaceOrPlane(profile, values.from, L"fromEntity"));
      KX_TRY(RequireFaceOrPlane(profile, values.to, L"toEntity"));
      break;
    case kDistanceFromFaceExtent:
      KX_TRY(RequireFaceOrPlane(profile, values.from, L"face"));
      break;
    case kToNextExtent: {
      const RDxBody* body = values.terminatingBody;
      KX_REQUIRE(!body || body->Database() == profile.Database(),
                 KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kOtherDocument));
      break;
    }
    default:
      break;
  }
  return S_OK;
}

namespace {

// An end that the termination does not use is cleared; the near one never holds a point.
void SetEnd(RDxExtrusion& extrusion, bool to, const KxExtentEntity& entity, bool surface) {
  if (!to) {
    KxWriteExtentEnd(extrusion, to, entity.face, entity.plane, surface);
    return;
  }
  extrusion.ClearState(Extrusion::kToPoint);
  if (entity.IsPoint()) {
    KxWriteExtentEnd(extrusion, to, {}, nullptr, false);
    extrusion.SetState(
        Extrusion::kToPoint,
        entity.point ? entity.point : KxMakeEndPoint(extrusion, entity.other, entity.sketchPoint));
    return;
  }
  KxWriteExtentEnd(extrusion, to, entity.face, entity.plane, surface);
}

HRESULT SetMeasure(RDxExtrusion& extrusion, RDxStateSlot<RDxReal> slot,
                   const std::optional<RDxParameterInput>& input, RDxUnitKind kind,
                   std::wstring_view nonNegative = {}) {
  if (input || !extrusion.GetState(slot)) {
    KX_TRY(extrusion.SetParameter(slot, input.value_or(0.0), kind));
  }
  if (!nonNegative.empty() && extrusion.GetState(slot)->GetValue() < 0) {
    return KxFailBecause(E_INVALIDARG, L"its " + std::wstring(nonNegative) + L" is below 0");
  }
  return S_OK;
}

}  // namespace

HRESULT KxWriteExtrusionStates(RDxExtrusion& extrusion, const KxExtrusionValues& values) {
  using enum RDxTerminationEnum;
  const RDxTerminationEnum termination = *KxTerminationOfExtent(values.extent);
  const bool distance = NeedsDistance(values.extent);
  const bool twoSided = values.twoSided && distance;
  extrusion.SetState(Extrusion::kProfile, values.profile);
  extrusion.SetValue(Extrusion::kTermination, termination);
  extrusion.SetValue(Extrusion::kReversed, values.direction == kReversedExtentDirection);
  extrusion.SetValue(Extrusion::kSymmetric, values.direction == kSymmetricExtentDirection);
  extrusion.SetValue(Extrusion::kExtrusionType,
                     values.solid ? RDxExtrusionTypeEnum::kSolid : RDxExtrusionTypeEnum::kThin);
  if (distance) {
    KX_TRY(SetMeasure(extrusion, Extrusion::kDistance, values.distance, RDxUnitKind::kLength,
                      L"distance"));
  } else {
    extrusion.ClearState(Extrusion::kDistance);
  }
  KX_TRY(SetMeasure(extrusion, Extrusion::kTaper, values.taper, RDxUnitKind::kAngle));
  if (twoSided) {
    extrusion.SetValue(Extrusion::kSecondTermination, kDistance);
    KX_TRY(SetMeasure(extrusion, Extrusion::kSecondDistance, values.secondDistance,
                      RDxUnitKind::kLength, L"second distance"));
    KX_TRY(SetMeasure(extrusion, Extrusion::kSecondTaper, values.secondTaper, RDxUnitKind::kAngle));
  } else {
    extrusion.ClearState(Extrusion::kSecondTermination);
    extrusion.ClearState(Extrusion::kSecondDistance);
    extrusion.ClearState(Extrusion::kSecondTaper);
  }
  const bool from = termination == kFromTo || termination == kDistanceFromFace;
  const bool to = termination == kFromTo || termination == kTo;
  SetEnd(extrusion, true, to ? values.to : KxExtentEntity(), values.toFlag);
  SetEnd(extrusion, false, from ? values.from : KxExtentEntity(), values.fromFlag);
  if (!extrusion.GetValue(Extrusion::kTerminationFlag)) {
    extrusion.SetValue(Extrusion::kTerminationFlag, false);
  }
  if (termination != kDistanceFromFace) {
    extrusion.ClearState(Extrusion::kFaceDirectionReversed);
  } else if (!extrusion.GetValue(Extrusion::kFaceDirectionReversed)) {
    extrusion.SetValue(Extrusion::kFaceDirectionReversed, false);
  }
  extrusion.SetState(Extrusion::kToNextBody,
                     termination == kToNext ? values.terminatingBody : nullptr);
  return S_OK;
}

namespace {

HRESULT Check(const KxExtrusionValues& values, const RDxFeature* extrusion = nullptr) {
  return KxCheckExtrusionValues(values, extrusion);
}

// Writes every state that the values decide, within the caller's transaction.
HRESULT Apply(RDxExtrusion& extrusion, const KxExtrusionValues& values) {
  KX_TRY(KxWriteExtrusionStates(extrusion, values));
  return extrusion.SetOperation(values.operation, values.bodies);
}

LONG CodeOf(RDxOperationEnum operation) {
  using enum RDxOperationEnum;
  switch (operation) {
    case kNewBody:
      return kNewBodyOperation;
    case kCut:
      return kCutOperation;
    case kIntersect:
      return kIntersectOperation;
    case kSurface:
      return kSurfaceOperation;
    default:
      return kJoinOperation;
  }
}

KxExtentEntity EntityOf(const RDxExtrusion& extrusion, RDxStateSlot<RDxPlane> planeSlot,
                        RDxStateSlot<RDxBoundedFaceId> faceSlot) {
  const RDxBoundedFaceId* face = extrusion.GetState(faceSlot);
  KxExtentEntity entity;
  entity.face = face ? MIxENTITY(face->GetFace()) : MIxENTITY();
  entity.plane = extrusion.GetState(planeSlot);
  return entity;
}

}  // namespace

HRESULT KxExtrudeEditor::CreateExtrusion(const KxExtrusionValues& values, RDxFeature*& feature) {
  feature = nullptr;
  KX_TRY(Check(values));
  RDxFragment& fragment = *values.profile->GetFragment();
  RDxExtrusion* created = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Extrusion", [&]() -> HRESULT {
    created = fragment.Create<RDxExtrusion>();
    return Apply(*created, values);
  }));
  feature = created;
  return S_OK;
}

HRESULT KxExtrudeEditor::RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) {
  auto* extrusion = KxMetaCast<RDxExtrusion>(&feature);
  KX_REQUIRE(extrusion, E_INVALIDARG);
  KX_TRY(Check(values, extrusion));
  KX_REQUIRE(values.profile->GetFragment() == feature.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kOtherDocument));
  return feature.Transact(L"Edit Extrusion", [&] { return Apply(*extrusion, values); });
}

HRESULT KxExtrudeEditor::GetExtrusionValues(const RDxFeature& feature, KxExtrusionValues& values) {
  const auto* extrusion = KxMetaCast<RDxExtrusion>(&feature);
  KX_REQUIRE(extrusion, E_INVALIDARG);
  KX_REQUIRE(extrusion->GetOperation(), E_FAIL);
  KX_TRY(KxReadExtrusionStates(*extrusion, values));
  values.operation = CodeOf(*extrusion->GetOperation());
  return S_OK;
}

HRESULT KxReadExtrusionStates(const RDxExtrusion& extrusion, KxExtrusionValues& values) {
  const std::optional<PartFeatureExtentEnum> extent =
      KxExtentOfTermination(extrusion.GetValue(Extrusion::kTermination));
  KX_REQUIRE(extent, E_FAIL);
  values = {};
  values.profile = extrusion.GetState(Extrusion::kProfile);
  values.extent = *extent;
  values.direction =
      extrusion.GetValue(Extrusion::kSymmetric).value_or(false)  ? kSymmetricExtentDirection
      : extrusion.GetValue(Extrusion::kReversed).value_or(false) ? kReversedExtentDirection
                                                                 : kDefaultExtentDirection;
  values.twoSided = extrusion.GetValue(Extrusion::kSecondTermination).has_value();
  values.solid = extrusion.GetValue(Extrusion::kExtrusionType) != RDxExtrusionTypeEnum::kThin;
  values.from = EntityOf(extrusion, Extrusion::kFromPlane, Extrusion::kFromFace);
  values.fromFlag = extrusion.GetState(Extrusion::kFromSurface) != nullptr;
  values.to = EntityOf(extrusion, Extrusion::kToPlane, Extrusion::kToFace);
  values.to.point = extrusion.GetState(Extrusion::kToPoint);
  values.toFlag = extrusion.GetState(Extrusion::kToSurface) != nullptr;
  values.terminatingBody = extrusion.GetState(Extrusion::kToNextBody);
  values.bodies = extrusion.GetAffectedBodies();
  return S_OK;
}

#include "features/patterns/circular/circular_definition.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/boundary_inputs.h"
#include "features/patterns/base/pattern_entities.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"

namespace {

// A held object, or S_OK with null when none is held.
HRESULT HandOutHeld(IDispatch* held, IDispatch** result) {
  KX_CLEAR_OUT(result);
  return held ? KxHandOut(held, result) : S_OK;
}

HRESULT Hold(CComPtr<IDispatch>& slot, IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  slot = value;
  return S_OK;
}

}  // namespace

// The live definition.

HRESULT CKxCircularPatternFeatureDefinition::GetParameterObject(RDxReal* parameter,
                                                                VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_REQUIRE(parameter, E_FAIL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  CComPtr<IDispatch> object;
  KX_TRY(
      factory->GetObjectFromRef(parameter, IidOf<Parameter>(), reinterpret_cast<void**>(&object)));
  return CComVariant(object).Detach(value);
}

HRESULT CKxCircularPatternFeatureDefinition::get_Angle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return GetParameterObject(pattern->GetAngle(), angle);
}

HRESULT CKxCircularPatternFeatureDefinition::put_Angle(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxCircularPatternFeatureDefinition::get_OccurrenceCount(VARIANT* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return GetParameterObject(pattern->GetCount(), count);
}

HRESULT CKxCircularPatternFeatureDefinition::put_OccurrenceCount(VARIANT) {
  return KxNotImplemented();
}

RDxPattern* CKxCircularPatternFeatureDefinition::GetDistributionPattern() const {
  RDxPolarPattern* pattern = nullptr;
  return SUCCEEDED(GetPolar(pattern)) ? pattern : nullptr;
}

HRESULT CKxCircularPatternFeatureDefinition::GetDistributionCount(int, VARIANT& count) {
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return CComVariant(static_cast<LONG>(pattern->GetOccurrenceCount())).Detach(&count);
}

HRESULT CKxCircularPatternFeatureDefinition::get_IrregularDistributionSet(
    IrregularDistributionSet** set) {
  return KxHandOut(irregular_.GetOrCreate(*this, KxIrregularDistributionPlace{this, 1, false}),
                   set);
}

HRESULT CKxCircularPatternFeatureDefinition::get_UsePointEntity(VARIANT_BOOL* use) {
  KX_REQUIRE(use, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return KxGetFlag(pattern->UsesPointEntity(), use);
}

HRESULT CKxCircularPatternFeatureDefinition::put_UsePointEntity(VARIANT_BOOL use) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_UsePointEntity(&current));
  if (current == use) {
    return S_OK;
  }
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternUsePointEntity(*pattern, use != VARIANT_FALSE);
}

HRESULT CKxCircularPatternFeatureDefinition::get_PointEntity(IDispatch** point) {
  KX_CLEAR_OUT(point);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return GetKeptEntity(pattern->GetState(RDxPolarPattern::kPointEntity), point);
}

HRESULT CKxCircularPatternFeatureDefinition::put_PointEntity(IDispatch* point) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"PointEntity", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternPointEntity(*pattern, point);
}

HRESULT CKxCircularPatternFeatureDefinition::get_RotationAxis(IDispatch** axis) {
  KX_CLEAR_OUT(axis);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  // An axis that finds nothing now is none, seen directly or through an occurrence.
  RDxNode* stored = pattern->GetState(RDxPolarPattern::kAxis);
  if (!KxPatternEntityResolves(stored)) {
    return S_OK;
  }
  return GetKeptEntity(stored, axis);
}

HRESULT CKxCircularPatternFeatureDefinition::put_RotationAxis(IDispatch* axis) {
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"RotationAxis", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternAxis(*pattern, axis);
}

HRESULT CKxCircularPatternFeatureDefinition::get_MidPlane(VARIANT_BOOL* midPlane) {
  KX_REQUIRE(midPlane, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return KxGetFlag(pattern->IsMidPlane(), midPlane);
}

HRESULT CKxCircularPatternFeatureDefinition::put_MidPlane(VARIANT_BOOL midPlane) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternMidPlane(*pattern, 1, midPlane != VARIANT_FALSE);
}

HRESULT CKxCircularPatternFeatureDefinition::get_DefaultAxisDirection(VARIANT_BOOL* natural) {
  KX_REQUIRE(natural, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  const std::optional<bool> flip = pattern->GetFlip();
  KX_REQUIRE(flip, E_FAIL);
  return KxGetFlag(!*flip, natural);
}

HRESULT CKxCircularPatternFeatureDefinition::put_DefaultAxisDirection(VARIANT_BOOL natural) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternAxisDirection(*pattern, natural != VARIANT_FALSE);
}

HRESULT CKxCircularPatternFeatureDefinition::get_PositioningMethod(
    PatternPositioningMethodEnum* method) {
  KX_REQUIRE(method, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return KxGetValue(pattern->IncrementalPositioning() ? kIncrementalPatternPositioning
                                                      : kFittedPatternPositioning,
                    method);
}

HRESULT CKxCircularPatternFeatureDefinition::put_PositioningMethod(
    PatternPositioningMethodEnum method) {
  KX_REQUIRE(method == kFittedPatternPositioning || method == kIncrementalPatternPositioning,
             KxRefuseArgument(E_INVALIDARG, L"PositioningMethod", KxArgumentFault::kUnknownCode));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternSpread(*pattern, method == kFittedPatternPositioning);
}

// The filling's failure is not passed on, but for exhausted memory: the copy keeps the defaults
// of what it did not reach.
HRESULT CKxCircularPatternFeatureDefinition::Copy(CircularPatternFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  const CComPtr<CKxTransientCircularPatternFeatureDefinition> made =
      KxNew<CKxTransientCircularPatternFeatureDefinition>(Owner().Object());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_REQUIRE(made->InitFromDefinition(*this) != E_OUTOFMEMORY, E_OUTOFMEMORY);
  return KxHandOut(made, copy);
}

HRESULT CKxCircularPatternFeatureDefinition::get_BoundarySetting(PatternBoundarySetting** setting) {
  return KxHandOut(boundary_.GetOrCreate(*this, *this), setting);
}

HRESULT CKxCircularPatternFeatureDefinition::put_BoundarySetting(PatternBoundarySetting* setting) {
  KX_REQUIRE(setting,
             KxRefuseArgument(E_INVALIDARG, L"BoundarySetting", KxArgumentFault::kNotGiven));
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return KxCopyBoundarySetting(*setting, *own);
}

HRESULT CKxCircularPatternFeatureDefinition::get_HasBoundary(VARIANT_BOOL* hasBoundary) {
  KX_REQUIRE(hasBoundary, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(GetPolar(pattern));
  return KxGetFlag(pattern->HasBoundary(), hasBoundary);
}

HRESULT CKxCircularPatternFeatureDefinition::put_HasBoundary(VARIANT_BOOL hasBoundary) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  KX_REQUIRE(!hasBoundary, KxRefuseBoundaryByFlag());
  return edits->SetPatternBoundary(*pattern, {});
}

// The transient definition.

HRESULT CKxTransientCircularPatternFeatureDefinition::Init(
    ObjectCollection* features, IDispatch* axis, VARIANT_BOOL defaultDirection,
    const VARIANT& count, const VARIANT& angle, VARIANT_BOOL spreadWithinAngle) {
  KX_TRY(put_PatternedFeatures(features));
  KX_TRY(put_RotationAxis(axis));
  midPlane_ = false;
  defaultAxisDirection_ = defaultDirection != VARIANT_FALSE;
  positioning_ = spreadWithinAngle ? kFittedPatternPositioning : kIncrementalPatternPositioning;
  KX_TRY(put_Angle(angle));
  return put_OccurrenceCount(count);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::InitFromDefinition(
    CKxCircularPatternFeatureDefinition& live) {
  KX_TRY(CopyBaseValues<CircularPatternFeatureDefinition>(live, *this));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(live.Owner().GetFactory(factory));
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(live.GetPattern(pattern));
  const auto copyParameter = [&](RDxReal* parameter, KxTransientMeasure& measure) -> HRESULT {
    KX_REQUIRE(parameter, E_FAIL);
    std::wstring expression;
    KX_TRY(factory->GetParameterExpression(*parameter, expression));
    measure.Set(std::move(expression), parameter->GetValue());
    return S_OK;
  };
  KX_TRY(copyParameter(pattern->GetAngle(), angle_));
  KX_TRY(copyParameter(pattern->GetCount(), count_));
  KX_TRY(live.get_PositioningMethod(&positioning_));
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(live.get_UsePointEntity(&flag));
  usePointEntity_ = flag != VARIANT_FALSE;
  if (usePointEntity_) {
    CComPtr<IDispatch> point;
    KX_TRY(live.get_PointEntity(&point));
    pointEntity_ = point;
  }
  CComPtr<IDispatch> axis;
  KX_TRY(live.get_RotationAxis(&axis));
  rotationAxis_ = axis;
  KX_TRY(live.get_MidPlane(&flag));
  midPlane_ = flag != VARIANT_FALSE;
  KX_TRY(live.get_DefaultAxisDirection(&flag));
  defaultAxisDirection_ = flag != VARIANT_FALSE;
  CComPtr<IrregularDistributionSet> source;
  KX_TRY(live.get_IrregularDistributionSet(&source));
  const CComPtr<CKxTransientIrregularDistributionSet> set =
      KxNew<CKxTransientIrregularDistributionSet>(*this,
                                                  KxIrregularDistributionPlace{this, 1, false});
  KX_REQUIRE(set, E_OUTOFMEMORY);
  KX_TRY(set->CopyFrom(*source));
  irregular_.Set(set);
  return S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_Angle(VARIANT* angle) {
  return angle_.HandOut(angle);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_Angle(VARIANT angle) {
  return angle_.ReadKeepingText(Factory(), angle);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_OccurrenceCount(VARIANT* count) {
  return count_.HandOut(count);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_OccurrenceCount(VARIANT count) {
  return count_.ReadKeepingText(Factory(), count);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::GetDistributionCount(int, VARIANT& count) {
  return count_.HandOut(&count);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::ReadIrregularInputs(
    std::vector<KxIrregularSpacingInput>& inputs) {
  inputs.clear();
  const CKxTransientIrregularDistributionSet* set = irregular_.Get();
  return set ? set->ReadInputs(inputs) : S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_IrregularDistributionSet(
    IrregularDistributionSet** set) {
  return KxHandOut(irregular_.GetOrCreate(*this, KxIrregularDistributionPlace{this, 1, false}),
                   set);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_UsePointEntity(VARIANT_BOOL* use) {
  return KxGetFlag(usePointEntity_, use);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_UsePointEntity(VARIANT_BOOL use) {
  usePointEntity_ = use != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_PointEntity(IDispatch** point) {
  return HandOutHeld(pointEntity_, point);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_PointEntity(IDispatch* point) {
  return Hold(pointEntity_, point);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_RotationAxis(IDispatch** axis) {
  return HandOutHeld(rotationAxis_, axis);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_RotationAxis(IDispatch* axis) {
  return Hold(rotationAxis_, axis);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_MidPlane(VARIANT_BOOL* midPlane) {
  return KxGetFlag(midPlane_, midPlane);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_MidPlane(VARIANT_BOOL midPlane) {
  midPlane_ = midPlane != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_DefaultAxisDirection(
    VARIANT_BOOL* natural) {
  return KxGetFlag(defaultAxisDirection_, natural);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_DefaultAxisDirection(
    VARIANT_BOOL natural) {
  defaultAxisDirection_ = natural != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_PositioningMethod(
    PatternPositioningMethodEnum* method) {
  return KxGetValue(positioning_, method);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_PositioningMethod(
    PatternPositioningMethodEnum method) {
  KX_REQUIRE(method == kFittedPatternPositioning || method == kIncrementalPatternPositioning,
             KxRefuseArgument(E_INVALIDARG, L"PositioningMethod", KxArgumentFault::kUnknownCode));
  positioning_ = method;
  return S_OK;
}

HRESULT CKxTransientCircularPatternFeatureDefinition::Copy(
    CircularPatternFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return KxNotImplemented();
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_BoundarySetting(
    PatternBoundarySetting** setting) {
  return KxHandOut(boundary_.GetOrCreate(*this), setting);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_BoundarySetting(
    PatternBoundarySetting* setting) {
  KX_REQUIRE(setting,
             KxRefuseArgument(E_INVALIDARG, L"BoundarySetting", KxArgumentFault::kNotGiven));
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return KxCopyBoundarySetting(*setting, *own);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::get_HasBoundary(VARIANT_BOOL* hasBoundary) {
  KX_REQUIRE(hasBoundary, E_INVALIDARG);
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  CComPtr<IDispatch> boundary;
  KX_TRY(own->get_Boundary(&boundary));
  return KxGetFlag(boundary != nullptr, hasBoundary);
}

HRESULT CKxTransientCircularPatternFeatureDefinition::put_HasBoundary(VARIANT_BOOL hasBoundary) {
  KX_REQUIRE(!hasBoundary, KxRefuseBoundaryByFlag());
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return own->put_Boundary(nullptr);
}

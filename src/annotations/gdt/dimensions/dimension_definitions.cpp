#include "annotations/gdt/dimensions/dimension_definitions.h"

#include "apikit/get_value.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

namespace {

HRESULT PutFlag(VARIANT_BOOL value, bool& flag) {
  flag = value != VARIANT_FALSE;
  return S_OK;
}

template <class Value>
HRESULT PutValue(Value value, Value& stored) {
  stored = value;
  return S_OK;
}

// The document's style of the kind; null when there is none.
const DUxDimensionStyle* StyleOf(CCalvoraPvtFactory* factory, const wchar_t* kindName) {
  RDxComplexTemplate* component = nullptr;
  if (!factory ||
      FAILED(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component)) ||
      !component || !component->GetFragment()) {
    return nullptr;
  }
  return DUxDimensionStyleOf(*component->GetFragment(), kindName);
}

HRESULT GetIntent(const CComPtr<GeometryIntent>& intent, GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutOrNull(intent, result);
}

}  // namespace

HRESULT CKxTransientModelDimensionDefinitionBase::get_IsInspectionDimension(
    VARIANT_BOOL* inspection) {
  return KxGetFlag(values_.inspection, inspection);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_IsInspectionDimension(
    VARIANT_BOOL inspection) {
  return PutFlag(inspection, values_.inspection);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_IsValueOverridden(VARIANT_BOOL* overridden) {
  return KxGetFlag(values_.valueOverridden, overridden);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_IsValueOverridden(VARIANT_BOOL overridden) {
  return PutFlag(overridden, values_.valueOverridden);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_HasSecondText(VARIANT_BOOL* second) {
  return KxGetFlag(values_.secondText, second);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_HasSecondText(VARIANT_BOOL second) {
  return PutFlag(second, values_.secondText);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Value(double* value) {
  return KxGetValue(values_.value, value);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Value(double value) {
  values_.value = value;
  values_.valueOverridden = true;
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Dimension(ModelDimension** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Precision(LONG* precision) {
  return KxGetValue(values_.precision, precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Precision(LONG precision) {
  return PutValue(precision, values_.precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_TolerancePrecision(LONG* precision) {
  return KxGetValue(values_.tolerancePrecision, precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_TolerancePrecision(LONG precision) {
  return PutValue(precision, values_.tolerancePrecision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelAnnotationText> text = text_.GetOrCreate(*this);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

// Before a position is given, the text stands at the origin.
HRESULT CKxTransientModelDimensionDefinitionBase::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  return KxMakeTransient(Factory(), values_.textPosition.value_or(ZmGePoint3d()), result);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_TextPosition(Point* position) {
  KX_REQUIRE(position, E_INVALIDARG);
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_INVALIDARG));
  values_.textPosition = point;
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Tolerance(Tolerance** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelDimensionTolerance> tolerance = tolerance_.GetOrCreate(*this);
  KX_REQUIRE(tolerance, E_OUTOFMEMORY);
  return KxHandOut(tolerance, result);
}

HRESULT CKxTransientModelDimensionDefinitionBase::GetInspectionDimension(
    InspectionDimensionShapeEnum* shape, BSTR* label, BSTR* rate) {
  KX_CLEAR_OUT(label);
  KX_CLEAR_OUT(rate);
  KX_TRY(KxGetValue(static_cast<InspectionDimensionShapeEnum>(values_.inspectionShape), shape));
  KX_TRY(CopyToBstr(values_.inspectionLabel, label));
  return CopyToBstr(values_.inspectionRate, rate);
}

HRESULT CKxTransientModelDimensionDefinitionBase::SetInspectionDimension(
    InspectionDimensionShapeEnum shape, BSTR label, BSTR rate) {
  values_.inspectionShape = shape;
  values_.inspectionLabel = label ? label : L"";
  values_.inspectionRate = rate ? rate : L"";
  values_.inspection = true;
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Parameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  if (!values_.parameter) {
    return S_OK;
  }
  return values_.parameter->QueryInterface(IidOf<Parameter>(), reinterpret_cast<void**>(result));
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Parameter(Parameter* parameter) {
  KX_REQUIRE(parameter, E_INVALIDARG);
  CComPtr<_IKxObjectSupport> support;
  KX_REQUIRE(SUCCEEDED(parameter->QueryInterface(IidOf<_IKxObjectSupport>(),
                                                 reinterpret_cast<void**>(&support))),
             E_FAIL);
  values_.parameter = parameter;
  return S_OK;
}

// A definition in memory offers no test of a plane.
HRESULT CKxTransientModelDimensionDefinitionBase::IsApplicableOnPlane(AnnotationPlane*,
                                                                      VARIANT_BOOL* applicable) {
  KX_CLEAR_OUT(applicable);
  return E_NOTIMPL;
}

HRESULT CKxTransientModelDimensionDefinitionBase::InitializeFromStyle(const wchar_t* kindName) {
  const DUxDimensionStyle* style = StyleOf(Factory(), kindName);
  KX_REQUIRE(style, E_FAIL);
  values_.precision = style->GetPrecision();
  values_.tolerancePrecision = style->GetTolerancePrecision();
  return S_OK;
}

// The texts of the tolerance's sides go with its request, since the builder reads them.
HRESULT CKxTransientModelDimensionDefinitionBase::CopyDimensionTo(
    CKxTransientModelDimensionDefinitionBase& target) {
  CopyCommonTo(target);
  target.values_ = values_;
  if (CKxTransientModelAnnotationText* text = text_.Get()) {
    const CComPtr<CKxTransientModelAnnotationText> copy = target.text_.GetOrCreate(target);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copy));
  }
  if (CKxTransientModelDimensionTolerance* tolerance = tolerance_.Get()) {
    const CComPtr<CKxTransientModelDimensionTolerance> copy = target.tolerance_.GetOrCreate(target);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    copy->SetPending(tolerance->Pending());
  }
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_LinearDimensionType(
    LinearDimensionTypeEnum* type) {
  return KxGetValue(static_cast<LinearDimensionTypeEnum>(linear_.type), type);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_FirstArrowheadType(LONG* type) {
  return KxGetValue(linear_.firstArrowhead, type);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_FirstArrowheadType(LONG type) {
  return PutValue(type, linear_.firstArrowhead);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_IntentOne(GeometryIntent** result) {
  return GetIntent(linear_.intentOne, result);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_IntentOne(GeometryIntent* intent) {
  KX_REQUIRE(intent, E_INVALIDARG);
  linear_.intentOne = intent;
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_IntentTwo(GeometryIntent** result) {
  return GetIntent(linear_.intentTwo, result);
}

// Null clears the second intent: a dimension along one straight edge has none.
HRESULT CKxTransientLinearModelDimensionDefinition::put_IntentTwo(GeometryIntent* intent) {
  linear_.intentTwo = intent;
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_FirstExtensionLineVisible(
    VARIANT_BOOL* visible) {
  return KxGetFlag(linear_.firstExtensionLineVisible, visible);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_FirstExtensionLineVisible(
    VARIANT_BOOL visible) {
  return PutFlag(visible, linear_.firstExtensionLineVisible);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_SecondExtensionLineVisible(
    VARIANT_BOOL* visible) {
  return KxGetFlag(linear_.secondExtensionLineVisible, visible);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_SecondExtensionLineVisible(
    VARIANT_BOOL visible) {
  return PutFlag(visible, linear_.secondExtensionLineVisible);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_FirstArrowheadInside(VARIANT_BOOL* inside) {
  return KxGetFlag(linear_.firstArrowheadInside, inside);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_FirstArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(inside, linear_.firstArrowheadInside);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_UseOppositeAngle(VARIANT_BOOL* opposite) {
  return KxGetFlag(linear_.useOppositeAngle, opposite);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_UseOppositeAngle(VARIANT_BOOL opposite) {
  return PutFlag(opposite, linear_.useOppositeAngle);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_SecondArrowheadInside(
    VARIANT_BOOL* inside) {
  return KxGetFlag(linear_.secondArrowheadInside, inside);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_SecondArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(inside, linear_.secondArrowheadInside);
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_SecondArrowheadType(LONG* type) {
  return KxGetValue(linear_.secondArrowhead, type);
}

HRESULT CKxTransientLinearModelDimensionDefinition::put_SecondArrowheadType(LONG type) {
  return PutValue(type, linear_.secondArrowhead);
}

HRESULT CKxTransientLinearModelDimensionDefinition::InitializeFromStyle() {
  static constexpr wchar_t kKindName[] = L"LinearDimension";
  KX_TRY(CKxTransientModelDimensionDefinitionBase::InitializeFromStyle(kKindName));
  const DUxDimensionStyle* style = StyleOf(Factory(), kKindName);
  KX_REQUIRE(style, E_FAIL);
  linear_.firstExtensionLineVisible = !style->GetLinHideExtLine1();
  linear_.secondExtensionLineVisible = !style->GetLinHideExtLine2();
  linear_.firstArrowheadInside = style->GetLinArrowHeadsInside();
  linear_.secondArrowheadInside = style->GetLinArrowHeadsInside();
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::Copy(LinearModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientLinearModelDimensionDefinition>(*this, result);
}

// The copy shares the intents, each with a reference of its own.
HRESULT CKxTransientLinearModelDimensionDefinition::CopyTo(
    CKxTransientLinearModelDimensionDefinition& target) {
  KX_TRY(CopyDimensionTo(target));
  target.linear_ = linear_;
  return S_OK;
}

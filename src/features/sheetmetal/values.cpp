#include "features/sheetmetal/values.h"

#include "apikit/call_boundary.h"
#include "core/arguments/measures.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_variant.h"

HRESULT KxReadSheetMetalValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                              KxFeatureValue& result) {
  KX_REQUIRE(factory, E_FAIL);
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(factory, value, kind, text, number, isText));
  // A number is kept as given: one that has no finite value in the document's unit is refused
  // where a parameter is made of it, by the made feature's put or by Add, naming the property.
  result.number = number;
  result.text = isText ? text : std::wstring();
  return S_OK;
}

HRESULT KxHandOutValue(const KxFeatureValue& value, VARIANT* result) {
  KX_CLEAR_OUT(result);
  if (!value.text.empty()) {
    return CComVariant(value.text.c_str()).Detach(result);
  }
  return CComVariant(value.number).Detach(result);
}

HRESULT KxHandOutParameter(CCalvoraPvtFactory* factory, RDxReal* parameter, VARIANT* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory && parameter, E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(
      factory->GetObjectFromRef(parameter, IidOf<Parameter>(), reinterpret_cast<void**>(&object)));
  KX_REQUIRE(object, E_FAIL);
  return CComVariant(object).Detach(result);
}

HRESULT KxReadParameterValue(CCalvoraPvtFactory* factory, const RDxReal* parameter,
                             KxFeatureValue& result) {
  KX_REQUIRE(factory && parameter, E_FAIL);
  KX_TRY(factory->GetParameterExpression(*parameter, result.text));
  result.number = parameter->GetValue();
  return S_OK;
}

HRESULT KxRefuseFault(const std::wstring& fault) {
  return fault.empty() ? S_OK : KxFailBecause(E_INVALIDARG, fault);
}

#include "parameters/parameter_object.h"

#include "apikit/database.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/units.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameters.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

HRESULT KxGetParameterObject(CCalvoraPvtFactory& factory, RDxScalar* parameter, REFIID iid,
                             void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(parameter && !parameter->IsInternalParameter(), E_INVALIDARG);
  CComPtr<CKxParameters> hub;
  KX_TRY(factory.PerRepresentation(hub));
  return hub->GetParameterObject(*parameter, iid, result);
}

HRESULT KxGetNamedParameterObject(CCalvoraPvtFactory& factory, const RDxReal& parameter,
                                  Parameter** result) {
  KX_CLEAR_OUT(result);
  CComPtr<Parameters> parameters;
  KX_TRY(factory.GetParameters(KX_IID_AND_OUT(&parameters)));
  KX_REQUIRE(parameters, E_FAIL);
  CComVariant name;
  name.vt = VT_BSTR;
  KX_TRY(CopyToBstr(parameter.GetName(), &name.bstrVal));
  return parameters->Item(name, result);
}

HRESULT KxGetForeignParameterObject(RDxScalar& parameter, REFIID iid, void** result) {
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(parameter.Database());
  KX_REQUIRE(document, E_FAIL);
  CComPtr<_IKxCalvoraPvtFactory> factory;
  KX_TRY(document->GetPrivateFactory(&factory));
  return factory->GetObjectFromRef(&parameter, iid, result);
}

HRESULT KxMakeParametersEnumerator(CCalvoraPvtFactory& factory,
                                   const std::vector<RDxReal*>& parameters,
                                   ParametersEnumerator** result) {
  using Enumerator = CKxNewEnumT<ParametersEnumerator, Parameter, kParametersEnumeratorObject>;
  KxObjectList objects;
  for (RDxReal* parameter : parameters) {
    if (!parameter->IsInternalParameter()) {
      KX_TRY(KxGetParameterObject(factory, parameter, &objects.emplace_back()));
    }
  }
  return KxCreate<Enumerator>(result, objects);
}

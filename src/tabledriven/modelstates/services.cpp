#include "tabledriven/modelstates/services.h"

#include "apikit/call_boundary.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "parameters/services.h"
#include "platform/atl/com_bstr.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

HRESULT KxGetTableService(const CCalvoraPvtFactory* factory, IKxTableService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  if (FAILED(factory->Borrow(&_IKxTarvelonDocumentSupport::GetTableService, service)))
    return E_FAIL;
  return service ? S_OK : E_FAIL;
}

RDxDeselTable* KxGetActiveTable(CCalvoraPvtFactory* factory) {
  RDxDesignUnit* unit = nullptr;
  if (!factory || FAILED(KxGetDesignUnit(*factory, unit)))
    return nullptr;
  RDxDeselTable* table = RDxDeselTable::Of(unit);
  IKxTableService* service = nullptr;
  if (table && SUCCEEDED(KxGetTableService(factory, service)))
    service->AcceptTable(*table);
  return table;
}

bool KxIsFamilyDocument(const CCalvoraPvtFactory* factory) {
  bool isFactory = false;
  bool member = false;
  return factory && ((SUCCEEDED(factory->IsqFormFactoryRep(isFactory)) && isFactory) ||
                     (SUCCEEDED(factory->IsqFormMemberRep(member)) && member));
}

HRESULT KxRequireEditableTable(IKxTableService& service) {
  bool editable = false;
  KX_REQUIRE(SUCCEEDED(service.IsTableEditable(editable)), E_FAIL);
  return editable ? S_OK
                  : KxFailBecause(E_FAIL,
                                  L"the table has no row but the master's: add a model "
                                  L"state first");
}

HRESULT KxTableTextOut(const std::wstring& text, BSTR* result) {
  if (SUCCEEDED(CopyToBstr(text, result)))
    return S_OK;
  KxNoteExhaustion();
  return E_FAIL;
}

HRESULT KxGetDefinitionParent(CCalvoraPvtFactory* factory, IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_REQUIRE(SUCCEEDED(KxGetFeatureParent(*factory, &definition)) && definition, E_FAIL);
  return KxHandOut(definition, result);
}

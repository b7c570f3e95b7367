#include "tabledriven/modelstates/model_states.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/component_definition.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "idl/components.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/model_state_table.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

namespace {

// A text that a client passes: a null one is empty.
std::wstring TextOf(BSTR text) {
  return std::wstring(BstrView(text));
}

}  // namespace

bool CKxModelStates::IsFamilyDocument() const {
  return KxIsFamilyDocument(const_cast<CKxModelStates*>(this)->Factory());
}

HRESULT CKxModelStates::GetTableService(IKxTableService*& service) const {
  return KxGetTableService(const_cast<CKxModelStates*>(this)->Factory(), service);
}

RDxDeselTable* CKxModelStates::GetActiveTable() {
  return KxGetActiveTable(Factory());
}

UFKxFactoryRow* CKxModelStates::GetFactoryRow(ULONG id) {
  RDxDeselTable* table = GetActiveTable();
  return table ? table->GetFactoryRow(id) : nullptr;
}

UFKxFactoryRow* CKxModelStates::GetFactoryRow(const std::wstring& name) {
  RDxDeselTable* table = GetActiveTable();
  return table ? table->GetFactoryRow(name) : nullptr;
}

std::vector<ULONG> CKxModelStates::ListModelStateIds() {
  std::vector<ULONG> ids;
  RDxDeselTable* table = IsFamilyDocument() ? nullptr : GetActiveTable();
  if (!table)
    return ids;
  for (const UFKxRepInfo& info : table->RepInfos()) {
    if (info.Type != 4)
      ids.push_back(info.RepID);
  }
  return ids;
}

CComPtr<CKxModelState> CKxModelStates::GetModelState(ULONG id) {
  return states_.GetOrCreate(id, *this, id);
}

HRESULT CKxModelStates::GetModelStateObject(ULONG id, ModelState** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetModelState(id), IidOf<ModelState>(), reinterpret_cast<void**>(result));
}

CComPtr<CKxModelStateTable> CKxModelStates::GetModelStateTable() {
  return table_.GetOrCreate(*this);
}

HRESULT CKxModelStates::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetFeatureParent(*Factory(), &definition));
  return KxHandOut(definition, result);
}

HRESULT CKxModelStates::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = static_cast<LONG>(ListModelStateIds().size());
  return S_OK;
}

HRESULT CKxModelStates::get_Item(VARIANT index, ModelState** result) {
  KX_CLEAR_OUT(result);
  std::wstring name;
  if (KxIsTableText(index)) {
    KX_TRY(KxConvertVariant(index, name));
    if (KxIsMasterName(name))
      return GetModelStateObject(kMasterRepID, result);
  }
  const std::vector<ULONG> ids = ListModelStateIds();
  RDxDeselTable* table = GetActiveTable();
  const KxItemLookup lookup({}, ids.size(), [&](std::size_t position) {
    const UFKxFactoryRow* row = table ? table->GetFactoryRow(ids[position]) : nullptr;
    return KxItemNames{row ? row->GetMemberName() : std::wstring()};
  });
  std::size_t position = 0;
  if (KxIsTableText(index)) {
    KX_TRY(lookup.Find(name, position));
  } else {
    LONG number = 0;
    if (index.vt != VT_EMPTY)
      KX_TRY(KxConvertVariant(index, number));
    KX_REQUIRE(!ids.empty(), KxFailByOwnRule(*this, E_INVALIDARG,
                                             L"index is out of its range: the document has no "
                                             L"model states"));
    KX_TRY(lookup.Find(number, position));
  }
  return GetModelStateObject(ids[position], result);
}

HRESULT CKxModelStates::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList states;
  for (const ULONG id : ListModelStateIds()) {
    const CComPtr<CKxModelState> state = GetModelState(id);
    KX_REQUIRE(state, E_OUTOFMEMORY);
    states.push_back(CComQIPtr<IUnknown>(static_cast<ModelState*>(state.p)));
  }
  return KxMakeEnumVariant(states, result);
}

HRESULT CKxModelStates::AddByName(BSTR name, ModelState** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  ULONG id = 0;
  KX_TRY(service->AddModelStateByName(TextOf(name), id));
  return GetModelStateObject(id, result);
}

HRESULT CKxModelStates::get_TableSpreadsheet(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return KxFailByOwnRule(*this, E_FAIL,
                         L"no model-state table of this host is kept in a "
                         L"spreadsheet");
}

HRESULT CKxModelStates::get_ModeSetting(LONG* result) {
  KX_REQUIRE(result, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->GetModeSetting(*result);
}

HRESULT CKxModelStates::put_ModeSetting(LONG value) {
  KX_REQUIRE(value == kModelStatesFirstMode || value == kModelStatesSecondMode,
             KxRefuseArgument(E_INVALIDARG, L"ModeSetting", KxArgumentFault::kUnknownCode));
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->SetModeSetting(value);
}

HRESULT CKxModelStates::get_ModelStateTable(ModelStateTable** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  bool editable = false;
  bool shown = false;
  KX_TRY(service->IsTableEditable(editable));
  KX_TRY(service->HasTable(shown));
  if (!editable && !shown)
    return S_OK;
  return KxHandOutMade(GetModelStateTable(), IidOf<ModelStateTable>(),
                       reinterpret_cast<void**>(result));
}

HRESULT CKxModelStates::Add(BSTR name, VARIANT source, VARIANT substitute, ModelState** result) {
  KX_CLEAR_OUT(result);
  KxNewModelState state;
  state.name = TextOf(name);
  if (KxIsTableText(source))
    KX_TRY(KxConvertVariant(source, state.source));
  // A flag that is no Boolean, as the number 1, is not read.
  if (KxIsTableBoolean(substitute))
    KX_TRY(KxConvertVariant(substitute, state.substitute));
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  ULONG id = 0;
  KX_TRY(service->AddModelState(state, id));
  return GetModelStateObject(id, result);
}

HRESULT CKxModelStates::get_ActiveModelState(ModelState** result) {
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  if (IsFamilyDocument()) {
    KX_CLEAR_OUT(result);
    return S_OK;
  }
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  ULONG id = 0;
  KX_TRY(service->GetActiveModelState(id));
  return GetModelStateObject(id, result);
}

HRESULT CKxModelStates::TableServiceCall58(VARIANT argument) {
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->CallDocument(58, argument);
}

HRESULT CKxModelStates::TableServiceCall59(VARIANT argument) {
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->CallDocument(59, argument);
}

HRESULT CKxModelStates::get_StatesSetting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->GetStatesSetting(*result);
}

HRESULT CKxModelStates::put_StatesSetting(LONG value) {
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->SetStatesSetting(value);
}

HRESULT KxGetModelStates(CCalvoraPvtFactory& factory, CComPtr<CKxModelStates>& kept) {
  return factory.PerRepresentation(kept);
}

// What the host asks of the private factory about model states, the options of tables and the
// rows of a qStamp document's table.

#include "core/factory/private_factory.h"
#include "features/hub/part_features.h"
#include "idl/features/patterns/qstamp.h"
#include "platform/atl/com_variant.h"
#include "tabledriven/modelstates/model_state_table.h"
#include "tabledriven/modelstates/model_states.h"
#include "tabledriven/options/factory_options.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tabledriven/qstamp/qstamp_table.h"
#include "tablemodel/model_states.h"

HRESULT CCalvoraPvtFactory::GetModelStates(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(*this, states));
  return states->QueryInterface(iid, result);
}

HRESULT CCalvoraPvtFactory::GetModelStateTableRow(const std::wstring& name, REFIID iid,
                                                  void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(*this, states));
  CComPtr<ModelStateTable> table;
  KX_TRY(states->get_ModelStateTable(&table));
  KX_REQUIRE(table, E_FAIL);
  CComPtr<ModelStateTableRows> rows;
  KX_TRY(table->get_Rows(&rows));
  // A name that no row bears, the empty one included, is told as a missing row.
  CComPtr<ModelStateTableRow> row;
  KX_REQUIRE(SUCCEEDED(rows->get_Item(CComVariant(name.c_str()), &row)) && row, E_FAIL);
  return KxHandOut(row, iid, result);
}

HRESULT CCalvoraPvtFactory::GetModelStateOfLODRow(const UFKxFactoryRow* row, ModelState** result) {
  KX_REQUIRE(row, E_INVALIDARG);
  KX_REQUIRE(row->IsLOD(), E_NOTIMPL);
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(*this, states));
  if (FAILED(states->GetModelStateObject(row->GetLODRepID(), result)) || !*result)
    return E_FAIL;
  return S_OK;
}

HRESULT CCalvoraPvtFactory::GetLODRowOfModelState(IUnknown* modelState, UFKxFactoryRow** row) {
  KX_REQUIRE(row, E_FAIL);
  *row = nullptr;
  const CComQIPtr<ModelState> typed(modelState);
  auto* state = dynamic_cast<CKxModelState*>(KxObject::From(typed));
  // A state of another document names a row of that document, not of this one.
  KX_REQUIRE(state && state->Factory() == this, E_FAIL);
  CComPtr<CKxModelStates> states;
  KX_TRY(KxGetModelStates(*this, states));
  *row = states->GetFactoryRow(state->Id());
  return *row ? S_OK : E_FAIL;
}

HRESULT CCalvoraPvtFactory::GetFactoryOptions(RSeIDed* table, REFIID iid, void** result) {
  KX_REQUIRE(table && result, E_INVALIDARG);
  *result = nullptr;
  return KxHandOutMade(KxGetFactoryOptions(*this, table), iid, result);
}

// In a qStamp document alone: the row that the name keys in the table of the part's first
// feature, which must be a qStamp.
HRESULT CCalvoraPvtFactory::GetqStampTableRowObject(const std::wstring& name, REFIID iid,
                                                    void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(DocumentSupport(), E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(DocumentSupport()->GetRootComponent(&root));
  bool stampDocument = false;
  KX_TRY(KxIsStampDocument(*this, stampDocument));
  KX_REQUIRE(stampDocument, E_FAIL);
  CComPtr<CKxPartFeatures> features;
  KX_TRY(PerRepresentation(features));
  CComPtr<PartFeature> first;
  KX_TRY(features->get_Item(CComVariant(LONG{1}), &first));
  const CComQIPtr<qStamp> stamp(first);
  KX_REQUIRE(stamp, E_FAIL);
  CComPtr<CKxqStampTable> table;
  KX_TRY(KxGetStampTable(*stamp, table));
  const CComPtr<CKxqStampTableRows> rows = table->GetRows();
  KX_REQUIRE(rows, E_FAIL);
  KxStampTableAccess access;
  KX_TRY(table->Locate(access));
  LONG number = -1;
  KX_TRY(access.service->FindStampRow(access.handle, name, number));
  CComPtr<CKxqStampTableRow> row;
  KX_TRY(rows->GetRowOfNumber(number, row));
  return row->QueryInterface(iid, result);
}

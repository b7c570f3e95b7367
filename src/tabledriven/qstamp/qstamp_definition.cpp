/*
 * Stands between clients and the document's table service for one template, and answers its
 * properties by service calls on a handle. FindDefinitionHandle is the centre: it returns the
 * fixed handle of a file or component, and for a placed feature opens a new one when the
 * transaction has moved on. The properties make sure that the definition is current before they
 * ask the service. One table child is shared by the table and active row properties. A handle is
 * given back by UseUp, by its renewal or by the destructor.
 */
#include "tabledriven/qstamp/qstamp_definition.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/explained_refusal.h"
#include "dsgmodel/feature.h"
#include "features/base/part_feature_base.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qstamp/qstamp_inputs.h"
#include "tabledriven/qstamp/qstamp_table.h"
#include "tablesvc/table_service.h"

CKxqStampDefinition::CKxqStampDefinition(KxObject& owner, ULONGLONG handle)
    : KxAutomation(owner), handle_(handle), made_(KxCurrentTransactionId(Factory())) {}

// No handle is opened here; the first FindDefinitionHandle does that. While handle_ is 0 the
// transaction number is not consulted, so 0 will do for it.
CKxqStampDefinition::CKxqStampDefinition(CKxPartFeatureBase& source, bool punchTool)
    : KxAutomation(source), source_(&source), punchTool_(punchTool), made_(0) {}

// Behaves like a definition of a file, except that ofComponent_ makes IsFresh false, so its inputs
// refuse to be changed. The empty tag type is what selects this constructor, as the other
// arguments are the same.
CKxqStampDefinition::CKxqStampDefinition(KxObject& component, ULONGLONG handle, OfComponent)
    : KxAutomation(component),
      ofComponent_(true),
      handle_(handle),
      made_(KxCurrentTransactionId(Factory())) {}

// Every owner is kept while the definition is in use, a placed qStamp's too, so the way to the
// document is still there to give the handle back.
CKxqStampDefinition::~CKxqStampDefinition() {
  IKxTableService* service = nullptr;
  if (handle_ && SUCCEEDED(GetTableService(service)))
    service->ReleaseStampDefinition(handle_);
}

// The handle is zeroed even when the service cannot be had, and the destructor then has nothing to
// give back a second time. Without a source, GetDefinitionHandle returns 0 from now on and a
// second Add is refused; with one, the next use opens a new handle.
void CKxqStampDefinition::UseUp() {
  IKxTableService* service = nullptr;
  if (handle_ && SUCCEEDED(GetTableService(service)))
    service->ReleaseStampDefinition(handle_);
  handle_ = 0;
}

// With a source the handle can be renewed, so the definition counts as current at all times. The
// others are current only in the transaction that made them.
bool CKxqStampDefinition::IsCurrent() {
  return source_ || made_.IsCurrent(KxCurrentTransactionId(Factory()));
}

HRESULT CKxqStampDefinition::GetTableService(IKxTableService*& service) {
  return KxGetTableService(Factory(), service);
}

HRESULT CKxqStampDefinition::GetSource(RDxFeature*& feature) {
  feature = nullptr;
  if (!source_)
    return S_OK;
  feature = source_->NodeAs<RDxFeature>();
  return feature ? S_OK : E_FAIL;
}

ULONGLONG CKxqStampDefinition::GetDefinitionHandle() {
  ULONGLONG handle = 0;
  return SUCCEEDED(FindDefinitionHandle(handle)) ? handle : 0;
}

// A fixed handle is returned without a look at the transaction, so callers to whom that matters
// test IsCurrent themselves. With a source, a handle made in transaction 41 is returned again
// during 41, while a call in 42 gives it back and opens another. A failed open leaves handle_ at
// 0, so the next call tries afresh.
HRESULT CKxqStampDefinition::FindDefinitionHandle(ULONGLONG& handle) {
  handle = 0;
  if (!source_) {
    handle = handle_;
    return handle ? S_OK : E_FAIL;
  }
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetTableService(service)), E_FAIL);
  // Read once, so that the test and the renewal below speak of the same transaction.
  const std::uint64_t now = KxCurrentTransactionId(Factory());
  if (handle_ && made_.IsCurrent(now)) {
    handle = handle_;
    return S_OK;
  }
  if (handle_) {
    service->ReleaseStampDefinition(handle_);
    handle_ = 0;
  }
  RDxFeature* feature = nullptr;
  KX_REQUIRE(SUCCEEDED(GetSource(feature)) && feature, E_FAIL);
  // Memory that runs out is told as such, so that a call made again can succeed.
  if (const HRESULT opened = service->OpenPlacedStampDefinition(feature, punchTool_, handle_);
      FAILED(opened)) {
    handle_ = 0;
    return opened == E_OUTOFMEMORY ? opened : E_FAIL;
  }
  made_.Renew(now);
  handle = handle_;
  return S_OK;
}

// GetDefinitionHandle gives only 0 on failure, so running out of memory comes out as E_FAIL here;
// FindDefinitionHandle is the one that keeps the reason.
HRESULT CKxqStampDefinition::GetHandleAndService(ULONGLONG& handle, IKxTableService*& service) {
  handle = GetDefinitionHandle();
  KX_REQUIRE(handle, E_FAIL);
  return SUCCEEDED(GetTableService(service)) ? S_OK : E_FAIL;
}

HRESULT CKxqStampDefinition::get_qStampInputs(qStampInputs** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(IsCurrent(), E_FAIL);
  return KxHandOutMade(KxNew<CKxqStampInputs>(*this), KX_IID_AND_OUT(result));
}

// The service's reader is passed as a member pointer, so its flags share one set of checks. A
// reader that fails leaves VARIANT_FALSE in the result.
HRESULT CKxqStampDefinition::ReadFlag(HRESULT (IKxTableService::*reader)(ULONGLONG, bool&),
                                      VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(IsCurrent(), E_FAIL);
  *result = VARIANT_FALSE;
  ULONGLONG handle = 0;
  IKxTableService* service = nullptr;
  KX_TRY(GetHandleAndService(handle, service));
  bool flag = false;
  KX_TRY((service->*reader)(handle, flag));
  *result = flag ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxqStampDefinition::get_HasTable(VARIANT_BOOL* result) {
  return ReadFlag(&IKxTableService::StampDefinitionHasTable, result);
}

HRESULT CKxqStampDefinition::get_DefinitionFlag(VARIANT_BOOL* result) {
  return ReadFlag(&IKxTableService::GetStampDefinitionFlag, result);
}

HRESULT CKxqStampDefinition::get_DefinitionText(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(IsCurrent(), E_FAIL);
  ULONGLONG handle = 0;
  IKxTableService* service = nullptr;
  KX_TRY(GetHandleAndService(handle, service));
  std::wstring text;
  KX_TRY(service->GetStampDefinitionText(handle, text));
  return SUCCEEDED(CopyToBstr(text, result)) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxqStampDefinition::get_qStampTable(qStampTable** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  VARIANT_BOOL table = VARIANT_FALSE;
  KX_TRY(get_HasTable(&table));
  // Having no table is an answer and not an error: S_OK with null.
  if (!table)
    return S_OK;
  KX_REQUIRE(IsCurrent(), E_FAIL);
  return KxHandOutMade(table_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxqStampDefinition::get_ActiveTableRow(qStampTableRow** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(IsCurrent(), E_FAIL);
  *result = nullptr;
  VARIANT_BOOL table = VARIANT_FALSE;
  KX_TRY(get_HasTable(&table));
  if (!table)
    return S_OK;
  ULONGLONG handle = 0;
  IKxTableService* service = nullptr;
  // This makes sure that a handle can be had; the reads below go by the service and handle that
  // Locate finds.
  KX_TRY(GetHandleAndService(handle, service));
  const CComPtr<CKxqStampTable> made = table_.GetOrCreate(*this);
  KX_REQUIRE(made, E_FAIL);
  // The row is one of the table that the definition shows, which in a qStamp document is the
  // document's own.
  KxStampTableAccess access;
  KX_TRY(made->Locate(access));
  LONG number = -1;
  KX_TRY(access.service->GetStampActiveRow(access.handle, number));
  const CComPtr<CKxqStampTableRows> rows = made->GetRows();
  KX_REQUIRE(rows, E_FAIL);
  CComPtr<CKxqStampTableRow> row;
  KX_REQUIRE(SUCCEEDED(rows->GetRowOfNumber(number, row)) && row, E_FAIL);
  return KxHandOut(row, result);
}

HRESULT CKxqStampDefinition::put_ActiveTableRow(qStampTableRow* row) {
  KX_REQUIRE(row, KxRefuseArgument(E_INVALIDARG, L"ActiveTableRow", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsCurrent(), KxFailBecause(E_FAIL,
                                        L"the definition is out of date: its document "
                                        L"changed since it was made"));
  VARIANT_BOOL table = VARIANT_FALSE;
  KX_TRY(get_HasTable(&table));
  KX_REQUIRE(table, KxFailBecause(E_FAIL, L"the stamp has no table"));
  LONG number = -1;
  KX_TRY(KxExplainRefusal(row->get_Index(&number), L"ActiveTableRow", KxArgumentFault::kGone));
  // With a source, this fails when its feature is gone; a definition of a file passes with null.
  RDxFeature* source = nullptr;
  KX_TRY(GetSource(source));
  ULONGLONG handle = 0;
  IKxTableService* service = nullptr;
  KX_TRY(GetHandleAndService(handle, service));
  // Tested before the cast below, since -1 as a ULONG would be 4294967295.
  KX_REQUIRE(number >= 0, KxRefuseArgument(E_INVALIDARG, L"ActiveTableRow",
                                           KxArgumentFault::kOutOfRange, L"a row of the table"));
  const CComPtr<CKxqStampTable> made = table_.GetOrCreate(*this);
  KX_REQUIRE(made, E_FAIL);
  KxStampTableAccess access;
  KX_TRY(made->Locate(access));
  return KxExplainRefusal(
      access.service->SetStampActiveRow(access.handle, static_cast<ULONG>(number)),
      L"ActiveTableRow", KxArgumentFault::kOutOfRange, L"a row of the table");
}

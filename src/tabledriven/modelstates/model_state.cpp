/*
 * Implements one model state as an object that keeps the id of its representation and looks up the
 * matching row through States() when it needs one. Members that need the row answer KxFailGone or
 * E_FAIL once it has vanished. Changes go to the table service, which Service() supplies and which
 * is told the id. Delegation links states by id, with 0 standing for no delegate.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/model_states.h"
#include "tabledriven/table/row_identity.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

// A state is named in its document by the id of its representation, which no rename, activation
// or undo changes.
HRESULT CKxModelState::GetPathedObject(FBxPathedObject* result) {
  return KxGetIdPath(Factory(), id_, kModelStateObject, result);
}

// The outputs are cleared first, so a failure leaves no stale key behind. The row is looked up
// before the path is built, so a deleted state is reported as gone.
HRESULT CKxModelState::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  KX_REQUIRE(States().GetFactoryRow(id_), KxFailGone());
  FBxPathedObject path;
  KX_REQUIRE(SUCCEEDED(GetPathedObject(&path)), E_FAIL);
  return KxGetNamedKey(path, size, bytes);
}

HRESULT CKxModelState::TransientKeyImpl(ULONG*) {
  return E_NOTIMPL;
}

HRESULT CKxModelState::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  return KxGetNamedCompanion(this, Factory(), result);
}

// The parent is that of the collection of states, not the collection itself.
HRESULT CKxModelState::get_Parent(IDispatch** result) {
  return States().get_Parent(result);
}

HRESULT CKxModelState::Copy(BSTR name, ModelState** result) {
  // The copy is made only for a client who can receive it.
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  std::wstring copyName(BstrView(name));
  // An empty name falls back on the name this state bears: copying a state called A without a name
  // passes A to the service.
  if (copyName.empty()) {
    const UFKxFactoryRow* row = States().GetFactoryRow(id_);
    KX_REQUIRE(row, E_FAIL);
    copyName = row->GetMemberName();
  }
  // The service fills in the id of the new state, by which its object is then fetched.
  ULONG copy = 0;
  KX_TRY(service->CopyModelState(id_, copyName, copy));
  return States().GetModelStateObject(copy, result);
}

HRESULT CKxModelState::NotImplemented() {
  return E_NOTIMPL;
}

HRESULT CKxModelState::GetDocumentObject(IDispatch** result) {
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  // QueryInterface adds the reference that the client later releases.
  return Factory()->DocumentSupport()->QueryInterface(IidOf<IDispatch>(),
                                                      reinterpret_cast<void**>(result));
}

HRESULT CKxModelState::get_DocumentIfLoaded(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // Without this test a deleted state would still hand out the open document.
  KX_REQUIRE(States().GetFactoryRow(id_), KxFailGone());
  // Every state of this host is a variant of the document that is open.
  return GetDocumentObject(result);
}

HRESULT CKxModelState::get_FactoryDocument(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // No state of this host is made by a factory's table.
  KX_REQUIRE(States().GetFactoryRow(id_), KxFailGone());
  // Success with a null result tells the client that there is no such document, as opposed to an
  // error.
  return S_OK;
}

HRESULT CKxModelState::Delete() {
  // The id alone decides this, before the service is fetched or any row is read.
  KX_REQUIRE(!KxIsSystemRepID(id_),
             KxFailBecause(E_FAIL, L"the master model state is never deleted"));
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->DeleteModelState(id_);
}

HRESULT CKxModelState::get_ModelStateType(ModelStateTypeEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const UFKxFactoryRow* row = States().GetFactoryRow(id_);
  KX_REQUIRE(row, KxFailGone());
  switch (row->GetKind()) {
    case UFKxRepKind::kPrimary:
      *result = kPrimaryModelStateType;
      return S_OK;
    case UFKxRepKind::kSubstitute:
      *result = kSubstituteModelStateType;
      return S_OK;
    case UFKxRepKind::kAlternate:
      *result = kAlternateModelStateType;
      return S_OK;
  }
  // Reached for a kind outside the three cases; `result` is then left unwritten.
  return E_FAIL;
}

HRESULT CKxModelState::get_Name(BSTR* result) {
  KX_CLEAR_OUT(result);
  const UFKxFactoryRow* row = States().GetFactoryRow(id_);
  KX_REQUIRE(row, KxFailGone());
  // The result stays a null BSTR, which COM treats as an empty string.
  if (row->GetMemberName().empty())
    return S_OK;
  return FAILED(CopyToBstr(row->GetMemberName(), result)) ? E_OUTOFMEMORY : S_OK;
}

HRESULT CKxModelState::put_Name(BSTR name) {
  // An empty name is refused here, whereas Copy gives it a meaning.
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->RenameModelState(id_, BstrView(name));
}

HRESULT CKxModelState::TableServiceCall117(VARIANT argument) {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  // This member and the next differ just in the number handed to CallModelState, so each number
  // must stay with its member.
  return service->CallModelState(117, id_, argument);
}

HRESULT CKxModelState::TableServiceCall116(VARIANT argument) {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->CallModelState(116, id_, argument);
}

HRESULT CKxModelState::Activate() {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->ActivateModelState(id_);
}

HRESULT CKxModelState::get_SourceModelState(ModelState** result) {
  return get_DelegateModelState(result);
}

HRESULT CKxModelState::get_Document(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(States().GetFactoryRow(id_), KxFailGone());
  // Documents of this host are never saved, and a state's document is loaded only from a file.
  return S_OK;
}

HRESULT CKxModelState::get_DelegateModelState(ModelState** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  ULONG delegate = 0;
  KX_TRY(service->GetDelegate(id_, delegate));
  // Having no delegate is a success with a null result, and get_HasDelegate relies on that to tell
  // "none" from a failure.
  return delegate ? States().GetModelStateObject(delegate, result) : S_OK;
}

// Makes `source` the delegate of this state, or removes the delegate when `source` is null. The
// service takes the delegate's id first and then the list of states that receive it.
HRESULT CKxModelState::SetDelegateModelState(ModelState* source) {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  if (!source)
    return service->SetDelegates(0, {id_});
  auto* state = dynamic_cast<CKxModelState*>(KxObject::From(source));
  KX_REQUIRE(state,
             KxRefuseArgument(E_FAIL, L"source", KxArgumentFault::kWrongKind, L"a model state"));
  // Ids mean something within one document alone, so the collections are compared before any id
  // is.
  KX_REQUIRE(&state->States() == &States(),
             KxFailBecause(E_FAIL, L"source is a model state of another document"));
  const UFKxFactoryRow* sourceRow = States().GetFactoryRow(state->Id());
  KX_REQUIRE(!sourceRow || sourceRow->GetKind() != UFKxRepKind::kSubstitute,
             KxFailBecause(E_FAIL, L"source is a substitute, which delegates to no state"));
  KX_REQUIRE(state->Id() != id_, KxFailBecause(E_FAIL, L"source is this model state itself"));
  const UFKxFactoryRow* row = States().GetFactoryRow(id_);
  KX_REQUIRE(row, KxFailGone());
  // Setting the present delegate again changes nothing and skips the service. If state 5 delegates
  // to 3, passing 3 returns S_OK at once, while passing 7 calls SetDelegates(7, {5}).
  if (row->DelegateRepId() == state->Id())
    return S_OK;
  return service->SetDelegates(state->Id(), {id_});
}

HRESULT CKxModelState::get_HasDelegate(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComPtr<ModelState> delegate;
  // `result` is written after this call succeeds, so a failure is not mistaken for False.
  KX_TRY(get_DelegateModelState(&delegate));
  *result = delegate ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxModelState::put_HasDelegate(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE,
             KxRefuseArgument(E_INVALIDARG, L"HasDelegate", KxArgumentFault::kOutOfRange,
                              L"False alone, as no member adds a delegate"));
  VARIANT_BOOL has = VARIANT_FALSE;
  KX_TRY(get_HasDelegate(&has));
  // False on a state without a delegate is a success that leaves the table untouched.
  if (!has)
    return S_OK;
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->SetDelegates(0, {id_});
}

// Appends the ids of the states that delegate directly to this one. If 2 and substitute 4 delegate
// to 1, and 3 delegates to 2, state 1 lists 2 and 4 with `substitutes` and 2 without; 3 is a child
// of 2 alone. The vector is not cleared, so callers pass an empty one.
HRESULT CKxModelState::ListChildren(std::vector<ULONG>& children, bool substitutes) {
  KX_REQUIRE(States().GetFactoryRow(id_), KxFailGone());
  for (const ULONG id : States().ListModelStateIds()) {
    if (id == id_)
      continue;
    const UFKxFactoryRow* row = States().GetFactoryRow(id);
    // E_FAIL and not "gone", since the missing row belongs to another state than this one.
    KX_REQUIRE(row, E_FAIL);
    if (row->DelegateRepId() == id_ &&
        (substitutes || row->GetKind() != UFKxRepKind::kSubstitute)) {
      children.push_back(id);
    }
  }
  return S_OK;
}

HRESULT CKxModelState::get_ChildModelStates(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<ULONG> children;
  KX_TRY(ListChildren(children, true));
  std::vector<CComPtr<IUnknown>> objects;
  for (const ULONG id : children) {
    CComPtr<ModelState> child;
    // One child without an object fails the whole call, so a client does not get a shortened
    // collection.
    KX_REQUIRE(SUCCEEDED(States().GetModelStateObject(id, &child)), E_FAIL);
    objects.emplace_back(child);
  }
  return Factory()->MakeObjectCollection(objects, IidOf<ObjectCollection>(),
                                         reinterpret_cast<void**>(result));
}

HRESULT CKxModelState::ClearChildDelegates() {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  std::vector<ULONG> children;
  // The ids are gathered before the change, because clearing delegates alters what ListChildren
  // matches. Substitutes are left out and keep their delegate.
  KX_TRY(ListChildren(children, false));
  return service->SetDelegates(0, children);
}

HRESULT CKxModelState::get_StateInfo(VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // VariantInit sets VT_EMPTY without reading the old content, which may be uninitialized in an
  // out argument; VariantClear would try to free it.
  VariantInit(result);
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->GetStateInfo(id_, *result);
}

HRESULT CKxModelState::get_StateSetting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  return service->GetStateSetting(id_, *result);
}

HRESULT CKxModelState::put_StateSetting(LONG value) {
  IKxTableService* service = nullptr;
  KX_TRY(Service(service));
  // The value goes on as given; its range is not checked here.
  return service->SetStateSetting(id_, value);
}

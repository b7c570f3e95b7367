#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/calvora_object.h"
#include "core/child.h"
#include "idl/tabledriven/model_states.h"

class CCalvoraPvtFactory;
class CKxModelState;
class CKxModelStateTable;
class IKxTableService;
class RDxDeselTable;
class UFKxFactoryRow;

// The model states of a part or assembly, one object for each state while anybody holds it, and
// the one object of their table. Every edit goes to the document's table service.
class CKxModelStates final : public KxAutomation<KxObject, ModelStates> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelStatesObject; }

  // The one way to a state's object. An id that names no state is wrapped all the same; its
  // members then fail.
  HRESULT GetModelStateObject(ULONG id, ModelState** result);
  CComPtr<CKxModelState> GetModelState(ULONG id);
  // The states in the document's order; none in a family's document.
  std::vector<ULONG> ListModelStateIds();
  CComPtr<CKxModelStateTable> GetModelStateTable();
  HRESULT GetTableService(IKxTableService*& service) const;
  // The document's table; null without one.
  RDxDeselTable* GetActiveTable();
  // The state's row; null once it is deleted.
  UFKxFactoryRow* GetFactoryRow(ULONG id);
  UFKxFactoryRow* GetFactoryRow(const std::wstring& name);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT index, ModelState** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT AddByName(BSTR name, ModelState** result) override;
  HRESULT get_TableSpreadsheet(IDispatch** result) override;
  HRESULT get_ModeSetting(LONG* result) override;
  HRESULT put_ModeSetting(LONG value) override;
  HRESULT get_ModelStateTable(ModelStateTable** result) override;
  HRESULT Add(BSTR name, VARIANT source, VARIANT substitute, ModelState** result) override;
  HRESULT get_ActiveModelState(ModelState** result) override;
  HRESULT TableServiceCall58(VARIANT argument) override;
  HRESULT TableServiceCall59(VARIANT argument) override;
  HRESULT get_StatesSetting(LONG* result) override;
  HRESULT put_StatesSetting(LONG value) override;

 private:
  bool IsFamilyDocument() const;

  KxCache<ULONG, CKxModelState> states_;
  KxChild<CKxModelStateTable> table_;
};

// One model state, named by the id of its representation.
class CKxModelState final : public KxAutomation<CKxCalvoraObject, ModelState> {
 public:
  CKxModelState(CKxModelStates& states, ULONG id) : KxAutomation(states), id_(id) {}

  LONG TypeCode() const override { return kModelStateObject; }
  ULONG Id() const { return id_; }

  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_Parent(IDispatch** result) override;
  HRESULT Copy(BSTR name, ModelState** result) override;
  HRESULT NotImplemented() override;
  HRESULT get_DocumentIfLoaded(IDispatch** result) override;
  HRESULT get_FactoryDocument(IDispatch** result) override;
  HRESULT Delete() override;
  HRESULT get_ModelStateType(ModelStateTypeEnum* result) override;
  HRESULT get_Name(BSTR* result) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT TableServiceCall117(VARIANT argument) override;
  HRESULT TableServiceCall116(VARIANT argument) override;
  HRESULT Activate() override;
  HRESULT get_SourceModelState(ModelState** result) override;
  HRESULT get_Document(IDispatch** result) override;
  HRESULT get_DelegateModelState(ModelState** result) override;
  HRESULT SetDelegateModelState(ModelState* source) override;
  HRESULT get_HasDelegate(VARIANT_BOOL* result) override;
  HRESULT put_HasDelegate(VARIANT_BOOL value) override;
  HRESULT get_ChildModelStates(ObjectCollection** result) override;
  HRESULT ClearChildDelegates() override;
  HRESULT get_StateInfo(VARIANT* result) override;
  HRESULT get_StateSetting(LONG* result) override;
  HRESULT put_StateSetting(LONG value) override;

 protected:
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;

 private:
  CKxModelStates& States() const { return OwnerAs<CKxModelStates>(); }
  HRESULT Service(IKxTableService*& service) const { return States().GetTableService(service); }
  // The states that delegate to this one; E_FAIL when one of the listed states is gone.
  HRESULT ListChildren(std::vector<ULONG>& children, bool substitutes);
  // The document object of the part, which every state shares in this host.
  HRESULT GetDocumentObject(IDispatch** result);

  const ULONG id_;
};

// Of the factory's part or assembly; null when memory is exhausted.
HRESULT KxGetModelStates(CCalvoraPvtFactory& factory, CComPtr<CKxModelStates>& kept);

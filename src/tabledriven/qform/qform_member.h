#pragma once

#include <string>

#include "components/base/reference_component.h"
#include "idl/tabledriven/qform.h"
#include "idl/tabledriven/qform_serve.h"

class CCalvoraPvtFactory;
class IKxTableService;
class UFKxInstanceToFactory;

// A member of a family, seen from its own document: a part made from one row of a factory's
// table, linked to the factory's part by one reference feature that shapes nothing.
class CKxqFormMemberBase : public CKxReferenceComponentBase {
 public:
  explicit CKxqFormMemberBase(CCalvoraPvtFactory& factory);

  LONG TypeCode() const override { return kqFormMemberObject; }

  // A member keeps no companion and gives its component no key; its document is what is kept.
  HRESULT get_CompanionObject(Companion** result);
  HRESULT GetReferenceKey(SAFEARRAY** key, LONG keyContext);

  HRESULT get_ReferenceFeature(ReferenceFeature** result);
  HRESULT ChangeRow(VARIANT row, VARIANT customValues);
  HRESULT get_IsCustomMember(VARIANT_BOOL* result);
  HRESULT get_ParentFactory(qFormFactory** result);
  HRESULT get_Row(qFormTableRow** result);
  HRESULT Update();
  HRESULT SetRowName(BSTR name);

  // Whether the member's record names its row so; false without a record.
  bool NamesRow(const std::wstring& name);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT DeleteComponent() override;
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT BreakLink() override;
  HRESULT GetHealthStatus(LONG* status) override;

 private:
  UFKxInstanceToFactory* GetInstanceToFactory();
  // The private factory of the factory's document; E_FAIL while the link is broken.
  HRESULT GetFactoryOfFactory(CComPtr<CCalvoraPvtFactory>& factory);
};

class CKxqFormMember final
    : public CKxReferenceComponent<qFormMember, qFormMemberProxy, CKxqFormMemberBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;
};

// The member object of a member's document; null when memory is exhausted.
HRESULT KxGetqFormMember(CCalvoraPvtFactory& factory, CComPtr<CKxqFormMember>& kept);

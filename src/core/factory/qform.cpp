// Documents that are the factory, or a member, of a table-driven family.

#include "core/factory/private_factory.h"
#include "objstore/representation.h"
#include "tabledriven/qform/qform_factory.h"
#include "tabledriven/qform/qform_member.h"
#include "tabledriven/qform/qform_table.h"

namespace {

HRESULT HasRole(const CCalvoraPvtFactory& factory, UFKxRep::Role role, bool& answer) {
  const UFKxRep* representation = KxGetDocumentRep(&factory);
  answer = representation && representation->GetRole() == role;
  return representation ? S_OK : E_FAIL;
}

}  // namespace

HRESULT CCalvoraPvtFactory::IsqFormFactoryRep(bool& isFactory) const {
  return HasRole(*this, UFKxRep::Role::kFamilyFactory, isFactory);
}

HRESULT CCalvoraPvtFactory::IsqFormMemberRep(bool& isMember) const {
  return HasRole(*this, UFKxRep::Role::kFamilyMember, isMember);
}

HRESULT CCalvoraPvtFactory::GetqFormFactory(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  bool isFactory = false;
  if (FAILED(IsqFormFactoryRep(isFactory)) || !isFactory)
    return S_OK;
  CComPtr<CKxqFormFactory> factory;
  KX_TRY(KxGetqFormFactory(*this, factory));
  return factory->QueryInterface(iid, result);
}

HRESULT CCalvoraPvtFactory::GetqFormMember(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  bool isMember = false;
  if (FAILED(IsqFormMemberRep(isMember)) || !isMember)
    return S_OK;
  CComPtr<CKxqFormMember> member;
  KX_TRY(KxGetqFormMember(*this, member));
  return member->QueryInterface(iid, result);
}

HRESULT CCalvoraPvtFactory::GetqFormTableRowObject(const std::wstring& name, REFIID iid,
                                                   void** result) {
  KX_CLEAR_OUT(result);
  bool isFactory = false;
  if (SUCCEEDED(IsqFormFactoryRep(isFactory)) && isFactory) {
    CComPtr<CKxqFormFactory> factory;
    KX_TRY(KxGetqFormFactory(*this, factory));
    const CComPtr<CKxqFormTableRows> rows = factory->GetTableRows();
    KX_REQUIRE(rows, E_OUTOFMEMORY);
    const CComPtr<CKxqFormTableRow> row = rows->GetRow(name);
    KX_REQUIRE(row, E_FAIL);
    LONG number = 0;
    KX_REQUIRE(SUCCEEDED(row->get_Index(&number)), E_FAIL);
    return row->QueryInterface(iid, result);
  }
  bool isMember = false;
  if (SUCCEEDED(IsqFormMemberRep(isMember)) && isMember) {
    // The name is tested first: asking for the row binds it to this member.
    CComPtr<CKxqFormMember> member;
    KX_TRY(KxGetqFormMember(*this, member));
    KX_REQUIRE(member->NamesRow(name), E_FAIL);
    CComPtr<qFormTableRow> row;
    KX_REQUIRE(SUCCEEDED(member->get_Row(&row)) && row, E_FAIL);
    return row->QueryInterface(iid, result);
  }
  return E_FAIL;
}

// Documents that are the factory, or a member, of a table-driven family.

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "objstore/representation.h"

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

HRESULT CCalvoraPvtFactory::GetqFormFactory(REFIID, void** result) {
  KX_CLEAR_OUT(result);
  bool isFactory = false;
  if (FAILED(IsqFormFactoryRep(isFactory)) || !isFactory)
    return S_OK;
  return KxNotYetAvailable("table-driven definitions");
}

HRESULT CCalvoraPvtFactory::GetqFormMember(REFIID, void** result) {
  KX_CLEAR_OUT(result);
  bool isMember = false;
  if (FAILED(IsqFormMemberRep(isMember)) || !isMember)
    return S_OK;
  return KxNotYetAvailable("table-driven definitions");
}

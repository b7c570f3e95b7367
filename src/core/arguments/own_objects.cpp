#include "core/arguments/own_objects.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"

HRESULT KxRequireOwnNode(const CCalvoraPvtFactory* factory, const RSeIDed* node) {
  KX_REQUIRE(factory, E_FAIL);
  if (!node) {
    return S_OK;
  }
  RSeDatabase* database = nullptr;
  KX_TRY(factory->GetDatabase(database));
  return KxRequireNodeOf(database, node);
}

HRESULT KxRequireOwnNode(const CCalvoraPvtFactory* factory, const RSeIDed* node,
                         std::wstring_view argument) {
  const HRESULT owned = KxRequireOwnNode(factory, node);
  if (owned != E_INVALIDARG)
    return owned;
  return KxRefuseArgument(owned, argument, KxArgumentFault::kOtherDocument);
}

HRESULT KxRequireNodeOf(const RSeDatabase* database, const RSeIDed* node) {
  KX_REQUIRE(!node || node->Database() == database,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT KxRequireSameDocument(const CCalvoraPvtFactory* factory, const CCalvoraPvtFactory* other) {
  KX_REQUIRE(factory, E_FAIL);
  RSeDatabase* database = nullptr;
  RSeDatabase* others = nullptr;
  KX_TRY(factory->GetDatabase(database));
  KX_REQUIRE(other && SUCCEEDED(other->GetDatabase(others)) && others == database,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT KxExplainFailedRead(HRESULT read, IUnknown* object) {
  return SUCCEEDED(read) || !object || KxGetInternalObject(object)
             ? read
             : KxRefuseMissingNode(read, object);
}

HRESULT KxRefuseMissingNode(HRESULT failure, IUnknown* object, std::wstring_view argument,
                            std::wstring_view detail) {
  if (!object) {
    return KxTellRefusedObject(
        KxRefuseArgument(failure, argument, KxArgumentFault::kNotGiven, detail), object);
  }
  const bool gone = KxAnswers(object, IidOf<_IKxObjectSupport>()) && !KxGetInternalObject(object);
  return KxTellRefusedObject(
      KxRefuseArgument(failure, argument,
                       gone ? KxArgumentFault::kGone : KxArgumentFault::kWrongKind, detail),
      object);
}

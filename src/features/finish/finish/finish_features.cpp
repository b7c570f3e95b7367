/*
 * Turns client arguments into finish definitions and definitions into finishes. Both public ways
 * of creating a definition end in Create, which checks the arguments one after another, fills a
 * transient definition and hands it out. Add takes such a definition, reads it into a record and
 * has the feature service make the finish from that record. Optional arguments arrive as VARIANTs:
 * KxIsMissing decides whether one was given, and ReadObject turns a given one into the interface
 * that is wanted.
 */
#include "features/finish/finish/finish_features.h"

#include <string_view>

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_service.h"
#include "features/finish/finish/finish_definition.h"
#include "features/finish/finish/finish_values.h"
#include "idl/appearances.h"

namespace {

// An optional object argument as `Interface`: E_INVALIDARG, naming `argument`, for nothing and for
// one of another kind.
template <class Interface>
HRESULT ReadObject(const VARIANT& value, std::wstring_view argument, CComPtr<Interface>& object) {
  // The conversion goes into a local, so the client's own VARIANT stays as it was passed.
  CComVariant converted;
  const HRESULT changed = converted.ChangeType(VT_DISPATCH, &value);
  // Only E_INVALIDARG is explained as a wrong type; another failure goes back with its own code.
  KX_REQUIRE(SUCCEEDED(changed),
             changed == E_INVALIDARG
                 ? KxRefuseArgument(changed, argument, KxArgumentFault::kWrongType, L"an object")
                 : changed);
  // A VARIANT can be of object type and still hold a null pointer, which is treated as an argument
  // that was not given.
  KX_REQUIRE(converted.pdispVal,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // CComQIPtr queries for the interface and stays null when the object does not have it, which is
  // how an object of the wrong kind shows.
  object = CComQIPtr<Interface>(static_cast<IUnknown*>(converted.pdispVal));
  return object ? S_OK : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind);
}

}  // namespace

HRESULT CKxFinishFeatures::Add(FinishDefinition* definition, FinishFeature** result) {
  if (result) {
    *result = nullptr;
  }
  KX_REQUIRE(result, E_FAIL);
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  CKxTransientFinishDefinition* transient = nullptr;
  // Only the success of this read counts here: the record below is filled from `definition`
  // itself.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxFeatureService* service = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureService(service)) && SUCCEEDED(GetFactory(factory)), E_FAIL);
  CMxFinishData record;
  KX_TRY(KxRecode(KxFinishDefinitionToData(*factory, definition, record), E_FAIL));
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(service->Finishes().CreateFinish(record, finish));
  return WrapNewFeature(finish, result);
}

HRESULT CKxFinishFeatures::CreateDefinition(ObjectCollection* objects, LONG type,
                                            VARIANT processName, VARIANT appearance,
                                            FinishDefinition** result) {
  return Create(objects, nullptr, type, processName, appearance, result);
}

// The unnamed VARIANT is the reserved argument, whose value is ignored.
HRESULT CKxFinishFeatures::CreateDefinitionWithExcludedFaces(ObjectCollection* objects,
                                                             VARIANT excludedFaces, LONG type,
                                                             VARIANT processName,
                                                             VARIANT appearance, VARIANT,
                                                             FinishDefinition** result) {
  return Create(objects, &excludedFaces, type, processName, appearance, result);
}

// The first bad argument decides the error, in the order objects, excluded faces, type, process
// name, appearance. `result` is filled by the last statement only, so a refusal on the way
// releases the half-filled definition and leaves the client with null.
HRESULT CKxFinishFeatures::Create(ObjectCollection* objects, const VARIANT* excludedFaces,
                                  LONG type, const VARIANT& processName, const VARIANT& appearance,
                                  FinishDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(objects, KxRefuseArgument(E_INVALIDARG, L"objects", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  CComPtr<ObjectCollection> excluded;
  if (excludedFaces && !KxIsMissing(*excludedFaces)) {
    KX_TRY(ReadObject(*excludedFaces, L"excludedFaces", excluded));
  }
  CComPtr<CKxTransientFinishDefinition> definition;
  KX_TRY(CKxTransientFinishDefinition::CreateFromObjects(*this, objects, excluded, definition));
  KX_REQUIRE(KxIsFinishType(type),
             KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode));
  KX_TRY(definition->put_FinishType(type));
  const bool named = !KxIsMissing(processName);
  if (named) {
    // Nothing is converted: a number, or a string passed by reference (VT_BSTR with VT_BYREF), is
    // refused.
    KX_REQUIRE(processName.vt == VT_BSTR,
               KxRefuseArgument(E_INVALIDARG, L"processName", KxArgumentFault::kWrongKind));
    KX_TRY(definition->put_ProcessName(processName.bstrVal));
  } else {
    KX_REQUIRE(type == kAppearanceFinishType,
               KxRefuseArgument(E_INVALIDARG, L"processName", KxArgumentFault::kNotGiven,
                                L"for a finish other than an appearance"));
  }
  if (!KxIsMissing(appearance)) {
    CComPtr<Asset> asset;
    KX_TRY(ReadObject(appearance, L"appearance", asset));
    KX_TRY(definition->put_Appearance(asset));
  } else if (!named) {
    // With neither a process nor an appearance, the finish takes the first appearance that can be
    // found. A finish with a process name and no appearance is left as put_ProcessName made it.
    CComPtr<Asset> first;
    KX_TRY(KxFindAppearanceAsset(*factory, {}, &first, true));
    KX_TRY(definition->put_Appearance(first));
  }
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

/*
 * Makes face offsets, their definitions and previews for a part or an assembly. CreateDefinition
 * stores a client's arguments in an in-memory definition; Add later reads that definition with the
 * collection's factory, has the feature service create the feature and wraps it for the client. An
 * argument that CreateDefinition keeps unread, such as an unknown approximation type, is therefore
 * refused only by Add.
 */
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/face_offset/face_offset_feature_members.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/arguments/texts.h"
#include "core/clients_definition.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "platform/atl/com_variant.h"

// The header declares this instantiation extern, so other files that include it rely on this one
// for the members defined outside the class.
template class CKxFaceOffsetOf<CKxPartFeatureBase>;

// A definition read from a feature is refused; what is no definition of this system fails.
HRESULT CKxFaceOffsetFeatures::Add(LONG, FaceOffsetDefinition* definition,
                                   FaceOffsetFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  const CKxTransientFaceOffsetDefinition* given = KxTransientFaceOffsetBehind(definition);
  const bool made = KxOwnObject<CKxFaceOffsetDefinition>(definition) != nullptr;
  // Two refusals are kept apart: an object of neither class gives E_FAIL here, while a feature's
  // own definition passes this line and gets E_INVALIDARG from the next check. After both, `given`
  // is not null, which the read below needs.
  KX_REQUIRE(given || made, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind,
                                             L"a face offset definition"));
  KX_TRY(KxRequireClientsDefinition(definition, given != nullptr, E_INVALIDARG));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  KxFaceOffsetInputs inputs;
  KX_TRY(given->ReadInputs(factory, inputs));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* feature = nullptr;
  KX_TRY(service->FaceOffsets().CreateFaceOffset(inputs, feature));
  return WrapNewFeature(feature, result);
}

// The tolerance is kept as given: the feature that takes the definition reads it.
HRESULT CKxFaceOffsetFeatures::CreateDefinition(FaceCollection* faces, VARIANT distance,
                                                VARIANT_BOOL reverse,
                                                VARIANT_BOOL automaticFaceChain,
                                                VARIANT_BOOL defaultTolerance, VARIANT tolerance,
                                                LONG approximationType,
                                                FaceOffsetDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  const CComQIPtr<FaceCollection> collection(faces);
  KX_REQUIRE(collection, E_INVALIDARG);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  const CComPtr<CKxTransientFaceOffsetDefinition> made =
      KxNew<CKxTransientFaceOffsetDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->put_Reverse(reverse);
  KX_TRY(made->SetDistance(distance));
  made->put_InputFaces(collection);
  made->SetAutomaticFaceChain(automaticFaceChain != VARIANT_FALSE);
  made->put_UseDefaultTolerance(defaultTolerance);
  made->put_ApproximationType(approximationType);
  // Stored directly, because put_ApproximationTolerance takes only a number and answers E_FAIL
  // while the default is on, whereas this argument may be left out.
  made->SetTolerance(tolerance);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxFaceOffsetFeatures::CreatePreview(FaceOffsetPreview** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  return KxHandOut(KxNew<CKxFaceOffsetPreview>(*this), result);
}

// The out pointer is cleared before E_NOTIMPL, so an assembly's caller gets null; a part's call
// goes on to the base class.
HRESULT CKxFaceOffsetFeatures::get__NewEnum(IUnknown** result) {
  if (!Side().IsPart()) {
    KX_CLEAR_OUT(result);
    return E_NOTIMPL;
  }
  return KxTwinFeatureCollection::get__NewEnum(result);
}

/*
 * Lets clients read and change a face replacement's definition, and create new replacements. The
 * usual path is CreateReplaceFaceDefinition, which only builds an object in memory, then Add,
 * which has the feature creator make the feature from it and wraps the result. An existing feature
 * is changed by put_Definition, which copies the inputs out of the given definition.
 */
#include "features/patterns/replace_face/replace_face_feature.h"

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/replace_face_operations.h"
#include "features/base/body_inputs.h"

namespace {

// The definition of this library behind a client's argument; null for any other object.
CKxReplaceFaceDefinition* DefinitionBehind(ReplaceFaceDefinition* definition) {
  // An implementation of the interface by some other class ends as null here, and put_Definition
  // turns that into E_FAIL.
  return dynamic_cast<CKxReplaceFaceDefinition*>(KxObject::From(definition));
}

}  // namespace

// The feature.

HRESULT CKxReplaceFaceFeature::get_Definition(ReplaceFaceDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

// The given definition's faces go to the feature, which keeps its own definition: a client that
// edits through `Definition` goes on reaching this feature.
HRESULT CKxReplaceFaceFeature::put_Definition(ReplaceFaceDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  CKxReplaceFaceDefinition* given = DefinitionBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  CComPtr<FaceCollection> existingFaces;
  CComPtr<ObjectCollection> newFaces;
  // Both inputs are read before BeginEdit, so a definition that cannot be read fails without an
  // edit having been started. The getters work for a definition in memory and for one bound to a
  // feature, so either can be given.
  KX_TRY(given->get_ExistingFaces(&existingFaces));
  KX_TRY(given->get_NewFaces(&newFaces));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->ReplaceFaces().SetReplaceFaceInputs(*feature, existingFaces, newFaces);
}

// The collection.

HRESULT CKxReplaceFaceFeatures::CreateReplaceFaceDefinition(FaceCollection* existingFaces,
                                                            ObjectCollection* newFaces,
                                                            ReplaceFaceDefinition** result) {
  KX_CLEAR_OUT(result);
  // Both collections are required, and each refusal names its own argument. The new definition is
  // owned by this collection and bound to no feature, so the part does not change until Add.
  KX_REQUIRE(existingFaces,
             KxRefuseArgument(E_INVALIDARG, L"existingFaces", KxArgumentFault::kNotGiven));
  KX_REQUIRE(newFaces, KxRefuseArgument(E_INVALIDARG, L"newFaces", KxArgumentFault::kNotGiven));
  const CComPtr<CKxReplaceFaceDefinition> made =
      KxNew<CKxReplaceFaceDefinition>(*this, existingFaces, newFaces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxReplaceFaceFeatures::Add(ReplaceFaceDefinition* definition,
                                    ReplaceFaceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  RDxPart* part = nullptr;
  // Success with a null part counts as failure too, since the part is dereferenced below.
  KX_REQUIRE(SUCCEEDED(KxGetDocumentPart(*factory, part)) && part, E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  // The definition is passed on as the client's interface, without the cast that put_Definition
  // makes.
  KX_TRY(creator->ReplaceFaces().CreateReplaceFaceFeature(*definition, *part, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

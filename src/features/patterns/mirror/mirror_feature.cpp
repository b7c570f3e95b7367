/*
 * Builds mirrors for a collection that belongs to either a part or an assembly, and hands out
 * in-memory definitions from which a mirror can be made later. Add and AddByDefinition each fill a
 * KxMirrorRecord and end in Create, the one place that chooses between the part and the assembly
 * service; AddWithFlag gets there through Add. CreateDefinition makes nothing in the model: it
 * returns an object that a client may adjust and then pass to AddByDefinition.
 */
#include "features/patterns/mirror/mirror_feature.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/clients_definition.h"
#include "dsgmodel/assembly.h"
#include "features/patterns/base/pattern_properties.h"
#include "features/patterns/mirror/mirror_feature_of.h"

#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "idl/enumerators.h"

// The header declares this instantiation extern, so users of the header emit no copy of the
// members. This line emits them, from the bodies in mirror_feature_of.h; without it the members
// would stay undefined at link time.
template class CKxMirrorFeatureOf<CKxPartFeatureBase>;

// The collection.

HRESULT CKxMirrorFeatures::Create(const KxMirrorRecord& record, MirrorFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  // An assembly's mirror is made on the assembly that contains the root fragment, so the container
  // has to cast to RDxAssembly. A part's mirror is made on the root fragment itself.
  if (!Side().IsPart()) {
    auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxBodyModifyingFeature* made = nullptr;
    KX_TRY(service->AssemblyFeatures().CreateMirrorPattern(*assembly, record, made));
    return WrapNewFeature(made, result);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(service->Patterns().CreateMirrorPattern(*root, record, feature));
  return WrapNewFeature(feature, result);
}

HRESULT CKxMirrorFeatures::AddWithFlag(ObjectCollection* features, IDispatch* plane,
                                       VARIANT_BOOL alternate, MirrorFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  // Any value but VARIANT_FALSE selects the adjusting method, so a caller's 1 counts the same as
  // VARIANT_TRUE, which is -1.
  const LONG method =
      alternate != VARIANT_FALSE ? kAdjustToModelPatternCreation : kIdenticalPatternCreation;
  return Add(features, plane, VARIANT_FALSE, method, result);
}

HRESULT CKxMirrorFeatures::Add(ObjectCollection* features, IDispatch* plane,
                               VARIANT_BOOL removeOriginal, LONG creationMethod,
                               MirrorFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KxMirrorRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = creationMethod;
  record.plane = plane;
  record.removeOriginal = removeOriginal != VARIANT_FALSE;
  return Create(record, result);
}

HRESULT CKxMirrorFeatures::AddByDefinition(MirrorFeatureDefinition* definition,
                                           MirrorFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxTransientMirrorFeatureDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  // Everything is read out of the definition before Create runs, so a getter that fails ends the
  // call with nothing made.
  CComPtr<ObjectCollection> features;
  KX_TRY(given->get_PatternedFeatures(&features));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(given->get_CreationMethod(&method));
  CComPtr<IDispatch> plane;
  KX_TRY(given->get_MirrorPlane(&plane));
  VARIANT_BOOL remove = VARIANT_FALSE;
  KX_TRY(given->get_RemoveOriginal(&remove));
  CComPtr<ObjectCollection> solids;
  KX_TRY(given->get_ParticipatingSolids(&solids));
  // The CComPtr locals keep their references until the function returns, so the objects outlive
  // the Create call that reads the record.
  KxMirrorRecord record;
  record.inputs.features = features;
  record.inputs.solids = solids;
  record.inputs.creationMethod = method;
  record.plane = plane;
  record.removeOriginal = remove != VARIANT_FALSE;
  // Pairs the argument name plane with the property MirrorPlane, because a client of this method
  // set that property and passed no plane argument.
  static constexpr KxPropertyOfArgument kProperties[] = {{L"plane", L"MirrorPlane"}};
  return KxNamePatternProperties(Create(record, result), kProperties);
}

HRESULT CKxMirrorFeatures::CreateDefinition(ObjectCollection* features, IDispatch* plane,
                                            LONG creationMethod, MirrorFeatureDefinition** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientMirrorFeatureDefinition> made =
      KxNew<CKxTransientMirrorFeatureDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // A definition that a setter refuses is not handed out.
  const HRESULT filled = [&]() -> HRESULT {
    // The first setter that fails ends the lambda, and the CComPtr then releases the half-filled
    // object.
    KX_TRY(made->put_PatternedFeatures(features));
    KX_TRY(made->put_MirrorPlane(plane));
    return made->put_CreationMethod(static_cast<PatternCreationMethodEnum>(creationMethod));
  }();
  KX_TRY(filled);
  // The query gives the caller a reference of its own; the one in made goes away on return.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

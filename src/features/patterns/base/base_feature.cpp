/*
 * Implements features that hold ready-made geometry rather than parameters: the feature object,
 * the definition that a client fills in, and the collection that creates them. Arguments are read
 * and checked into modeler entities first; only then is the document's feature creator fetched and
 * asked to do the work. A new feature is wrapped into its automation object by the collection.
 * Objects handed out by a feature carry the occurrence it is seen through, so they stay in the
 * same context.
 */
#include "features/patterns/base/base_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_support.h"
#include "apikit/object_factory.h"
#include "apikit/object_support.h"
#include "apikit/occurrence.h"
#include "apikit/reference_key.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/explained_refusal.h"
#include "dsgmodel/part.h"
#include "featsvc/patterns/base_feature_operations.h"
#include "features/base/body_inputs.h"
#include "idl/enumerators.h"
#include "idl/topology.h"

namespace {

// Faces only, bodies only, or nothing; `faces` tells which. False for anything else.
bool ReadKinds(ObjectCollection* collection, bool& faces, bool& bodies) {
  // Callers may use the two flags only when the result is true; after an early return they
  // describe just the items read so far.
  faces = false;
  bodies = false;
  LONG count = 0;
  if (!collection || FAILED(collection->get_Count(&count))) {
    return false;
  }
  // Automation collections count from 1. With a count of 0 the loop is skipped and the result is
  // true with both flags false.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    if (FAILED(collection->get_Item(index, &item)) || !item) {
      return false;
    }
    // An item may answer as both; it then sets both flags and is refused at the end.
    const bool face = KxAnswersAny<Face>(item);
    const bool body = KxAnswersAny<SurfaceBody>(item);
    if (!face && !body) {
      return false;
    }
    faces = faces || face;
    bodies = bodies || body;
  }
  // For example, two faces give faces = true and bodies = false, which passes; adding one body
  // sets both and the collection is refused.
  return !(faces && bodies);
}

HRESULT ReadMatrix(IUnknown* object, ZmGeMatrix3d& matrix) {
  const CComQIPtr<IKxValue<ZmGeMatrix3d>> value(object);
  // A null object ends here too, since querying a null pointer leaves `value` null.
  KX_REQUIRE(value,
             KxRefuseArgument(E_FAIL, L"transform", KxArgumentFault::kWrongKind, L"a matrix"));
  matrix = value->GetValue();
  return S_OK;
}

// What a body that the client gave, or the occurrence that it is seen through, says of itself when
// it cannot be reached is said of the `body` argument: it is deleted, or of a closed document.
HRESULT RefuseUnreachableBody(HRESULT failure) {
  // Running out of memory says nothing about the argument, so it is passed on unchanged.
  return failure == E_OUTOFMEMORY ? failure
                                  : KxRefuseArgument(failure, L"body", KxArgumentFault::kGone);
}

}  // namespace

// An empty collection counts as uniform, while a null one does not. Callers that need at least one
// entity must check the count themselves.
bool KxIsUniformFaceOrBodyCollection(ObjectCollection* collection) {
  bool faces = false;
  bool bodies = false;
  return ReadKinds(collection, faces, bodies);
}

HRESULT KxGetFeatureCreatorOfCollection(CKxPartFeatures* hub, IKxFeatureCreator*& creator) {
  creator = nullptr;
  KX_REQUIRE(hub, E_FAIL);
  return hub->GetFeatureCreator(creator);
}

// The feature.

HRESULT CKxBaseFeature::BeginSolidEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const {
  // Surface features are turned away before BeginEdit is called, so the methods built on this one
  // do not start an edit they cannot use.
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!feature->IsSurfaceFeature(), E_FAIL);
  return BeginEdit(feature, creator);
}

HRESULT CKxBaseFeature::EditFaces(IDispatch* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!feature->IsSurfaceFeature(),
             KxFailBecause(E_FAIL, L"a base feature of surfaces has no faces to edit"));
  KX_REQUIRE(
      KxAnswersAny<IEnumUnknown>(faces),
      KxRefuseArgument(E_FAIL, L"faces", KxArgumentFault::kWrongKind, L"a collection of faces"));
  KxObjectList items;
  KX_TRY(KxCollectItems(faces, items));
  // All faces are gathered before BeginEdit. One bad item in the middle of the collection thus
  // ends the call with the feature untouched.
  std::vector<MIxFACE> read;
  for (IUnknown* item : items) {
    KX_REQUIRE(KxAnswersAny<Face>(item),
               KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind, L"faces"));
    const KxObjectHandle handle = KxGetObjectHandle(item);
    // An object can still answer as a face when its entity cannot be had, so the entity is tested
    // separately and its absence reported as a face that is gone.
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity && entity->Kind() == MIxKind::kFace,
               KxRefuseArgument(E_FAIL, L"faces", KxArgumentFault::kGone));
    read.emplace_back(*entity);
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->BaseFeatures().EditBaseFeatureFaces(*feature, read);
}

HRESULT CKxBaseFeature::get_IsSolid(VARIANT_BOOL* solid) {
  // The false value is written first, so the caller has a defined answer even if the feature
  // cannot be reached.
  KX_TRY(KxGetValue(false, solid));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return KxGetValue(!feature->IsSurfaceFeature(), solid);
}

HRESULT CKxBaseFeature::Edit() {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginSolidEdit(feature, creator));
  return creator->BaseFeatures().BeginBaseFeatureEdit(*feature);
}

HRESULT CKxBaseFeature::ExitEdit() {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // Leaving the edit takes the same road as entering it, because that is how the creator is
  // obtained. The same refusals therefore apply, surface features included.
  KX_TRY(BeginSolidEdit(feature, creator));
  return creator->BaseFeatures().EndBaseFeatureEdit();
}

HRESULT CKxBaseFeature::get_StoredBodies(SurfaceBodies** bodies) {
  KX_CLEAR_OUT(bodies);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  RDxBaseFeatUtil::SetRMMMode(*feature, false, true);
  RDxBody* stored = nullptr;
  KX_TRY(GetState(RDxBaseFeature::kStoredBody, stored));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList items;
  CComPtr<IUnknown> item;
  // The body is made with the feature's own occurrence, so a feature seen in an assembly yields a
  // body seen there as well.
  KX_TRY(objects->ObjectFromEntity(stored->GetEntity(), Occurrence(), KX_IID_AND_OUT(&item)));
  items.push_back(item);
  return KxMakeSurfaceBodiesEnumerator(items, bodies);
}

HRESULT CKxBaseFeature::get_IsMultiBody(VARIANT_BOOL* multiple) {
  KX_REQUIRE(multiple, E_INVALIDARG);
  RDxBody* stored = nullptr;
  // The stored body is fetched only to let a failure through; its value is not used, and the
  // answer on success is always false.
  KX_TRY(GetState(RDxBaseFeature::kStoredBody, stored));
  // This modeler keeps one body a feature; several are joined into it.
  return KxGetValue(false, multiple);
}

HRESULT CKxBaseFeature::ReplaceBody(SurfaceBody* body) {
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(KxAnswersAny<SurfaceBody>(body), E_NOTIMPL);
  const CComQIPtr<_IKxObjectSupport> support(body);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  // The replacement entity is resolved before BeginEdit, so an unsuitable body is refused without
  // an edit being started.
  const auto* entity = handle.Detail<MIxENTITY>();
  KX_REQUIRE(entity, E_INVALIDARG);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->BaseFeatures().ReplaceBaseFeatureBody(*feature, {*entity});
}

HRESULT CKxBaseFeature::get_IsAssociative(VARIANT_BOOL* associative) {
  KX_TRY(KxGetValue(false, associative));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxAttributeCursor cursor{feature};
  while (KxNextAttribute<RDxAssociativeFeatureAttr>(cursor)) {
    const auto* attribute = static_cast<RDxAssociativeFeatureAttr*>(cursor.current.GetTarget());
    // The first attribute with a link decides and later ones are not looked at. If that link has
    // no source, or its source carries the cut-loose flag, the answer is false even when another
    // attribute follows.
    if (attribute->HasLink()) {
      const RDxObject* source = attribute->GetLink();
      *associative = source && !source->IsFlagOn(RDxAssociativeFeatureAttr::kCutLooseFlag)
                         ? VARIANT_TRUE
                         : VARIANT_FALSE;
      return S_OK;
    }
  }
  // No attribute had a link, so the false written at the start stands.
  return S_OK;
}

HRESULT CKxBaseFeature::get_EditBody(SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  // For a surface feature this is a success with a null body, so callers must test the pointer and
  // not only the HRESULT.
  if (feature->IsSurfaceFeature()) {
    return S_OK;
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  MIxBODY edited;
  KX_TRY(creator->BaseFeatures().GetBaseFeatureEditBody(*feature, edited));
  IKxObjectFactory* objects = nullptr;
  // Any failure to get the object factory becomes E_FAIL here, whereas get_StoredBodies passes the
  // original code on.
  KX_REQUIRE(SUCCEEDED(Factory()->GetObjectFactory(objects)), E_FAIL);
  return objects->ObjectFromEntity(edited, Occurrence(), KX_IID_AND_OUT(body));
}

// The definition.

CKxNonParametricBaseFeatureDefinition::CKxNonParametricBaseFeatureDefinition(KxObject& owner)
    : KxAutomation(owner) {}

HRESULT CKxNonParametricBaseFeatureDefinition::get_Entities(ObjectCollection** entities) {
  KX_CLEAR_OUT(entities);
  CComPtr<ObjectCollection> copy;
  // The client gets a copy, so adding to or removing from it does not change the definition;
  // put_Entities is the way to do that.
  KX_TRY(KxCloneCollection(entities_.p, copy, E_FAIL));
  return copy.CopyTo(entities);
}

HRESULT CKxNonParametricBaseFeatureDefinition::put_Entities(ObjectCollection* entities) {
  KX_REQUIRE(KxIsUniformFaceOrBodyCollection(entities), E_INVALIDARG);
  // The definition keeps its own copy, so later changes to the client's collection have no effect.
  // The member is assigned only after the copy succeeds, which leaves the old entities in place on
  // failure.
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(entities, copy, E_INVALIDARG, E_FAIL));
  entities_ = copy;
  return S_OK;
}

HRESULT CKxNonParametricBaseFeatureDefinition::get_Option(VARIANT_BOOL* option) {
  return KxGetValue(option_, option);
}

HRESULT CKxNonParametricBaseFeatureDefinition::put_Option(VARIANT_BOOL option) {
  // Any nonzero value counts as true, so a client that passes 1 instead of VARIANT_TRUE (-1) is
  // understood.
  option_ = option != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxNonParametricBaseFeatureDefinition::get_IsAssociativeCopy(VARIANT_BOOL* associative) {
  return KxGetValue(associative_, associative);
}

HRESULT CKxNonParametricBaseFeatureDefinition::put_IsAssociativeCopy(VARIANT_BOOL associative) {
  associative_ = associative != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxNonParametricBaseFeatureDefinition::get_OutputType(LONG* type) {
  return KxGetValue(outputType_, type);
}

HRESULT CKxNonParametricBaseFeatureDefinition::put_OutputType(LONG type) {
  // The value is stored unchecked. Whether it suits the entities and the associative setting is
  // decided in AddFromDefinition, so the properties can be set in any order.
  outputType_ = type;
  return S_OK;
}

HRESULT CKxNonParametricBaseFeatureDefinition::get_ContextObject(IDispatch** context) {
  KX_REQUIRE(context, E_INVALIDARG);
  // With no context set this succeeds and gives null.
  return context_.CopyTo(context);
}

HRESULT CKxNonParametricBaseFeatureDefinition::put_ContextObject(IDispatch* context) {
  // Unlike the entities, the context is held by reference and not cloned; passing null clears it.
  context_ = context;
  return S_OK;
}

// The collection.

HRESULT CKxBaseFeatures::FindBodyOfEntity(const MIxENTITY& entity, const RDxFragment* fragment,
                                          RDxBody*& body) const {
  body = nullptr;
  KX_REQUIRE(entity && fragment, E_FAIL);
  for (RDxNode* node : fragment->GetNodes()) {
    auto* candidate = KxMetaCast<RDxBody>(node);
    // Bodies are matched by modeler entity, and those that are not present are skipped even if
    // their entity is the same.
    if (candidate && candidate->IsPresent() && candidate->GetEntity() == MIxBODY(entity)) {
      body = candidate;
      return S_OK;
    }
  }
  // The entity outlives a body that was deleted.
  return KxRefuseArgument(E_FAIL, L"body", KxArgumentFault::kGone);
}

HRESULT CKxBaseFeatures::AddFromBody(SurfaceBody* body, VARIANT transform,
                                     NonParametricBaseFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kNotGiven));
  // A body seen through an occurrence stands for its native body, moved by the occurrence.
  CComPtr<IUnknown> object(body);
  ZmGeMatrix3d placement;
  if (const CComQIPtr<IKxGeometryProxy> proxy{body}) {
    CComPtr<IUnknown> native;
    CComPtr<IKxComponentOccurrence> occurrence;
    ZmGeMatrix3d moved;
    // Each step runs only if the one before succeeded, so a single check afterwards covers all
    // three. A proxy without an occurrence counts as a failure.
    HRESULT reached = proxy->get_NativeObject(KX_IID_AND_OUT(&native));
    if (SUCCEEDED(reached)) {
      reached = proxy->get_ContainingOccurrence(&occurrence);
    }
    if (SUCCEEDED(reached)) {
      reached = occurrence ? occurrence->GetTransform(&moved) : E_FAIL;
    }
    if (FAILED(reached)) {
      return RefuseUnreachableBody(reached);
    }
    // From here on the native object is used: the entity and the owning part are looked up from it
    // and not from the proxy.
    object = native;
    placement = placement * moved;
  }
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"body", KxArgumentFault::kWrongKind, L"a body"));
  KxObjectHandle handle;
  if (const HRESULT found = support->GetObject(&handle); FAILED(found)) {
    return RefuseUnreachableBody(found);
  }
  const auto* entity = handle.Detail<MIxENTITY>();
  KX_REQUIRE(entity && *entity, KxRefuseArgument(E_FAIL, L"body", KxArgumentFault::kGone));
  // This is the part that the body comes from; the one that receives the feature is fetched
  // further down and may differ.
  RDxPart* own = nullptr;
  KX_TRY(KxExplainRefusal(KxGetPartOfArgument(object, own, E_FAIL), L"body",
                          KxArgumentFault::kWrongKind, L"a body of a part"));
  RDxBody* solid = nullptr;
  KX_TRY(FindBodyOfEntity(*entity, own->GetFragment(), solid));

  if (!KxIsMissing(transform)) {
    CComPtr<IDispatch> matrix;
    KX_TRY(KxConvertVariant(transform, matrix));
    ZmGeMatrix3d given;
    KX_TRY(ReadMatrix(matrix, given));
    // The order matters, since matrix products do not commute. With an occurrence transform M and
    // a given transform T, placement ends as M * T; without an occurrence it is T, and with
    // neither it keeps its initial value.
    placement = placement * given;
  }
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Hub().Factory(), part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(KxGetFeatureCreatorOfCollection(&Hub(), creator));
  RDxFeature* feature = nullptr;
  KX_TRY(
      creator->BaseFeatures().CreateBaseFeatureFromBody(*part, *entity, solid, placement, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxBaseFeatures::AddFromDefinition(NonParametricBaseFeatureDefinition* definition,
                                           NonParametricBaseFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<ObjectCollection> entities;
  KX_TRY(definition->get_Entities(&entities));
  bool faces = false;
  bool bodies = false;
  const auto refuse = [](const wchar_t* wanted) {
    return KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind, wanted);
  };
  // The entities are checked again although put_Entities has done so, because the definition
  // arrives as an interface and need not be this file's class.
  KX_REQUIRE(entities && ReadKinds(entities, faces, bodies),
             refuse(L"entities of faces or bodies"));
  LONG count = 0;
  KX_TRY(entities->get_Count(&count));
  LONG type = 0;
  KX_TRY(definition->get_OutputType(&type));
  // For example, two faces with kBaseFeatureOutputType1 are refused, and so is an empty
  // collection, which ReadKinds lets through. With other types the count is not limited here.
  KX_REQUIRE(type != kBaseFeatureOutputType1 || count == 1,
             refuse(L"one entity for its output type"));
  VARIANT_BOOL option = VARIANT_FALSE;
  VARIANT_BOOL associative = VARIANT_FALSE;
  CComPtr<IDispatch> context;
  KX_TRY(definition->get_Option(&option));
  KX_TRY(definition->get_IsAssociativeCopy(&associative));
  KX_TRY(definition->get_ContextObject(&context));
  if (associative != VARIANT_FALSE) {
    // An associative copy takes what it copies through an occurrence.
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<IDispatch> item;
      KX_TRY(entities->get_Item(index, &item));
      KX_REQUIRE(KxAnswersAny<IKxGeometryProxy>(item),
                 refuse(L"entities seen through an occurrence, for an associative copy"));
    }
    // Together with the count check above, this means that an associative copy of several entities
    // can only use kBaseFeatureOutputType3.
    KX_REQUIRE(type == kBaseFeatureOutputType1 || type == kBaseFeatureOutputType3,
               refuse(L"an output type that an associative copy takes"));
    KX_REQUIRE(context, refuse(L"a context object, for an associative copy"));
  }
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Hub().Factory(), part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(KxGetFeatureCreatorOfCollection(&Hub(), creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->BaseFeatures().CreateBaseFeatureFromEntities(
      *part, entities, type, associative != VARIANT_FALSE, option != VARIANT_FALSE, context,
      feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxBaseFeatures::CreateDefinition(NonParametricBaseFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Hub().Factory(), E_FAIL);
  const CComPtr<CKxNonParametricBaseFeatureDefinition> made =
      KxNew<CKxNonParametricBaseFeatureDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // The query takes the reference that the client will own; the local pointer then drops its own
  // on return, and also frees the object if the query fails.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

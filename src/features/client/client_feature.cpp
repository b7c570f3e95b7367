/*
 * Answers calls on a client feature, and on the part's kind of it, by resolving the model node and
 * then reading it or handing an edit to a feature service or creator. The shared half covers
 * identity, definition, host data, dependencies and visibility; the part half gathers geometry and
 * appearance from what the feature groups. Geometry is reached through the definition's elements,
 * appearance through the node's children and then the client graphics. definition_ and hostData_
 * are kept between calls, while geometry and appearance are worked out again on each call. KX_TRY
 * and KX_REQUIRE return at the first failure, so the order of the checks decides what has already
 * been done by then.
 */
#include "features/client/client_feature.h"

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/file_references.h"
#include "apikit/object_factory.h"
#include "compmodel/client_feature_service.h"
#include "compmodel/derived_components.h"
#include "compmodel/design_view_util.h"
#include "compmodel/occurrence_pattern_service.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/owners.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "featsvc/client/client_feature_edits.h"
#include "featsvc/client/client_feature_operations.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "features/base/feature_appearance.h"
#include "features/base/feature_names.h"
#include "features/base/group_aggregation.h"
#include "features/client/client_definition.h"
#include "features/client/client_elements.h"
#include "features/hub/part_features.h"
#include "geomlib/matrix.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "objpaths/passive_occ_path.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/real.h"
#include "platform/atl/com_bstr.h"

namespace {

// The parameters that a feature brought as its own, which a client feature's dependencies leave
// out.
bool IsOwnedByFeature(const RDxReal& parameter) {
  return parameter.GetRole() == RDxParameterRole::kModel ||
         parameter.GetRole() == RDxParameterRole::kReference ||
         parameter.GetRole() == RDxParameterRole::kInternal;
}

// The items of a collection that answers Count and Item(index), by index from 1.
template <class Item, class Collection, class Visit>
HRESULT ForEachIndexed(Collection* collection, Visit&& visit) {
  // A null collection is a failure here, not an empty one, so a caller for which null is
  // acceptable has to test it first, as get_SurfaceBodies does.
  KX_REQUIRE(collection, E_FAIL);
  LONG count = 0;
  KX_TRY(collection->get_Count(&count));
  // The count is read once before the loop, so a visitor must not add or remove items. A count of
  // 3 visits items 1, 2 and 3; a count of 0 visits nothing and succeeds. A failing visit ends the
  // walk and its code becomes the result.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<Item> item;
    KX_TRY(collection->get_Item(index, &item));
    KX_TRY(visit(item.p));
  }
  return S_OK;
}

// Reads the modeller's entity behind an API object through its support interface. The output is
// written last, so a failure leaves the caller's entity as it was. Comparing these entities lets
// get_Faces and get_SurfaceBody recognise the same geometry behind separate API objects.
HRESULT GetEntityOf(IUnknown* object, MIxENTITY& entity) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && *found, E_FAIL);
  entity = *found;
  return S_OK;
}

}  // namespace

// What every client feature shares.

CKxClientFeature::CKxClientFeature() = default;
CKxClientFeature::~CKxClientFeature() = default;

// Null when there is no node or the node is of another kind, since the cast checks the type. Code
// that dereferences the result should go through GetClientFeature instead.
RDxClientFeature* CKxClientFeature::GetInternalClientFeature() const {
  return KxMetaCast<RDxClientFeature>(GetInternalNode());
}

// Turns a null node into E_FAIL, so after KX_TRY the pointer can be dereferenced. On failure the
// output is null, not left at its former value.
HRESULT CKxClientFeature::GetClientFeature(RDxClientFeature*& feature) const {
  feature = GetInternalClientFeature();
  return feature ? S_OK : E_FAIL;
}

// Pairs the feature's node with the path of the occurrence it is seen through. Outside a context
// the path stays empty, which denotes the feature in its own document. The output is assigned last
// and is untouched on failure.
HRESULT CKxClientFeature::BuildPathedObject(FBxPathedObject& object) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  FBxPath path;
  if (IKxComponentOccurrence* occurrence = GetContext()) {
    KX_TRY(occurrence->GetPath(&path));
  }
  object = FBxPathedObject(RDxFBxObject(feature), std::move(path));
  return S_OK;
}

HRESULT CKxClientFeature::GetDefinitionObject(CComPtr<CKxClientFeatureDefinition>& definition) {
  // One definition object is kept per feature object and handed out again until ReleaseDefinition
  // drops it; the next request after that creates a new one. A null result is reported as lack of
  // memory.
  definition = definition_.GetOrCreate(AsOwner().Object(), *this);
  return definition ? S_OK : E_OUTOFMEMORY;
}

void CKxClientFeature::ReleaseDefinition() {
  definition_.Drop();
}

// The features that a derived part's reference features are, in the browser's order.
HRESULT CKxClientFeature::CollectBroughtFeatures(IDispatch* component,
                                                 std::vector<CComPtr<PartFeature>>& features) {
  auto* internal = KxGetInternalObject(component);
  const auto* derived = KxMetaCast<RDxDerivedPart>(internal);
  const auto* assembly = KxMetaCast<RDxDerivedAssembly>(internal);
  const RDxComponent* root = derived ? RDxComponentOf(derived) : nullptr;
  // The object must be a derived assembly, or a derived part whose owning component can be found.
  // Anything else fails before the caller's list is touched.
  KX_REQUIRE(root || assembly, E_FAIL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  RDxNodes brought;
  if (assembly) {
    brought = RDxKxUtil::GetDerivedAssemblyFeatures(*assembly);
  } else {
    for (RDxNode* feature : RDxKxUtil::GetDerivativeFeaturesOf(*root)) {
      // A component may hold several derived parts, so a feature counts only if the derived part
      // that directly follows from it is this very one. With two derived parts in the component,
      // asking for the first leaves out the features that belong to the second.
      if (RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedPart>(*feature) == derived)
        brought.push_back(feature);
    }
  }
  for (RDxNode* feature : brought) {
    CComPtr<PartFeature> object;
    KX_TRY(factory->GetObjectFromRef(feature, KX_IID_AND_OUT(&object)));
    // Appends without clearing, because CollectElementFeatures calls this in the middle of its
    // walk with features already in the list.
    features.emplace_back(object);
  }
  return S_OK;
}

HRESULT CKxClientFeature::CollectElementFeatures(std::vector<CComPtr<PartFeature>>& features) {
  // The list is rebuilt from nothing, but a failure partway leaves it partly filled, so callers
  // use it only after success.
  features.clear();
  CComPtr<ClientFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  CComPtr<ClientFeatureElements> elements;
  KX_TRY(definition->get_ClientFeatureElements(&elements));
  return ForEachIndexed<ClientFeatureElement>(
      elements.p, [&](ClientFeatureElement* element) -> HRESULT {
        CComPtr<IDispatch> object;
        KX_TRY(element->get_Object(&object));
        // A derived component lends the features that it brought.
        if (KxAnswers(object, kDerivedPartComponentId) ||
            KxAnswers(object, kDerivedAssemblyComponentId)) {
          // This test comes before the PartFeature query so that a derived component is replaced
          // by the features it brought, even if it answers PartFeature itself. For elements E1, a
          // derived part that brought D1 and D2, and E2, the list becomes E1, D1, D2, E2.
          return CollectBroughtFeatures(object, features);
        }
        // An element whose object is no PartFeature is passed over without an error, so the list
        // may be shorter than the element count, or empty.
        if (const CComQIPtr<PartFeature> feature = object) {
          features.emplace_back(feature);
        }
        return S_OK;
      });
}

HRESULT CKxClientFeature::get_ClientId(BSTR* id) {
  KX_REQUIRE(id, E_FAIL);
  *id = nullptr;
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  // A feature without a client id is answered with a failure, not with an empty string.
  KX_REQUIRE(!feature->GetClientId().empty(), E_FAIL);
  return CopyToBstr(feature->GetClientId(), id);
}

HRESULT CKxClientFeature::get_Definition(ClientFeatureDefinition** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  CComPtr<CKxClientFeatureDefinition> definition;
  KX_TRY(GetDefinitionObject(definition));
  // QueryInterface adds the caller's own reference; the local pointer gives up its reference on
  // return.
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeature::get_HostDataObject(IUnknown** result) {
  KX_CLEAR_OUT(result);
  // Once fetched, the object is answered from hostData_ without resolving the feature again. It is
  // stored only after both the call and the null check succeed, so a failed attempt is retried by
  // the next call.
  if (hostData_) {
    return hostData_.QueryInterface(result);
  }
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  CComPtr<IKxDocViewFactory> views;
  KX_TRY(KxFileRefUtil::AppDocViewPvtFactory(&views));
  KX_REQUIRE(views, E_FAIL);
  CComPtr<IKxHostDataObject> data;
  KX_TRY(views->GetNodeObject(*feature, KX_IID_AND_OUT(&data)));
  KX_REQUIRE(data, E_FAIL);
  hostData_ = data;
  return data.QueryInterface(result);
}

// Appends the feature's parameters that it does not own itself. Getter and setter of the
// dependencies both use this filter, so they agree on which parameters count: one of role kModel,
// kReference or kInternal is dropped, one of another role is kept.
HRESULT CKxClientFeature::CollectKeptParameters(const RDxClientFeature& feature,
                                                RDxNodes& parameters) {
  std::vector<RDxReal*> found;
  KX_TRY(CollectParameters(feature, found));
  for (RDxReal* parameter : found) {
    if (!IsOwnedByFeature(*parameter)) {
      parameters.push_back(parameter);
    }
  }
  return S_OK;
}

HRESULT CKxClientFeature::get_Dependencies(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  RDxNodes parameters;
  KX_TRY(CollectKeptParameters(*feature, parameters));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  // The parameters are wrapped in transacted references, the form in which the factory takes the
  // nodes for its collection.
  const std::vector<RSeFatTransactedRef> references(parameters.begin(), parameters.end());
  return factory->MakeCollectionFromRefs(references, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeature::SetDependencies(IDispatch* objects) {
  KX_REQUIRE(objects, KxRefuseArgument(E_INVALIDARG, L"objects", KxArgumentFault::kNotGiven));
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetClientFeature(feature));
  KX_TRY(GetFactory(factory));
  std::vector<FBxPathedObject> pathed;
  KX_TRY(KxGetPathedObjectsOfCollection(objects, pathed));
  RDxNodes nodes;
  for (const FBxPathedObject& object : pathed) {
    // Only the stored node is used and the occurrence path is left aside. The whole collection is
    // converted before the service is called, so one unsuitable item refuses the call with no
    // dependency changed.
    auto* node = KxMetaCast<RDxNode>(object.StoredObject());
    KX_REQUIRE(node, KxFailBecause(E_FAIL, L"an item of objects is no model object"));
    nodes.push_back(node);
  }
  RDxNodes parameters;
  // The kept parameters are read before the edit and passed beside the new nodes, which gives the
  // service both the wanted and the present state.
  KX_TRY(CollectKeptParameters(*feature, parameters));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  return service->ClientFeatures().SetClientFeatureDependencies(*feature, nodes, parameters);
}

HRESULT CKxClientFeature::get_RequiresUpdate(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(feature->IsRequiresUpdate(), value);
}

HRESULT CKxClientFeature::put_RequiresUpdate(VARIANT_BOOL value) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  // VARIANT_TRUE is -1, but callers may pass 1, so whatever is not VARIANT_FALSE counts as true. A
  // value equal to the present one returns early and requests no edit.
  const bool wanted = value != VARIANT_FALSE;
  if (feature->IsRequiresUpdate() == wanted) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  return service->ClientFeatures().SetClientFeatureFlag(
      *feature, KxClientFeatureFlag::kRequiresUpdate, wanted);
}

HRESULT CKxClientFeature::GetGraphics(ClientGraphicsCollection** graphics) {
  CComPtr<ClientFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  KX_TRY(definition->get_ClientGraphicsCollection(graphics));
  // A null collection becomes E_FAIL, so the two visibility members can use the pointer without
  // testing it.
  return *graphics ? S_OK : E_FAIL;
}

HRESULT CKxClientFeature::get_Visibility(ClientFeatureVisibilityEnum* visibility) {
  KX_CLEAR_OUT(visibility);
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  RDxComplexTemplate* root = nullptr;
  KX_TRY(GetClientFeature(feature));
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  // The annotation feature takes its visibility from the design view, not from client graphics.
  // Without a root component the code falls through to the graphics below.
  if (root && feature->GetClientId() == RDxClientFeature::GetAnnotationID()) {
    // The assembly's view helper is preferred and the part's is asked for only when that one is
    // absent; with neither, the call fails.
    const IFxDesignViewUtil* views = KxGetStaticInterface<IFxAssemblyDesignViewUtil>();
    if (!views) {
      views = KxGetStaticInterface<IFxPartDesignViewUtil>();
    }
    KX_REQUIRE(views, E_FAIL);
    bool shown = false;
    KX_TRY(views->IsNodeShown(*root, RDxPassiveOccPath(), *feature, std::wstring(), shown));
    return KxGetValue(shown ? kClientFeatureVisible : kClientFeatureHidden, visibility);
  }
  CComPtr<ClientGraphicsCollection> graphics;
  KX_TRY(GetGraphics(&graphics));
  LONG count = 0;
  KX_TRY(graphics->get_Count(&count));
  bool visible = false;
  bool hidden = false;
  for (LONG index = 1; index <= count; ++index) {
    // Once one visible and one hidden item are seen, the answer is settled as mixed. For visible,
    // hidden, visible the loop stops on reaching the third item without reading it.
    if (visible && hidden) {
      break;
    }
    CComPtr<ClientGraphics> item;
    KX_TRY(graphics->get_Item(CComVariant(index), &item));
    ClientFeatureVisibilityEnum shown{};
    KX_TRY(item->get_Visibility(&shown));
    if (shown == kClientFeatureMixed) {
      return KxGetValue(kClientFeatureMixed, visibility);
    }
    visible = visible || shown == kClientFeatureVisible;
    hidden = hidden || shown == kClientFeatureHidden;
  }
  // Neither flag is set when there are no graphics, so a feature without them reports a failure
  // instead of a made-up state.
  KX_REQUIRE(visible || hidden, E_FAIL);
  return KxGetValue(visible && hidden ? kClientFeatureMixed
                    : visible         ? kClientFeatureVisible
                                      : kClientFeatureHidden,
                    visibility);
}

HRESULT CKxClientFeature::put_Visibility(ClientFeatureVisibilityEnum visibility) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  // The annotation feature is switched through the occurrence pattern service, which gets the
  // occurrence path along with the node. There, kClientFeatureVisible shows the feature and other
  // values hide it.
  if (feature->GetClientId() == RDxClientFeature::GetAnnotationID()) {
    FBxPathedObject object;
    CCalvoraPvtFactory* factory = nullptr;
    IKxOccurrencePatternService* service = nullptr;
    KX_TRY(BuildPathedObject(object));
    KX_TRY(GetFactory(factory));
    KX_TRY(factory->GetOccurrencePatternService(service));
    return service->SetObjectVisible(object, visibility == kClientFeatureVisible);
  }
  CComPtr<ClientGraphicsCollection> graphics;
  KX_TRY(GetGraphics(&graphics));
  LONG count = 0;
  KX_TRY(graphics->get_Count(&count));
  // The value is written to the graphics one by one. A failure ends the loop, and this method does
  // not set the earlier items back.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ClientGraphics> item;
    KX_TRY(graphics->get_Item(CComVariant(index), &item));
    KX_TRY(item->put_Visibility(visibility));
  }
  return S_OK;
}

// A part's client feature.

HRESULT CKxPmClientFeature::CollectParameters(const RDxClientFeature& feature,
                                              std::vector<RDxReal*>& parameters) {
  // The visited set is new for each call, so one collection cannot make a later one skip nodes.
  RDxNodeSet visited;
  return KxCollectFeatureParameters(&feature, parameters, visited);
}

// Resolves the node and the creator that edits it in one step. The feature comes first, so a
// feature that is gone fails before the hub is asked for a creator.
HRESULT CKxPmClientFeature::GetEditor(RDxClientFeature*& feature, IKxFeatureCreator*& creator) {
  KX_TRY(GetClientFeature(feature));
  return Hub().GetFeatureCreator(creator);
}

HRESULT CKxPmClientFeature::get_Name(BSTR* name) {
  return KxGetFeatureName(GetInternalClientFeature(), name);
}

HRESULT CKxPmClientFeature::put_Name(BSTR name) {
  return SetNameOf(GetInternalClientFeature(), name);
}

HRESULT CKxPmClientFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetFeatureHealthStatus(GetInternalClientFeature(), status);
}

HRESULT CKxPmClientFeature::get_Adaptive(VARIANT_BOOL* value) {
  // A client feature of a part is not adaptive, so the answer is constant and the node is not
  // consulted. The setter below refuses with E_NOTIMPL whatever value it is given, VARIANT_FALSE
  // included.
  KX_CLEAR_OUT(value);
  return KxGetFlag(false, value);
}

HRESULT CKxPmClientFeature::put_Adaptive(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxPmClientFeature::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                    VARIANT_BOOL third) {
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetClientFeature(feature));
  KX_TRY(GetFactory(factory));
  KX_TRY(GetFeatureService(service));
  // A feature that another owns goes only with its owner; nothing is asked of the host first.
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(feature), E_FAIL);
  const auto* nodes = KxGetInterface<IFxClientFeature>(feature);
  KX_REQUIRE(nodes, E_FAIL);
  RDxNodes children;
  // The children are copied into a list of their own first, so the loop does not depend on the
  // feature's child list while the operation is applied to them.
  KX_TRY(nodes->ListNodes(*feature, children));
  for (RDxNode* child : children) {
    // Children come before the feature itself and receive the first two flags; the third goes to
    // the feature alone. If a child fails, the feature is not operated on.
    KX_TRY(service->ApplyTwoFlagOperation(*child, first, second));
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Hub().GetFeatureCreator(creator));
  return creator->Common().ApplyThreeFlagOperation(*feature, first, second, third);
}

HRESULT CKxPmClientFeature::get_RangeBox(Box** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  FBxPathedObject object;
  KX_TRY(GetFactory(factory));
  KX_TRY(GetClientFeature(feature));
  KX_TRY(BuildPathedObject(object));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  ZmGeBoundBlock3d range;
  // The corners start as an empty box, so if the service finds nothing to enclose, the isEmpty
  // test below can tell that from a measured range.
  KxInitEmptyRangeBox(range.minPoint, range.maxPoint);
  KX_TRY(service->GetRangeOfObject(object, range.minPoint, range.maxPoint));
  if (range.isEmpty()) {
    // An empty range is answered as a box whose two corners coincide, not as a failure. This
    // branch also keeps the empty box away from the context transform, which is meant for a real
    // extent.
    range = {};
    range.minPoint = range.maxPoint = {};
  } else if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    // For a feature seen through an occurrence, the box is carried over by the context's matrix;
    // outside a context it is returned as measured.
    range = KxTransformBox(range, transform);
  }
  return KxMakeTransient(factory, range, result);
}

HRESULT CKxPmClientFeature::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->GetObjectFactory(objects));
  std::vector<CComPtr<PartFeature>> features;
  KX_TRY(CollectElementFeatures(features));
  std::vector<MIxENTITY> faces;
  for (const CComPtr<PartFeature>& element : features) {
    // A missing feature, or one that answers no face collection, fails the whole call, so a
    // returned list is not silently short of a member's faces.
    KX_REQUIRE(element, E_FAIL);
    CComPtr<Faces> own;
    KX_TRY(element->get_Faces(&own));
    KX_TRY(ForEachIndexed<Face>(own.p, [&](Face* face) -> HRESULT {
      MIxENTITY entity;
      KX_TRY(GetEntityOf(face, entity));
      // A face shared by several features is listed once, at its first place: A, B from one
      // feature and B, C from the next give A, B, C. Comparison is by entity, since the API
      // objects for one face may differ.
      KxAppendOnce(faces, entity);
      return S_OK;
    }));
  }
  // The entities carry no context, so the occurrence is supplied again here for the new list.
  return objects->ListFromEntities(faces, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPmClientFeature::get_SurfaceBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->GetObjectFactory(objects));
  std::vector<CComPtr<PartFeature>> features;
  KX_TRY(CollectElementFeatures(features));
  // A null body has two success codes: S_OK when nothing is grouped or the features lie in
  // different bodies, S_FALSE when there are features but none has a body.
  if (features.empty()) {
    return S_OK;
  }
  std::optional<MIxENTITY> common;
  for (const CComPtr<PartFeature>& element : features) {
    KX_REQUIRE(element, E_FAIL);
    CComPtr<SurfaceBody> body;
    KX_TRY(element->get_SurfaceBody(&body));
    if (!body) {
      continue;
    }
    MIxENTITY entity;
    KX_TRY(GetEntityOf(body, entity));
    // The first body found sets the standard and later ones must equal it. Bodies B, none, B give
    // B, since a feature without a body has no say; B then C gives a null result with S_OK.
    if (common && *common != entity) {
      return S_OK;
    }
    common = entity;
  }
  KX_REQUIRE(common, S_FALSE);
  return objects->ObjectFromEntity(*common, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPmClientFeature::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->GetObjectFactory(objects));
  std::vector<CComPtr<PartFeature>> features;
  KX_TRY(CollectElementFeatures(features));
  KxObjectList bodies;
  for (const CComPtr<PartFeature>& element : features) {
    CComPtr<SurfaceBodies> own;
    KX_TRY(element->get_SurfaceBodies(&own));
    // A feature may answer no bodies; testing here avoids the E_FAIL that ForEachIndexed gives for
    // a null collection.
    if (own) {
      KX_TRY(ForEachIndexed<SurfaceBody>(own.p, [&](SurfaceBody* body) -> HRESULT {
        KxAppendOnce(bodies, body);
        return S_OK;
      }));
    }
  }
  // With no bodies found the result stays null and the call still succeeds, so callers must test
  // the pointer as well as the code.
  return bodies.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(bodies, result);
}

HRESULT CKxPmClientFeature::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(!feature->IsUnsuppressed(), value);
}

HRESULT CKxPmClientFeature::put_Suppressed(VARIANT_BOOL value) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  const bool suppress = value != VARIANT_FALSE;
  // The negation binds to the left operand alone, so this compares the present suppressed state
  // with the wanted one. For an active feature and VARIANT_FALSE both sides are false, and the
  // call returns without an edit.
  if (!feature->IsUnsuppressed() == suppress) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(GetEditor(feature, creator));
  return creator->Common().SetFeatureSuppressed(*feature, suppress);
}

HRESULT CKxPmClientFeature::get_Parameters(ParametersEnumerator** result) {
  return GetParametersOf(GetInternalClientFeature(), result);
}

HRESULT CKxPmClientFeature::get_Shared(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(feature->IsShared(), value);
}

// Only knits and sculpts show their inputs as browser children; a group's children are its
// elements.
HRESULT CKxPmClientFeature::get_HasBrowserChildren(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  // The answer does not depend on the node; the lookup makes the call fail when the feature is
  // gone.
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(false, value);
}

HRESULT CKxPmClientFeature::get_Appearance(Asset** result) {
  KX_CLEAR_OUT(result);
  KxAgreedAppearance agreed;
  KX_TRY(AgreeOnAppearance(agreed));
  AppearanceSourceTypeEnum source{};
  // Result fills in both parts of the agreement. The source lands in a local and is discarded,
  // while get_AppearanceSourceType repeats the same walk and passes null for the appearance.
  return agreed.Result(kAppearanceFromPart, &source, result);
}

HRESULT CKxPmClientFeature::get_AppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_CLEAR_OUT(source);
  KxAgreedAppearance agreed;
  KX_TRY(AgreeOnAppearance(agreed));
  return agreed.Result(kAppearanceFromPart, source, nullptr);
}

// Hands each child that is a PartFeature, seen in this feature's context, to the reader. It goes
// over the node's direct children, so unlike CollectElementFeatures it does not replace a derived
// component by the features it brought. The reader borrows the member, which is released when its
// turn ends.
template <class Read>
HRESULT CKxPmClientFeature::WalkMembers(const Read& read) {
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetClientFeature(feature));
  KX_TRY(GetFactory(factory));
  for (RDxNode* child : feature->GetChildren()) {
    CComPtr<PartFeature> member;
    const HRESULT made =
        factory->GetObjectFromRefInContext(child, Occurrence(), KX_IID_AND_OUT(&member));
    // A child that is no PartFeature is expected in a group and is skipped. Other failures end the
    // walk, as does a success that yields no object.
    if (made == E_NOINTERFACE && !member) {
      continue;
    }
    KX_TRY(made);
    KX_REQUIRE(member, E_FAIL);
    KX_TRY(read(*member));
  }
  return S_OK;
}

// Adds the graphics nodes' appearances to an agreement that the members have begun. The source is
// a plain LONG so that one walk serves both the appearance and the style enumerations.
HRESULT CKxPmClientFeature::WalkGraphicsAppearances(KxAgreedAsset& agreed, LONG source) {
  CComPtr<ClientGraphicsCollection> graphics;
  CComPtr<ClientFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  KX_TRY(definition->get_ClientGraphicsCollection(&graphics));
  KX_REQUIRE(graphics, E_FAIL);
  LONG count = 0;
  KX_TRY(graphics->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ClientGraphics> item;
    KX_TRY(graphics->get_Item(CComVariant(index), &item));
    KX_TRY(ForEachIndexed<GraphicsNode>(item.p, [&](GraphicsNode* node) -> HRESULT {
      CComPtr<Asset> appearance;
      KX_TRY(node->get_Appearance(&appearance));
      // A node without an appearance of its own has no say and cannot cause a disagreement.
      return appearance ? agreed.TakeName(source, appearance) : S_OK;
    }));
  }
  return S_OK;
}

HRESULT CKxPmClientFeature::AgreeOnAppearance(KxAgreedAppearance& agreed) {
  // Members and graphics feed the same agreement, so a graphics node can disagree with a member. A
  // failure from Take ends the walk, and the graphics are then not read.
  KX_TRY(WalkMembers([&](PartFeature& member) -> HRESULT {
    CComPtr<Asset> appearance;
    AppearanceSourceTypeEnum source{};
    KX_TRY(member.get_Appearance(&appearance));
    KX_TRY(member.get_AppearanceSourceType(&source));
    return agreed.Take(source, appearance);
  }));
  return WalkGraphicsAppearances(agreed, kOwnAppearance);
}

HRESULT CKxPmClientFeature::AgreeOnStyle(KxAgreedStyle& agreed) {
  // Follows the same path as AgreeOnAppearance, but with style sources, which are a separate
  // enumeration from the appearance sources.
  KX_TRY(WalkMembers([&](PartFeature& member) -> HRESULT {
    CComPtr<Asset> style;
    StyleSourceTypeEnum source{};
    KX_TRY(member.GetRenderStyle(&source, &style));
    return agreed.Take(source, style);
  }));
  return WalkGraphicsAppearances(agreed, kOwnStyle);
}

HRESULT CKxPmClientFeature::put_Appearance(Asset* appearance) {
  KX_REQUIRE(appearance, KxRefuseArgument(E_FAIL, L"Appearance", KxArgumentFault::kNotGiven));
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(GetClientFeature(feature));
  auto* appearances = KxGetInterface<IKxAppearanceService>(feature);
  KX_REQUIRE(appearances, E_FAIL);
  std::wstring name;
  // The edit takes the appearance's name, not the object. Reading it before the creator is fetched
  // means an unreadable appearance changes nothing.
  KX_TRY(appearances->ReadAppearanceName(appearance, name));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetEditor(feature, creator));
  return creator->ClientFeatures().SetClientFeatureAppearance(*feature, kOwnStyle, name);
}

HRESULT CKxPmClientFeature::put_AppearanceSourceType(AppearanceSourceTypeEnum source) {
  // An appearance of its own comes with the appearance itself, through put_Appearance.
  KX_REQUIRE(source == kAppearanceFromBody || source == kAppearanceFromPart,
             KxRefuseArgument(E_INVALIDARG, L"AppearanceSourceType", KxArgumentFault::kUnknownCode,
                              L"a group takes its bodies' or the part's"));
  // The edit works in style sources, so the value is translated first. The name is left empty
  // because the group takes its look from its bodies or the part.
  const StyleSourceTypeEnum style = KxMisc::AppearanceToStyleSourceType(source);
  RDxClientFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetEditor(feature, creator));
  return creator->ClientFeatures().SetClientFeatureAppearance(*feature, style, {});
}

HRESULT CKxPmClientFeature::GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) {
  KX_REQUIRE(source, E_INVALIDARG);
  KX_REQUIRE(style, E_INVALIDARG);
  *style = nullptr;
  KxAgreedStyle agreed;
  // If the members do not agree on one style, the failure from the walk is returned and style
  // stays null.
  KX_TRY(AgreeOnStyle(agreed));
  return agreed.Result(kStyleFromPart, source, style);
}

HRESULT CKxPmClientFeature::SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) {
  // Members that disagree are to be made to agree; any other failure to read ends the call.
  KxAgreedStyle agreed;
  // The present state is read first so that an unchanged style costs no edit. After a disagreement
  // the comparison is skipped and the edit goes ahead.
  const HRESULT read = AgreeOnStyle(agreed);
  KX_REQUIRE(SUCCEEDED(read) || agreed.Disagreed(), read);
  StyleSourceTypeEnum presentSource{};
  CComPtr<Asset> present;
  if (SUCCEEDED(read) && SUCCEEDED(agreed.Result(kStyleFromPart, &presentSource, &present)) &&
      presentSource == source) {
    // The conversion is done on a copy, so the caller's variant reaches the edit below in its
    // original type.
    CComVariant given(style);
    // An empty, error or null variant means no style and matches only when none is present.
    // Otherwise both objects are compared through IUnknown, because COM promises a stable pointer
    // for identity on that interface alone.
    const bool same =
        given.vt == VT_EMPTY || given.vt == VT_ERROR || given.vt == VT_NULL
            ? !present
            : SUCCEEDED(given.ChangeType(VT_DISPATCH)) &&
                  CComQIPtr<IUnknown>(given.pdispVal).p == CComQIPtr<IUnknown>(present).p;
    // With the part as source the style itself is not compared. For a style of its own, present A
    // and given A return here, while given B goes on to the edit; other sources go on even when
    // unchanged.
    if (source == kStyleFromPart || (source == kOwnStyle && same)) {
      return S_OK;
    }
  }
  RDxClientFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetEditor(feature, creator));
  // The source is checked before the creator receives it, so an unacceptable one ends the call
  // with the feature unedited.
  KX_TRY(KxRequireStyleSource(source, L"source"));
  return creator->ClientFeatures().SetClientFeatureStyle(*feature, source, style);
}

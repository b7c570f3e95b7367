/*
 * Implements the two forms of a client feature's definition over one base. The form for an
 * existing feature fetches the model feature in its members and sends its edits to the feature
 * service, while the transient form keeps its type, run ends, consumed objects, dependencies and
 * flags in its own fields. The base makes the elements collection through MakeElements, which each
 * form overrides, and checks dependencies with ValidateInput, which both forms call before they
 * change anything.
 */
#include "features/client/client_definition.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_type.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "featsvc/client/client_feature_operations.h"
#include "featsvc/client/client_graphics_factory.h"
#include "featsvc/feature_service.h"
#include "features/client/client_elements.h"
#include "features/client/client_feature.h"
#include "idl/features/patterns/qstamp.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/sketch.h"
#include "idl/sketch3d/sketch3d.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"

namespace {

// What a part's client feature may depend on besides parameters.
bool IsPartInput(IDispatch* object) {
  // The derived components are asked for by an id, the other kinds by their interface type; one
  // match is enough.
  return KxAnswersAny<PartFeature, Sketch, Sketch3D, WorkPoint, WorkAxis, WorkPlane, qStamp>(
             object) ||
         KxAnswers(object, kDerivedPartComponentId) ||
         KxAnswers(object, kDerivedAssemblyComponentId);
}

// The model node behind an object; E_FAIL for one without.
HRESULT NodeOf(IUnknown* object, RDxNode*& node) {
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  // The stored object can be something other than an RDxNode. The cast then gives null, which
  // becomes E_FAIL here, so EditDependency may dereference the node without a test of its own.
  node = KxMetaCast<RDxNode>(pathed.StoredObject());
  return node ? S_OK
              : KxRefuseArgument(E_FAIL, L"object", KxArgumentFault::kWrongKind, L"a model node");
}

}  // namespace

// What both forms share.

HRESULT CKxClientFeatureDefBase::get_ClientFeatureElements(ClientFeatureElements** result) {
  KX_REQUIRE(result, E_NOTIMPL);
  *result = nullptr;
  // The local reference keeps the elements alive up to QueryInterface, whether they were there
  // already or have just been made.
  CComPtr<CKxClientFeatureElements> elements(elements_.Get());
  if (!elements) {
    KX_TRY(MakeElements(elements));
    KX_REQUIRE(elements, E_OUTOFMEMORY);
    // Stored only after MakeElements has succeeded, so a failed attempt leaves the child unset and
    // the next call tries again.
    elements_.Set(elements);
  }
  return elements->QueryInterface(KX_IID_AND_OUT(result));
}

// This getter and the two after it answer null with S_OK, since a definition still to be made has
// no feature or graphics to show. CKxClientFeatureDefinition overrides all three; the transient
// form inherits them.
HRESULT CKxClientFeatureDefBase::get_ClientFeature(ClientFeature** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxClientFeatureDefBase::get_ClientGraphicsCollection(ClientGraphicsCollection** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxClientFeatureDefBase::get_GraphicsDataSetsCollection(
    GraphicsDataSetsCollection** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

// Tests run from the general to the particular: a document, a model object, the same database, and
// only then the kind. A sketch passes in a part and gets E_INVALIDARG in an assembly; a parameter
// passes in both.
HRESULT CKxClientFeatureDefBase::ValidateInput(IDispatch* object) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  RSeDatabase* database = nullptr;
  KX_TRY(factory->GetDatabase(database));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object),
             KxRefuseArgument(E_FAIL, L"object", KxArgumentFault::kWrongKind, L"a model object"));
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  // Databases are compared by address, so an object of another document is refused even when its
  // kind would fit.
  KX_REQUIRE(pathed.Database() == database,
             KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kOtherDocument));
  // Parameters return before the document type is read, which is what lets an assembly accept
  // them.
  if (KxAnswersAny<Parameter>(object)) {
    return S_OK;
  }
  const bool part = factory->GetDocumentType() == KxDocumentType::kPart;
  KX_REQUIRE(part && IsPartInput(object),
             KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kWrongKind,
                              part ? L"a parameter, feature, sketch or work feature"
                                   : L"a parameter of the assembly"));
  return S_OK;
}

// The definition of a feature that exists.

CKxClientFeatureDefinition::CKxClientFeatureDefinition(KxObject& owner, CKxClientFeature& feature)
    : CKxClientFeatureDefBase(owner), feature_(feature) {}

// Asked of the feature on each call and not stored, so the definition follows the feature's own
// context.
IKxComponentOccurrence* CKxClientFeatureDefinition::Occurrence() const {
  return feature_.GetContext();
}

HRESULT CKxClientFeatureDefinition::MakeElements(CComPtr<CKxClientFeatureElements>& elements) {
  // The occurrence goes along so that the elements are seen through the same one as the feature.
  elements = KxNew<CKxClientFeatureElements>(*this, Occurrence());
  return S_OK;
}

HRESULT CKxClientFeatureDefinition::get_ClientFeature(ClientFeature** result) {
  KX_CLEAR_OUT(result);
  return feature_.QueryTwin(KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeatureDefinition::get_ClientFeatureType(BSTR* type) {
  KX_REQUIRE(type, E_FAIL);
  *type = nullptr;
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  // An empty type is a failure here, whereas the transient form answers a default name for it.
  KX_REQUIRE(!feature->GetFeatureType().empty(),
             KxFailBecause(E_FAIL, L"the client feature keeps no type"));
  return CopyToBstr(feature->GetFeatureType(), type);
}

HRESULT CKxClientFeatureDefinition::get_ClientGraphicsCollection(
    ClientGraphicsCollection** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  // The graphics factory is an interface found on the feature itself; a feature without it gives
  // E_FAIL, here and in get_GraphicsDataSetsCollection.
  auto* graphics = KxGetInterface<IKxClientGraphicsFactory>(feature);
  KX_REQUIRE(graphics, E_FAIL);
  return graphics->MakeGraphicsCollection(*feature, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeatureDefinition::get_GraphicsDataSetsCollection(
    GraphicsDataSetsCollection** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  RDxGraphicsDataSets* sets = feature->GetGraphicsDataSetsCollection();
  // A feature without data sets gives E_FAIL rather than null or an empty collection.
  KX_REQUIRE(sets, E_FAIL);
  auto* graphics = KxGetInterface<IKxClientGraphicsFactory>(feature);
  KX_REQUIRE(graphics, E_FAIL);
  return graphics->MakeDataSetsCollection(*feature, *sets, KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeatureDefinition::get_ConsumedObjects(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  std::vector<RSeFatTransactedRef> consumed;
  // Null entries are skipped, so the collection may hold fewer items than the feature lists: for
  // A, null, B it holds two.
  for (RDxNode* node : feature->GetConsumedNodes()) {
    if (node) {
      consumed.emplace_back(node);
    }
  }
  return Factory()->MakeCollectionFromRefs(consumed, Occurrence(), KX_IID_AND_OUT(result));
}

// Replaces the consumed set by sending only the difference. With A and B consumed and a collection
// of B and C, the additions start as B and C. A is not among them and becomes a removal, B is
// erased from them, and C is left. The service gets a single edit that adds C and removes A.
HRESULT CKxClientFeatureDefinition::put_ConsumedObjects(ObjectCollection* objects) {
  KX_REQUIRE(objects,
             KxRefuseArgument(E_INVALIDARG, L"ConsumedObjects", KxArgumentFault::kNotGiven));
  RDxClientFeature* feature = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  KX_TRY(feature_.GetFactory(factory));
  // An assembly is refused before the objects in the collection are read, so the answer does not
  // depend on what they are.
  KX_REQUIRE(factory->GetDocumentType() != KxDocumentType::kAssembly, E_NOTIMPL);
  std::vector<FBxPathedObject> pathed;
  KX_TRY(KxGetPathedObjectsOfCollection(objects, pathed));
  RDxNodes additions;
  for (const FBxPathedObject& object : pathed) {
    auto* node = KxMetaCast<RDxNode>(object.StoredObject());
    // One object without a node refuses the whole assignment; nothing has been edited at this
    // point.
    KX_REQUIRE(node, E_INVALIDARG);
    additions.push_back(node);
  }
  RDxNodes removals;
  for (RDxNode* present : feature->GetConsumedNodes()) {
    // The erase does two jobs: it drops every copy of a node that is consumed already, and a count
    // of 0 marks a node that the client left out. The second test keeps null entries out of the
    // removals.
    if (std::erase(additions, present) == 0 && present) {
      removals.push_back(present);
    }
  }
  // Assigning the set that is consumed already, in whatever order, ends here without an edit.
  if (additions.empty() && removals.empty()) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(feature_.GetFeatureService(service));
  return service->ClientFeatures().EditConsumedNodes(*feature, additions, removals);
}

HRESULT CKxClientFeatureDefinition::get_CustomSolved(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  return KxGetFlag(feature->CustomSolved(), value);
}

// Both flag setters read the present value and pass it in. Anything but VARIANT_FALSE counts as
// true, so 1 and -1 mean the same, and a value equal to the present one returns without an edit.
HRESULT CKxClientFeatureDefinition::SetFlag(int flag, bool present, VARIANT_BOOL value) {
  const bool wanted = value != VARIANT_FALSE;
  if (present == wanted) {
    return S_OK;
  }
  RDxClientFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  KX_TRY(feature_.GetFeatureService(service));
  // The int is cast back to the enum that both callers cast it from, so only values of
  // KxClientFeatureFlag may be passed in.
  return service->ClientFeatures().SetClientFeatureFlag(
      *feature, static_cast<KxClientFeatureFlag>(flag), wanted);
}

HRESULT CKxClientFeatureDefinition::put_CustomSolved(VARIANT_BOOL value) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  return SetFlag(static_cast<int>(KxClientFeatureFlag::kCustomSolved), feature->CustomSolved(),
                 value);
}

HRESULT CKxClientFeatureDefinition::get_HighlightClientGraphicsWithFeature(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  return KxGetFlag(feature->IsHighlightClientGraphicsWithFeature(), value);
}

HRESULT CKxClientFeatureDefinition::put_HighlightClientGraphicsWithFeature(VARIANT_BOOL value) {
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  return SetFlag(static_cast<int>(KxClientFeatureFlag::kHighlightGraphics),
                 feature->IsHighlightClientGraphicsWithFeature(), value);
}

// One body for adding and removing. The object must pass ValidateInput and have a model node in
// both cases, so a removal refuses the same kinds of object as an addition.
HRESULT CKxClientFeatureDefinition::EditDependency(IDispatch* object, bool add) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
  RDxClientFeature* feature = nullptr;
  KX_TRY(feature_.GetClientFeature(feature));
  KX_TRY(ValidateInput(object));
  RDxNode* node = nullptr;
  KX_TRY(NodeOf(object, node));
  const RDxNodes& present = feature->GetDependencyObjects();
  // Adding a dependency that is present succeeds without an edit. A removal is not looked up here
  // and goes on to the service.
  if (add && std::ranges::find(present, node) != present.end()) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(feature_.GetFeatureService(service));
  return service->ClientFeatures().EditClientFeatureDependency(*feature, *node, add);
}

HRESULT CKxClientFeatureDefinition::AddDependency(IDispatch* object) {
  return EditDependency(object, true);
}

HRESULT CKxClientFeatureDefinition::RemoveDependency(IDispatch* object) {
  return EditDependency(object, false);
}

// The definition of a feature to be made.

CKxClientFeatureDefinitionFwd::CKxClientFeatureDefinitionFwd(KxObject& owner, std::wstring type,
                                                             RSeFatTransactedRef start,
                                                             RSeFatTransactedRef end)
    : CKxClientFeatureDefBase(owner),
      type_(std::move(type)),
      start_(std::move(start)),
      end_(std::move(end)) {}

HRESULT CKxClientFeatureDefinitionFwd::MakeElements(CComPtr<CKxClientFeatureElements>& elements) {
  // This constructor of the elements seeds their records from the start and end of this
  // definition, which are fixed when the definition is made.
  elements = KxNew<CKxClientFeatureElements>(*this);
  return S_OK;
}

HRESULT CKxClientFeatureDefinitionFwd::get_ClientFeatureType(BSTR* type) {
  KX_CLEAR_OUT(type);
  // Only the answer gets the default name; type_ stays as it was given, and so does what TypeName
  // returns.
  return CopyToBstr(type_.empty() ? std::wstring(L"ClientFeature") : type_, type);
}

HRESULT CKxClientFeatureDefinitionFwd::get_ConsumedObjects(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // Before an assignment the answer is null with S_OK. Afterwards it is the client's own
  // collection object, not a copy.
  return consumed_ ? consumed_.CopyTo(result) : S_OK;
}

// Everything is checked first and stored last, so a refused collection leaves consumed_ as it was.
HRESULT CKxClientFeatureDefinitionFwd::put_ConsumedObjects(ObjectCollection* objects) {
  KX_REQUIRE(objects,
             KxRefuseArgument(E_INVALIDARG, L"ConsumedObjects", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  KX_REQUIRE(factory->GetDocumentType() != KxDocumentType::kAssembly, E_NOTIMPL);
  std::vector<FBxPathedObject> pathed;
  KX_TRY(KxGetPathedObjectsOfCollection(objects, pathed));
  const auto* start = start_.As<RDxNode>();
  for (const FBxPathedObject& object : pathed) {
    const auto* node = KxMetaCast<RDxNode>(object.StoredObject());
    KX_REQUIRE(node,
               KxRefuseArgument(E_INVALIDARG, L"ConsumedObjects", KxArgumentFault::kWrongKind));
    // Position counts only when the start resolves to a node. With the start in third place of the
    // browser, nodes in first and second place pass and one in fourth place refuses the whole
    // collection.
    KX_REQUIRE(!start || RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*node, *start),
               KxRefuseArgument(E_INVALIDARG, L"ConsumedObjects", KxArgumentFault::kOutOfRange,
                                L"nodes above the group's start"));
  }
  consumed_ = objects;
  return S_OK;
}

HRESULT CKxClientFeatureDefinitionFwd::get_CustomSolved(VARIANT_BOOL* value) {
  return KxGetFlag(customSolved_, value);
}

HRESULT CKxClientFeatureDefinitionFwd::put_CustomSolved(VARIANT_BOOL value) {
  customSolved_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxClientFeatureDefinitionFwd::get_HighlightClientGraphicsWithFeature(VARIANT_BOOL* value) {
  return KxGetFlag(highlight_, value);
}

HRESULT CKxClientFeatureDefinitionFwd::put_HighlightClientGraphicsWithFeature(VARIANT_BOOL value) {
  highlight_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxClientFeatureDefinitionFwd::AddDependency(IDispatch* object) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
  KX_TRY(ValidateInput(object));
  // Entries are compared by interface pointer, not by model node as in the form for an existing
  // feature. Adding the same pointer again succeeds and leaves one entry.
  if (std::ranges::find(dependencies_, object, &CComPtr<IDispatch>::p) == dependencies_.end()) {
    dependencies_.emplace_back(object);
  }
  return S_OK;
}

HRESULT CKxClientFeatureDefinitionFwd::RemoveDependency(IDispatch* object) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
  KX_TRY(ValidateInput(object));
  const auto found = std::ranges::find(dependencies_, object, &CComPtr<IDispatch>::p);
  // Removing an object that is not in the list is an error, although adding one twice is not.
  KX_REQUIRE(found != dependencies_.end(),
             KxFailBecause(E_FAIL, L"object is not among the definition's dependencies"));
  // Holds a reference across the erase. If the list had the last one, the object is released only
  // on return, when dependencies_ is already in its final state.
  const CComPtr<IDispatch> leaving = *found;
  dependencies_.erase(found);
  return S_OK;
}

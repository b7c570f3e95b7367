/*
 * Presents the members of a client feature as a collection of elements, each with flags for
 * visible, editable and highlight. Both classes branch on IsTransient: for a feature still to be
 * made the state is the list in records_, and for an existing one it is the browser children and
 * their attributes, edited through the feature service. Records join and leave only at the ends of
 * the list, so that it keeps browser order. GetCount comes before NodeAt, and while transient a
 * node needs its record before GetElement will wrap it.
 */
#include "features/client/client_elements.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_type.h"
#include "browsetree/entry.h"
#include "compmodel/client_feature.h"
#include "compmodel/client_feature_service.h"
#include "core/arguments/objects.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "core/model/dependencies.h"
#include "dsgmodel/sketch/sketch.h"
#include "featsvc/feature_service.h"
#include "features/client/client_definition.h"
#include "features/client/client_feature.h"
#include "idl/features/patterns/reference.h"
#include "idl/sketch/sketch.h"
#include "idl/sketch3d/sketch3d.h"
#include "idl/workfeatures/coordinate_systems.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "objstore/services.h"
#include "paramcore/browser_order.h"
#include "paramcore/browser_util.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/real.h"

namespace {

// A new element shows its node hidden and not editable; a sketch is not lit with the feature.
ClientFeatureElementDef RecordFor(RSeIDed* node, bool visible) {
  return ClientFeatureElementDef(RSeFatTransactedRef(node), visible, false,
                                 !KxIsA<RDxSketch>(node));
}

const IFxClientFeature* ServiceOf(const RSeIDed* node) {
  return KxGetInterface<IFxClientFeature>(node);
}

// The records of the run from `start` to `end`, which stand under one browser parent.
std::vector<ClientFeatureElementDef> RunBetween(RDxNode& start, RDxNode* end) {
  // Without an end, or with the start as its own end, the run is the start alone, and AcceptsNode
  // is not asked.
  if (!end || end == &start) {
    return {RecordFor(&start, false)};
  }
  const BKxEntry* first = RDxBrowserUtil::FindEntry(&start);
  const BKxEntry* last = nullptr;
  // A node can have several browser entries, and only one under the start's parent can close the
  // run. If more than one qualifies, the last one listed is taken.
  for (const BKxEntry* entry : end->BrowserEntries()) {
    if (first && entry->Parent() == first->Parent()) {
      last = entry;
    }
  }
  // Without a common parent the result is empty rather than partial. Past this point `first` is
  // not null, because `last` is set only when `first` is there.
  if (!last || !last->Parent()) {
    return {};
  }
  std::vector<ClientFeatureElementDef> records;
  const auto& siblings = last->Parent()->Children();
  // The place of `last` itself is left out, and the end is appended after the loop without being
  // tested. With the start at place 2 and the end at 5, places 2, 3 and 4 are tested and the end
  // follows, which gives at most four records.
  for (std::size_t place = first->Position(); place < last->Position(); ++place) {
    RDxNode* node = siblings[place]->Subject();
    const IFxClientFeature* service = ServiceOf(node);
    // Each node is judged by its own service. A node without one, or one that it does not accept,
    // is left out, and this holds for the start too.
    if (service && service->AcceptsNode(*node)) {
      records.push_back(RecordFor(node, false));
    }
  }
  records.push_back(RecordFor(end, false));
  return records;
}

}  // namespace

bool KxIsPartClientFeatureElementObject(IDispatch* object) {
  return object && (KxAnswersAny<Sketch, Sketch3D, PartFeature, WorkPlane, WorkAxis, WorkPoint,
                                 ReferenceFeature, UserCoordinateSystem>(object) ||
                    KxAnswers(object, kDerivedPartComponentId) ||
                    KxAnswers(object, kDerivedAssemblyComponentId));
}

// Takes fewer kinds than a part does: part features, sketches and user coordinate systems. A part
// feature also needs a model node behind it. A work plane, which a part accepts, is refused here.
bool KxIsAssemblyClientFeatureElementObject(IDispatch* object) {
  if (KxAnswersAny<PartFeature>(object)) {
    return KxAnswersAny<_IKxObjectSupport>(object) && KxGetObjectHandle(object).Node();
  }
  return object && KxAnswersAny<Sketch, UserCoordinateSystem>(object);
}

bool KxIsClientFeatureElementObject(IDispatch* object, bool inAssembly) {
  return inAssembly ? KxIsAssemblyClientFeatureElementObject(object)
                    : KxIsPartClientFeatureElementObject(object);
}

// The element.

CKxClientFeatureElement::CKxClientFeatureElement(CKxClientFeatureElements& owner, RSeIDed* node,
                                                 IKxComponentOccurrence* occurrence)
    : KxTwin(owner, node, occurrence) {}

CKxClientFeatureElements& CKxClientFeatureElement::Elements() const {
  return OwnerAs<CKxClientFeatureElements>();
}

// Asks the collection for the element of the same node with a null occurrence. Elements are keyed
// by node and occurrence, so an element seen through an occurrence and its native one are separate
// entries.
HRESULT CKxClientFeatureElement::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RSeIDed* node = nullptr;
  KX_TRY(GetNode(node));
  CComPtr<ClientFeatureElement> native;
  KX_TRY(Elements().GetElement(node, nullptr, &native));
  return native.QueryInterface(result);
}

HRESULT CKxClientFeatureElement::get_Parent(ClientFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  return Elements().Definition().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxClientFeatureElement::get_Object(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RSeIDed* node = nullptr;
  KX_TRY(GetNode(node));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  // The occurrence goes along, so the object comes back in the context through which the element
  // is seen.
  return factory->GetObjectFromRefInContext(node, Occurrence(), KX_IID_AND_OUT(result));
}

// Reads the flag from the record while the definition is transient, else from the attribute on the
// member node. The transient branch takes any number other than kVisible and kEditable for the
// highlight flag, so only the three constants may be passed.
HRESULT CKxClientFeatureElement::GetFlag(LONG flag, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RSeIDed* node = nullptr;
  KX_TRY(GetNode(node));
  bool present = false;
  if (Elements().IsTransient()) {
    const ClientFeatureElementDef* record = Elements().RecordOf(node);
    KX_REQUIRE(record, E_FAIL);
    present = flag == RDxBrowserClientFeatureChildAttribute::kVisible ? record->IsVisible()
              : flag == RDxBrowserClientFeatureChildAttribute::kEditable
                  ? record->IsEditable()
                  : record->IsHighlightWithFeat();
  } else {
    const auto* membership =
        KxFindAttribute<RDxBrowserClientFeatureChildAttribute>(KxMetaCast<RDxObject>(node));
    // A node without the membership attribute, or an attribute that cannot give the flag, is an
    // error and not a false.
    KX_REQUIRE(membership && membership->Get(flag, present), E_FAIL);
  }
  return KxGetFlag(present, value);
}

HRESULT CKxClientFeatureElement::SetFlag(LONG flag, VARIANT_BOOL value) {
  RSeIDed* node = nullptr;
  KX_TRY(GetNode(node));
  const bool wanted = value != VARIANT_FALSE;
  if (Elements().IsTransient()) {
    // The record is changed in place, without the feature service.
    ClientFeatureElementDef* record = Elements().RecordOf(node);
    KX_REQUIRE(record, E_FAIL);
    if (flag == RDxBrowserClientFeatureChildAttribute::kVisible) {
      record->SetVisible(wanted);
    } else if (flag == RDxBrowserClientFeatureChildAttribute::kEditable) {
      record->SetEditable(wanted);
    } else {
      record->SetHighlightWithFeat(wanted);
    }
    return S_OK;
  }
  auto* member = KxMetaCast<RDxNode>(node);
  const auto* membership = KxFindAttribute<RDxBrowserClientFeatureChildAttribute>(member);
  bool present = false;
  // The present value is read for two reasons: it shows that the node has a membership to edit,
  // and it lets an unchanged flag return without a call to the service.
  KX_REQUIRE(membership && membership->Get(flag, present), E_FAIL);
  if (present == wanted) {
    return S_OK;
  }
  RDxClientFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(Elements().GetClientFeature(feature));
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetFeatureService(service));
  // The value stands before the flag in this call, the reverse of SetClientFeatureFlag. Since bool
  // and LONG convert to each other, mind the order when changing it.
  return service->ClientFeatures().SetClientFeatureElementFlag(*feature, *member, wanted, flag);
}

HRESULT CKxClientFeatureElement::get_Visible(VARIANT_BOOL* value) {
  return GetFlag(RDxBrowserClientFeatureChildAttribute::kVisible, value);
}

HRESULT CKxClientFeatureElement::put_Visible(VARIANT_BOOL value) {
  return SetFlag(RDxBrowserClientFeatureChildAttribute::kVisible, value);
}

HRESULT CKxClientFeatureElement::get_Editable(VARIANT_BOOL* value) {
  return GetFlag(RDxBrowserClientFeatureChildAttribute::kEditable, value);
}

HRESULT CKxClientFeatureElement::put_Editable(VARIANT_BOOL value) {
  return SetFlag(RDxBrowserClientFeatureChildAttribute::kEditable, value);
}

HRESULT CKxClientFeatureElement::get_HighlightWithFeature(VARIANT_BOOL* value) {
  return GetFlag(RDxBrowserClientFeatureChildAttribute::kHighlightWithFeature, value);
}

HRESULT CKxClientFeatureElement::put_HighlightWithFeature(VARIANT_BOOL value) {
  return SetFlag(RDxBrowserClientFeatureChildAttribute::kHighlightWithFeature, value);
}

// While transient, only the first or the last record may go, so that no gap opens in the run. From
// A, B, C one can delete A or C, while deleting B gives E_FAIL until it stands at an end. For an
// existing feature no such test is made here, and the service gets the member whatever its place.
HRESULT CKxClientFeatureElement::Delete() {
  RSeIDed* node = nullptr;
  KX_TRY(GetNode(node));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  if (Elements().IsTransient()) {
    std::vector<ClientFeatureElementDef>& records = Elements().Records();
    const RSeFatTransactedRef reference(node);
    // A single record is both first and last and leaves by this branch; the next one needs at
    // least two.
    if (!records.empty() && records.front().GetNode() == reference) {
      records.erase(records.begin());
    } else if (records.size() >= 2 && records.back().GetNode() == reference) {
      records.pop_back();
    } else {
      return E_FAIL;
    }
    return S_OK;
  }
  RDxClientFeature* feature = nullptr;
  KX_TRY(Elements().GetClientFeature(feature));
  auto* member = KxMetaCast<RDxNode>(node);
  KX_REQUIRE(member, E_FAIL);
  std::vector<RDxReal*> found;
  RDxNodeSet visited;
  // The member's parameters are gathered beforehand and handed over in the same call as the
  // member. If gathering them fails, nothing has been removed.
  KX_TRY(KxCollectFeatureParameters(member, found, visited));
  const RDxNodes parameters(found.begin(), found.end());
  IKxFeatureService* service = nullptr;
  KX_TRY(factory->GetFeatureService(service));
  return service->ClientFeatures().RemoveClientFeatureElement(*feature, *member, parameters);
}

// The collection.

CKxClientFeatureElements::CKxClientFeatureElements(CKxClientFeatureDefinition& definition,
                                                   IKxComponentOccurrence* occurrence)
    : KxAutomation(definition), occurrence_(occurrence) {}

CKxClientFeatureElements::CKxClientFeatureElements(CKxClientFeatureDefinitionFwd& definition)
    : KxAutomation(definition) {
  // The records are seeded once, at construction. A start that does not resolve to an RDxNode
  // leaves the list empty, and the first Add may then take any accepted object at the top level of
  // the browser.
  if (auto* start = definition.Start().As<RDxNode>()) {
    records_ = RunBetween(*start, definition.End().As<RDxNode>());
  }
}

// Each constructor takes one of the two definition forms as owner, so the cast to their common
// base holds.
CKxClientFeatureDefBase& CKxClientFeatureElements::Definition() const {
  return OwnerAs<CKxClientFeatureDefBase>();
}

bool CKxClientFeatureElements::IsTransient() const {
  return Definition().IsTransient();
}

HRESULT CKxClientFeatureElements::GetClientFeature(RDxClientFeature*& feature) const {
  feature = nullptr;
  KX_REQUIRE(!IsTransient(), E_FAIL);
  // The static_cast rests on the test above: CKxClientFeatureDefinition is the form that answers
  // false to IsTransient. Another form that did so would break it.
  return static_cast<CKxClientFeatureDefinition&>(Definition()).Feature().GetClientFeature(feature);
}

// Searches the list from the front by reference and gives null when there is no match. The pointer
// leads into records_, so it must not be kept across an insertion or an erase.
ClientFeatureElementDef* CKxClientFeatureElements::RecordOf(const RSeIDed* node) {
  const RSeFatTransactedRef reference(node);
  const auto found = std::ranges::find(records_, reference, &ClientFeatureElementDef::GetNode);
  return found == records_.end() ? nullptr : &*found;
}

// One record whose node is gone fails the whole list, and the error is made for the first such
// record.
HRESULT CKxClientFeatureElements::RequireRecordsStanding() const {
  for (const ClientFeatureElementDef& record : records_) {
    KX_REQUIRE(record.GetNode().HasTarget(), KxFailGoneOf(record.GetNode()));
  }
  return S_OK;
}

// Item and enumeration go through here as well, so a deleted node among the records fails them
// too, whichever index was asked for.
HRESULT CKxClientFeatureElements::GetCount(std::size_t& count) const {
  if (IsTransient()) {
    KX_TRY(RequireRecordsStanding());
    count = records_.size();
    return S_OK;
  }
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  count = RDxBrowserUtil::CountBrowserChildren(*feature);
  return S_OK;
}

// The index starts at 0 and is not checked against records_ here; a caller must have compared it
// with GetCount first. A null node becomes E_FAIL.
HRESULT CKxClientFeatureElements::NodeAt(std::size_t index, RSeIDed*& node) const {
  if (IsTransient()) {
    node = records_[index].GetNode().GetTarget();
  } else {
    RDxClientFeature* feature = nullptr;
    KX_TRY(GetClientFeature(feature));
    node = RDxBrowserUtil::GetBrowserChildAt(*feature, index);
  }
  return node ? S_OK : E_FAIL;
}

HRESULT CKxClientFeatureElements::GetElement(RSeIDed* node, IKxComponentOccurrence* occurrence,
                                             ClientFeatureElement** result) {
  KX_REQUIRE(node && result, E_FAIL);
  // While transient, the element reads its flags from the record of its node, so a node without a
  // record gets no element.
  KX_REQUIRE(!IsTransient() || RecordOf(node), E_FAIL);
  return KxHandOut(
      elements_.GetOrCreate({RSeFatTransactedRef(node), occurrence}, *this, node, occurrence),
      result);
}

HRESULT CKxClientFeatureElements::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::size_t size = 0;
  KX_TRY(GetCount(size));
  return KxGetValue(static_cast<LONG>(size), count);
}

HRESULT CKxClientFeatureElements::get_Item(LONG index, ClientFeatureElement** result) {
  KX_CLEAR_OUT(result);
  std::size_t count = 0;
  KX_TRY(GetCount(count));
  // Clients count from 1. With three elements, index 3 becomes place 2 below, while 0 and 4 are
  // refused with E_FAIL.
  KX_TRY(KxRequireItemIndex(index, count, E_FAIL));
  RSeIDed* node = nullptr;
  KX_TRY(NodeAt(static_cast<std::size_t>(index - 1), node));
  return GetElement(node, occurrence_, result);
}

HRESULT CKxClientFeatureElements::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::size_t count = 0;
  KX_TRY(GetCount(count));
  // The elements are all made before the enumerator, so one node that fails gives an error instead
  // of a shorter list.
  KxObjectList items;
  for (std::size_t index = 0; index < count; ++index) {
    RSeIDed* node = nullptr;
    KX_TRY(NodeAt(index, node));
    CComPtr<ClientFeatureElement> element;
    KX_TRY(GetElement(node, occurrence_, &element));
    items.emplace_back(element.p);
  }
  return KxMakeEnumVariant(items, result);
}

// Puts a record at the end of the list where its node belongs in the browser, or refuses it and
// leaves the list unchanged. With records for places 3 and 4, a node at place 2 goes to the front,
// one at 5 to the back, and one at 7 is refused because it touches neither end.
HRESULT CKxClientFeatureElements::AddRecord(const RDxFragment& fragment,
                                            ClientFeatureElementDef record) {
  const auto* node = record.GetNode().As<RDxNode>();
  // Comes before the placing, because the nodes of the first and last records are the neighbours
  // that the new one is measured against.
  KX_REQUIRE(std::ranges::all_of(records_,
                                 [](const ClientFeatureElementDef& present) {
                                   return present.GetNode().HasTarget();
                                 }),
             KxFailBecause(E_FAIL, L"an element added before is deleted"));
  KX_REQUIRE(node && RDxBrowserUtil::IsTopLevelBrowserNode(*node, fragment),
             KxFailBecause(E_FAIL, L"object is not at the top level of the browser"));
  // The first record has no neighbours to fit, so being at the top level is enough.
  if (records_.empty()) {
    records_.push_back(std::move(record));
    return S_OK;
  }
  KX_REQUIRE(!RecordOf(node), KxFailBecause(E_FAIL, L"object is an element already"));
  auto* first = records_.front().GetNode().As<RDxNode>();
  auto* last = records_.back().GetNode().As<RDxNode>();
  auto* added = const_cast<RDxNode*>(node);
  // Touching the first node is not enough: the new node must also stand above it. With a single
  // record, first and last are the same node, and one just below it fails this test and is
  // appended by the next.
  if (RDxBrowserUtil::IsContiguous(std::vector<RDxNode*>{first, added}) &&
      RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*node, *first)) {
    records_.insert(records_.begin(), std::move(record));
    return S_OK;
  }
  KX_REQUIRE(RDxBrowserUtil::IsContiguous(std::vector<RDxNode*>{added, last}),
             KxFailBecause(E_FAIL, L"object is not next to the elements in the browser"));
  records_.push_back(std::move(record));
  return S_OK;
}

// Checks the object alike for both forms and builds one record from it. For an existing feature
// the record goes to the service, otherwise into records_. Whatever fails, the client's result
// stays null.
HRESULT CKxClientFeatureElements::Add(IDispatch* object, VARIANT_BOOL visible,
                                      ClientFeatureElement** result) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  KX_REQUIRE(factory->DocumentSupport(), E_INVALIDARG);
  const KxDocumentType type = factory->GetDocumentType();
  KX_REQUIRE(KxIsClientFeatureElementObject(object, type == KxDocumentType::kAssembly),
             KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kWrongKind));
  const KxObjectHandle handle = KxGetObjectHandle(object);
  RSeIDed* node = handle.Node();
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object) && node,
             KxRefuseArgument(E_FAIL, L"object", KxArgumentFault::kWrongKind, L"a model node"));
  ClientFeatureElementDef record = RecordFor(node, visible != VARIANT_FALSE);
  if (!IsTransient()) {
    RDxClientFeature* feature = nullptr;
    IKxFeatureService* service = nullptr;
    // Feature and service are both fetched before the edit, so a failure of either leaves the
    // feature as it was.
    KX_TRY(GetClientFeature(feature));
    KX_TRY(factory->GetFeatureService(service));
    KX_TRY(service->ClientFeatures().AddClientFeatureElement(*feature, record));
    return GetElement(node, occurrence_, result);
  }
  RDxFragment* root = nullptr;
  KX_TRY(factory->GetRootFragment(root));
  // Has to come before GetElement, which refuses a node without a record while the definition is
  // transient.
  KX_TRY(AddRecord(*root, std::move(record)));
  return GetElement(node, nullptr, result);
}

#include "features/sheetmetal/flange_definition_base.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/extents/flange_extents.h"
#include "features/sheetmetal/values.h"
#include "idl/features/extents.h"

namespace {

// The variant of a code under which its extent object is kept.
LONG ExtentVariantOf(LONG code, bool second) {
  switch (code) {
    case kDistanceExtent:
      return second ? 1 : 0;
    case kToExtent:
      return 2;
    case kFromToExtent:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

// The live base.

HRESULT CKxFlangeDefinitionBase::BeginEdgeSetEdit(RDxFeature*& feature,
                                                  MBxBaseFlangeFeature*& flange,
                                                  IKxEdgeSetOperations*& operations) const {
  feature = GetInternalFeature();
  flange = GetBaseFlangeNode();
  KX_REQUIRE(feature && flange, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  KX_REQUIRE(service, E_FAIL);
  operations = &service->EdgeSets();
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::LoadEdgeSets() {
  if (edgeSetsLoaded_) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(feature, flange, operations));
  KxFlangeWidthRecords records;
  KX_TRY(operations->ListEdgeSets(*feature, flange, records));
  for (const std::unique_ptr<FlangeWidthExtentData>& record : records) {
    CComPtr<CKxFlangeEdgeSet> set;
    KX_TRY(NewEdgeSet(nullptr, set));
    FlangeWidthExtentData& own = set->Record();
    own.Edges.insert(own.Edges.end(), record->Edges.begin(), record->Edges.end());
    own.EdgeExtents.insert(own.EdgeExtents.end(), record->EdgeExtents.begin(),
                           record->EdgeExtents.end());
    own.CopyWidthFrom(*record);
  }
  edgeSetsLoaded_ = true;
  return S_OK;
}

void CKxFlangeDefinitionBase::ForgetEdgeSets() {
  std::vector<std::unique_ptr<KxChild<CKxFlangeEdgeSet>>> sets = std::move(edgeSets_);
  edgeSets_.clear();
  for (const std::unique_ptr<KxChild<CKxFlangeEdgeSet>>& slot : sets) {
    if (CKxFlangeEdgeSet* set = slot->Get()) {
      set->Leave();
    }
  }
  edgeSetsLoaded_ = false;
}

HRESULT CKxFlangeDefinitionBase::NewEdgeSet(IDispatch* edges, CComPtr<CKxFlangeEdgeSet>& set) {
  set = KxNew<CKxFlangeEdgeSet>(*this);
  KX_REQUIRE(set, E_OUTOFMEMORY);
  if (edges) {
    // Edges that cannot be taken leave the set without them; the model then refuses it.
    (void)set->TakeEdges(edges);
  }
  const HRESULT listed = KxCatchAllocation([&] {
    auto slot = std::make_unique<KxChild<CKxFlangeEdgeSet>>();
    slot->Set(set);
    edgeSets_.push_back(std::move(slot));
    return S_OK;
  });
  if (FAILED(listed)) {
    set = nullptr;
  }
  return listed;
}

HRESULT CKxFlangeDefinitionBase::ReadEdgeExtents(CKxFlangeEdgeSet& set) {
  FlangeWidthExtentData& record = set.Record();
  record.EdgeExtents.clear();
  // Whole edges too: the model tells a set by the extent of its first edge.
  for (const MIxEDGE& edge : record.Edges) {
    MBxFlangeExtent* extent = nullptr;
    bool found = false;
    KX_TRY(GetEdgeFlangeExtent(edge, extent, found));
    if (found) {
      record.EdgeExtents.push_back(extent);
    }
  }
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::AddEdgeSet(IDispatch* edges, FlangeEdgeSet** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_TRY(LoadEdgeSets());
  CComPtr<CKxFlangeEdgeSet> set;
  KX_TRY(NewEdgeSet(edges, set));
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  HRESULT added = BeginEdgeSetEdit(feature, flange, operations);
  if (SUCCEEDED(added)) {
    added = operations->AddEdgeSet(*feature, flange, set->Record());
  }
  if (FAILED(added)) {
    // A set that the model does not have is not listed.
    DropEdgeSet(*set);
    return added;
  }
  KX_TRY(ReadEdgeExtents(*set));
  return set->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxFlangeDefinitionBase::UpdateEdgeSet(CKxFlangeEdgeSet& set) {
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(feature, flange, operations));
  FlangeWidthExtentData& record = set.Record();
  MBxFlangeExtent* first = record.EdgeExtents.empty() ? nullptr : record.EdgeExtents.front();
  KX_TRY(operations->UpdateEdgeSet(*feature, flange, first, record));
  return ReadEdgeExtents(set);
}

void CKxFlangeDefinitionBase::DropEdgeSet(CKxFlangeEdgeSet& set) {
  const auto found = std::find_if(
      edgeSets_.begin(), edgeSets_.end(),
      [&](const std::unique_ptr<KxChild<CKxFlangeEdgeSet>>& slot) { return slot->Get() == &set; });
  set.Leave();
  if (found != edgeSets_.end()) {
    std::unique_ptr<KxChild<CKxFlangeEdgeSet>> slot = std::move(*found);
    edgeSets_.erase(found);
  }
}

HRESULT CKxFlangeDefinitionBase::RemoveEdgeSet(CKxFlangeEdgeSet& set) {
  const CComPtr<CKxFlangeEdgeSet> held(&set);
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(feature, flange, operations));
  FlangeWidthExtentData& record = set.Record();
  MBxFlangeExtent* first = record.EdgeExtents.empty() ? nullptr : record.EdgeExtents.front();
  KX_TRY(operations->RemoveEdgeSet(*feature, flange, first, record));
  // Only a set that the model let go leaves the list.
  record.Edges.clear();
  record.EdgeExtents.clear();
  DropEdgeSet(set);
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::MakeExtentObject(MBxFlangeExtent& extent, LONG code, bool second,
                                                  PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  const ExtentKey key(RSeFatTransactedRef(&extent), ExtentVariantOf(code, second));
  CComPtr<CKxPartFeatureExtentBase> object = extentCache_.Find(key);
  if (object && object->TypeCode() != KxFlangeExtentObjectType(code)) {
    extentCache_.Erase(key);
    object = nullptr;
  }
  if (!object) {
    CComPtr<CKxPartFeatureExtentBase> made;
    KX_TRY(KxMakeFlangeExtent(GetFeature(), extent, code, second, *this, made));
    object = extentCache_.Insert(key, made);
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return object->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxFlangeDefinitionBase::CollectDefinitionEdges(std::vector<MIxEDGE>& edges) const {
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  const MBxEdgeSetFlangeSet* sets = MBxGetEdgeSets(*feature);
  if (!sets) {
    return S_OK;
  }
  for (const MBxEdgeSetFlange* set : sets->GetEdgeSetFlangeVec()) {
    const RDxEdgeSet* found = set->GetEdgeSet();
    if (!found) {
      continue;
    }
    for (const MIxEDGE& edge : found->GetEdges()) {
      if (std::find(edges.begin(), edges.end(), edge) == edges.end()) {
        edges.push_back(edge);
      }
    }
  }
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::GetDefinitionEdge(IUnknown* edge, MIxEDGE& internal) const {
  internal = MIxEDGE();
  MIxEDGE given;
  KX_TRY(GetEdgeOf(edge, given));
  std::vector<MIxEDGE> own;
  KX_TRY(CollectDefinitionEdges(own));
  KX_REQUIRE(given && std::find(own.begin(), own.end(), given) != own.end(),
             KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                              L"an edge of the feature"));
  internal = given;
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::GetModelEdges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  std::vector<MIxEDGE> edges;
  KX_TRY(CollectDefinitionEdges(edges));
  if (edges.empty()) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  rule.occurrence = GetContextOccurrence();
  return KxListEdges(*Factory(), edges, rule, result);
}

HRESULT CKxFlangeDefinitionBase::ConvertValue(const VARIANT& value, RDxUnitKind kind,
                                              KxFeatureValue& expression) {
  return KxReadSheetMetalValue(Factory(), value, kind, expression);
}

HRESULT CKxFlangeDefinitionBase::CopyEdgeSetsTo(CKxTransientFlangeDefinitionBase& target) {
  for (std::size_t index = 0; index < edgeSets_.size(); ++index) {
    CKxFlangeEdgeSet* live = EdgeSetAt(index);
    CComPtr<FlangeEdgeSet> made;
    KX_TRY(target.CreateEdgeSet(nullptr, &made));
    auto* copy = dynamic_cast<CKxTransientFlangeEdgeSet*>(KxObject::From(made));
    KX_REQUIRE(live && copy, E_FAIL);
    KX_TRY(copy->CopyFrom(*live));
  }
  return S_OK;
}

HRESULT CKxFlangeDefinitionBase::GetFlangeExtent(MBxFlangeExtent*& extent) const {
  extent = nullptr;
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(feature, flange, operations));
  return operations->GetFlangeExtent(*feature, extent);
}

HRESULT CKxFlangeDefinitionBase::GetEdgeFlangeExtent(const MIxEDGE& edge, MBxFlangeExtent*& extent,
                                                     bool& found) const {
  extent = nullptr;
  found = false;
  RDxFeature* feature = nullptr;
  MBxBaseFlangeFeature* flange = nullptr;
  IKxEdgeSetOperations* operations = nullptr;
  KX_TRY(BeginEdgeSetEdit(feature, flange, operations));
  return operations->GetEdgeFlangeExtent(*feature, edge, extent, found);
}

// The transient base.

CKxTransientFlangeDefinitionBase::~CKxTransientFlangeDefinitionBase() {
  (void)ClearEdgeSets();
}

KxMeasureReader CKxTransientFlangeDefinitionBase::Reader() const {
  return [this](const VARIANT& value, RDxUnitKind kind, KxFeatureValue& expression) {
    return ReadValue(value, kind, expression.text, expression.number);
  };
}

HRESULT CKxTransientFlangeDefinitionBase::CreateEdgeSet(EdgeCollection* edges,
                                                        FlangeEdgeSet** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientFlangeEdgeSet> set = KxNew<CKxTransientFlangeEdgeSet>(*this, edges);
  KX_REQUIRE(set, E_OUTOFMEMORY);
  KX_TRY(set->QueryInterface(KX_IID_AND_OUT(result)));
  KX_TRY(KxCatchAllocation([&] {
    auto slot = std::make_unique<KxChild<CKxTransientFlangeEdgeSet>>();
    slot->Set(set);
    edgeSets_.push_back(std::move(slot));
    return S_OK;
  }));
  if (edges) {
    KX_TRY(RegisterEdges(edges, *set));
  }
  return S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::CreateSingleEdgeSet(IDispatch* edge,
                                                              FlangeEdgeSet** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  CComPtr<EdgeCollection> one;
  KX_TRY(KxCreate<CKxEdgeCollection>(&one, KxObjectList{CComPtr<IUnknown>(edge)},
                                     kPlainEdgeCollection));
  return CreateEdgeSet(one, result);
}

HRESULT CKxTransientFlangeDefinitionBase::ClearEdgeSets() {
  edgeIndex_.clear();
  std::vector<std::unique_ptr<KxChild<CKxTransientFlangeEdgeSet>>> sets = std::move(edgeSets_);
  edgeSets_.clear();
  return S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::RegisterEdges(IUnknown* edges,
                                                        CKxTransientFlangeEdgeSet& set) {
  KX_REQUIRE(edges, E_FAIL);
  std::vector<MIxEDGE> found;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, found, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  for (const MIxEDGE& edge : found) {
    edgeIndex_[edge] = &set;
  }
  return S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::UnregisterEdges(IUnknown* edges) {
  std::vector<MIxEDGE> found;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, found, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  for (const MIxEDGE& edge : found) {
    edgeIndex_.erase(edge);
  }
  return S_OK;
}

CKxTransientFlangeEdgeSet* CKxTransientFlangeDefinitionBase::FindEdgeSetOfEdge(
    const MIxEDGE& edge) const {
  const auto found = edgeIndex_.find(edge);
  return found == edgeIndex_.end() ? nullptr : found->second;
}

bool CKxTransientFlangeDefinitionBase::HasSingleEdge(const CKxTransientFlangeEdgeSet* set) const {
  // The set's own collection counts: its record lists its edges only once the set is handed on.
  if (!set || !set->EdgesObject()) {
    return false;
  }
  LONG count = 0;
  return SUCCEEDED(set->EdgesObject()->get_Count(&count)) && count == 1;
}

CKxTransientFlangeEdgeSet* CKxTransientFlangeDefinitionBase::FirstEdgeSet(bool single) const {
  if (edgeSets_.empty()) {
    return nullptr;
  }
  CKxTransientFlangeEdgeSet* first = EdgeSetAt(0);
  if (single && (edgeSets_.size() != 1 || !HasSingleEdge(first))) {
    return nullptr;
  }
  return first;
}

void CKxTransientFlangeDefinitionBase::RemoveEdgeFromIndex(const MIxEDGE& edge) {
  edgeIndex_.erase(edge);
}

bool CKxTransientFlangeDefinitionBase::HasEdgeSet(const CKxTransientFlangeEdgeSet& set) const {
  return std::any_of(edgeSets_.begin(), edgeSets_.end(),
                     [&](const std::unique_ptr<KxChild<CKxTransientFlangeEdgeSet>>& slot) {
                       return slot->Get() == &set;
                     });
}

HRESULT CKxTransientFlangeDefinitionBase::RemoveEdgeSet(CKxTransientFlangeEdgeSet& set) {
  const auto found =
      std::find_if(edgeSets_.begin(), edgeSets_.end(),
                   [&](const std::unique_ptr<KxChild<CKxTransientFlangeEdgeSet>>& slot) {
                     return slot->Get() == &set;
                   });
  if (found == edgeSets_.end()) {
    return S_OK;
  }
  if (set.EdgesObject()) {
    KX_TRY(UnregisterEdges(set.EdgesObject()));
  }
  std::unique_ptr<KxChild<CKxTransientFlangeEdgeSet>> slot = std::move(*found);
  edgeSets_.erase(found);
  return S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::GetInternalEdge(IUnknown* edge, MIxEDGE& internal) const {
  // Anything but an edge is in no set.
  return CKxSheetMetalFeatureDefinitionBase::GetEdgeOf(edge, internal);
}

HRESULT CKxTransientFlangeDefinitionBase::GetEdges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  if (edgeSets_.size() == 1) {
    return EdgeSetAt(0)->get_Edges(result);
  }
  KxObjectList items;
  for (std::size_t index = 0; index < edgeSets_.size(); ++index) {
    EdgeCollection* edges = EdgeSetAt(index)->EdgesObject();
    if (!edges) {
      continue;
    }
    LONG count = 0;
    KX_TRY(edges->get_Count(&count));
    for (LONG item = 1; item <= count; ++item) {
      CComPtr<IDispatch> edge;
      KX_TRY(edges->get_Item(item, &edge));
      items.emplace_back(edge);
    }
  }
  if (items.empty()) {
    return S_OK;
  }
  return KxCreate<CKxEdgeCollection>(result, std::move(items), kPlainEdgeCollection);
}

HRESULT CKxTransientFlangeDefinitionBase::SetEdges(IDispatch* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  if (edgeSets_.size() == 1) {
    const HRESULT put = EdgeSetAt(0)->put_Edges(edges);
    return FAILED(put) ? put : S_OK;
  }
  CComPtr<EdgeCollection> collection;
  KX_REQUIRE(
      SUCCEEDED(edges->QueryInterface(KX_IID_AND_OUT(&collection))) && collection,
      KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind, L"an edge collection"));
  KX_TRY(ClearEdgeSets());
  CComPtr<FlangeEdgeSet> made;
  const HRESULT created = CreateEdgeSet(collection, &made);
  return FAILED(created) ? created : S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::CollectEdgeSetRecords(
    std::vector<const FlangeWidthExtentData*>& records) {
  for (std::size_t index = 0; index < edgeSets_.size(); ++index) {
    CKxTransientFlangeEdgeSet* set = EdgeSetAt(index);
    std::vector<MIxEDGE> edges;
    if (set->EdgesObject()) {
      KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
          set->EdgesObject(), edges, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
    }
    if (!edges.empty()) {
      set->Record().Edges = std::move(edges);
      records.push_back(&set->Record());
    }
  }
  return S_OK;
}

template <class Apply>
HRESULT CKxTransientFlangeDefinitionBase::ApplyToEdge(
    IDispatch* edge, const std::function<bool(const CKxTransientFlangeEdgeSet&)>& unchanged,
    Apply&& apply) {
  MIxEDGE internal;
  KX_TRY(GetInternalEdge(edge, internal));
  CKxTransientFlangeEdgeSet* set = internal ? FindEdgeSetOfEdge(internal) : nullptr;
  KX_REQUIRE(set, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                                   L"an edge of the definition"));
  if (unchanged && unchanged(*set)) {
    return S_OK;
  }
  if (!HasSingleEdge(set)) {
    RemoveEdgeFromIndex(internal);
    KX_TRY(set->RemoveEdge(edge));
    CComPtr<FlangeEdgeSet> made;
    KX_TRY(CreateSingleEdgeSet(edge, &made));
    set = FindEdgeSetOfEdge(internal);
    KX_REQUIRE(set, E_FAIL);
  }
  const HRESULT applied = apply(*set);
  return FAILED(applied) ? applied : S_OK;
}

HRESULT CKxTransientFlangeDefinitionBase::SetCenteredWidthExtentOfEdge(IDispatch* edge,
                                                                       const VARIANT& width) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KxFeatureValue converted;
  KX_TRY(ReadValue(width, RDxUnitKind::kLength, converted.text, converted.number));
  // The same width again changes nothing; a bare number is compared by its value.
  const auto unchanged = [&](const CKxTransientFlangeEdgeSet& set) {
    const FlangeWidthExtentData& record = set.Record();
    if (record.ExtentType != kCenteredWidthExtent) {
      return false;
    }
    return converted.text.empty() && record.Width.text.empty()
               ? record.Width.number == converted.number
               : record.Width.text == converted.text;
  };
  return ApplyToEdge(edge, unchanged, [&](CKxTransientFlangeEdgeSet& set) {
    return set.SetCenteredWidthExtent(width);
  });
}

HRESULT CKxTransientFlangeDefinitionBase::SetEdgeWidthExtentOfEdge(IDispatch* edge) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  const auto unchanged = [](const CKxTransientFlangeEdgeSet& set) {
    return set.Record().ExtentType == kEdgeWidthExtent;
  };
  return ApplyToEdge(edge, unchanged,
                     [](CKxTransientFlangeEdgeSet& set) { return set.SetEdgeWidthExtent(); });
}

HRESULT CKxTransientFlangeDefinitionBase::SetFromToWidthExtentOfEdge(IDispatch* edge,
                                                                     IDispatch* from,
                                                                     IDispatch* to) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(from, KxRefuseArgument(E_INVALIDARG, L"from", KxArgumentFault::kNotGiven));
  KX_REQUIRE(to, KxRefuseArgument(E_INVALIDARG, L"to", KxArgumentFault::kNotGiven));
  return ApplyToEdge(edge, nullptr, [&](CKxTransientFlangeEdgeSet& set) {
    return set.SetFromToWidthExtent(from, to);
  });
}

HRESULT CKxTransientFlangeDefinitionBase::SetOffsetWidthExtentOfEdge(IDispatch* edge,
                                                                     IDispatch* firstReference,
                                                                     const VARIANT& firstOffset,
                                                                     IDispatch* secondReference,
                                                                     const VARIANT& secondOffset) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(firstReference,
             KxRefuseArgument(E_INVALIDARG, L"firstReference", KxArgumentFault::kNotGiven));
  KX_REQUIRE(secondReference,
             KxRefuseArgument(E_INVALIDARG, L"secondReference", KxArgumentFault::kNotGiven));
  return ApplyToEdge(edge, nullptr, [&](CKxTransientFlangeEdgeSet& set) {
    return set.SetOffsetWidthExtent(firstReference, firstOffset, secondReference, secondOffset);
  });
}

HRESULT CKxTransientFlangeDefinitionBase::SetWidthOffsetWidthExtentOfEdge(IDispatch* edge,
                                                                          const VARIANT& width,
                                                                          const VARIANT& offset,
                                                                          IDispatch* reference,
                                                                          VARIANT_BOOL reverse) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  KX_REQUIRE(reference, KxRefuseArgument(E_INVALIDARG, L"reference", KxArgumentFault::kNotGiven));
  return ApplyToEdge(edge, nullptr, [&](CKxTransientFlangeEdgeSet& set) {
    return set.SetWidthOffsetWidthExtent(width, offset, reference, reverse);
  });
}

HRESULT CKxTransientFlangeDefinitionBase::ApplyCenteredWidthExtent(const VARIANT& width) {
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(true);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"a width is set on one edge set of one edge"));
  return set->SetCenteredWidthExtent(width);
}

HRESULT CKxTransientFlangeDefinitionBase::ApplyEdgeWidthExtent() {
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(false);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"the flange has no edge set"));
  return set->SetEdgeWidthExtent();
}

HRESULT CKxTransientFlangeDefinitionBase::ApplyFromToWidthExtent(IDispatch* from, IDispatch* to) {
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(true);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"a width is set on one edge set of one edge"));
  return set->SetFromToWidthExtent(from, to);
}

HRESULT CKxTransientFlangeDefinitionBase::ApplyOffsetWidthExtent(IDispatch* firstReference,
                                                                 const VARIANT& firstOffset,
                                                                 IDispatch* secondReference,
                                                                 const VARIANT& secondOffset) {
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(true);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"a width is set on one edge set of one edge"));
  return set->SetOffsetWidthExtent(firstReference, firstOffset, secondReference, secondOffset);
}

HRESULT CKxTransientFlangeDefinitionBase::ApplyWidthOffsetWidthExtent(const VARIANT& width,
                                                                      const VARIANT& offset,
                                                                      IDispatch* reference,
                                                                      VARIANT_BOOL reverse) {
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(true);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"a width is set on one edge set of one edge"));
  return set->SetWidthOffsetWidthExtent(width, offset, reference, reverse);
}

HRESULT CKxTransientFlangeDefinitionBase::GetFirstSetExtentType(LONG* type) const {
  KX_CLEAR_OUT(type);
  CKxTransientFlangeEdgeSet* set = FirstEdgeSet(false);
  KX_REQUIRE(set, KxFailByOwnRule(*this, E_FAIL, L"the flange has no edge set"));
  return set->get_ExtentType(type);
}

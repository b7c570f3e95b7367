/*
 * Serves the definition of a corner round in two forms behind the same interfaces. The live
 * definition and its edge sets read the records of the model's feature at each call and answer
 * E_NOTIMPL to edits, while the transient definition keeps a list of its own that the client may
 * extend, change and shorten. An edge set reaches its definition through its owner: a live one to
 * find its record again, a transient one to have a radius checked. Copy leads from the live form
 * to the transient one, set by set.
 */
#include "features/sheetmetal/corner_round/corner_round_definition.h"

#include <utility>

#include "apikit/argument_refusal.h"
#include "core/arguments/measures.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "core/own_object.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/corner_round/corner_round_feature.h"
#include "idl/parameters/parameter.h"

namespace {

// The edges of a set of the model as a client's collection; S_OK and null for none.
HRESULT ListEdgesOf(CCalvoraPvtFactory* factory, const RDxEdgeSet* set,
                    IKxComponentOccurrence* occurrence, EdgeCollection** result) {
  KX_REQUIRE(set && factory, E_FAIL);
  const KxListingRule rule{.noneWhenEmpty = true, .occurrence = occurrence};
  return KxListEdgeSet(*factory, *set, rule, result);
}

}  // namespace

// The live edge set.

CKxCornerRoundEdgeSet::CKxCornerRoundEdgeSet(CKxCornerRoundDefinition& owner,
                                             const RDxEdgeRad& record)
    : KxAutomation(owner), record_(const_cast<RDxEdgeRad*>(&record)) {}

// Finds the record by its address among those that the definition lists now, so its position does
// not matter. Being alive is not enough: a record that still exists but has left the feature's
// list fails with E_FAIL, as does one whose reference has become null.
HRESULT CKxCornerRoundEdgeSet::GetRecord(const RDxEdgeRad*& record) const {
  record = nullptr;
  std::vector<RDxEdgeRad*> records;
  KX_TRY(Definition().GetRecords(records));
  const RDxEdgeRad* kept = record_.get();
  KX_REQUIRE(kept && std::ranges::find(records, kept) != records.end(), E_FAIL);
  record = kept;
  return S_OK;
}

HRESULT CKxCornerRoundEdgeSet::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  const RDxEdgeRad* record = nullptr;
  KX_TRY(GetRecord(record));
  // The occurrence is asked of the definition at each call; the edge set keeps no context of its
  // own.
  return ListEdgesOf(Factory(), record->GetEdgeSet(), Definition().GetContextOccurrence(), edges);
}

HRESULT CKxCornerRoundEdgeSet::put_Edges(EdgeCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxCornerRoundEdgeSet::get_Parent(CornerRoundDefinition** parent) {
  return KxHandOut(&Definition(), parent);
}

// Answers with the Parameter object of the radius, not with a number, so a client can go on to
// read or use the parameter itself.
HRESULT CKxCornerRoundEdgeSet::get_Radius(VARIANT* radius) {
  KX_REQUIRE(radius, E_INVALIDARG);
  // What the caller passes may be uninitialised memory, so it is set to empty and not cleared.
  // Every failure after this point leaves an empty variant.
  VariantInit(radius);
  const RDxEdgeRad* record = nullptr;
  KX_TRY(GetRecord(record));
  RDxReal* parameter = record->GetRadius();
  KX_REQUIRE(parameter && Factory(), E_FAIL);
  CComPtr<Parameter> object;
  KX_TRY(Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(&object)));
  KX_REQUIRE(object, E_FAIL);
  radius->vt = VT_DISPATCH;
  // Detach moves the one reference that is held into the variant, so none is added here, and the
  // caller releases it by clearing the variant.
  radius->pdispVal = object.Detach();
  return S_OK;
}

HRESULT CKxCornerRoundEdgeSet::put_Radius(VARIANT) {
  return E_NOTIMPL;
}

// The transient edge set.

CKxTransientCornerRoundEdgeSet::CKxTransientCornerRoundEdgeSet(
    CKxTransientCornerRoundDefinition& owner, EdgeCollection& edges, CComVariant radius)
    : KxAutomation(owner), edges_(&edges), radius_(std::move(radius)) {}

HRESULT CKxTransientCornerRoundEdgeSet::get_Edges(EdgeCollection** edges) {
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientCornerRoundEdgeSet::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  // The edges are not looked at here, so a collection with unsuitable content is accepted until
  // the round is added.
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientCornerRoundEdgeSet::get_Parent(CornerRoundDefinition** parent) {
  return KxHandOut(&Definition(), parent);
}

HRESULT CKxTransientCornerRoundEdgeSet::get_Radius(VARIANT* radius) {
  KX_REQUIRE(radius, E_INVALIDARG);
  // VariantCopy clears its target before it writes, so the target must be a valid variant first.
  VariantInit(radius);
  return VariantCopy(radius, &radius_);
}

HRESULT CKxTransientCornerRoundEdgeSet::put_Radius(VARIANT radius) {
  std::wstring text;
  // The text is not kept; the call is made for its check. A radius that is refused leaves the
  // former one in place.
  KX_TRY(Definition().ReadRadius(radius, text));
  return radius_.Copy(&radius);
}

// The transient definition.

std::vector<CKxTransientCornerRoundEdgeSet*> CKxTransientCornerRoundDefinition::EdgeSets() const {
  // The pointers are borrowed from the list: removing a set from the definition ends the list's
  // hold on it, so a caller should use them before the list changes.
  std::vector<CKxTransientCornerRoundEdgeSet*> sets;
  for (const KxChild<CKxTransientCornerRoundEdgeSet>& set : sets_) {
    sets.push_back(set.Get());
  }
  return sets;
}

HRESULT CKxTransientCornerRoundDefinition::ReadRadius(const VARIANT& radius,
                                                      std::wstring& text) const {
  // The unit handling of a length needs the document's factory, which a transient definition
  // reaches through its sheet-metal factory.
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  return KxSetLengthFromVariant(factory, radius, text);
}

HRESULT CKxTransientCornerRoundDefinition::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(sets_.size()), count);
}

HRESULT CKxTransientCornerRoundDefinition::Item(LONG index, CornerRoundEdgeSet** set) {
  KX_CLEAR_OUT(set);
  KX_TRY(KxRequirePosition(index, sets_.size(), L"index"));
  // Positions count from 1: with three sets, index 3 moves two steps from the beginning. The
  // position must be checked first, since stepping past the end of a list is undefined.
  return KxHandOut(std::next(sets_.begin(), index - 1)->Get(), set);
}

HRESULT CKxTransientCornerRoundDefinition::get_Parent(IDispatch** parent) {
  // A transient definition belongs to no feature yet, so its parent is null.
  return KxGetValue(nullptr, parent);
}

// Shared by AddEdgeSet, by Copy of the live definition and by the collection that makes new
// definitions. The checks, the copy of the radius and the new object all come before the list is
// touched, so a refusal there leaves the sets as they were.
HRESULT CKxTransientCornerRoundDefinition::AppendEdgeSet(
    EdgeCollection* edges, const VARIANT& radius, CComPtr<CKxTransientCornerRoundEdgeSet>& set) {
  set = nullptr;
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  std::wstring text;
  KX_TRY(KxNameRefusal(ReadRadius(radius, text), L"radius"));
  CComVariant kept;
  KX_TRY(kept.Copy(&radius));
  set = KxNew<CKxTransientCornerRoundEdgeSet>(*this, *edges, std::move(kept));
  KX_REQUIRE(set, E_OUTOFMEMORY);
  // Growing the list can throw when memory runs out, and an exception must not leave a COM method.
  return KxCatchAllocation([&] {
    sets_.emplace_back().Set(set);
    return S_OK;
  });
}

HRESULT CKxTransientCornerRoundDefinition::AddEdgeSet(EdgeCollection* edges, VARIANT radius,
                                                      CornerRoundEdgeSet** set) {
  KX_CLEAR_OUT(set);
  CComPtr<CKxTransientCornerRoundEdgeSet> made;
  KX_TRY(AppendEdgeSet(edges, radius, made));
  return KxHandOut(made, set);
}

HRESULT CKxTransientCornerRoundDefinition::RemoveEdgeSet(LONG index) {
  KX_TRY(KxRequirePosition(index, sets_.size(), L"index"));
  // Later sets move up by one: after set 2 of three is removed, the former set 3 answers to index
  // 2.
  sets_.erase(std::next(sets_.begin(), index - 1));
  return S_OK;
}

HRESULT CKxTransientCornerRoundDefinition::Copy(CornerRoundDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

// The live definition.

CKxCornerRoundDefinition::CKxCornerRoundDefinition(CKxCornerRoundFeature& feature)
    : Served(feature) {}

HRESULT CKxCornerRoundDefinition::GetRecords(std::vector<RDxEdgeRad*>& records) const {
  records.clear();
  const RDxFeature* round = GetInternalFeature();
  KX_REQUIRE(round, E_FAIL);
  // A feature without this state counts as one with no sets, so get_Count gives 0 with S_OK. Item
  // is stricter and answers E_FAIL in that case.
  if (const RDxEdgeRadSet* sets = round->GetState(MBxFillet::kEdgeRads)) {
    records = sets->GetEdgeRads();
  }
  return S_OK;
}

HRESULT CKxCornerRoundDefinition::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxEdgeRad*> records;
  KX_TRY(GetRecords(records));
  return KxGetValue(static_cast<LONG>(records.size()), count);
}

HRESULT CKxCornerRoundDefinition::Item(LONG index, CornerRoundEdgeSet** set) {
  KX_CLEAR_OUT(set);
  // An index below 1 is a bad argument whatever the model holds, while one past the end is given
  // E_FAIL. With two records, 0 leads to E_INVALIDARG and 3 to E_FAIL.
  KX_REQUIRE(index >= 1, E_INVALIDARG);
  const RDxFeature* round = GetInternalFeature();
  KX_REQUIRE(round, E_FAIL);
  const RDxEdgeRadSet* sets = round->GetState(MBxFillet::kEdgeRads);
  KX_REQUIRE(sets, E_FAIL);
  const std::vector<RDxEdgeRad*>& records = sets->GetEdgeRads();
  KX_TRY(KxRequireItemIndex(index, records.size(), E_FAIL));
  KX_REQUIRE(records[index - 1], E_FAIL);
  const RDxEdgeRad& record = *records[index - 1];
  // The cache is keyed by the record and not by the index, so a record whose position has changed
  // still finds the edge set object made for it.
  return KxHandOut(sets_.GetOrCreate(RSeFatTransactedRef(&record), *this, record), set);
}

HRESULT CKxCornerRoundDefinition::AddEdgeSet(EdgeCollection* edges, VARIANT,
                                             CornerRoundEdgeSet** set) {
  KX_CLEAR_OUT(set);
  // Missing edges are reported as such even though the edit itself is not implemented.
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

HRESULT CKxCornerRoundDefinition::RemoveEdgeSet(LONG) {
  return E_NOTIMPL;
}

HRESULT CKxCornerRoundDefinition::Copy(CornerRoundDefinition** copy) {
  KX_CLEAR_OUT(copy);
  LONG count = 0;
  KX_TRY(get_Count(&count));
  // A round without edge sets has nothing to describe, so it gives no copy.
  KX_REQUIRE(count >= 1, E_FAIL);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientCornerRoundDefinition> made =
      KxNew<CKxTransientCornerRoundDefinition>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<CornerRoundEdgeSet> live;
    // A set that cannot be reached, listed or appended makes the whole copy fail with E_FAIL; a
    // failure to read the radius keeps its own code.
    KX_REQUIRE(SUCCEEDED(Item(index, &live)) && live, E_FAIL);
    KX_REQUIRE(KxOwnObject<CKxCornerRoundEdgeSet>(live), E_FAIL);
    CComPtr<EdgeCollection> edges;
    KX_REQUIRE(SUCCEEDED(live->get_Edges(&edges)) && edges, E_FAIL);
    CComVariant radius;
    // This is the live Parameter object, so the transient set holds a reference to the parameter
    // and not a number taken now.
    KX_TRY(live->get_Radius(&radius));
    CComPtr<CKxTransientCornerRoundEdgeSet> added;
    KX_REQUIRE(SUCCEEDED(made->AppendEdgeSet(edges, radius, added)) && added, E_FAIL);
  }
  return KxHandOut(made, copy);
}

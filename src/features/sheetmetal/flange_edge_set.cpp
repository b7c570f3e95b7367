/*
 * Gives a set of flange edges and their common width in two forms: one backed by a feature of the
 * model, the other held in memory for a client's definition. Both keep a width record and fill it
 * through the same KxWrite functions. The model's set sends each edit on through its owner, and
 * reads its extent and extent type from the model's extent objects. The client's set changes its
 * record directly, and keeps its edges in a collection that must agree with the owner's index from
 * edge to set while the owner lists the set.
 */
#include "features/sheetmetal/flange_edge_set.h"

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/flange_definition_base.h"
#include "idl/features/extents.h"

// The set of the model.

CKxFlangeEdgeSet::CKxFlangeEdgeSet(CKxFlangeDefinitionBase& owner)
    : KxAutomation(KxOwner(&owner)), owner_(&owner) {}

// Changes the record alone and sends nothing to the model. The edges are gathered in a local list
// first, so a collection that is refused leaves the record's edges as they were.
HRESULT CKxFlangeEdgeSet::TakeEdges(IDispatch* edges) {
  std::vector<MIxEDGE> taken;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, taken, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  record_.Edges = std::move(taken);
  return S_OK;
}

// The path of every edit of the model's set: write alters the record, then the owner sends it to
// the model. With oneEdge, a set of no edges or of two fails with E_FAIL before write runs.
template <class Write>
HRESULT CKxFlangeEdgeSet::Change(bool oneEdge, Write&& write) {
  KX_REQUIRE(owner_, E_FAIL);
  KX_REQUIRE(!oneEdge || record_.Edges.size() == 1, E_FAIL);
  // What the model refuses does not stay in the record, to be sent again with the next change.
  const FlangeWidthExtentData before = record_;
  HRESULT result = write(record_);
  if (SUCCEEDED(result)) {
    result = owner_->UpdateEdgeSet(*this);
  }
  // Covers a failure of write as well as of the model, since write may have filled part of the
  // record. The whole record goes back: if a set of 2 edges is given 3 and the model refuses, it
  // lists its 2 again.
  if (FAILED(result)) {
    record_ = before;
  }
  return result;
}

// The function returned holds a plain pointer to the owner and does not test it. Check owner_
// before calling this, and use the reader only within the same call.
KxMeasureReader CKxFlangeEdgeSet::Reader() const {
  CKxFlangeDefinitionBase* owner = owner_;
  return [owner](const VARIANT& value, RDxUnitKind kind, KxFeatureValue& expression) {
    return owner->ConvertValue(value, kind, expression);
  };
}

// The extent of the first edge stands for the whole set; with no edge extents, the feature's own
// width does. A null or deleted extent gives E_FAIL, and the pointer may then still be set, so
// callers must go by the result.
HRESULT CKxFlangeEdgeSet::FindModelExtent(MBxFlangeExtent*& extent) const {
  extent = nullptr;
  KX_REQUIRE(owner_, E_FAIL);
  if (!record_.EdgeExtents.empty()) {
    extent = record_.EdgeExtents.front();
  } else {
    KX_TRY(owner_->GetFlangeExtent(extent));
  }
  return extent && !extent->IsDeleted() ? S_OK : E_FAIL;
}

HRESULT CKxFlangeEdgeSet::Delete() {
  KX_REQUIRE(owner_, KxFailDetached(*this));
  return owner_->RemoveEdgeSet(*this);
}

HRESULT CKxFlangeEdgeSet::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  KX_REQUIRE(owner_ && Factory(), KxFailGone(E_INVALIDARG));
  KxListingRule rule;
  // The edges are listed in the context of the owner's occurrence, if it has one.
  rule.occurrence = owner_->GetContextOccurrence();
  return KxListEdges(*Factory(), record_.Edges, rule, edges);
}

HRESULT CKxFlangeEdgeSet::put_Edges(IDispatch* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(owner_, KxFailGone(E_INVALIDARG));
  std::vector<MIxEDGE> taken;
  // Collected before Change starts, so that a bad argument fails before the record or the model is
  // touched. Edges of any kind are accepted here, while the client's set takes linear ones only.
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, taken, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  return Change(false, [&](FlangeWidthExtentData& record) {
    record.Edges = std::move(taken);
    return S_OK;
  });
}

HRESULT CKxFlangeEdgeSet::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  MBxFlangeExtent* model = nullptr;
  KX_TRY(FindModelExtent(model));
  // The code is worked out from the model's extent and not taken from the record's ExtentType,
  // which is what the client's set reports.
  LONG code = 0;
  KX_TRY(KxWidthCodeOfExtent(*model, code));
  return owner_->MakeExtentObject(*model, code, false, extent);
}

HRESULT CKxFlangeEdgeSet::get_ExtentType(LONG* type) {
  KX_CLEAR_OUT(type);
  MBxFlangeExtent* model = nullptr;
  KX_TRY(FindModelExtent(model));
  LONG code = 0;
  KX_TRY(KxWidthCodeOfExtent(*model, code));
  return KxGetValue(code, type);
}

HRESULT CKxFlangeEdgeSet::SetEdgeWidthExtent() {
  return Change(false, [](FlangeWidthExtentData& record) { return KxWriteEdgeWidth(record); });
}

HRESULT CKxFlangeEdgeSet::SetCenteredWidthExtent(VARIANT width) {
  KX_REQUIRE(owner_, E_FAIL);
  return Change(false, [&](FlangeWidthExtentData& record) {
    return KxWriteCenteredWidth(Reader(), width, record);
  });
}

HRESULT CKxFlangeEdgeSet::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                    IDispatch* reference,
                                                    VARIANT_BOOL reverseDirection) {
  KX_REQUIRE(owner_, E_FAIL);
  // Needs a set of exactly one edge, as do the offset and from-to widths; the edge and centered
  // widths pass false and take a set of any size.
  return Change(true, [&](FlangeWidthExtentData& record) {
    return KxWriteWidthOffsetWidth(Reader(), width, offset, reference, reverseDirection, record);
  });
}

HRESULT CKxFlangeEdgeSet::SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                                               IDispatch* secondReference, VARIANT secondOffset) {
  KX_REQUIRE(owner_, E_FAIL);
  KxWidthRule rule;
  // The client's set passes a default rule to the same function, so this order applies to the
  // model's set alone.
  rule.offsetOrder = KxOffsetOrder::kOffsetsFirst;
  return Change(true, [&](FlangeWidthExtentData& record) {
    return KxWriteOffsetWidth(Reader(), firstReference, firstOffset, secondReference, secondOffset,
                              rule, record);
  });
}

HRESULT CKxFlangeEdgeSet::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return Change(
      true, [&](FlangeWidthExtentData& record) { return KxWriteFromToWidth(from, to, record); });
}

// The set of a client's definition.

CKxTransientFlangeEdgeSet::CKxTransientFlangeEdgeSet(CKxTransientFlangeDefinitionBase& owner,
                                                     EdgeCollection* edges)
    : KxAutomation(KxOwner(&owner)), owner_(&owner), edges_(edges) {}

KxMeasureReader CKxTransientFlangeEdgeSet::Reader() const {
  return owner_->Reader();
}

// Takes one edge out of the collection; an edge that is not there, or a set without a collection,
// counts as success. The owner's index is not updated here.
HRESULT CKxTransientFlangeEdgeSet::RemoveEdge(IDispatch* edge) {
  KX_REQUIRE(edge, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kNotGiven));
  if (!edges_) {
    return S_OK;
  }
  MIxEDGE removed;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::GetEdgeOf(edge, removed));
  // An object that yields no edge must stop here, or it would compare equal to an item that yields
  // none either.
  KX_REQUIRE(removed, E_FAIL);
  LONG count = 0;
  KX_TRY(edges_->get_Count(&count));
  // Items count from 1. The loop ends at the first match, because removal shifts the later items
  // and makes count stale: with 3 items and a match at 2, the third is not looked at.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(edges_->get_Item(index, &item));
    MIxEDGE present;
    KX_TRY(CKxSheetMetalFeatureDefinitionBase::GetEdgeOf(item, present));
    // A client may hold another automation object for the same edge, so the underlying edges are
    // compared as well as the pointers.
    if (item == edge || present == removed) {
      return edges_->Remove(index);
    }
  }
  return S_OK;
}

HRESULT CKxTransientFlangeEdgeSet::CopyFrom(CKxFlangeEdgeSet& live) {
  CComPtr<EdgeCollection> edges;
  KX_TRY(live.get_Edges(&edges));
  // The edges of the model as they are: a copy takes what the flange stands on, curved or not.
  if (owner_->HasEdgeSet(*this)) {
    // The old edges must leave the index before the new ones enter. Going from A, B to B, C in the
    // other order would register B and then take it out again, as unregistering goes by edge and
    // not by set.
    if (edges_) {
      KX_TRY(owner_->UnregisterEdges(edges_));
    }
    if (edges) {
      KX_TRY(owner_->RegisterEdges(edges, *this));
    }
  }
  edges_ = edges;
  // The edges of a client's set live in edges_; the owner fills them into the record when it
  // collects the records.
  record_.Edges.clear();
  record_.EdgeExtents = live.Record().EdgeExtents;
  record_.CopyWidthFrom(live.Record());
  return S_OK;
}

HRESULT CKxTransientFlangeEdgeSet::Delete() {
  return owner_->RemoveEdgeSet(*this);
}

HRESULT CKxTransientFlangeEdgeSet::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientFlangeEdgeSet::put_Edges(IDispatch* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_FAIL, L"Edges", KxArgumentFault::kNotGiven));
  // Gathered only to check the argument: one that CollectEdges refuses as linear edges ends the
  // call here. What the set keeps is the collection passed in, not this list and not a copy.
  std::vector<MIxEDGE> linear;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, linear, CKxSheetMetalFeatureDefinitionBase::kLinearEdge));
  CComPtr<EdgeCollection> collection;
  KX_REQUIRE(
      SUCCEEDED(edges->QueryInterface(KX_IID_AND_OUT(&collection))) && collection,
      KxRefuseArgument(E_FAIL, L"Edges", KxArgumentFault::kWrongKind, L"an edge collection"));
  // A set that the definition does not list stays out of the index, so that no edge there leads to
  // an unlisted set.
  if (owner_->HasEdgeSet(*this)) {
    if (edges_) {
      KX_TRY(owner_->UnregisterEdges(edges_));
    }
    KX_TRY(owner_->RegisterEdges(collection, *this));
  }
  edges_ = collection;
  return S_OK;
}

HRESULT CKxTransientFlangeEdgeSet::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  return E_NOTIMPL;
}

HRESULT CKxTransientFlangeEdgeSet::get_ExtentType(LONG* type) {
  return KxGetValue(static_cast<LONG>(record_.ExtentType), type);
}

// This and the width setters below change only the record in memory, whatever the number of edges
// in the set.
HRESULT CKxTransientFlangeEdgeSet::SetEdgeWidthExtent() {
  return KxWriteEdgeWidth(record_);
}

HRESULT CKxTransientFlangeEdgeSet::SetCenteredWidthExtent(VARIANT width) {
  return KxWriteCenteredWidth(Reader(), width, record_);
}

HRESULT CKxTransientFlangeEdgeSet::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                             IDispatch* reference,
                                                             VARIANT_BOOL reverseDirection) {
  return KxWriteWidthOffsetWidth(Reader(), width, offset, reference, reverseDirection, record_);
}

HRESULT CKxTransientFlangeEdgeSet::SetOffsetWidthExtent(IDispatch* firstReference,
                                                        VARIANT firstOffset,
                                                        IDispatch* secondReference,
                                                        VARIANT secondOffset) {
  return KxWriteOffsetWidth(Reader(), firstReference, firstOffset, secondReference, secondOffset,
                            {}, record_);
}

HRESULT CKxTransientFlangeEdgeSet::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return KxWriteFromToWidth(from, to, record_);
}

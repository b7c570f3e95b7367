#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/cache.h"
#include "core/child.h"
#include "features/extents/extent.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/flange_edge_set.h"
#include "features/sheetmetal/width_extent.h"

class IKxEdgeSetOperations;

// What the definitions of flanges and contour flanges of the model share: their edge sets, loaded
// from the model once, and one extent object for each model extent that a client holds.
class CKxFlangeDefinitionBase : public CKxSheetMetalFeatureDefinitionBase {
 public:
  using CKxSheetMetalFeatureDefinitionBase::CKxSheetMetalFeatureDefinitionBase;

  // The model extent and the variant of its code: 1 for the second distance, 2 for a distance to
  // an entity, 3 from one entity to another, 0 for the rest.
  using ExtentKey = std::pair<RSeFatTransactedRef, LONG>;

  HRESULT LoadEdgeSets();
  // Fills the record's model extents from the model, edge by edge.
  HRESULT ReadEdgeExtents(CKxFlangeEdgeSet& set);
  // A new set of the collection's edges (none for null), listed after the others.
  HRESULT NewEdgeSet(IDispatch* edges, CComPtr<CKxFlangeEdgeSet>& set);
  HRESULT AddEdgeSet(IDispatch* edges, FlangeEdgeSet** result);
  // Writes the set's record to the model, and reads back the model extents of its edges.
  HRESULT UpdateEdgeSet(CKxFlangeEdgeSet& set);
  // Unlisted only once the model has let it go.
  HRESULT RemoveEdgeSet(CKxFlangeEdgeSet& set);
  HRESULT MakeExtentObject(MBxFlangeExtent& extent, LONG code, bool second,
                           PartFeatureExtent** result);
  HRESULT GetModelEdges(EdgeCollection** result);
  HRESULT ConvertValue(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& expression);
  HRESULT CopyEdgeSetsTo(CKxTransientFlangeDefinitionBase& target);

  // After LoadEdgeSets.
  std::size_t EdgeSetCount() const { return edgeSets_.size(); }
  CKxFlangeEdgeSet* EdgeSetAt(std::size_t index) const { return edgeSets_[index]->Get(); }

  // The first lines of an edit of the sets: the feature that keeps them, its group, and the host's
  // operations on them.
  HRESULT BeginEdgeSetEdit(RDxFeature*& feature, MBxBaseFlangeFeature*& flange,
                           IKxEdgeSetOperations*& operations) const;
  // The feature's own width, or that of one of its edges.
  HRESULT GetFlangeExtent(MBxFlangeExtent*& extent) const;
  HRESULT GetEdgeFlangeExtent(const MIxEDGE& edge, MBxFlangeExtent*& extent, bool& found) const;
  // The edges of the feature in the order of its sets, each once.
  HRESULT CollectDefinitionEdges(std::vector<MIxEDGE>& edges) const;
  // A client's edge that must be one of the feature's: E_FAIL for one that is no automation
  // object, E_INVALIDARG for another edge.
  HRESULT GetDefinitionEdge(IUnknown* edge, MIxEDGE& internal) const;

 private:
  // The set leaves the list, and lives on as long as clients hold it.
  void DropEdgeSet(CKxFlangeEdgeSet& set);

  std::vector<std::unique_ptr<KxChild<CKxFlangeEdgeSet>>> edgeSets_;
  bool edgeSetsLoaded_ = false;
  KxCache<ExtentKey, CKxPartFeatureExtentBase> extentCache_;
};

// What client definitions of flanges and contour flanges share: their edge sets in memory, with
// the set of each edge, and the widths of one edge or of the definition's single edge.
class CKxTransientFlangeDefinitionBase : public CKxSheetMetalTransientDefinitionBase {
 public:
  using CKxSheetMetalTransientDefinitionBase::CKxSheetMetalTransientDefinitionBase;

  // The kind of width of the definition: a code of the width kinds, or of the distance kinds for
  // a contour flange.
  ULONG ExtentType = 0x510F;

  HRESULT CreateEdgeSet(EdgeCollection* edges, FlangeEdgeSet** result);
  HRESULT CreateSingleEdgeSet(IDispatch* edge, FlangeEdgeSet** result);
  HRESULT ClearEdgeSets();
  HRESULT RegisterEdges(IUnknown* edges, CKxTransientFlangeEdgeSet& set);
  HRESULT UnregisterEdges(IUnknown* edges);
  CKxTransientFlangeEdgeSet* FindEdgeSetOfEdge(const MIxEDGE& edge) const;
  // Whether the set's edge collection holds exactly one edge.
  bool HasSingleEdge(const CKxTransientFlangeEdgeSet* set) const;
  // With `single`, null unless there is exactly one set, of exactly one edge.
  CKxTransientFlangeEdgeSet* FirstEdgeSet(bool single) const;
  void RemoveEdgeFromIndex(const MIxEDGE& edge);
  // Leaves the definition: its edges leave the index. S_OK for a set that is not listed.
  HRESULT RemoveEdgeSet(CKxTransientFlangeEdgeSet& set);
  bool HasEdgeSet(const CKxTransientFlangeEdgeSet& set) const;
  HRESULT GetInternalEdge(IUnknown* edge, MIxEDGE& internal) const;
  HRESULT GetEdges(EdgeCollection** result);
  HRESULT SetEdges(IDispatch* edges);
  // The records of the sets that have edges, in order, with their edges filled in; they stay the
  // sets'.
  HRESULT CollectEdgeSetRecords(std::vector<const FlangeWidthExtentData*>& records);

  std::size_t EdgeSetCount() const { return edgeSets_.size(); }
  CKxTransientFlangeEdgeSet* EdgeSetAt(std::size_t index) const { return edgeSets_[index]->Get(); }

  // One edge takes a width of its own, leaving its set unless it is the set's only edge.
  HRESULT SetCenteredWidthExtentOfEdge(IDispatch* edge, const VARIANT& width);
  HRESULT SetEdgeWidthExtentOfEdge(IDispatch* edge);
  HRESULT SetFromToWidthExtentOfEdge(IDispatch* edge, IDispatch* from, IDispatch* to);
  HRESULT SetOffsetWidthExtentOfEdge(IDispatch* edge, IDispatch* firstReference,
                                     const VARIANT& firstOffset, IDispatch* secondReference,
                                     const VARIANT& secondOffset);
  HRESULT SetWidthOffsetWidthExtentOfEdge(IDispatch* edge, const VARIANT& width,
                                          const VARIANT& offset, IDispatch* reference,
                                          VARIANT_BOOL reverse);

  // The width of the definition's single edge (any first set for the whole edge).
  HRESULT ApplyCenteredWidthExtent(const VARIANT& width);
  HRESULT ApplyEdgeWidthExtent();
  HRESULT ApplyFromToWidthExtent(IDispatch* from, IDispatch* to);
  HRESULT ApplyOffsetWidthExtent(IDispatch* firstReference, const VARIANT& firstOffset,
                                 IDispatch* secondReference, const VARIANT& secondOffset);
  HRESULT ApplyWidthOffsetWidthExtent(const VARIANT& width, const VARIANT& offset,
                                      IDispatch* reference, VARIANT_BOOL reverse);
  HRESULT GetFirstSetExtentType(LONG* type) const;

  // Moves the edge back to the first set, in the edge collections and in the index: the reset of
  // one edge's width.
  HRESULT ResetWidthExtentOfEdge(IDispatch* edge);

  KxMeasureReader Reader() const;

 protected:
  ~CKxTransientFlangeDefinitionBase() override;

 private:
  // Steps of the per-edge setters: the edge's set, or a new set of that edge alone, takes the
  // width, unless `unchanged` says that its set has it already.
  template <class Apply>
  HRESULT ApplyToEdge(IDispatch* edge,
                      const std::function<bool(const CKxTransientFlangeEdgeSet&)>& unchanged,
                      Apply&& apply);

  std::vector<std::unique_ptr<KxChild<CKxTransientFlangeEdgeSet>>> edgeSets_;
  std::map<MIxEDGE, CKxTransientFlangeEdgeSet*> edgeIndex_;
};

#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/width_extent.h"
#include "idl/collections.h"
#include "idl/features/sheetmetal/edge_set.h"

class CKxFlangeDefinitionBase;
class CKxTransientFlangeDefinitionBase;

// Edges of a flange or a contour flange of the model that share one width. Each change goes to
// the model at once, through its definition; a change that the model refuses leaves the set as
// it was.
class CKxFlangeEdgeSet final : public KxAutomation<XObjectSupport, FlangeEdgeSet> {
 public:
  explicit CKxFlangeEdgeSet(CKxFlangeDefinitionBase& owner);

  LONG TypeCode() const override { return kFlangeEdgeSetObject; }

  FlangeWidthExtentData& Record() { return record_; }
  const FlangeWidthExtentData& Record() const { return record_; }
  // Once the set has left its definition, every member that needs it fails; the definition lives
  // on while the set does.
  void Leave() { owner_ = nullptr; }
  // The edges of a collection in place of its own, each once, without a commit.
  HRESULT TakeEdges(IDispatch* edges);

  KX_MEMBERS(FlangeEdgeSet);

 private:
  // Writes the record with `write` and commits it; a refusal puts the record back.
  template <class Write>
  HRESULT Change(bool oneEdge, Write&& write);
  HRESULT FindModelExtent(MBxFlangeExtent*& extent) const;
  KxMeasureReader Reader() const;

  CKxFlangeDefinitionBase* owner_;
  FlangeWidthExtentData record_;
};

// Edges of a client's flange or contour flange definition that share one width, kept until the
// definition is added.
class CKxTransientFlangeEdgeSet final : public KxAutomation<KxObject, FlangeEdgeSet> {
 public:
  // The collection is kept as it is.
  CKxTransientFlangeEdgeSet(CKxTransientFlangeDefinitionBase& owner, EdgeCollection* edges);

  LONG TypeCode() const override { return kFlangeEdgeSetObject; }

  FlangeWidthExtentData& Record() { return record_; }
  const FlangeWidthExtentData& Record() const { return record_; }
  // Null while it has none.
  EdgeCollection* EdgesObject() const { return edges_; }
  // E_INVALIDARG for a null edge; S_OK while it keeps no collection.
  HRESULT RemoveEdge(IDispatch* edge);
  // The values of a set of the model: its edges as they are, unchecked, and its width.
  HRESULT CopyFrom(CKxFlangeEdgeSet& live);

  KX_MEMBERS(FlangeEdgeSet);

 private:
  KxMeasureReader Reader() const;

  CKxTransientFlangeDefinitionBase* owner_;
  CComPtr<EdgeCollection> edges_;
  FlangeWidthExtentData record_;
};

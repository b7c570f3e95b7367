#pragma once

#include <list>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/serve.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/corner_round.h"
#include "idl/features/sheetmetal/corner_round_serve.h"
#include "objstore/ref.h"
#include "platform/atl/com_variant.h"
#include "sheetmodel/corners.h"

class CKxCornerRoundDefinition;
class CKxCornerRoundFeature;
class CKxTransientCornerRoundDefinition;

// One group of edges of a corner round of the model, with its radius. It follows its record of
// the model, wherever that now stands in the list, and fails once the record is gone.
class CKxCornerRoundEdgeSet final : public KxAutomation<KxObject, CornerRoundEdgeSet> {
 public:
  CKxCornerRoundEdgeSet(CKxCornerRoundDefinition& owner, const RDxEdgeRad& record);

  LONG TypeCode() const override { return kCornerRoundEdgeSetObject; }

  KX_MEMBERS(CornerRoundEdgeSet);

 private:
  CKxCornerRoundDefinition& Definition() const { return OwnerAs<CKxCornerRoundDefinition>(); }
  HRESULT GetRecord(const RDxEdgeRad*& record) const;

  RSeRef<RDxEdgeRad> record_;
};

// A group of edges of a client's corner round, with its radius, as the client gave them.
class CKxTransientCornerRoundEdgeSet final : public KxAutomation<KxObject, CornerRoundEdgeSet> {
 public:
  // The radius is a copy already made, so that no copy that memory could not hold is kept.
  CKxTransientCornerRoundEdgeSet(CKxTransientCornerRoundDefinition& owner, EdgeCollection& edges,
                                 CComVariant radius);

  LONG TypeCode() const override { return kCornerRoundEdgeSetObject; }

  EdgeCollection* Edges() const { return edges_; }
  const VARIANT& Radius() const { return radius_; }

  KX_MEMBERS(CornerRoundEdgeSet);

 private:
  CKxTransientCornerRoundDefinition& Definition() const {
    return OwnerAs<CKxTransientCornerRoundDefinition>();
  }

  CComPtr<EdgeCollection> edges_;
  CComVariant radius_;
};

// A corner round that a client describes before adding it: its edge sets in order.
class CKxTransientCornerRoundDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, CornerRoundDefinition> {
 public:
  explicit CKxTransientCornerRoundDefinition(CSheetMetalPvtFactory& owner) : KxAutomation(owner) {}

  LONG TypeCode() const override { return kCornerRoundDefinitionObject; }

  // The edge sets in order.
  std::vector<CKxTransientCornerRoundEdgeSet*> EdgeSets() const;
  // A new last edge set; the edges are read only when the round is added.
  HRESULT AppendEdgeSet(EdgeCollection* edges, const VARIANT& radius,
                        CComPtr<CKxTransientCornerRoundEdgeSet>& set);
  // The failure of the check unless the radius is a length; the text that it stands for.
  HRESULT ReadRadius(const VARIANT& radius, std::wstring& text) const;

  KX_MEMBERS(CornerRoundDefinition);

 private:
  std::list<KxChild<CKxTransientCornerRoundEdgeSet>> sets_;
};

// The definition of a corner round of the model: it reads its edge sets and edits nothing.
class CKxCornerRoundDefinition final
    : public KxServe<CornerRoundDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerRoundDefinition>> {
  using Served = KxServe<CornerRoundDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerRoundDefinition>>;

 public:
  explicit CKxCornerRoundDefinition(CKxCornerRoundFeature& feature);

  LONG TypeCode() const override { return kCornerRoundDefinitionObject; }

  // The records of the model's edge sets in order; E_FAIL once the feature is gone.
  HRESULT GetRecords(std::vector<RDxEdgeRad*>& records) const;

  HRESULT get_Count(LONG* count) override;
  HRESULT Item(LONG index, CornerRoundEdgeSet** set) override;
  HRESULT AddEdgeSet(EdgeCollection* edges, VARIANT radius, CornerRoundEdgeSet** set) override;
  HRESULT RemoveEdgeSet(LONG index) override;
  HRESULT Copy(CornerRoundDefinition** copy) override;

 private:
  KxCache<RSeFatTransactedRef, CKxCornerRoundEdgeSet, KxKeep::kWhileOwnerLives> sets_;
};

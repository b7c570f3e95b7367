/*
 * Declares the collection that lists, names and adds the projected cuts of a sketch, and that
 * keeps their objects in a cache.
 */
#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "sketch/cuts/projected_cut.h"

// The projected cuts of a planar sketch.
class CKxProjectedCuts final : public KxCollection<KxAutomation<XObjectSupport, ProjectedCuts>,
                                                   ProjectedCut, RDxProjectCutEdges*> {
 public:
  explicit CKxProjectedCuts(CKxSketchBase& sketch);

  LONG TypeCode() const override { return kProjectedCutsObject; }

  HRESULT Add(ProjectedCut** result) override;

  // Public because CKxProjectedCut finds its own sketch through it.
  CKxSketchBase& GetOwnerSketch() const;
  // Null when memory is exhausted.
  CComPtr<CKxProjectedCut> GetOrCreateCutObject(RDxProjectCutEdges& cut);

 private:
  HRESULT ListItems(Entries& cuts) override;
  HRESULT WrapItem(RDxProjectCutEdges* const& cut, ProjectedCut** result) override;
  KxItemRules ItemRules() const override;
  KxItemNames NamesOf(RDxProjectCutEdges* const& cut) override { return {cut->GetName()}; }

  // Filled as cuts are asked for, by way of GetOrCreateCutObject, which both Add and WrapItem
  // reach.
  KxCache<RSeFatTransactedRef, CKxProjectedCut> cuts_;
};

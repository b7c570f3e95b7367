#pragma once

#include "featsvc/sheetmetal/edge_set_operations.h"

class RDxFragment;

// A width edit that ends in a bare E_INVALIDARG was refused by the recompute of the point where
// its width begins: a reference that its edge does not meet. Other results stay as they are.
HRESULT KxExplainUnmetReference(HRESULT result);

// Gives a new flange-like feature its edge sets, one for each record, in the transaction that
// makes it. E_INVALIDARG for a record that the operations refuse; nothing is then written.
HRESULT KxWriteEdgeSets(RDxFeature& feature,
                        const std::vector<const FlangeWidthExtentData*>& records);

// The edge sets and widths of the flange-like features of one sheet-metal part.
class KxEdgeSetEditor final : public IKxEdgeSetOperations {
 public:
  HRESULT ListEdgeSets(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                       KxFlangeWidthRecords& records) override;
  HRESULT AddEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                     const FlangeWidthExtentData& record) override;
  HRESULT UpdateEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange, MBxFlangeExtent* first,
                        const FlangeWidthExtentData& record) override;
  HRESULT RemoveEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange, MBxFlangeExtent* first,
                        const FlangeWidthExtentData& record) override;
  HRESULT SetWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                         const WidthExtentData& record) override;
  HRESULT SetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange, const MIxEDGE& edge,
                             const WidthExtentData& record) override;
  HRESULT ResetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                               const MIxEDGE& edge) override;
  HRESULT GetFlangeExtent(const RDxFeature& feature, MBxFlangeExtent*& extent) override;
  HRESULT GetEdgeFlangeExtent(const RDxFeature& feature, const MIxEDGE& edge,
                              MBxFlangeExtent*& extent, bool& found) override;
  bool HasSingleEdgeSet(const RDxFeature& feature) override;
};

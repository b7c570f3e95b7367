#pragma once

#include "featsvc/sheetmetal/flange_operations.h"

// Makes and edits the flanges of a sheet-metal part.
class KxFlangeEditor final : public IKxFlangeOperations {
 public:
  HRESULT CreateFlange(const KxFlangeValues& values, MBxFlangeFeature*& flange) override;
  HRESULT ModifyFlange(RDxFeature& plate, MBxFlangeFeature& flange,
                       const KxFlangeValues& values) override;
  HRESULT GetFlangeProfile(const RDxWire& wire, KxFlangeHeightData& data) override;
  HRESULT GetFlangeExtent(const RDxFeature& plate, MBxFlangeExtent*& extent) override;
  HRESULT GetEdgeFlangeExtent(const RDxFeature& plate, const MIxEDGE& edge,
                              MBxFlangeExtent*& extent, bool& found) override;
  HRESULT GetEdgeSets(const MBxBaseFlangeFeature& flange,
                      std::vector<MBxEdgeSetFlange*>& sets) override;
  HRESULT AddEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                     const KxFlangeEdgeSetValues& set, MBxEdgeSetFlange*& added) override;
  HRESULT UpdateEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange, MBxFlangeExtent* first,
                        const KxFlangeEdgeSetValues& set) override;
  HRESULT RemoveEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange, MBxFlangeExtent* first,
                        const KxFlangeEdgeSetValues& set) override;
  HRESULT SetBendOptions(RDxFeature& plate, MBxFlangeFeature& flange,
                         const KxBendOptionValues& options) override;
  HRESULT SetBendRadius(RDxFeature& plate, MBxFlangeFeature& flange,
                        const KxFeatureValue& radius) override;
  HRESULT SetBendPosition(RDxFeature& plate, MBxFlangeFeature& flange, LONG position) override;
  HRESULT SetAutoMiter(RDxFeature& plate, MBxFlangeFeature& flange, bool miter) override;
  HRESULT SetEdges(RDxFeature& plate, MBxFlangeFeature& flange,
                   const std::vector<MIxEDGE>& edges) override;
  HRESULT SetAngle(RDxFeature& plate, MBxFlangeFeature& flange, const KxFeatureValue& angle,
                   LONG position) override;
  HRESULT SetGapSize(RDxFeature& plate, MBxFlangeFeature& flange,
                     const KxFeatureValue& gap) override;
  HRESULT SetUnfoldStyle(RDxFeature& plate, MBxFlangeFeature& flange,
                         MBxSheetMetalUnfoldStyle* style) override;
  HRESULT SetCornerRelief(RDxFeature& plate, MBxFlangeFeature& flange,
                          const KxCornerReliefValues& relief) override;
  HRESULT SetWidth(RDxFeature& plate, MBxFlangeFeature& flange,
                   const KxWidthExtentValues& width) override;
  HRESULT SetDistanceHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                            const KxFeatureValue& height, LONG direction, LONG measure, LONG change,
                            bool legacy) override;
  HRESULT SetToHeight(RDxFeature& plate, MBxFlangeFeature& flange, const KxFeatureValue& offset,
                      const KxFlangeReferenceInput& reference) override;
  HRESULT SetBendReference(RDxFeature& plate, MBxFlangeFeature& flange,
                           const KxFlangeReferenceInput& reference, LONG position) override;
  HRESULT SetEdgeWidthExtent(RDxFeature& plate, MBxFlangeFeature& flange, const MIxEDGE& edge,
                             const KxWidthExtentValues& width) override;
  HRESULT ResetEdgeWidthExtent(RDxFeature& plate, MBxFlangeFeature& flange,
                               const MIxEDGE& edge) override;
  bool IsSingleEdgeProfile(const MBxFlangeProfile& profile) override;
};

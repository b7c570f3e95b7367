/*
 * Declares the implementation of IKxFlangeOperations, which makes a flange from a full set of
 * values, rewrites one, reads its profile and changes single aspects of it. The class has no state
 * of its own, so whatever an edit needs is found from the flange passed in. The edits do not read
 * their `plate` argument; the plate they write to is the one that the flange itself holds.
 */
#pragma once

#include "featsvc/sheetmetal/flange_operations.h"

// Makes and edits the flanges of a sheet-metal part.
class KxFlangeEditor final : public IKxFlangeOperations {
 public:
  HRESULT CreateFlange(const KxFlangeValues& values, MBxFlangeFeature*& flange) override;
  HRESULT ModifyFlange(RDxFeature& plate, MBxFlangeFeature& flange,
                       const KxFlangeValues& values) override;
  HRESULT GetFlangeProfile(const RDxWire& wire, KxFlangeHeightData& data) override;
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
  // `change` holds the bits for value, direction and measure, and arguments without their bit are
  // ignored, save for a height that the flange does not have yet.
  HRESULT SetDistanceHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                            const KxFeatureValue& height, LONG direction, LONG measure, LONG change,
                            bool legacy) override;
  HRESULT SetToHeight(RDxFeature& plate, MBxFlangeFeature& flange, const KxFeatureValue& offset,
                      const KxPlacementReference& reference) override;
  HRESULT SetBendReference(RDxFeature& plate, MBxFlangeFeature& flange,
                           const KxPlacementReference& reference, LONG position) override;
};

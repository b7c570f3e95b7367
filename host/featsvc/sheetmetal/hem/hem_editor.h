/*
 * Declares the hem implementation of IKxHemOperations; creation returns the new feature through
 * its reference argument, while the setters change the hem that they are given.
 */
#pragma once

#include "featsvc/sheetmetal/hem_operations.h"

// Makes and edits the hems of a sheet-metal part.
class KxHemEditor final : public IKxHemOperations {
 public:
  HRESULT CreateHem(const KxHemValues& values, RDxFeature*& hem) override;
  HRESULT SetUnfoldStyle(RDxFeature& hem, MBxSheetMetalUnfoldStyle* style) override;
  HRESULT SetDistanceNotReversed(RDxFeature& hem, bool notReversed) override;
  HRESULT SetEdges(RDxFeature& hem, const std::vector<MIxEDGE>& edges,
                   const WidthExtentData& width) override;
  HRESULT SetShape(RDxFeature& hem, const KxHemShapeValues& shape) override;
};

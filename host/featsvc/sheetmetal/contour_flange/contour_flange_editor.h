/*
 * Declares the editor that creates contour flanges and changes them, either as a whole from a full
 * set of values or one input at a time.
 */
#pragma once

#include "dsgmodel/features/sheetmetal/bend.h"
#include "featsvc/sheetmetal/contour_flange_operations.h"
#include "featsvc/sheetmetal/style_operations.h"

// Makes and edits the contour flanges of a sheet-metal part.
class KxContourFlangeEditor final : public IKxContourFlangeOperations {
 public:
  explicit KxContourFlangeEditor(IKxSheetMetalStyleOperations& styles) : styles_(styles) {}

  // Sets the flange to null first and fills it only on success.
  HRESULT CreateContourFlange(const KxContourFlangeValues& values,
                              MBxContourFlangeFeature*& flange) override;
  // Rewrites all inputs, so the values must be complete, not just the changed ones.
  HRESULT ModifyContourFlange(MBxContourFlangeFeature& flange,
                              const KxContourFlangeValues& values) override;
  HRESULT SetOffsetDirection(MBxContourFlangeFeature& flange, LONG direction) override;
  HRESULT SetBendExtendAligned(MBxContourFlangeFeature& flange, bool aligned) override;
  HRESULT SetUnfoldStyle(MBxContourFlangeFeature& flange, MBxSheetMetalUnfoldStyle* style) override;
  HRESULT SetDistanceExtentEdges(MBxContourFlangeFeature& flange,
                                 const std::vector<MIxEDGE>& edges) override;
  // This and the next call work only on a flange already pushed out by a distance extent.
  HRESULT SetToExtent(MBxContourFlangeFeature& flange, const KxPlacementReference& to) override;
  HRESULT SetFromToExtent(MBxContourFlangeFeature& flange, const KxPlacementReference& from,
                          const KxPlacementReference& to) override;

 private:
  // Within the caller's transaction: every input of the sheet and of its bend from the values.
  HRESULT Apply(RDxFeature& sheet, MBxBend& bend, const KxContourFlangeValues& values);

  // Must outlive the editor; used to style a body that a flange starts.
  IKxSheetMetalStyleOperations& styles_;
};

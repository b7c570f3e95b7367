#pragma once

#include "featsvc/sheetmetal/lofted_flange_operations.h"
#include "featsvc/sheetmetal/style_operations.h"

// Makes and edits the lofted flanges of a sheet-metal part. A body that one starts takes the
// style that it is given through the part's styles, in the same transaction.
class KxLoftedFlangeEditor final : public IKxLoftedFlangeOperations {
 public:
  explicit KxLoftedFlangeEditor(IKxSheetMetalStyleOperations& styles) : styles_(styles) {}

  HRESULT CreateLoftedFlange(const KxLoftedFlangeValues& values,
                             MBxLoftedFlangeFeature*& flange) override;
  HRESULT SetLoftedFlangeUnfoldStyle(MBxLoftedFlangeFeature& flange,
                                     MBxSheetMetalUnfoldStyle* style) override;
  HRESULT SetLoftedFlangeProfile(MBxLoftedFlangeFeature& flange, const RDxLoop3& path,
                                 bool first) override;
  HRESULT SetLoftedFlangeTypeOption(MBxLoftedFlangeFeature& flange, bool option) override;
  HRESULT SetLoftedFlangeOffsetDirection(MBxLoftedFlangeFeature& flange, LONG direction) override;
  HRESULT SetLoftedFlangeType(MBxLoftedFlangeFeature& flange, LONG type,
                              const KxFeatureValue& value) override;
  HRESULT ModifyLoftedFlange(MBxLoftedFlangeFeature& flange,
                             const KxLoftedFlangeValues& values) override;

 private:
  HRESULT Apply(MBxLoftedFlangeFeature& flange, const KxLoftedFlangeValues& values);

  IKxSheetMetalStyleOperations& styles_;
};

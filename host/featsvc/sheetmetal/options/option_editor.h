#pragma once

#include "featsvc/sheetmetal/option_operations.h"

// Edits the bend and corner options of the features of a sheet-metal part.
class KxOptionEditor final : public IKxOptionOperations {
 public:
  HRESULT SetBendOptions(RDxFeature& feature, const KxBendOptionValues& values) override;
  HRESULT SetFlangeCornerRelief(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                                const KxCornerReliefValues& values) override;
  HRESULT GetCornerData(RDxFeature& feature, CornerData& data) override;
  HRESULT SetCornerData(RDxFeature& feature, const CornerData& data) override;
};

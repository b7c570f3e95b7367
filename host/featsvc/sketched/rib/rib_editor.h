#pragma once

#include "featsvc/sketched/rib_operations.h"

// Makes and rebuilds the ribs of a part.
class KxRibEditor final : public IKxRibOperations {
 public:
  HRESULT AddRib(const KxRibRecord& record, RDxFeature*& rib) override;
  HRESULT ModifyRib(RDxFeature& rib, const KxRibRecord& record) override;
};

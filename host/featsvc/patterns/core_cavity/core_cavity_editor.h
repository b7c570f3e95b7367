#pragma once

#include "featsvc/patterns/core_cavity_operations.h"

// Makes and redefines the core/cavity features of a part.
class KxCoreCavityEditor final : public IKxCoreCavityOperations {
 public:
  HRESULT CreateCoreCavityFeature(const KxCoreCavityRecord& record, RDxFeature*& feature) override;
  HRESULT RedefineCoreCavityFeature(RDxFeature& feature, const KxCoreCavityRecord& record) override;
};

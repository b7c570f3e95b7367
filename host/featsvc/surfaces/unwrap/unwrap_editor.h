#pragma once

#include "featsvc/surfaces/unwrap_operations.h"

// Makes and edits the unwraps of a part.
class KxUnwrapEditor final : public IKxUnwrapOperations {
 public:
  HRESULT CreateUnwrapFeature(const KxUnwrapRecord& record, RDxFeature*& unwrap) override;
  HRESULT EditUnwrapFeature(RDxFeature& unwrap, const KxUnwrapRecord& record) override;
};

#pragma once

#include "featsvc/sketched/extrude_operations.h"

// Makes and edits the extrusions of a part.
class KxExtrudeEditor final : public IKxExtrudeOperations {
 public:
  HRESULT CreateExtrusion(const KxExtrusionValues& values, RDxFeature*& feature) override;
  HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) override;
  HRESULT GetExtrusionValues(const RDxFeature& feature, KxExtrusionValues& values) override;
};

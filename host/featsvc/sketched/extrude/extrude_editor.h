#pragma once

#include "featsvc/sketched/extrude_operations.h"

// Makes and edits the extrusions of a part.
class KxExtrudeEditor final : public IKxExtrudeOperations {
 public:
  HRESULT CreateExtrusion(const KxExtrusionValues& values, RDxFeature*& feature) override;
  HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) override;
  HRESULT GetExtrusionValues(const RDxFeature& feature, KxExtrusionValues& values) override;
};

// What can be told before the model is touched; `extrusion` is the one to redefine, if any.
HRESULT KxCheckExtrusionValues(const KxExtrusionValues& values,
                               const RDxFeature* extrusion = nullptr);
// Reads every state that the values tell but the operation, with every measure empty.
HRESULT KxReadExtrusionStates(const RDxExtrusion& extrusion, KxExtrusionValues& values);
// Writes every state that the values decide but the operation, within the caller's transaction.
HRESULT KxWriteExtrusionStates(RDxExtrusion& extrusion, const KxExtrusionValues& values);

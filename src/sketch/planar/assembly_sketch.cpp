#include "sketch/planar/assembly_sketch.h"

RDxPlanarSketch* CKxAssemblySketch::GetInternalSketch() {
  const auto* feature = NodeAs<RDxAssemblySketch>();
  return feature ? feature->GetSketch() : nullptr;
}

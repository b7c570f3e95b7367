#pragma once

#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"
#include "geomlib/vector.h"

// All that makes a core/cavity feature.
struct KxCoreCavityRecord {
  RDxBody* firstBody = nullptr;
  RDxBody* secondBody = nullptr;
  RDxBodies firstSurfaces;  // At least one.
  RDxBodies secondSurfaces;
  RDxBodies thirdSurfaces;
  ZmGeVector3d direction = {0, 0, 1};
  double tolerance = 5e-5;  // Above zero.
};

// Makes and redefines core/cavity features. Bodies of another part, no first surfaces, a zero
// direction and a tolerance that is not above zero give E_INVALIDARG.
class IKxCoreCavityOperations {
 public:
  virtual ~IKxCoreCavityOperations() = default;

  virtual HRESULT CreateCoreCavityFeature(const KxCoreCavityRecord& record,
                                          RDxFeature*& feature) = 0;
  // Keeps its result bodies.
  virtual HRESULT RedefineCoreCavityFeature(RDxFeature& feature,
                                            const KxCoreCavityRecord& record) = 0;
};

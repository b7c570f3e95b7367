/*
 * Hands out the part features kept for the current part representation.
 */
#include "features/hub/part_features.h"

#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetPartFeatures(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxPartFeatures>(), iid, result);
}

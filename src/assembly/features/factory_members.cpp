// The private factory's ways to the features of an assembly.

#include "assembly/features/hub/features_hub.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetFeatures(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxFeatures>(), iid, result);
}

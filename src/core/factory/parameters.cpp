#include "parameters/parameters.h"

#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetParameters(REFIID iid, void** result) {
  return KxHandOut(PerRepresentation<CKxParameters>(), iid, result);
}

#include "parameters/parameters.h"

#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetParameters(REFIID iid, void** result) {
  return KxHandOutMade(PerRepresentation<CKxParameters>(), iid, result);
}

#include "parameters/parameter_object.h"

#include "core/factory/private_factory.h"
#include "paramcore/parameters/scalar.h"

HRESULT KxGetParameterObject(CCalvoraPvtFactory& factory, RDxScalar* parameter, REFIID iid,
                             void** result) {
  return factory.GetObjectFromRef(parameter, iid, result);
}

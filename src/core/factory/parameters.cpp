#include "parameters/parameters.h"

#include "core/factory/private_factory.h"
#include "parameters/parameter_object.h"

HRESULT CCalvoraPvtFactory::GetParameters(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(PerRepresentation<CKxParameters>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetParameterExpression(const RDxReal& parameter, BSTR* expression) {
  return KxGetParameterExpression(*this, parameter, expression);
}

/*
 * Hands out the parameters collection kept for the current part representation, and leaves the
 * text of an expression to KxGetParameterExpression.
 */
#include "parameters/parameters.h"
#include "parameters/units/value_text.h"

#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetParameters(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxParameters>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetParameterExpression(const RDxReal& parameter, std::wstring& text) {
  return KxGetParameterExpression(*this, parameter, text);
}

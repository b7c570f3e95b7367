#pragma once

#include <vector>

#include "apikit/make_object.h"
#include "idl/parameters/parameter.h"

class CCalvoraPvtFactory;
class RDxReal;
class RDxScalar;
struct ParametersEnumerator;

// The automation object of a parameter of the factory's document, as Parameter or as the interface
// of its kind. E_INVALIDARG for null and for an internal scalar.
HRESULT KxGetParameterObject(CCalvoraPvtFactory& factory, RDxScalar* parameter, REFIID iid,
                             void** result);

template <class Interface>
HRESULT KxGetParameterObject(CCalvoraPvtFactory& factory, RDxScalar* parameter,
                             Interface** result) {
  return KxGetParameterObject(factory, parameter, KX_IID_AND_OUT(result));
}

// The same for a parameter of another document, whose own factory is asked.
HRESULT KxGetForeignParameterObject(RDxScalar& parameter, REFIID iid, void** result);

// The expression of a numeric parameter as clients read it, in the document's units.
HRESULT KxGetParameterExpression(CCalvoraPvtFactory& factory, const RDxReal& parameter,
                                 BSTR* expression);

// A fixed list of such objects.
HRESULT KxMakeParametersEnumerator(CCalvoraPvtFactory& factory,
                                   const std::vector<RDxReal*>& parameters,
                                   ParametersEnumerator** result);

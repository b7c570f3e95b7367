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

// The object of a model parameter of the factory's document, found by its name among the
// document's parameters as a client finds it. Memory that runs out for the name fails the call
// with E_OUTOFMEMORY, as every lookup's does.
HRESULT KxGetNamedParameterObject(CCalvoraPvtFactory& factory, const RDxReal& parameter,
                                  Parameter** result);

// The same for a parameter of another document, whose own factory is asked.
HRESULT KxGetForeignParameterObject(RDxScalar& parameter, REFIID iid, void** result);

// A fixed list of such objects; internal parameters, which clients never see, are left out.
HRESULT KxMakeParametersEnumerator(CCalvoraPvtFactory& factory,
                                   const std::vector<RDxReal*>& parameters,
                                   ParametersEnumerator** result);

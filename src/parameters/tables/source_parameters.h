#pragma once

// Readers of the parameters that a client chooses to have copied. An item that is no parameter, or
// stands for none any more, gives E_FAIL.

#include "apikit/parameter_factory.h"

// An optional ObjectCollection. `parameters` stays without a list when it is left out.
HRESULT KxGetObjectsFromCollectionArg(const VARIANT& collection,
                                      IKxParameterFactory::SourceParameters& parameters);

// Anything that answers IEnumUnknown.
HRESULT KxGetEnumeratedParameters(IUnknown* collection,
                                  IKxParameterFactory::SourceParameters& parameters);

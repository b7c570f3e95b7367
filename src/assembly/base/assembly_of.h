#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxAssembly;

// The assembly of the document that `factory` serves. For another kind of document, E_FAIL,
// saying that it is not an assembly: what a part hands out of an assembly's lists answers so.
HRESULT KxAssemblyOf(CCalvoraPvtFactory* factory, RDxAssembly*& assembly);

#pragma once

#include "dsgmodel/feature.h"

class RDxPart;
struct ObjectCollection;

// The bodies in a client's collection. E_INVALIDARG for an item that is no body of the part.
HRESULT KxReadBodies(ObjectCollection* collection, const RDxPart& part, RDxBodies& bodies);

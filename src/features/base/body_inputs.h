#pragma once

#include "dsgmodel/feature.h"

class CCalvoraPvtFactory;
class RDxPart;
struct ObjectCollection;

// The bodies in a client's collection. E_INVALIDARG for an item that is no body of the part.
HRESULT KxReadBodies(ObjectCollection* collection, const RDxPart& part, RDxBodies& bodies);

// The part that the factory's document holds; E_FAIL when the document is no part.
HRESULT KxGetDocumentPart(CCalvoraPvtFactory& factory, RDxPart*& part);

// A body of the part that a client's body argument stands for, and whether it is a solid.
struct KxPartBody {
  RDxBody* body = nullptr;
  bool solid = false;
};

// What a caller answers for an argument that cannot be followed back to the model, and for one
// that stands for no body of the part.
struct KxBodyArgumentCodes {
  HRESULT withoutSupport = E_FAIL;
  HRESULT notInPart = E_INVALIDARG;
};

// The part's body on which the modeler body behind the argument lies. The argument's own failure
// to name its model object is returned.
HRESULT KxResolvePartBody(IUnknown* argument, const RDxPart& part, KxPartBody& resolved,
                          KxBodyArgumentCodes codes = {});

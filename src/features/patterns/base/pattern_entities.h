#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxNode;
struct ObjectCollection;
struct IKxComponentOccurrence;

// The client's object for what a pattern keeps of one, as the occurrence sees it: the face or
// edge that a set of one finds now, found again by its name, the path of a chain, or else the
// node's own object. E_FAIL for none, and for a set that finds no entity.
HRESULT KxGetPatternEntityObject(RDxNode* stored, CCalvoraPvtFactory& factory,
                                 IKxComponentOccurrence* occurrence, IDispatch** result);

// Whether what a pattern keeps of a client's object still finds one: a node, or a set of faces or
// edges whose first is there.
bool KxPatternEntityResolves(const RDxNode* stored);

// The faces that a client's object enumerates, each once, in a collection of their own: the
// `IEnumUnknown` and `_IKxObjectSupport` of each item are required (E_INVALIDARG).
HRESULT KxDistinctFaceCollection(CCalvoraPvtFactory& factory, IUnknown* faces,
                                 CComPtr<ObjectCollection>& distinct);

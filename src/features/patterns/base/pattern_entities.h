#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxNode;
struct ObjectCollection;
struct IKxComponentOccurrence;

// The client's object for what a pattern keeps of one: the node itself, or the one face or edge
// of a set, found again by its name, as the occurrence sees it. E_FAIL when the set finds none.
HRESULT KxGetPatternEntityObject(RDxNode* stored, CCalvoraPvtFactory& factory,
                                 IKxComponentOccurrence* occurrence, IDispatch** result);

// The faces that a client's object enumerates, each once, in a collection of their own: the
// `IEnumUnknown` and `_IKxObjectSupport` of each item are required (E_INVALIDARG).
HRESULT KxDistinctFaceCollection(CCalvoraPvtFactory& factory, IUnknown* faces,
                                 CComPtr<ObjectCollection>& distinct);
class KxFeatureOwner;
class RDxNode;

// The client's object of what a pattern keeps for an entity, as its feature's occurrence sees it:
// the edge or face that a set of one finds now, the path of a chain, or else the node's own object.
// E_FAIL for none, and for a set that finds no entity.
HRESULT KxGetPatternEntityObject(const KxFeatureOwner& owner, RDxNode* node, IDispatch** result);

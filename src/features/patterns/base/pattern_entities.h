#pragma once

#include "platform/com.h"

class KxFeatureOwner;
class RDxNode;

// The client's object of what a pattern keeps for an entity, as its feature's occurrence sees it:
// the edge or face that a set of one finds now, the path of a chain, or else the node's own object.
// E_FAIL for none, and for a set that finds no entity.
HRESULT KxGetPatternEntityObject(const KxFeatureOwner& owner, RDxNode* node, IDispatch** result);

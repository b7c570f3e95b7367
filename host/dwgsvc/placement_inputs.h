#pragma once

#include "dwgsvc/underlay_operations.h"

class RDxFragment;

// Refuses, by its name, a base plane or an origin given anew that stands in another fragment.
HRESULT KxDwgRequireInputsOf(const RDxFragment& fragment, const KxDwgUnderlayData& data);

// Turns what a client stands a drawing on into geometry of the fragment that follows it. For use
// within a transaction, which an input of the wrong kind, or of another fragment, ends with
// E_INVALIDARG.
RDxPlane* KxDwgBasePlaneOf(RDxFragment& fragment, const KxWorkInput& input);
RDxPoint3* KxDwgOriginOf(RDxFragment& fragment, const KxDwgOriginInput& origin);

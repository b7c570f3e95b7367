#pragma once

#include "idl/sketch/patterns.h"
#include "objstore/ref.h"

class CKxSketchBase;

// Make a pattern (`edit` false), whose reference then names it, or edit the one named. Both read
// the definition only through its interface, so any object that implements it will do.
HRESULT KxApplyCircularPatternDefinition(SketchCircularPatternDefinition& definition,
                                         RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                                         bool edit);
HRESULT KxApplyRectangularPatternDefinition(SketchRectangularPatternDefinition& definition,
                                            RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                                            bool edit);

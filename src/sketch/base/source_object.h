#pragma once

#include "dsgmodel/sketch/source.h"
#include "platform/com.h"

class CCalvoraPvtFactory;

// The automation object of what a sketch refers to, as it is seen at the end of `context`, which
// may be the null path. S_FALSE and null for something that is gone or is not shown to clients.
HRESULT KxGetSourceObject(const CCalvoraPvtFactory& factory, const RDxSketchSource& source,
                          const FBxPath& context, IDispatch** result);

#pragma once

#include "dsgmodel/geometry3.h"
#include "objpaths/path.h"

// An assembly may show or hide a work feature or a sketch in one occurrence alone. The outermost
// assembly that has chosen decides; where none has, the node does. Both are E_FAIL for a path that
// leads nowhere, and setting is for a path that is not null.
HRESULT KxGetOccurrenceVisibility(const RDxNode& node, const FBxPath& path, bool& visible);
HRESULT KxSetOccurrenceVisibility(const RDxNode& node, const FBxPath& path, bool visible);

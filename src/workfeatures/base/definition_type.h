#pragma once

#include "dsgmodel/geometry3.h"

// Whether nothing but the end-of-features marker stands before the feature.
bool KxHasNoInputs(const RDxGeometry3& feature);

// How a work feature of a part is placed. E_FAIL for a way that has no code.
HRESULT KxGetDefinitionType(const RDxPlane& plane, LONG& type);
HRESULT KxGetDefinitionType(const RDxLine3& axis, LONG& type);
HRESULT KxGetDefinitionType(const RDxPoint3& point, LONG& type);

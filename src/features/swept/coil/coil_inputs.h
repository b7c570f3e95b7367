#pragma once

#include "core/factory/private_factory.h"
#include "featsvc/swept/coil_operations.h"

// Readers of what clients give to coils.

// A work axis of the document or a sketch line. `known` is false for any other object, which
// leaves the axis empty. E_INVALIDARG for a work axis of another document or component.
HRESULT KxReadCoilAxis(CCalvoraPvtFactory& factory, IUnknown* object, KxCoilAxis& axis,
                       bool& known);

#pragma once

#include "apikit/object_list.h"
#include "idl/sketch/sketch.h"

// The sketches that a feature consumed, derived or left over, as a fixed list.
HRESULT KxMakeSketchesEnumerator(const KxObjectList& sketches, SketchesEnumerator** result);

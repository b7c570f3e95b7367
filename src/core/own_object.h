#pragma once

#include "core/object.h"

// The library's own object behind a pointer that a client passes, not counted. Null when the
// pointer is null, is somebody else's, or is of another class.
template <class Class>
Class* KxOwnObject(IUnknown* object) {
  return dynamic_cast<Class*>(KxObject::From(object));
}

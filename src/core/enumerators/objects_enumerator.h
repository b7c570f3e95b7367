#pragma once

#include "core/enumerators/enumerator.h"
#include "idl/enumerators.h"

using CKxObjectsEnumerator = CKxNewEnumT<ObjectsEnumerator, IDispatch, kObjectsEnumeratorObject>;

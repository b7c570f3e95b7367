#pragma once

#include "core/enumerators/enumerator.h"
#include "idl/collections.h"

using CKxObjectsEnumerator = CKxNewEnumT<ObjectsEnumerator, IDispatch, kObjectsEnumeratorObject>;

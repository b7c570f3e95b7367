/*
 * Tests an array's shape before typed access; null has 0 dimensions and fails first.
 */
#include "platform/atl/com_safe_array.h"

bool IsSafeArrayVector(SAFEARRAY* array, VARTYPE elementType) {
  VARTYPE actual = VT_EMPTY;
  return SafeArrayGetDim(array) == 1 && SUCCEEDED(SafeArrayGetVartype(array, &actual)) &&
         actual == elementType;
}

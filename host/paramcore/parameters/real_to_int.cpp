/*
 * Rounds a real parameter to the nearest integer, halves away from zero, so 2.5 gives 3 and -2.5
 * gives -3.
 */
#include "paramcore/parameters/real_to_int.h"

#include <cmath>
#include <limits>

RSE_DEFINE_OBJECT(RDxRealToInt);
RSE_DEFINE_OBJECT(RDxIntCount);

HRESULT RDxRealToInt::Compute() {
  if (!real_) {
    return E_FAIL;
  }
  const double rounded = std::round(real_->GetValue());
  // Checked before the cast, because converting a double that is outside the range of int is
  // undefined behavior.
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
      rounded > std::numeric_limits<int>::max()) {
    return E_INVALIDARG;
  }
  value_.Set(static_cast<int>(rounded));
  return S_OK;
}

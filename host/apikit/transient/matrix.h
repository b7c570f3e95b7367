#pragma once

#include "coordinates.h"
#include "geomlib/matrix.h"

// A transient transformation.
template <int N>
class CKxMatrix final : public CKxTransient<ByDimension<N, Matrix2d, Matrix>, ZmGeMatrix<N>> {
 public:
  using CKxMatrix::CKxTransient::CKxTransient;

  HRESULT get_Cell(LONG row, LONG column, double* value) override {
    KX_CLEAR_OUT(value);
    KX_REQUIRE(IsIndex(row) && IsIndex(column), E_INVALIDARG);
    return KxGetValue(this->value_(row - 1, column - 1), value);
  }

  HRESULT get_Translation(VectorOf<N>** translation) override {
    return KxCreate<CKxVector<N>>(translation, this->value_.origin().fromOrigin());
  }

 private:
  static bool IsIndex(LONG index) { return index >= 1 && index <= N + 1; }
};

/*
 * Lets clients read a transformation cell by cell, or take its translation as a vector. Rows and
 * columns count from 1 up to N + 1.
 */
#pragma once

#include "apikit/argument_refusal.h"
#include "coordinates.h"
#include "geomlib/matrix.h"

// A transient transformation.
template <int N>
class CKxMatrix final : public CKxTransient<ByDimension<N, Matrix2d, Matrix>, ZmGeMatrix<N>> {
 public:
  using CKxMatrix::CKxTransient::CKxTransient;

  HRESULT get_Cell(LONG row, LONG column, double* value) override {
    KX_CLEAR_OUT(value);
    KX_TRY(KxRequirePosition(row, kOrder, L"row"));
    KX_TRY(KxRequirePosition(column, kOrder, L"column"));
    // In space the order is 4, so row 4, column 1 reads value_(3, 0).
    return KxGetValue(this->value_(row - 1, column - 1), value);
  }

  HRESULT get_Translation(VectorOf<N>** translation) override {
    // The matrix gives its origin as a point, which becomes a vector here.
    return KxCreate<CKxVector<N>>(translation, this->value_.origin().fromOrigin());
  }

 private:
  // The rows and columns of a matrix of N dimensions.
  static constexpr std::size_t kOrder = N + 1;
};

/*
 * Lets clients read a B-spline curve in a sketch or in space through one template. Counts and
 * flags come from the curve itself, while poles, weights and knots come from its definition data.
 * The indexed getters clear the result, check the position, and then subtract 1 to reach the
 * zero-based arrays.
 */
#pragma once

#include "apikit/argument_refusal.h"
#include "curve.h"
#include "geomlib/nurb_curve.h"

// A transient B-spline. Poles, weights and knots count from 1.
template <int N>
class CKxBSplineCurve final
    : public CKxCurve<N, ByDimension<N, BSplineCurve2d, BSplineCurve3d>, ZmGeNurbCurve<N>> {
 public:
  using CKxBSplineCurve::CKxCurve::CKxCurve;

  HRESULT get_Order(LONG* order) override { return KxGetValue(this->value_.order(), order); }
  HRESULT get_PoleCount(LONG* count) override { return KxGetValue(this->value_.numPoles(), count); }
  HRESULT get_KnotCount(LONG* count) override { return KxGetValue(this->value_.numKnots(), count); }
  HRESULT get_IsRational(VARIANT_BOOL* rational) override {
    return KxGetFlag(this->value_.isRational(), rational);
  }
  HRESULT get_IsPeriodic(VARIANT_BOOL* periodic) override {
    return KxGetFlag(this->value_.isPeriodic(), periodic);
  }

  HRESULT get_Pole(LONG index, PointOf<N>** pole) override {
    KX_CLEAR_OUT(pole);
    // The check must precede the subtraction: with 4 poles, index 4 reads poles[3], while 0 and 5
    // are refused.
    KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(this->value_.numPoles()), L"index"));
    return HandOutPoint(Data().poles[index - 1], pole);
  }
  HRESULT get_Weight(LONG index, double* weight) override {
    KX_CLEAR_OUT(weight);
    KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(this->value_.numPoles()), L"index"));
    // A curve that is not rational answers 1 without touching the weights array, but its index is
    // still checked against the pole count.
    return KxGetValue(this->value_.isRational() ? Data().weights[index - 1] : 1, weight);
  }
  HRESULT get_Knot(LONG index, double* knot) override {
    KX_CLEAR_OUT(knot);
    KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(this->value_.numKnots()), L"index"));
    return KxGetValue(Data().knots[index - 1], knot);
  }

 private:
  const ZmGeNurbDefinition<N>& Data() const { return this->value_.getDefinitionData(); }
};

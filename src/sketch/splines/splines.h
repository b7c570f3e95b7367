/*
 * Declares the collection of a sketch's splines, with three public ways to add one.
 */
#pragma once

#include "sketch/entities/collection.h"
#include "sketch/splines/spline.h"

// The fit-point splines and the projected splines of a sketch.
class CKxSketchSplines final
    : public KxEntityCollection<SketchSplines, CKxSketchSpline, kSketchSplinesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT Add(IDispatch* fitPoints, SketchSpline** result) override;
  HRESULT AddWithFitMethod(IDispatch* fitPoints, FitMethodEnum method,
                           SketchSpline** result) override;
  // Same as AddWithFitMethod, but the spline is made as construction geometry.
  HRESULT AddWithFitMethodFlagged(IDispatch* fitPoints, FitMethodEnum method,
                                  SketchSpline** result) override;

 private:
  // Shared by the public members, which fix the construction flag and, in Add, the fit method too.
  HRESULT AddSpline(IDispatch* fitPoints, FitMethodEnum method, bool construction,
                    SketchSpline** result);
};

#pragma once

#include "sketch/entities/collection.h"
#include "sketch/equations/equation_curve.h"

// The equation curves of a sketch, those inside its blocks among them.
class CKxSketchEquationCurves final
    : public KxEntityCollection<SketchEquationCurves, CKxSketchEquationCurve,
                                kSketchEquationCurvesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT Add(EquationCurveFormEnum form, EquationCoordinateSystemEnum coordinateSystem,
              BSTR firstEquation, BSTR secondEquation, VARIANT startValue, VARIANT endValue,
              SketchEquationCurve** result) override;
  HRESULT Reserved() override;
};

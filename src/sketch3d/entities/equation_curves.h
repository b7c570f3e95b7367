/*
 * Declares the collection of a sketch's equation curves, which adds creation from equations to
 * what the shared collection base offers.
 */
#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/equation_curve.h"

// The equation curves of a 3D sketch.
class CKxSketchEquationCurves3D final
    : public KxSketch3dEntityCollection<SketchEquationCurves3D, CKxSketchEquationCurve3D,
                                        kSketchEquationCurves3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT Add(LONG coordinateSystemType, BSTR firstEquation, BSTR secondEquation,
              BSTR thirdEquation, VARIANT startValue, VARIANT endValue,
              SketchEquationCurve3D** result) override;
  // The interface declares this member, so it is answered here, without touching the sketch.
  HRESULT Reserved() override { return E_NOTIMPL; }
};

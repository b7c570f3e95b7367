#pragma once

#include "idl/sketch3d/curves_serve.h"
#include "sketch3d/curves/generated_curve.h"

// The curves of a 3D sketch along which two entities of the part meet, seen directly or through
// an occurrence.
class CKxIntersectionCurve final
    : public CKxGeneratedCurve<IntersectionCurve, IntersectionCurveProxy,
                               kIntersectionCurveObject> {
 public:
  using CKxGeneratedCurve::CKxGeneratedCurve;

  HRESULT Redefine(IDispatch* entityOne, IDispatch* entityTwo, IDispatch** reserved) override;
  HRESULT get_EntityOne(IDispatch** result) override;
  HRESULT put_EntityOne(IDispatch* value) override;
  HRESULT get_EntityTwo(IDispatch** result) override;
  HRESULT put_EntityTwo(IDispatch* value) override;

 private:
  HRESULT GetEntity(const std::vector<RDxSketchSource*>& sources, IDispatch** result);
  // Both entities as the service takes them, one of them given anew.
  HRESULT RedefineWith(IDispatch* one, IDispatch* two);
};

// The intersection curves of a 3D sketch.
class CKxIntersectionCurves final
    : public KxGeneratedCurves<IntersectionCurves, CKxIntersectionCurve, RDxIntersectionCurve,
                               kIntersectionCurvesObject> {
 public:
  using KxGeneratedCurves::KxGeneratedCurves;

  HRESULT Add(IDispatch* entityOne, IDispatch* entityTwo, IntersectionCurve** result) override;
};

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
  // One entity given anew; the other stays as the curve keeps it, in the document's own space
  // also for a curve seen through an occurrence.
  HRESULT RedefineOne(bool first, IDispatch* value);
  HRESULT RedefineAs(RDxIntersectionCurve& curve, const std::vector<FBxPathedObject>& one,
                     const std::vector<FBxPathedObject>& two);
};

// The intersection curves of a 3D sketch.
class CKxIntersectionCurves final
    : public KxGeneratedCurves<IntersectionCurves, CKxIntersectionCurve, RDxIntersectionCurve,
                               kIntersectionCurvesObject> {
 public:
  using KxGeneratedCurves::KxGeneratedCurves;

  HRESULT Add(IDispatch* entityOne, IDispatch* entityTwo, IntersectionCurve** result) override;
};

#pragma once

#include "idl/sketch3d/curves_serve.h"
#include "sketch3d/curves/generated_curve.h"

// A curve of a 3D sketch on faces of one body through points of the sketch, seen directly or
// through an occurrence.
class CKxOnFaceCurve final
    : public CKxGeneratedCurve<OnFaceCurve, OnFaceCurveProxy, kOnFaceCurveObject> {
 public:
  using CKxGeneratedCurve::CKxGeneratedCurve;

  HRESULT get_Periodic(VARIANT_BOOL* value) override;
  HRESULT put_Periodic(VARIANT_BOOL value) override;
  HRESULT get_Constraints(SketchConstraints3DEnumerator** result) override;
  HRESULT get_SketchStatus(LONG* value) override;
  HRESULT RunCommandB() override;
  HRESULT Redefine(IDispatch* inputOne, IDispatch* inputTwo) override;
  HRESULT RunCommandA() override;
  HRESULT get_Faces(NameValueMap** result) override;
  HRESULT get_InputPointCount(LONG* value) override;
  HRESULT get_InputPoint(LONG index, SketchPoint3D** result) override;
  HRESULT get_StartSketchPoint(SketchPoint3D** result) override;
  HRESULT get_EndSketchPoint(SketchPoint3D** result) override;
  HRESULT get_RangeBox(Box** result) override;

 private:
  HRESULT GetOnFaceCurve(RDxCurveOnSurface*& curve) const;
  HRESULT WrapPoint(RDxPoint3* point, SketchPoint3D** result);
};

// The on-face curves of a 3D sketch.
class CKxOnFaceCurves final : public KxGeneratedCurves<OnFaceCurves, CKxOnFaceCurve,
                                                       RDxCurveOnSurface, kOnFaceCurvesObject> {
 public:
  using KxGeneratedCurves::KxGeneratedCurves;

  HRESULT Add(IDispatch* inputOne, IDispatch* inputTwo, OnFaceCurve** result) override;
};

// What the service makes an on-face curve of: the faces of `InputOne`, the sketch points of
// `InputTwo`, in order.
struct KxOnFaceCurveInputs {
  std::vector<FBxPathedObject> faces;
  std::vector<RDxPoint3*> points;
};
HRESULT KxReadOnFaceCurveInputs(IDispatch* inputOne, IDispatch* inputTwo,
                                KxOnFaceCurveInputs& inputs);

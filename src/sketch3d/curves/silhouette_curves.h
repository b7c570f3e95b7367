#pragma once

#include "idl/sketch3d/curves_serve.h"
#include "sketch3d/curves/generated_curve.h"
#include "sketch3dsvc/curve_operations.h"

// Curves of a 3D sketch along the outline of a body, or of some of its faces, seen along a
// direction; seen directly or through an occurrence. A silhouette is of one of two kinds, each
// with properties of its own: made by `Add` (an input and keep-coincident), or by
// `AddWithOptions` (a body, its faces, and two exclusions).
class CKxSilhouetteCurve final
    : public CKxGeneratedCurve<SilhouetteCurve, SilhouetteCurveProxy, kSilhouetteCurveObject,
                               kSilhouetteCurveProxyObject - kSilhouetteCurveObject> {
 public:
  using CKxGeneratedCurve::CKxGeneratedCurve;

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Direction(IDispatch** result) override;
  HRESULT put_Direction(IDispatch* value) override;
  HRESULT get_KeepCoincident(VARIANT_BOOL* value) override;
  HRESULT put_KeepCoincident(VARIANT_BOOL value) override;
  HRESULT get_Input(ObjectCollection** result) override;
  HRESULT put_Input(IDispatch* value) override;
  HRESULT Delete() override;
  HRESULT Redefine(IDispatch* input, IDispatch* direction, VARIANT_BOOL keepCoincident,
                   IDispatch** reserved) override;
  HRESULT RedefineWithOptions(IDispatch* body, IDispatch* direction, VARIANT faces,
                              VARIANT excludeStraightFaces, VARIANT excludeInternalFaces,
                              IDispatch** reserved) override;
  HRESULT get_Body(SurfaceBody** result) override;
  HRESULT put_Body(IDispatch* value) override;
  HRESULT get_Faces(FaceCollection** result) override;
  HRESULT put_Faces(FaceCollection* value) override;
  HRESULT get_ExcludeStraightFaces(VARIANT_BOOL* value) override;
  HRESULT put_ExcludeStraightFaces(VARIANT_BOOL value) override;
  HRESULT get_ExcludeInternalFaces(VARIANT_BOOL* value) override;
  HRESULT put_ExcludeInternalFaces(VARIANT_BOOL value) override;

 private:
  // The silhouette, when it is of the kind made by `AddWithOptions` or not; E_FAIL otherwise.
  HRESULT GetOfKind(bool options, RDxSilhouette3DCurves*& curve);
  // What the silhouette is made of now, as the service takes it.
  HRESULT ReadDefinition(KxSilhouetteCurveInput& input);
  HRESULT RedefineAs(const KxSilhouetteCurveInput& input);
  HRESULT ReadFlag(bool options, bool (RDxSilhouette3DCurves::*flag)() const, VARIANT_BOOL* value);
  HRESULT WriteFlag(bool options, bool KxSilhouetteCurveInput::*flag, VARIANT_BOOL value);
};

// The silhouette curves of a 3D sketch. `Item` also finds a curve by its label or name.
class CKxSilhouetteCurves final
    : public KxGeneratedCurves<SilhouetteCurves, CKxSilhouetteCurve, RDxSilhouette3DCurves,
                               kSilhouetteCurvesObject> {
 public:
  using KxGeneratedCurves::KxGeneratedCurves;

  HRESULT Add(IDispatch* input, IDispatch* direction, VARIANT_BOOL keepCoincident,
              SilhouetteCurve** result) override;
  HRESULT AddWithOptions(IDispatch* body, IDispatch* direction, VARIANT faces,
                         VARIANT excludeStraightFaces, VARIANT excludeInternalFaces,
                         SilhouetteCurve** result) override;

 private:
  KxItemNames NamesOf(RDxCurveGenerator3* const& curve) override;
};

// A silhouette's input: a body, a face, or a `Faces`, `FaceCollection` or object collection of
// faces (an object collection may instead start with a body). E_FAIL for a `FaceCollection` of
// faces of more than one body, E_INVALIDARG for anything else or an empty collection; the refusal
// names `argument`.
HRESULT KxReadSilhouetteInput(IDispatch* input, KxSilhouetteCurveInput& read,
                              std::wstring_view argument);

#pragma once

#include "idl/sketch3d/curves_serve.h"
#include "sketch3d/curves/generated_curve.h"
#include "sketch3dsvc/curve_operations.h"

// Curves of a 3D sketch that are the images of curves on surfaces, seen directly or through an
// occurrence.
class CKxProjectToSurfaceCurve final
    : public CKxGeneratedCurve<ProjectToSurfaceCurve, ProjectToSurfaceCurveProxy,
                               kProjectToSurfaceCurveObject> {
 public:
  using CKxGeneratedCurve::CKxGeneratedCurve;

  HRESULT Redefine(IDispatch* surfaces, IDispatch* curves, VARIANT projectionType,
                   VARIANT direction, IDispatch** reserved) override;
  HRESULT get_Surfaces(ObjectCollection** result) override;
  HRESULT put_Surfaces(IDispatch* value) override;
  HRESULT get_Curves(ObjectCollection** result) override;
  HRESULT put_Curves(IDispatch* value) override;
  HRESULT get_ProjectionType(LONG* value) override;
  HRESULT put_ProjectionType(LONG value) override;
  HRESULT get_Direction(IDispatch** result) override;
  HRESULT put_Direction(IDispatch* value) override;

 private:
  // What the projection is made of now, as the service takes it.
  HRESULT GetCurrentDefinition(KxProjectionCurveInput& input);
  HRESULT RedefineAs(const KxProjectionCurveInput& input);
  HRESULT ListSources(const std::vector<RDxSketchSource*>& sources, ObjectCollection** result);
};

// The project-to-surface curves of a 3D sketch. `Item` also finds a curve by its label or name.
class CKxProjectToSurfaceCurves final
    : public KxGeneratedCurves<ProjectToSurfaceCurves, CKxProjectToSurfaceCurve,
                               RDxCurveToSurfaceProjection, kProjectToSurfaceCurvesObject> {
 public:
  using KxGeneratedCurves::KxGeneratedCurves;

  HRESULT Add(IDispatch* surfaces, IDispatch* curves, VARIANT projectionType, VARIANT direction,
              ProjectToSurfaceCurve** result) override;

 private:
  KxItemNames NamesOf(RDxCurveGenerator3* const& curve) override;
};

// The optional type and direction of a projection, read into the service's input.
HRESULT KxReadProjectionOptions(const VARIANT& projectionType, const VARIANT& direction,
                                KxProjectionCurveInput& input);

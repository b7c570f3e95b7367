/*
 * Declares the calls that build and rework three kinds of model-driven sketch curve: curves on
 * faces, intersection curves and projection curves. Each kind has an Add call, which returns the
 * new curve through its last reference parameter, and a Redefine call, which works on a curve that
 * the caller already holds. Outcomes come back as HRESULT.
 */
#pragma once

#include "sketch3dsvc/curve_operations.h"

// Makes and edits the curves that the 3D sketches of one part take from the model.
class KxSketch3dCurveEditor final : public IKxSketch3dCurveOperations {
 public:
  HRESULT AddOnFaceCurve(RDxSketch3d& sketch, const std::vector<FBxPathedObject>& faces,
                         const std::vector<RDxPoint3*>& points, RDxCurveOnSurface*& curve) override;
  HRESULT RedefineOnFaceCurve(RDxCurveOnSurface& curve, const std::vector<FBxPathedObject>& faces,
                              const std::vector<RDxPoint3*>& points) override;
  HRESULT ToggleOnFaceCurvePeriodic(RDxCurveOnSurface& curve) override;
  HRESULT AddIntersectionCurve(RDxPart& part, RDxSketch3d& sketch,
                               const std::vector<FBxPathedObject>& one,
                               const std::vector<FBxPathedObject>& two,
                               RDxIntersectionCurve*& curve) override;
  // The sketch is a pointer here, as in RedefineProjectionCurve, while the matching Add calls take
  // a reference and so cannot be called without one.
  HRESULT RedefineIntersectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                    const std::vector<FBxPathedObject>& one,
                                    const std::vector<FBxPathedObject>& two,
                                    RDxIntersectionCurve& curve) override;
  HRESULT AddProjectionCurve(RDxPart& part, RDxSketch3d& sketch,
                             const KxProjectionCurveInput& input,
                             RDxCurveToSurfaceProjection*& curve) override;
  HRESULT RedefineProjectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                  const KxProjectionCurveInput& input,
                                  RDxCurveToSurfaceProjection& curve) override;
  HRESULT UpdateGeneratedCurves(RDxCurveGenerator3& generator) override;
};

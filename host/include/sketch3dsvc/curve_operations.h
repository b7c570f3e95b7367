#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/sketch3d/generators3.h"
#include "idl/sketch3d/codes.h"
#include "objpaths/pathed_object.h"

class RDxPart;

// What a projection is made of, as the library read it from the client's objects.
struct KxProjectionCurveInput {
  std::vector<FBxPathedObject> surfaces;
  std::vector<FBxPathedObject> curves;
  LONG type = kProjectAlongDirection;  // As clients give it.
  std::optional<FBxPathedObject> direction;
};

// What a silhouette is made of, as the library read it from the client's objects: a body, or
// faces, or a body and some of its faces; and the entity whose direction it is seen along.
struct KxSilhouetteCurveInput {
  LONG algorithm = RDxSilhouette3DCurves::kPlain;
  std::optional<FBxPathedObject> body;
  std::vector<FBxPathedObject> faces;
  FBxPathedObject direction;
  bool keepCoincident = false;
  bool excludeStraightFaces = false;
  bool excludeInternalFaces = false;
};

// Makes and edits the curves that 3D sketches take from the model. Each keeps its inputs, and the
// sketch geometry it makes follows them until its tie is broken. Only work planes and planar and
// cylindrical faces are surfaces here: for any other, and for what has no closed form here, each
// operation gives E_FAIL and makes nothing. Inputs of another document give E_INVALIDARG.
class IKxSketch3dCurveOperations {
 public:
  virtual ~IKxSketch3dCurveOperations() = default;

  // A curve on one face, planar (exact) or cylindrical (sampled in angle and height), through
  // points of the sketch that lie on it.
  virtual HRESULT AddOnFaceCurve(RDxSketch3d& sketch, const std::vector<FBxPathedObject>& faces,
                                 const std::vector<RDxPoint3*>& points,
                                 RDxCurveOnSurface*& curve) = 0;
  virtual HRESULT RedefineOnFaceCurve(RDxCurveOnSurface& curve,
                                      const std::vector<FBxPathedObject>& faces,
                                      const std::vector<RDxPoint3*>& points) = 0;
  // E_FAIL for a curve of two input points or fewer.
  virtual HRESULT ToggleOnFaceCurvePeriodic(RDxCurveOnSurface& curve) = 0;

  // Where each of the first entities meets each of the second: lines and circles, cut to the
  // faces, and a work plane to its drawn extent.
  virtual HRESULT AddIntersectionCurve(RDxPart& part, RDxSketch3d& sketch,
                                       const std::vector<FBxPathedObject>& one,
                                       const std::vector<FBxPathedObject>& two,
                                       RDxIntersectionCurve*& curve) = 0;
  virtual HRESULT RedefineIntersectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                            const std::vector<FBxPathedObject>& one,
                                            const std::vector<FBxPathedObject>& two,
                                            RDxIntersectionCurve& curve) = 0;

  // Along a direction (0x1CB01) or to the nearest point (0x1CB02): exact onto planes, sampled
  // onto cylinders. Wrapping (0x1CB03) is beyond this host: E_FAIL. Other types: E_INVALIDARG.
  virtual HRESULT AddProjectionCurve(RDxPart& part, RDxSketch3d& sketch,
                                     const KxProjectionCurveInput& input,
                                     RDxCurveToSurfaceProjection*& curve) = 0;
  virtual HRESULT RedefineProjectionCurve(RDxPart& part, RDxSketch3d* sketch,
                                          const KxProjectionCurveInput& input,
                                          RDxCurveToSurfaceProjection& curve) = 0;

  // The outline of a body or of faces seen along a line, or along a plane's normal: the edges
  // between planar faces turned towards and away, and the outline lines of cylinders. Other
  // faces give E_FAIL. A redefinition takes either kind; the plain kind's, given to a silhouette
  // of the kind with options, takes only its direction and body, and the rest stays.
  virtual HRESULT AddSilhouetteCurve(RDxPart& part, RDxSketch3d& sketch,
                                     const KxSilhouetteCurveInput& input,
                                     RDxSilhouette3DCurves*& curve) = 0;
  virtual HRESULT RedefineSilhouetteCurve(RDxPart& part, RDxSketch3d* sketch,
                                          const KxSilhouetteCurveInput& input,
                                          RDxSilhouette3DCurves& curve) = 0;
  // The silhouette goes, with the geometry that it made.
  virtual HRESULT DeleteSilhouetteCurve(RDxSilhouette3DCurves& curve) = 0;

  // Computes again the geometry that the generator still makes; E_FAIL where its inputs no
  // longer give it.
  virtual HRESULT UpdateGeneratedCurves(RDxCurveGenerator3& generator) = 0;
};

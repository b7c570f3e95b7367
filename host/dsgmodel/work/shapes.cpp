/*
 * Finds the shape behind a work curve or surface through the node that directly drives it: a
 * sketch curve, or the id of an edge or face. Without such a driver the result is empty, which the
 * solvers take as no solution.
 */
#include "dsgmodel/work/shapes.h"

#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/sketch_sources.h"
#include "geomlib/conic_arc.h"

std::unique_ptr<ZmGeCurve3d> RDxShapeOf(const RDxCurve3& curve) {
  if (const auto* source = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchCurve>(curve)) {
    return RDxICurve2(source->GetRefCurve2()).AllocZmGeCurve3d();
  }
  const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxEdgeId>(curve);
  const ZmGeCurve3d* shape = id ? id->GetEdge().Curve() : nullptr;
  // Copied because the caller owns the result, whereas RDxRoundShapeOf lends the face's own
  // surface.
  return shape ? shape->clone() : nullptr;
}

const ZmGeRoundSurface* RDxRoundShapeOf(const RDxSurface& surface) {
  const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxFaceId>(surface);
  return id ? id->GetFace().RoundSurface() : nullptr;
}

std::optional<ZmGeLine3d> RDxAxisOf(const RDxCurve3& curve) {
  const std::unique_ptr<ZmGeCurve3d> shape = RDxShapeOf(curve);
  const auto* conic = dynamic_cast<const ZmGeConicArc<3>*>(shape.get());
  return conic ? std::optional(ZmGeLine3d(conic->center(), conic->normal())) : std::nullopt;
}

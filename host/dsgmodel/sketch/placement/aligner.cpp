/*
 * Works out where a sketch stands from a plane, an optional axis and an optional origin. Compute
 * reads the three inputs, builds a right-handed frame from them and writes it to each dependent
 * transform. SketchAligner goes the other way, from a sketch's transform back to the aligner that
 * feeds it.
 */
#include "dsgmodel/sketch/aligner.h"

#include <memory>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "geomlib/conic_arc.h"
#include "paramcore/fragment.h"

namespace {

// A curve is asked for first: a conic gives its centre and any other curve its middle. A source
// without a curve must have a point, or there is no anchor.
std::optional<ZmGePoint3d> AnchorOf(const RDxSketchSource& source) {
  const std::unique_ptr<ZmGeCurve3d> curve = source.AllocCurve();
  if (!curve) {
    return source.GetPoint();
  }
  const auto* conic = dynamic_cast<const ZmGeConicArc<3>*>(curve.get());
  return conic ? conic->center() : curve->midPoint();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxAligner);

HRESULT RDxAligner::Compute() {
  const std::optional<ZmGePlane> plane = plane_->GetPlane();
  KX_REQUIRE(plane, KxFailBecause(E_INVALIDARG, L"what the sketch is to stand on is not flat"));
  const std::optional<ZmGeVector3d> axis = AxisIn(*plane);
  const std::optional<ZmGePoint3d> origin = OriginIn(*plane);
  KX_REQUIRE(axis, KxFailBecause(E_INVALIDARG,
                                 L"the axis of the sketch is no direction along "
                                 L"its plane"));
  KX_REQUIRE(origin, KxFailBecause(E_INVALIDARG, L"the origin of the sketch has no position"));

  const ZmGeVector3d normal = plane->normal();
  const ZmGeVector3d along = IsReversed() ? -*axis : *axis;
  // The given axis may be meant as Y, and Y cross normal is X. With normal (0, 0, 1) and Y along
  // (0, 1, 0) this gives X = (1, 0, 0), and normal cross X below gives Y back.
  const ZmGeVector3d xAxis = IsAxisX() ? along : along.cross(normal);
  for (RDxTransform* output : Dependents().Items<RDxTransform>()) {
    output->SetTransform({*origin, xAxis, normal.cross(xAxis), normal});
  }
  return S_OK;
}

// The plane is indispensable. Without an axis or an origin, AxisIn and OriginIn fall back on those
// of the plane itself.
RDxLossResponse RDxAligner::OnInputDeleted(const RDxNode& input) const {
  return &input == plane_ ? RDxLossResponse::kDeleteToo : RDxLossResponse::kCarryOn;
}

std::optional<ZmGeVector3d> RDxAligner::AxisIn(const ZmGePlane& plane) const {
  if (!axis_) {
    return IsAxisX() ? plane.xAxis() : plane.yAxis();
  }
  const std::optional<ZmGeLine3d> line = axis_->GetLine();
  // A line along the normal would project to zero length and leave nothing to normalize.
  if (!line || line->direction().isParallelTo(plane.normal())) {
    return std::nullopt;
  }
  return line->direction().orthoProject(plane.normal()).normalized();
}

// The anchor may lie off the plane, so the nearest point on the plane is taken.
std::optional<ZmGePoint3d> RDxAligner::OriginIn(const ZmGePlane& plane) const {
  const std::optional<ZmGePoint3d> anchor =
      origin_ ? AnchorOf(*origin_.Get()) : plane.pointOnPlane();
  return anchor ? std::optional(plane.nearestPoint(*anchor)) : std::nullopt;
}

RDxAligner* RDxSketchUtil::SketchAligner(const RDxPlanarSketch& sketch) {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxAligner>(*sketch.GetTransform());
}

/*
 * Keeps 3D sketch arcs, and the arcs and tangent points of bends, in step with what they are built
 * on. An arc is held as a centre, a normal and two end points, from which Compute derives the
 * shape. The bend arc and bend point first copy their places from the bend, and so rely on the
 * bend having been computed before them.
 */
#include "dsgmodel/sketch3d/arc3.h"

#include <numbers>

#include "dsgmodel/sketch3d/constraints.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxSketchArc3);
RSE_DEFINE_OBJECT(RDxBendArc3);
RSE_DEFINE_OBJECT(RDxBendPoint3);

LONG RDxSketchArc3::GetTypeCode() const {
  return GetSketch3d() ? kSketchArc3DObject : RDxCircle3::GetTypeCode();
}

void RDxSketchArc3::SetCircle3(const ZmGeCircArc3d& shape) {
  // Only the inputs are written here; shape_ follows at the next Compute.
  center_.Set(shape.center());
  normal_.Set(shape.normal());
  if (start_) {
    start_->SetPoint(shape.startPoint());
  }
  if (end_) {
    end_->SetPoint(shape.endPoint());
  }
}

std::unique_ptr<ZmGeCurve3d> RDxSketchArc3::AllocZmGeCurve3d() const {
  return std::make_unique<ZmGeCircArc3d>(*shape_);
}

HRESULT RDxSketchArc3::Compute() {
  if (!start_ || !end_) {
    return E_FAIL;
  }
  const ZmGeVector3d normal = normal_->normalized();
  // Projection drops the part along the normal, so an end that lies off the plane still gives a
  // spoke within it.
  const ZmGeVector3d toStart = (start_->GetPoint() - *center_).orthoProject(normal);
  const ZmGeVector3d toEnd = (end_->GetPoint() - *center_).orthoProject(normal);
  if (!normal.isDirection() || !toStart.isDirection() || !toEnd.isDirection()) {
    return E_INVALIDARG;
  }
  // Ends on one another make the whole circle, as a sweep of 2 pi.
  double sweep = toStart.angleTo(toEnd, normal);
  if (sweep <= 0) {
    sweep = 2 * std::numbers::pi;
  }
  // The radius comes from the start alone. With a start 5 from the centre and an end 6 from it,
  // the arc has radius 5 and the end settles only the sweep.
  shape_.Set(ZmGeCircArc3d(*center_, normal, toStart, toStart.length(), 0, sweep));
  return S_OK;
}

void RDxSketchArc3::PlaceCenter(const ZmGePoint3d& center, const ZmGeVector3d& normal) {
  // Values equal within tolerance are left alone, so an unmoved bend writes no new centre or
  // normal.
  if (!center_->isEqualTo(center)) {
    center_.Set(center);
  }
  if (!normal_->isEqualTo(normal)) {
    normal_.Set(normal);
  }
}

RDxBendArc3::RDxBendArc3(RDxBendConstraint& bend, RDxPoint3* start, RDxPoint3* end)
    : RDxSketchArc3(bend.GetCenter(), bend.GetNormal(), start, end), bend_(this, &bend) {}

HRESULT RDxBendArc3::Compute() {
  const RDxBendConstraint* bend = bend_;
  // Without its bend the arc computes from the centre and normal it last had.
  if (bend) {
    PlaceCenter(bend->GetCenter(), bend->GetNormal());
  }
  return RDxSketchArc3::Compute();
}

RDxBendConstraint* RDxBendArc3::GetBend() const {
  return bend_;
}

RDxNodes RDxBendArc3::GetOwnedNodes() const {
  RDxBendConstraint* bend = bend_;
  return bend ? RDxNodes{bend} : RDxNodes{};
}

RDxBendPoint3::RDxBendPoint3(RDxBendConstraint& bend, int line)
    : RDxPoint3(bend.GetTangentPoint(line)), bend_(this, &bend), line_(this, line) {}

RDxBendConstraint* RDxBendPoint3::GetBend() const {
  return bend_;
}

HRESULT RDxBendPoint3::Compute() {
  const RDxBendConstraint* bend = bend_;
  if (bend && !GetPoint().isEqualTo(bend->GetTangentPoint(*line_))) {
    SetPoint(bend->GetTangentPoint(*line_));
  }
  return S_OK;
}

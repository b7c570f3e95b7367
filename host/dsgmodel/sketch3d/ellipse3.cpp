/*
 * Stands for an ellipse or an elliptical arc in a 3D sketch, told apart by a flag that the
 * constructor sets. The whole ellipse is kept apart from the shape that is drawn: edits go to the
 * whole ellipse and the end points, and Compute derives the shape from them, so a setter alone
 * leaves the shape as it was.
 */
#include "dsgmodel/sketch3d/ellipse3.h"

#include "geomlib/angle.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxSketchEllipse3);

namespace {

// The same ellipse, whole.
ZmGeEllipArc3d Whole(const ZmGeEllipArc3d& ellipse) {
  return {ellipse.center(),
          ellipse.majorAxis(),
          ellipse.minorAxis(),
          ellipse.majorRadius(),
          ellipse.minorRadius(),
          0,
          kTwoPi};
}

}  // namespace

RDxSketchEllipse3::RDxSketchEllipse3(const ZmGeEllipArc3d& ellipse)
    : ellipse_(this, Whole(ellipse)),
      arc_(this, false),
      start_(this),
      end_(this),
      shape_(this, Whole(ellipse)) {}

RDxSketchEllipse3::RDxSketchEllipse3(const ZmGeEllipArc3d& ellipse, RDxPoint3* start,
                                     RDxPoint3* end)
    : ellipse_(this, Whole(ellipse)),
      arc_(this, true),
      start_(this, start),
      end_(this, end),
      shape_(this, ellipse) {}

LONG RDxSketchEllipse3::GetTypeCode() const {
  if (!GetSketch3d()) {
    return RDxEllipse3::GetTypeCode();
  }
  return *arc_ ? kSketchEllipticalArc3DObject : kSketchEllipse3DObject;
}

// Moves just the whole ellipse. The end points of an arc stay, so the next Compute reads its
// angles from where they already are.
void RDxSketchEllipse3::PlaceEllipse3(const ZmGeEllipArc3d& shape) {
  ellipse_.Set(Whole(shape));
}

void RDxSketchEllipse3::SetEllipse3(const ZmGeEllipArc3d& shape) {
  PlaceEllipse3(shape);
  if (!*arc_) {
    return;
  }
  if (start_) {
    start_->SetPoint(shape.startPoint());
  }
  if (end_) {
    end_->SetPoint(shape.endPoint());
  }
}

std::unique_ptr<ZmGeCurve3d> RDxSketchEllipse3::AllocZmGeCurve3d() const {
  return std::make_unique<ZmGeEllipArc3d>(*shape_);
}

HRESULT RDxSketchEllipse3::Compute() {
  const ZmGeEllipArc3d& ellipse = *ellipse_;
  if (!*arc_) {
    shape_.Set(ellipse);
    return S_OK;
  }
  if (!start_ || !end_) {
    return E_FAIL;
  }
  // Only the directions from the centre count, so an end point off the ellipse still gives a
  // parameter and is not moved onto it. An end point at the centre has no direction and is refused
  // below.
  const ZmGeVector3d toStart = start_->GetPoint() - ellipse.center();
  const ZmGeVector3d toEnd = end_->GetPoint() - ellipse.center();
  if (!toStart.isDirection() || !toEnd.isDirection()) {
    return E_INVALIDARG;
  }
  const double start = ZmGeNormalizeAngle(ellipse.paramInDirection(toStart));
  double sweep = ZmGeNormalizeAngle(ellipse.paramInDirection(toEnd) - start);
  // Ends on one another make the whole ellipse, as a sweep of 2 pi.
  if (sweep <= 0) {
    sweep = kTwoPi;
  }
  shape_.Set(ZmGeEllipArc3d(ellipse.center(), ellipse.majorAxis(), ellipse.minorAxis(),
                            ellipse.majorRadius(), ellipse.minorRadius(), start, sweep));
  return S_OK;
}

#include "dsgmodel/sketch3d/tied3.h"

#include <cmath>
#include <optional>

#include "geomlib/tolerance.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxTiedPoint3);
RSE_DEFINE_OBJECT(RDxTiedCircle3);
RSE_DEFINE_OBJECT(RDxTiedArc3);
RSE_DEFINE_OBJECT(RDxTiedSpline3);
RSE_DEFINE_OBJECT(RDxTiedEllipse3);

namespace {

bool SameSize(double a, double b) {
  return std::abs(a - b) <= ZmGeContext::gTol.equalPoint();
}

// The shape of `Kind` that the tie reads, while the geometry is tied to it.
template <class Kind>
const Kind* Followed(const RDxGeometry3& geometry, const RDxReferenceTie3* tie) {
  if (!tie || !geometry.IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    return nullptr;
  }
  return std::get_if<Kind>(&tie->GetShape());
}

}  // namespace

RDxTiedPoint3::RDxTiedPoint3(RDxReferenceTie3& tie, int end) : tie_(this, &tie), end_(this, end) {}

HRESULT RDxTiedPoint3::Compute() {
  const RDxReferenceTie3* tie = tie_;
  std::optional<ZmGePoint3d> position;
  if (const auto* point = Followed<ZmGePoint3d>(*this, tie)) {
    position = *point;
  } else if (const auto* segment = Followed<ZmGeLineSeg3d>(*this, tie)) {
    position = *end_ == 0 ? segment->startPoint() : segment->endPoint();
  } else if (const auto* arc = Followed<ZmGeCircArc3d>(*this, tie)) {
    position = *end_ == 0 ? arc->startPoint() : arc->endPoint();
  } else if (const auto* arc = Followed<ZmGeEllipArc3d>(*this, tie)) {
    position = *end_ == 0 ? arc->startPoint() : arc->endPoint();
  }
  if (position && !position->isEqualTo(GetPoint())) {
    SetPoint(*position);
  }
  return S_OK;
}

RDxTiedCircle3::RDxTiedCircle3(RDxReferenceTie3& tie, const ZmGeCircArc3d& circle)
    : RDxSketchCircle3(circle), tie_(this, &tie) {}

HRESULT RDxTiedCircle3::Compute() {
  const auto* circle = Followed<ZmGeCircArc3d>(*this, tie_);
  if (!circle) {
    return S_OK;
  }
  const ZmGeCircArc3d& now = GetCircle3();
  if (!circle->center().isEqualTo(now.center()) || !circle->normal().isEqualTo(now.normal()) ||
      !SameSize(circle->radius(), now.radius())) {
    SetCircle3(ZmGeCircArc3d(circle->center(), circle->normal(), circle->radius()));
  }
  return S_OK;
}

RDxTiedArc3::RDxTiedArc3(RDxReferenceTie3& tie, const ZmGeCircArc3d& arc, RDxPoint3& start,
                         RDxPoint3& end)
    : RDxSketchArc3(arc.center(), arc.normal(), &start, &end), tie_(this, &tie) {}

// The centre and normal follow the source; the ends follow it through their points.
HRESULT RDxTiedArc3::Compute() {
  if (const auto* arc = Followed<ZmGeCircArc3d>(*this, tie_)) {
    PlaceCenter(arc->center(), arc->normal());
  }
  return RDxSketchArc3::Compute();
}

RDxTiedSpline3::RDxTiedSpline3(RDxReferenceTie3& tie, const ZmGeNurbCurve3d& shape)
    : tie_(this, &tie) {
  shape_.Set(shape);
}

LONG RDxTiedSpline3::GetTypeCode() const {
  return GetSketch3d() ? kSketchSpline3DObject : RDxRefSpline3::GetTypeCode();
}

HRESULT RDxTiedSpline3::Compute() {
  if (const auto* shape = Followed<ZmGeNurbCurve3d>(*this, tie_)) {
    shape_.Set(*shape);
  }
  return S_OK;
}

RDxTiedEllipse3::RDxTiedEllipse3(RDxReferenceTie3& tie, const ZmGeEllipArc3d& ellipse)
    : RDxSketchEllipse3(ellipse), tie_(this, &tie) {}

RDxTiedEllipse3::RDxTiedEllipse3(RDxReferenceTie3& tie, const ZmGeEllipArc3d& arc, RDxPoint3& start,
                                 RDxPoint3& end)
    : RDxSketchEllipse3(arc, &start, &end), tie_(this, &tie) {}

// The ellipse follows the source; the ends of an arc follow it through their points.
HRESULT RDxTiedEllipse3::Compute() {
  if (const auto* ellipse = Followed<ZmGeEllipArc3d>(*this, tie_)) {
    const ZmGeEllipArc3d& now = GetEllipse3();
    if (!ellipse->center().isEqualTo(now.center()) ||
        !ellipse->majorAxis().isEqualTo(now.majorAxis()) ||
        !ellipse->minorAxis().isEqualTo(now.minorAxis()) ||
        !SameSize(ellipse->majorRadius(), now.majorRadius()) ||
        !SameSize(ellipse->minorRadius(), now.minorRadius())) {
      PlaceEllipse3(*ellipse);
    }
  }
  return RDxSketchEllipse3::Compute();
}

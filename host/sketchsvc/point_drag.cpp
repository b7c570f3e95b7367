#include "point_drag.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/line2.h"

namespace {

// The frame in which `from` is (0, 0) and `to` is (1, 0).
ZmGeMatrix2d FrameOf(const ZmGePoint2d& from, const ZmGePoint2d& to) {
  return {from, to - from, (to - from).perpendicular()};
}

}  // namespace

void RDxPointDrag::Send(RDxPoint2& point, const ZmGePoint2d& position) {
  if (origins_.try_emplace(&point, point.GetPosition()).second && position != point.GetPosition()) {
    point.SetPosition(position);
    pending_.push_back(&point);
  }
}

HRESULT RDxPointDrag::Finish() {
  for (; !pending_.empty(); pending_.pop_front()) {
    const RDxPoint2& point = *pending_.front();
    KX_REQUIRE(!point.IsDriven(), KxFailBecause(E_FAIL,
                                                L"a projected or derived point is moved "
                                                L"by what it comes from alone"));
    for (RDxCurve2* curve : point.GetCurveUses()) {
      if (followed_.Insert(curve)) {
        Follow(*curve);
      }
    }
  }
  return S_OK;
}

void RDxPointDrag::Follow(RDxCurve2& curve) {
  curve.Touch();
  if (const auto* handle = KxMetaCast<RDxHandle2>(&curve)) {
    RDxPoint2& tip = *handle->GetTangentPoint();
    Send(tip, ShiftOf(*handle->GetStartPoint()) * OriginOf(tip));
  }
  if (!curve.IsRigid()) {
    return;
  }
  const ZmGeMatrix2d motion = MotionOf(curve);
  curve.TransformShape(motion);
  for (RDxPoint2* point : curve.GetRawPointUses()) {
    Send(*point, motion * OriginOf(*point));
  }
}

ZmGeMatrix2d RDxPointDrag::MotionOf(const RDxCurve2& curve) const {
  const RDxPoint2* start = curve.GetStartPoint();
  const RDxPoint2* end = curve.GetEndPoint();
  const bool byEnds = start && (origins_.contains(start) || origins_.contains(end));
  if (byEnds && OriginOf(*start) != OriginOf(*end)) {
    return FrameOf(start->GetPosition(), end->GetPosition()) *
           FrameOf(OriginOf(*start), OriginOf(*end)).inverse();
  }
  return ShiftOf(byEnds ? *start : *curve.GetCenterPoint());
}

ZmGeMatrix2d RDxPointDrag::ShiftOf(const RDxPoint2& point) const {
  return ZmGeMatrix2d::translation(point.GetPosition() - OriginOf(point));
}

ZmGePoint2d RDxPointDrag::OriginOf(const RDxPoint2& point) const {
  const auto found = origins_.find(&point);
  return found == origins_.end() ? point.GetPosition() : found->second;
}

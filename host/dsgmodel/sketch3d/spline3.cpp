#include "dsgmodel/sketch3d/spline3.h"

#include <algorithm>
#include <utility>

#include "geomlib/line_seg.h"
#include "geomlib/matrix.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxSpline3);
RSE_DEFINE_OBJECT(RDxHandle3);

namespace {

template <class T>
T* Live(RDxNode* node) {
  return node && !node->IsDeleted() ? static_cast<T*>(node) : nullptr;
}

}  // namespace

RDxSpline3::RDxSpline3(RDxFittedSpline3dConstraint* fitted, RDxFitMethod method, bool closed)
    : fitted_(this, fitted),
      handles_(this),
      method_(this, method),
      closed_(this, closed),
      shape_(this) {
  for (RDxPoint3* point : GetFitPoints()) {
    AddDependency(point);
  }
}

LONG RDxSpline3::GetTypeCode() const {
  return GetSketch3d() ? kSketchSpline3DObject : RDxCurve3::GetTypeCode();
}

std::vector<RDxPoint3*> RDxSpline3::GetFitPoints() const {
  const RDxFittedSpline3dConstraint* fitted = fitted_;
  return fitted ? fitted->GetFitPoints() : std::vector<RDxPoint3*>{};
}

void RDxSpline3::InsertFitPoint(std::size_t index, RDxPoint3& point) {
  if (RDxFittedSpline3dConstraint* fitted = fitted_) {
    fitted->InsertFitPoint(index, point);
    AddDependency(&point);
    Touch();
  }
}

void RDxSpline3::RemoveFitPoint(RDxPoint3& point) {
  if (RDxFittedSpline3dConstraint* fitted = fitted_) {
    fitted->RemoveFitPoint(point);
    RemoveDependency(&point);
    Touch();
  }
}

void RDxSpline3::TruncateAfter(std::size_t index) {
  if (RDxFittedSpline3dConstraint* fitted = fitted_) {
    const std::vector<RDxPoint3*> points = fitted->GetFitPoints();
    fitted->TruncateAfter(index);
    for (std::size_t dropped = index + 1; dropped < points.size(); ++dropped) {
      RemoveDependency(points[dropped]);
    }
    Touch();
  }
}

void RDxSpline3::ReplaceFitPoint(RDxPoint3& former, RDxPoint3& point) {
  const RDxFittedSpline3dConstraint* fitted = fitted_;
  const LONG index = fitted ? fitted->GetFitPointIndex(former) : -1;
  if (index >= 0) {
    RemoveFitPoint(former);
    InsertFitPoint(static_cast<std::size_t>(index), point);
  }
}

bool RDxSpline3::UsesPoint(const RDxPoint3& point) const {
  const RDxFittedSpline3dConstraint* fitted = fitted_;
  return fitted && fitted->GetFitPointIndex(point) >= 0;
}

RDxLossResponse RDxSpline3::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<RDxHandle3>(&input) ? RDxLossResponse::kCarryOn : RDxLossResponse::kDeleteToo;
}

RDxPoint3* RDxSpline3::GetStartPoint() const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  return points.empty() ? nullptr : points.front();
}

RDxPoint3* RDxSpline3::GetEndPoint() const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  if (points.empty()) {
    return nullptr;
  }
  return *closed_ ? points.front() : points.back();
}

RDxHandle3* RDxSpline3::GetHandle(const RDxPoint3& fitPoint) const {
  for (RDxNode* node : *handles_) {
    auto* handle = Live<RDxHandle3>(node);
    if (handle && handle->GetTangentPoint() == &fitPoint) {
      return handle;
    }
  }
  return nullptr;
}

std::vector<RDxHandle3*> RDxSpline3::GetHandles() const {
  std::vector<RDxHandle3*> handles;
  for (RDxNode* node : *handles_) {
    if (auto* handle = Live<RDxHandle3>(node)) {
      handles.push_back(handle);
    }
  }
  return handles;
}

void RDxSpline3::AddHandle(RDxHandle3& handle) {
  handles_.Edit([&](std::vector<RDxNode*>& handles) { handles.push_back(&handle); });
  AddDependency(&handle);
  Touch();
}

void RDxSpline3::RemoveHandle(RDxHandle3& handle) {
  handles_.Edit([&](std::vector<RDxNode*>& handles) {
    handles.erase(std::remove(handles.begin(), handles.end(), &handle), handles.end());
  });
  RemoveDependency(&handle);
  Touch();
}

RDxNodes RDxSpline3::GetOwnedNodes() const {
  RDxNodes owned;
  if (RDxFittedSpline3dConstraint* fitted = fitted_) {
    owned.push_back(fitted);
  }
  return owned;
}

std::unique_ptr<ZmGeCurve3d> RDxSpline3::AllocZmGeCurve3d() const {
  const ZmGeNurbCurve3d* shape = GetSpline3();
  return shape ? shape->clone() : nullptr;
}

// While the number of poles stays, so do the knots, which inserting a control point made uneven.
std::optional<ZmGeNurbCurve3d> RDxSpline3::ControlPolygonShape() const {
  std::vector<ZmGePoint3d> poles;
  for (RDxPoint3* point : GetFitPoints()) {
    poles.push_back(point->GetPoint());
  }
  if (poles.size() < 2) {
    return std::nullopt;
  }
  const std::optional<ZmGeNurbCurve3d>& former = *shape_;
  if (former && static_cast<std::size_t>(former->numPoles()) == poles.size()) {
    ZmGeNurbDefinition<3> definition = former->getDefinitionData();
    definition.poles = std::move(poles);
    return ZmGeNurbCurve3d(std::move(definition));
  }
  return ZmGeNurbCurve3d::onControlPolygon(3, std::move(poles));
}

// The given shape, brought onto where its end points are now: shifted with its start, then turned
// and scaled about it so that it reaches its end. With its ends in place it is the shape itself.
std::optional<ZmGeNurbCurve3d> RDxSpline3::FixedShape() const {
  std::optional<ZmGeNurbCurve3d> shape = *given_;
  const std::vector<RDxPoint3*> ends = GetFitPoints();
  if (!shape || ends.empty()) {
    return shape;
  }
  const ZmGePoint3d start = ends.front()->GetPoint();
  const ZmGePoint3d end = ends.back()->GetPoint();
  const bool twoEnds = ends.size() > 1;
  if (start.isEqualTo(shape->startPoint()) && (!twoEnds || end.isEqualTo(shape->endPoint()))) {
    return shape;
  }
  ZmGeMatrix3d motion = ZmGeMatrix3d::translation(start - shape->startPoint());
  const ZmGeVector3d was = shape->endPoint() - shape->startPoint();
  const ZmGeVector3d now = end - start;
  if (twoEnds && !(was.isDirection() && now.isDirection())) {
    // Ends that meet, or come to meet, fix no turn: the shape may only move with both.
    if (!now.isEqualTo(was)) {
      return std::nullopt;
    }
  } else if (twoEnds) {
    ZmGeVector3d axis = was.cross(now);
    if (axis.isZeroLength() && was.dot(now) < 0) {
      axis = was.perpendicular();
    }
    if (!axis.isZeroLength()) {
      motion = ZmGeMatrix3d::rotation(was.angleTo(now), axis, start) * motion;
    }
    motion = ZmGeMatrix3d::scaling(now.length() / was.length(), start) * motion;
  }
  shape->transformBy(motion);
  return shape;
}

HRESULT RDxSpline3::Compute() {
  if (IsFixed()) {
    shape_.Set(FixedShape());
    return shape_->has_value() ? S_OK : E_INVALIDARG;
  }
  if (IsControlPolygonSpline()) {
    shape_.Set(ControlPolygonShape());
    return shape_->has_value() ? S_OK : E_INVALIDARG;
  }
  std::vector<ZmGeFitPoint<3>> points;
  for (RDxPoint3* point : GetFitPoints()) {
    ZmGeFitPoint<3> fit{point->GetPoint()};
    const RDxHandle3* handle = GetHandle(*point);
    if (handle && handle->GetWeight() > 0) {
      fit.tangent = handle->GetDerivative();
    }
    points.push_back(fit);
  }
  std::optional<ZmGeNurbCurve3d> shape = ZmGeInterpolate<3>(points, *closed_, GetFitSpacing());
  shape_.Set(std::move(shape));
  return shape_->has_value() ? S_OK : E_INVALIDARG;
}

bool RDxPoint3::IsSplineHandleTip() const {
  for (const RDxHandle3* handle : Dependents().Items<RDxHandle3>()) {
    if (handle->GetTipPoint() == this) {
      return true;
    }
  }
  return false;
}

RDxHandle3::RDxHandle3(RDxSpline3* owner, RDxPoint3* tangentPoint, RDxPoint3* tip,
                       const ZmGeVector3d& tangent, double weight)
    : owner_(this, owner),
      tangentPoint_(this, tangentPoint),
      tip_(this, tip),
      tangent_(this, tangent.isDirection() ? tangent.normalized() : tangent),
      weight_(this, weight) {}

LONG RDxHandle3::GetTypeCode() const {
  return GetSketch3d() ? kSketchSplineHandle3DObject : RDxLine3::GetTypeCode();
}

RDxSpline3* RDxHandle3::GetOwnerSpline() const {
  return Live<RDxSpline3>(*owner_);
}

void RDxHandle3::Place(const ZmGeVector3d& tangent, double weight) {
  tangent_.Set(tangent.isDirection() ? tangent.normalized() : tangent);
  weight_.Set(weight);
  if (tangentPoint_ && tip_) {
    tip_->SetPoint(tangentPoint_->GetPoint() + *tangent_ * weight);
  }
}

std::unique_ptr<ZmGeCurve3d> RDxHandle3::AllocZmGeCurve3d() const {
  if (!tangentPoint_ || !tip_) {
    return nullptr;
  }
  return std::make_unique<ZmGeLineSeg3d>(tangentPoint_->GetPoint(), tip_->GetPoint());
}

HRESULT RDxHandle3::Compute() {
  if (!tangentPoint_) {
    return E_FAIL;
  }
  if (!tangent_->isDirection()) {
    return E_INVALIDARG;
  }
  SetLine3(ZmGeLine3d(tangentPoint_->GetPoint(), *tangent_));
  return S_OK;
}

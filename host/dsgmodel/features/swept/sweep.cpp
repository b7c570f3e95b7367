#include "dsgmodel/features/swept/sweep.h"

#include <cmath>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/sketch/views.h"

RSE_DEFINE_OBJECT(RDxSweep);
RSE_DEFINE_OBJECT(RDxPointDirStateSet);

RDxPointDirStateSet::RDxPointDirStateSet(std::vector<ZmGeVector3d> directions)
    : directions_(std::move(directions)) {}

RDxPointDirStateSet* RDxPointDirStateSet::Create(RDxFragment& fragment,
                                                 std::span<RDxNode* const> points,
                                                 std::span<const ZmGeVector3d> directions) {
  auto* set = fragment.CreateHelper<RDxPointDirStateSet>(
      std::vector<ZmGeVector3d>(directions.begin(), directions.end()));
  for (RDxNode* point : points) {
    set->AddDependency(point);
  }
  return set;
}

std::vector<RDxNode*> RDxPointDirStateSet::GetTwistPoints() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxNode>(*this);
}

std::optional<MIxShape> RDxSweep::MakeShape() const {
  const RDxBody* body = GetStartedBody();
  return body && body->IsSolid() ? MakeToolShape() : std::nullopt;
}

std::optional<MIxShape> RDxSweep::MakeToolShape() const {
  const RDxProfile* profile = GetState(kProfile);
  const RDxPath* path = GetState(kPath);
  const RDxReal* taper = GetState(kTaper);
  const RDxReal* twist = GetState(kTwist);
  // A solid sweep moves a body, which this modeler does not follow. A twist turns the sides into
  // surfaces whose area it does not measure, though the volume and its moments stay exact.
  if (!profile || !path || GetState(kSweptBody) ||
      GetValue(kSweepType) != RDxSweepTypeEnum::kPath || (taper && taper->GetValue() != 0)) {
    return std::nullopt;
  }
  const RDxTraversals steps = path->GetTraversals();
  if (steps.size() != 1 || !RDxILine2(steps.front()->GetCurve())) {
    return std::nullopt;
  }
  const std::unique_ptr<ZmGeCurve3d> line =
      RDxICurve2(steps.front()->GetCurve()).AllocZmGeCurve3d();
  const ZmGePlane plane = profile->GetPlane();
  const ZmGeVector3d along = line->endPoint() - line->startPoint();
  const std::optional<std::vector<MIxRegion>> regions = profile->GetRegions();
  if (!regions || !along.isParallelTo(plane.normal())) {
    return std::nullopt;
  }
  // The profile goes the line's length from its plane, away from the end of the line that is
  // nearer to that plane; the way the path runs decides only when both ends are as near.
  const double startHeight = std::abs(plane.heightOf(line->startPoint()));
  const double endHeight = std::abs(plane.heightOf(line->endPoint()));
  const bool forward =
      startHeight == endHeight ? steps.front()->IsForward() : startHeight < endHeight;
  const double length = along.dot(plane.normal()) * (forward ? 1 : -1);
  // The profile turns about the path, right-handed about the way that it is swept.
  const double turn = twist ? twist->GetValue() : 0;
  if (!std::isfinite(turn)) {
    return std::nullopt;
  }
  const ZmGePoint2d center = ZmGeFlatten(plane.worldToPlane() * line->startPoint());
  return MIxMakePrism({plane, *regions, 0, length, {{GetNodeId()}}, turn, center});
}

std::wstring RDxSweep::WhyNothingIsMade() const {
  const RDxProfile* profile = GetState(kProfile);
  const RDxPath* path = GetState(kPath);
  const RDxPath3* path3 = GetState(kPath3);
  if (profile && profile->IsEmpty()) {
    return L"its profile bounds nothing";
  }
  if ((path && path->GetTraversals().empty()) || (path3 && path3->GetTraversals().empty())) {
    return L"its path has no curve";
  }
  return {};
}

HRESULT RDxSweep::Compute() {
  KX_TRY(RDxFeature::Compute());
  if (RDxBody* body = GetStartedBody()) {
    body->SetShape(MakeShape());
  }
  return S_OK;
}

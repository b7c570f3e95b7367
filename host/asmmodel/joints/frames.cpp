#include "asmmodel/joints/frames.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "apikit/early_return.h"
#include "asmmodel/relations/entities.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"
#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"

namespace {

constexpr double kTolerance = 1e-8;

struct Segment {
  ZmGePoint2d start;
  ZmGePoint2d end;
};

MIxENTITY EntityOf(const FBxPathedObject& geometry) {
  const auto* picked = geometry.As<MIxFBxObject>();
  return picked ? picked->Entity() : MIxENTITY();
}

// Green's theorem over one closed chain of segments: the area, signed by the way the chain runs,
// and its first moments.
void Integrate(const std::vector<Segment>& loop, double& area, ZmGeVector2d& moment) {
  area = 0;
  moment = {};
  for (const Segment& segment : loop) {
    const ZmGeVector2d p = segment.start.fromOrigin();
    const ZmGeVector2d q = segment.end.fromOrigin();
    const double cross = p.x * q.y - p.y * q.x;
    area += cross / 2;
    moment += (p + q) * (cross / 6);
  }
}

// The segments joined end to end into closed loops; nothing when they do not close.
std::optional<std::vector<std::vector<Segment>>> Chain(std::vector<Segment> segments) {
  std::vector<std::vector<Segment>> loops;
  while (!segments.empty()) {
    std::vector<Segment> loop{segments.back()};
    segments.pop_back();
    while (loop.back().end.distanceTo(loop.front().start) > kTolerance) {
      const ZmGePoint2d tip = loop.back().end;
      bool found = false;
      for (auto next = segments.begin(); next != segments.end(); ++next) {
        if (next->start.distanceTo(tip) <= kTolerance || next->end.distanceTo(tip) <= kTolerance) {
          const bool forward = next->start.distanceTo(tip) <= kTolerance;
          loop.push_back(forward ? *next : Segment{next->end, next->start});
          segments.erase(next);
          found = true;
          break;
        }
      }
      if (!found)
        return std::nullopt;
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

// The centroid of a planar face bounded by straight edges, or of a disc.
HRESULT CentroidOf(const MIxFACE& face, const ZmGePlane& plane, ZmGePoint3d& centroid) {
  const std::vector<MIxEDGE> edges = face.Related<MIxEDGE>();
  if (edges.size() == 1 && edges[0].IsCircular() && edges[0].Center()) {
    centroid = *edges[0].Center();
    return S_OK;
  }
  const ZmGeMatrix3d toPlane = plane.worldToPlane();
  std::vector<Segment> segments;
  for (const MIxEDGE& edge : edges) {
    const ZmGePoint3d* start = edge.StartVertex().Point();
    const ZmGePoint3d* end = edge.EndVertex().Point();
    KX_REQUIRE(edge.IsLinear() && start && end, E_NOTIMPL);
    const ZmGePoint3d a = toPlane * *start;
    const ZmGePoint3d b = toPlane * *end;
    segments.push_back({{a.x, a.y}, {b.x, b.y}});
  }
  const auto loops = Chain(std::move(segments));
  KX_REQUIRE(loops && !loops->empty(), E_NOTIMPL);

  // The loop of the largest area bounds the face; the others are its holes.
  std::size_t outer = 0;
  std::vector<double> areas;
  std::vector<ZmGeVector2d> moments;
  for (const auto& loop : *loops) {
    double area = 0;
    ZmGeVector2d moment;
    Integrate(loop, area, moment);
    if (area < 0) {
      area = -area;
      moment = -moment;
    }
    areas.push_back(area);
    moments.push_back(moment);
    if (area > areas[outer])
      outer = areas.size() - 1;
  }
  double area = areas[outer];
  ZmGeVector2d moment = moments[outer];
  for (std::size_t index = 0; index < areas.size(); ++index) {
    if (index != outer) {
      area -= areas[index];
      moment -= moments[index];
    }
  }
  KX_REQUIRE(area > kTolerance, E_NOTIMPL);
  const ZmGeVector2d center = moment / area;
  centroid = plane.planeToWorld() * ZmGePoint3d(center.x, center.y, 0);
  return S_OK;
}

HRESULT PointOnEdge(const MIxEDGE& edge, const RDxJointPlace& place, ZmGePoint3d& point) {
  const ZmGeCurve3d* curve = edge.Curve();
  KX_REQUIRE(curve, E_NOTIMPL);
  if (const double* fraction = std::get_if<double>(&place)) {
    const ZmGeInterval range = curve->getInterval();
    point = curve->pointAt(range.lower + *fraction * range.width());
    return S_OK;
  }
  if (edge.Center()) {
    point = *edge.Center();
    return S_OK;
  }
  const ZmGePoint3d* start = edge.StartVertex().Point();
  const ZmGePoint3d* end = edge.EndVertex().Point();
  KX_REQUIRE(edge.IsLinear() && start && end, E_NOTIMPL);
  point = *start + (*end - *start) / 2;
  return S_OK;
}

// The axis of a face or an edge in the space of the assembly, as the relations read it: a
// plane's normal, a cylinder's axis, a line's direction, a circle's normal.
HRESULT AxisOf(const FBxPathedObject& geometry, ZmGeVector3d& axis) {
  const std::optional<KxRelationEntity> read = KxRelationEntityOf(geometry);
  KX_REQUIRE(read, E_NOTIMPL);
  if (const auto* plane = std::get_if<KxRelationPlane>(&*read)) {
    axis = plane->normal;
    return S_OK;
  }
  const auto* line = std::get_if<KxRelationLine>(&*read);
  KX_REQUIRE(line, E_INVALIDARG);
  axis = line->direction;
  return S_OK;
}

// The direction that an alignment gives X, in the space of the assembly.
HRESULT AlignmentDirection(const RDxJointOrigin& origin, ZmGeVector3d& direction) {
  const MIxENTITY entity = EntityOf(origin.alignment);
  KX_REQUIRE(entity, E_NOTIMPL);
  ZmGeMatrix3d transform;
  KX_TRY(RDxOccurrenceUtil::GetNetTransform(origin.alignment.Path(), transform));
  if (!std::holds_alternative<std::monostate>(origin.alignmentPlace)) {
    // A point that the alignment names: X points from the origin to it.
    ZmGePoint3d point;
    ZmGePoint3d from;
    ZmGeMatrix3d originTransform;
    KX_TRY(KxPointOfPlace(origin.alignment, origin.alignmentPlace, point));
    KX_TRY(KxPointOfPlace(origin.geometry, origin.place, from));
    KX_TRY(RDxOccurrenceUtil::GetNetTransform(origin.geometry.Path(), originTransform));
    direction = transform * point - originTransform * from;
    return S_OK;
  }
  return AxisOf(origin.alignment, direction);
}

}  // namespace

HRESULT KxPointOfPlace(const FBxPathedObject& geometry, const RDxJointPlace& place,
                       ZmGePoint3d& point) {
  const MIxENTITY entity = EntityOf(geometry);
  KX_REQUIRE(entity, E_INVALIDARG);
  if (const auto* given = std::get_if<ZmGePoint3d>(&place)) {
    point = *given;
    return S_OK;
  }
  if (const MIxFACE face(entity); face) {
    KX_REQUIRE(!std::holds_alternative<double>(place), E_NOTIMPL);
    const ZmGePlane* plane = face.Plane();
    KX_REQUIRE(plane, E_NOTIMPL);
    return CentroidOf(face, *plane, point);
  }
  const MIxEDGE edge(entity);
  KX_REQUIRE(edge, E_INVALIDARG);
  return PointOnEdge(edge, place, point);
}

HRESULT KxJointFrameOf(const RDxAssyJoint& joint, int index, KxFrame& frame) {
  const RDxJointOrigin& origin = joint.GetOrigin(index);
  const MIxENTITY entity = EntityOf(origin.geometry);
  // Offset origins and origins between faces are not told in closed form here.
  KX_REQUIRE(entity && origin.kind == RDxJointOrigin::Kind::kPlain, E_NOTIMPL);
  ZmGeMatrix3d transform;
  ZmGePoint3d point;
  ZmGeVector3d axis;
  KX_TRY(RDxOccurrenceUtil::GetNetTransform(origin.geometry.Path(), transform));
  KX_TRY(KxPointOfPlace(origin.geometry, origin.place, point));
  KX_TRY(AxisOf(origin.geometry, axis));
  frame.origin = transform * point;
  frame.zAxis = axis.normalized();

  ZmGeVector3d x;
  if (!origin.alignment.IsNull()) {
    KX_TRY(AlignmentDirection(origin, x));
  } else {
    const ZmGeVector3d ownZ = (transform.inverse() * axis).normalized();
    const bool alongZ = ownZ.cross(ZmGeVector3d::kXAxis).length() <= kTolerance;
    x = transform * (alongZ ? ZmGeVector3d::kYAxis : ZmGeVector3d::kXAxis);
  }
  frame.xAxis = x.orthoProject(frame.zAxis).normalized();
  KX_REQUIRE(frame.xAxis.length() > 0.5, E_NOTIMPL);

  // The second origin's directions may be turned over.
  if (index == 1 && joint.IsJointOriginFlipped())
    frame.zAxis = -frame.zAxis;
  if (index == 1 && joint.IsJointAlignmentFlipped())
    frame.xAxis = -frame.xAxis;
  return S_OK;
}

namespace {

// The value of a parameter of the joint, when it has one.
std::optional<double> ValueOf(const RDxAssyJoint& joint, RDxJointValue value) {
  const RDxReal* parameter = joint.GetValue(value);
  return parameter ? std::optional(parameter->GetValue()) : std::nullopt;
}

// A free value where the joint's position, when set, puts it, and within its limits when on.
HRESULT Settle(const RDxAssyJoint& joint, double current, RDxAssyJoint::Switch positionSet,
               RDxJointValue position, RDxAssyJoint::Switch startOn, RDxJointValue start,
               RDxAssyJoint::Switch endOn, RDxJointValue end, double& value) {
  value = current;
  if (joint.IsConstrFlagOn(positionSet)) {
    const auto set = ValueOf(joint, position);
    KX_REQUIRE(set, E_FAIL);
    value = *set;
  }
  const auto low = joint.IsConstrFlagOn(startOn) ? ValueOf(joint, start) : std::nullopt;
  const auto high = joint.IsConstrFlagOn(endOn) ? ValueOf(joint, end) : std::nullopt;
  KX_REQUIRE(!joint.IsConstrFlagOn(startOn) || low, E_FAIL);
  KX_REQUIRE(!joint.IsConstrFlagOn(endOn) || high, E_FAIL);
  if (low && high && *low > *high) {
    value = std::clamp(value, *high, *low);
  } else {
    if (low)
      value = std::max(value, *low);
    if (high)
      value = std::min(value, *high);
  }
  return S_OK;
}

}  // namespace

HRESULT KxJointMotion(const RDxAssyJoint& joint, const KxFrame& first, const KxFrame& second,
                      ZmGeMatrix3d& motion) {
  using enum RDxJointKind;
  using enum RDxJointValue;
  const RDxJointKind kind = joint.GetKind();

  // Turn the second frame to face the first, then about Z to its angle.
  ZmGeMatrix3d rotation;
  if (kind != kBall) {
    rotation = KxSmallestTurn(second.zAxis, -first.zAxis, second.origin);
    const ZmGeVector3d turnedX = rotation * second.xAxis;
    const double current =
        std::atan2(first.xAxis.cross(turnedX).dot(first.zAxis), first.xAxis.dot(turnedX));
    double angle = 0;
    if (kind == kRotational || kind == kCylindrical) {
      KX_TRY(Settle(joint, current, RDxAssyJoint::kAngularPositionSet, kAngularPosition,
                    RDxAssyJoint::kAngularStartLimitOn, kAngularStartLimit,
                    RDxAssyJoint::kAngularEndLimitOn, kAngularEndLimit, angle));
    } else if (kind == kPlanar) {
      angle = current;
    }
    // The current angle is read within a half turn, so a position of many turns is taken within
    // a half turn too, before the difference loses the digits of the part of a turn: else each
    // update turns it by whole turns again, whose rounding never lets the model settle.
    constexpr double kWholeTurn = 2 * std::numbers::pi;
    const double turn = std::remainder(std::remainder(angle, kWholeTurn) - current, kWholeTurn);
    if (std::abs(turn) > kTolerance) {
      rotation = ZmGeMatrix3d::rotation(turn, first.zAxis, second.origin) * rotation;
    }
  }

  // Then move its origin the shortest way to where the first frame allows.
  const ZmGeVector3d yAxis = first.zAxis.cross(first.xAxis);
  const ZmGeVector3d apart = second.origin - first.origin;
  double x = apart.dot(first.xAxis);
  double y = apart.dot(yAxis);
  double z = apart.dot(first.zAxis);
  const auto given = joint.HasSeparation() ? ValueOf(joint, kSeparation) : std::nullopt;
  KX_REQUIRE(!joint.HasSeparation() || given, E_FAIL);
  const double separation = given.value_or(0);
  switch (kind) {
    case kRigid:
    case kRotational:
      x = y = 0;
      z = separation;
      break;
    case kSlider:
      y = 0;
      z = separation;
      KX_TRY(Settle(joint, x, RDxAssyJoint::kLinearPositionSet, kLinearPosition,
                    RDxAssyJoint::kLinearStartLimitOn, kLinearStartLimit,
                    RDxAssyJoint::kLinearEndLimitOn, kLinearEndLimit, x));
      break;
    case kCylindrical:
      x = y = 0;
      KX_TRY(Settle(joint, z, RDxAssyJoint::kLinearPositionSet, kLinearPosition,
                    RDxAssyJoint::kLinearStartLimitOn, kLinearStartLimit,
                    RDxAssyJoint::kLinearEndLimitOn, kLinearEndLimit, z));
      break;
    case kPlanar:
      z = separation;
      break;
    case kBall:
      x = y = z = 0;
      break;
  }
  const ZmGePoint3d target = first.origin + first.xAxis * x + yAxis * y + first.zAxis * z;
  motion = ZmGeMatrix3d::translation(target - second.origin) * rotation;
  return S_OK;
}

bool KxIsStill(const ZmGeMatrix3d& motion) {
  if (motion.origin().fromOrigin().length() > kTolerance)
    return false;
  for (int axis = 0; axis < 3; ++axis) {
    if ((motion.axis(axis) - ZmGeVector3d::alongAxis(axis)).length() > kTolerance)
      return false;
  }
  return true;
}

HRESULT RDxJointUtil::GetOriginPoint(const RDxAssyJoint& joint, int index, ZmGePoint3d& point) {
  KX_REQUIRE(index == 0 || index == 1, E_INVALIDARG);
  const RDxJointOrigin& origin = joint.GetOrigin(index);
  ZmGeMatrix3d transform;
  KX_TRY(RDxOccurrenceUtil::GetNetTransform(origin.geometry.Path(), transform));
  KX_TRY(KxPointOfPlace(origin.geometry, origin.place, point));
  point = transform * point;
  return S_OK;
}

bool RDxJointUtil::GetAlignmentPoint(const RDxAssyJoint& joint, int index, ZmGePoint3d& point) {
  if (index != 0 && index != 1)
    return false;
  const RDxJointOrigin& origin = joint.GetOrigin(index);
  const auto* given = std::get_if<ZmGePoint3d>(&origin.alignmentPlace);
  ZmGeMatrix3d transform;
  if (!given || FAILED(RDxOccurrenceUtil::GetNetTransform(origin.alignment.Path(), transform)))
    return false;
  point = transform * *given;
  return true;
}

#include <algorithm>
#include <cmath>

#include "geomlib/angle.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "modelquery/primitives.h"
#include "modelquery/region_properties.h"

namespace {

using Index = MIxShape::Index;

// The error of the quadrature that measures ellipses and splines.
constexpr double kQuadraturePrecision = 1e-8;

// One curve of the profile, turned so that the material lies on its left.
struct ProfileCurve {
  std::shared_ptr<const ZmGeCurve2d> curve;
  std::uint32_t id;
};

// The vertices and edges that one loop leaves on one cap; vertex n starts edge n.
struct Rim {
  std::vector<Index> vertices;
  std::vector<Index> edges;
};

// The means over t from 0 to 1 of cos(a t), sin(a t), t cos(a t) and t sin(a t).
struct MeanTurn {
  double cosine = 1;
  double sine = 0;
  double risingCosine = 0.5;
  double risingSine = 0;

  static MeanTurn Of(double angle) {
    // Below this, the closed form of the last loses digits that its series keeps.
    constexpr double kSmallAngle = 1e-2;
    if (angle == 0) {
      return {};
    }
    const double halfSine = std::sin(angle / 2);
    const double sine = std::sin(angle) / angle;
    const double versine = 2 * halfSine * halfSine / angle;
    const double squared = angle * angle;
    const double risingSine =
        std::abs(angle) < kSmallAngle
            ? angle / 3 - angle * squared / 30 + angle * squared * squared / 840
            : (std::sin(angle) - angle * std::cos(angle)) / squared;
    return {sine, versine, sine - versine / angle, risingSine};
  }
};

// The box of the helix that a point makes as it turns about the frame's Z axis by `turn` while it
// rises `rise` along it. Along each axis of space its coordinate is a wave plus a slope, whose
// extremes lie at its ends or where the wave's slope meets the rise; those of one sort repeat a
// turn apart, shifted by the slope, so that only the first and last of each can be the extreme.
ZmGeBoundBlock3d HelixBox(const ZmGeMatrix3d& frame, const ZmGePoint3d& start, double turn,
                          double rise) {
  const ZmGePoint3d local = frame.inverse() * start;
  const double radius = std::hypot(local.x, local.y);
  const double phase = std::atan2(local.y, local.x);
  const auto at = [&](double fraction) {
    const double angle = phase + turn * fraction;
    return frame * ZmGePoint3d(radius * std::cos(angle), radius * std::sin(angle),
                               local.z + rise * fraction);
  };
  ZmGeBoundBlock3d box;
  box.add(at(0)).add(at(1));
  const double low = std::min(phase, phase + turn);
  const double high = std::max(phase, phase + turn);
  for (int axis = 0; axis < 3; ++axis) {
    const double across = std::hypot(frame.xAxis()[axis], frame.yAxis()[axis]);
    if (radius == 0 || across == 0) {
      continue;
    }
    // d/dt of radius * across * cos(angle - bearing) + rise * along * t is 0 where
    // sin(angle - bearing) = rise * along / (radius * across * turn).
    const double bearing = std::atan2(frame.yAxis()[axis], frame.xAxis()[axis]);
    const double ratio = rise * frame.zAxis()[axis] / (radius * across * turn);
    if (std::abs(ratio) > 1) {
      continue;
    }
    const double root = std::asin(ratio);
    for (const double base : {bearing + root, bearing + kPi - root}) {
      const double first = base + kTwoPi * std::ceil((low - base) / kTwoPi);
      const double last = base + kTwoPi * std::floor((high - base) / kTwoPi);
      for (const double angle : {first, last}) {
        if (angle >= low && angle <= high) {
          box.add(at((angle - phase) / turn));
        }
      }
    }
  }
  return box;
}

// Builds the boundary and the moments of a prism.
class PrismBuilder {
 public:
  explicit PrismBuilder(const MIxPrism& prism) : prism_(prism), shape_(prism.features) {}

  std::optional<MIxShape> Build() && {
    ZmGeAreaIntegrals section;
    std::uint32_t regionNumber = 0;
    for (const MIxRegion& region : prism_.regions) {
      const ZmGeAreaIntegrals integrals = MIxIntegralsOf(region);
      if (!(integrals.area > 0)) {
        return std::nullopt;
      }
      AddRegion(region, ++regionNumber, integrals.area);
      section += integrals;
    }
    const MIxMoments moments = MomentsOver(section);
    if (!std::ranges::all_of(moments.second, &ZmGeVector3d::isFinite)) {
      return std::nullopt;
    }
    shape_.SetVolumeMoments(moments);
    return std::move(shape_);
  }

 private:
  double Height() const { return std::abs(prism_.end - prism_.start); }

  MIxMoments MomentsOver(const ZmGeAreaIntegrals& section) const {
    if (IsTwisted()) {
      return TwistedMomentsOver(section);
    }
    const double slab = Height() * Height() / 12;
    const MIxMoments perHeight{
        section.area,
        {section.x, section.y, 0},
        {{{section.xx, section.xy, 0}, {section.xy, section.yy, 0}, {0, 0, section.area * slab}}}};
    const ZmGePlane middle = prism_.plane.offsetBy((prism_.start + prism_.end) / 2);
    return perHeight.Scaled(Height()).Moved(middle.planeToWorld());
  }

  bool IsTwisted() const { return prism_.twist != 0; }

  // The twist about the plane's normal, which is the way from the start to the end or against it.
  double TurnAboutNormal() const {
    return prism_.end > prism_.start ? prism_.twist : -prism_.twist;
  }

  // The twist centre at a cap's height, in space.
  ZmGePoint3d CenterAt(NMxRole cap) const {
    return PlaneOf(cap).planeToWorld() * ZmGeLift(prism_.twistCenter);
  }

  // The start cap's frame at the twist centre, whose Z axis is the plane's normal.
  ZmGeMatrix3d CenterFrame() const {
    ZmGeMatrix3d frame = PlaneOf(NMxRole::kStart).planeToWorld();
    frame.setOrigin(CenterAt(NMxRole::kStart));
    return frame;
  }

  // Where a cap's curves go: the end of a twisted prism is turned by the whole twist.
  ZmGeMatrix3d CapFrame(NMxRole cap) const {
    const ZmGeMatrix3d frame = PlaneOf(cap).planeToWorld();
    if (cap != NMxRole::kEnd || !IsTwisted()) {
      return frame;
    }
    return ZmGeMatrix3d::rotation(TurnAboutNormal(), prism_.plane.normal(), CenterAt(cap)) * frame;
  }

  // A section at the fraction t of the height is turned by t times the turn. With the section's
  // integrals about the twist centre, each moment is the section's times the mean of cos, sin,
  // t cos or t sin of that turn over t from 0 to 1, all in closed form.
  MIxMoments TwistedMomentsOver(const ZmGeAreaIntegrals& original) const {
    const ZmGeAreaIntegrals section = original.movedBy(-prism_.twistCenter.fromOrigin());
    const double turn = TurnAboutNormal();
    const double rise = prism_.end - prism_.start;
    const double height = std::abs(rise);
    const MeanTurn once = MeanTurn::Of(turn);
    const MeanTurn twice = MeanTurn::Of(2 * turn);
    const double middle = (section.xx + section.yy) / 2;
    const double half = (section.xx - section.yy) / 2;
    const double xx = middle + half * twice.cosine - section.xy * twice.sine;
    const double yy = middle - half * twice.cosine + section.xy * twice.sine;
    const double xy = half * twice.sine + section.xy * twice.cosine;
    const double xz = rise * (once.risingCosine * section.x - once.risingSine * section.y);
    const double yz = rise * (once.risingSine * section.x + once.risingCosine * section.y);
    const MIxMoments perHeight{
        section.area,
        {once.cosine * section.x - once.sine * section.y,
         once.sine * section.x + once.cosine * section.y, rise * section.area / 2},
        {{{xx, xy, xz}, {xy, yy, yz}, {xz, yz, rise * rise * section.area / 3}}}};
    return perHeight.Scaled(height).Moved(CenterFrame());
  }

  NMxName Name(NMxRole role, std::uint32_t source) const {
    return {prism_.features.empty() ? 0 : prism_.features.front().NodeId(), role, source};
  }

  ZmGePlane PlaneOf(NMxRole cap) const {
    return prism_.plane.offsetBy(cap == NMxRole::kStart ? prism_.start : prism_.end);
  }

  std::vector<ProfileCurve> Oriented(const MIxProfileLoop& loop, bool hole) {
    const bool reverse = loop.loop.isClockWise() != hole;
    std::vector<ProfileCurve> curves;
    for (const auto& original : loop.loop.curves()) {
      std::unique_ptr<ZmGeCurve2d> curve = original->clone();
      if (reverse) {
        curve->reverseParam();
      }
      const bool hasId = curves.size() < loop.curveIds.size();
      curves.push_back({std::move(curve), hasId ? loop.curveIds[curves.size()] : ++lastId_});
    }
    if (reverse) {
      std::ranges::reverse(curves);
    }
    return curves;
  }

  void AddRegion(const MIxRegion& region, std::uint32_t number, double area) {
    MIxElement startCap = Cap(NMxRole::kStart, number, area);
    MIxElement endCap = Cap(NMxRole::kEnd, number, area);
    std::vector<MIxElement> sides;
    for (const MIxProfileLoop& loop : region) {
      const std::vector<ProfileCurve> curves = Oriented(loop, &loop != &region.front());
      const Rim start = AddRim(curves, NMxRole::kStart, startCap);
      const Rim end = AddRim(curves, NMxRole::kEnd, endCap);
      CollectSides(curves, start, end, sides);
    }
    shape_.Add(std::move(startCap));
    shape_.Add(std::move(endCap));
    for (MIxElement& side : sides) {
      shape_.Add(std::move(side));
    }
  }

  MIxElement Cap(NMxRole role, std::uint32_t regionNumber, double area) const {
    const bool onTop = (role == NMxRole::kEnd) == (prism_.end > prism_.start);
    const ZmGePlane plane = IsTwisted() ? ZmGePlane(CapFrame(role)) : PlaneOf(role);
    return {MIxKind::kFace, Name(role, regionNumber), {}, onTop ? plane : plane.reversed(), area};
  }

  Rim AddRim(const std::vector<ProfileCurve>& curves, NMxRole role, MIxElement& cap) {
    const ZmGeMatrix3d toWorld = CapFrame(role);
    Rim rim;
    for (const auto& [curve, id] : curves) {
      const ZmGePoint3d corner = toWorld * ZmGeLift(curve->startPoint());
      rim.vertices.push_back(shape_.Add({MIxKind::kVertex, Name(role, id), {}, corner}));
    }
    for (std::size_t number = 0; number < curves.size(); ++number) {
      std::unique_ptr<ZmGeCurve3d> curve = ZmGeLift(*curves[number].curve);
      curve->transformBy(toWorld);
      rim.edges.push_back(AddEdge(Name(role, curves[number].id), std::move(curve),
                                  rim.vertices[number],
                                  rim.vertices[(number + 1) % curves.size()]));
    }
    cap.parts.push_back(AddLoop(Name(role, curves.front().id), rim.edges));
    return rim;
  }

  void CollectSides(const std::vector<ProfileCurve>& curves, const Rim& start, const Rim& end,
                    std::vector<MIxElement>& sides) {
    if (curves.size() == 1) {
      const std::uint32_t id = curves.front().id;
      sides.push_back(Side(curves.front(), start.edges.front(),
                           {AddLoop(Name(NMxRole::kSide, id), start.edges),
                            AddLoop(Name(NMxRole::kFarRim, id), end.edges)}));
      return;
    }
    std::vector<Index> uprights;
    for (std::size_t number = 0; number < curves.size(); ++number) {
      uprights.push_back(
          AddUpright(curves[number].id, start.vertices[number], end.vertices[number]));
    }
    for (std::size_t number = 0; number < curves.size(); ++number) {
      const Index loop = AddLoop(Name(NMxRole::kSide, curves[number].id),
                                 {start.edges[number], uprights[(number + 1) % curves.size()],
                                  end.edges[number], uprights[number]});
      sides.push_back(Side(curves[number], start.edges[number], {loop}));
    }
  }

  MIxElement Side(const ProfileCurve& profile, Index edge, std::vector<Index> loops) {
    MIxElement side{MIxKind::kFace, Name(NMxRole::kSide, profile.id), std::move(loops)};
    if (IsTwisted()) {
      return TwistedSide(profile, std::move(side));
    }
    side.area = profile.curve->length() * Height();
    const MIxElement::Curve curve = std::get<MIxElement::Curve>(shape_[edge].geometry);
    const ZmGeVector3d up = prism_.plane.normal();
    if (curve->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
      side.geometry = ZmGePlane(curve->startPoint(), curve->endPoint() - curve->startPoint(), up);
    } else if (curve->isKindOf(ZmGeEntityKind::kCircArc3d)) {
      const auto& arc = static_cast<const ZmGeCircArc3d&>(*curve);
      side.geometry = std::make_shared<ZmGeCylinder>(arc.center(), up, arc.radius());
    } else {
      side.geometry = MIxSweptSurface{curve};
      shape_.SetPrecision(kQuadraturePrecision);
    }
    return side;
  }

  // A line turned as it rises reaches no further than its edges; any other curve no further than
  // the round that its farthest point from the centre turns through.
  MIxElement TwistedSide(const ProfileCurve& profile, MIxElement side) const {
    side.area = std::nullopt;
    side.infos.emplace_back(kMIxPlaceholderInfo, 1);
    if (profile.curve->isKindOf(ZmGeEntityKind::kLineSeg2d)) {
      return side;
    }
    const ZmGeBoundBlock2d box = profile.curve->orthoBoundBlock();
    double reach = 0;
    for (const double x : {box.minPoint.x, box.maxPoint.x}) {
      for (const double y : {box.minPoint.y, box.maxPoint.y}) {
        reach = std::max(reach, prism_.twistCenter.distanceTo(ZmGePoint2d(x, y)));
      }
    }
    ZmGeBoundBlock3d bulge;
    for (const NMxRole cap : {NMxRole::kStart, NMxRole::kEnd}) {
      bulge.add(ZmGeCircArc3d(CenterAt(cap), prism_.plane.normal(), reach).orthoBoundBlock());
    }
    side.bulge = bulge;
    return side;
  }

  // Between two corners of a twisted prism: a helix about the twist centre, or a line on it.
  Index AddTwistedUpright(std::uint32_t id, Index from, Index to) {
    MIxElement upright{MIxKind::kEdge, Name(NMxRole::kSide, id), {from, to}};
    upright.infos.emplace_back(kMIxPlaceholderInfo, 1);
    const ZmGePoint3d start = std::get<ZmGePoint3d>(shape_[from].geometry);
    upright.bulge = HelixBox(CenterFrame(), start, TurnAboutNormal(), prism_.end - prism_.start);
    return shape_.Add(std::move(upright));
  }

  Index AddUpright(std::uint32_t id, Index from, Index to) {
    if (IsTwisted()) {
      return AddTwistedUpright(id, from, to);
    }
    auto segment = std::make_shared<ZmGeLineSeg3d>(std::get<ZmGePoint3d>(shape_[from].geometry),
                                                   std::get<ZmGePoint3d>(shape_[to].geometry));
    return AddEdge(Name(NMxRole::kSide, id), std::move(segment), from, to);
  }

  Index AddEdge(const NMxName& name, MIxElement::Curve curve, Index from, Index to) {
    return shape_.Add({MIxKind::kEdge, name, {from, to}, std::move(curve)});
  }

  Index AddLoop(const NMxName& name, std::vector<Index> edges) {
    return shape_.Add({MIxKind::kLoop, name, std::move(edges)});
  }

  const MIxPrism& prism_;
  MIxShape shape_;
  std::uint32_t lastId_ = 0;
};

bool IsSound(const MIxProfileLoop& loop) {
  const auto& curves = loop.loop.curves();
  return !curves.empty() && std::ranges::all_of(curves, &ZmGeCurve2d::isValid);
}

}  // namespace

std::optional<MIxShape> MIxMakePrism(const MIxPrism& prism) {
  const bool sound = std::ranges::all_of(
      prism.regions, [](const MIxRegion& region) { return std::ranges::all_of(region, IsSound); });
  if (!sound || prism.regions.empty() || !prism.plane.isValid() ||
      !ZmGeIsSize(std::abs(prism.end - prism.start))) {
    return std::nullopt;
  }
  return PrismBuilder(prism).Build();
}

std::optional<MIxShape> MIxMakeBlock(const ZmGeVector3d& size) {
  if (!ZmGeIsSize(size.x) || !ZmGeIsSize(size.y) || !ZmGeIsSize(size.z)) {
    return std::nullopt;
  }
  const MIxProfileLoop outline{
      ZmGeLoop2d::polygon({{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}})};
  return MIxMakePrism({ZmGePlane(), {MIxRegion{outline}}, 0, size.z});
}

std::optional<MIxShape> MIxMakeCylinder(const ZmGePlane& base, double radius, double height) {
  MIxProfileLoop outline;
  outline.loop.append(ZmGeCircArc2d(ZmGePoint2d(), radius));
  return MIxMakePrism({base, {MIxRegion{outline}}, 0, height});
}

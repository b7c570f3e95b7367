#include <algorithm>
#include <cmath>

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
    const double slab = Height() * Height() / 12;
    const MIxMoments perHeight{
        section.area,
        {section.x, section.y, 0},
        {{{section.xx, section.xy, 0}, {section.xy, section.yy, 0}, {0, 0, section.area * slab}}}};
    const ZmGePlane middle = prism_.plane.offsetBy((prism_.start + prism_.end) / 2);
    return perHeight.Scaled(Height()).Moved(middle.planeToWorld());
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
    const ZmGePlane plane = onTop ? PlaneOf(role) : PlaneOf(role).reversed();
    return {MIxKind::kFace, Name(role, regionNumber), {}, plane, area};
  }

  Rim AddRim(const std::vector<ProfileCurve>& curves, NMxRole role, MIxElement& cap) {
    const ZmGeMatrix3d toWorld = PlaneOf(role).planeToWorld();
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

  Index AddUpright(std::uint32_t id, Index from, Index to) {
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

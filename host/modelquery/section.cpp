#include "modelquery/section.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "geomlibx/surfaces.h"

namespace {

// What is this close to the plane lies in it.
constexpr double kSectionThickness = 1e-9;

// Cuts faces just beside a plane, so that what lies in the plane needs no case of its own.
class Slicer {
 public:
  enum class Side { kAbove = 1, kBelow = -1 };

  Slicer(const ZmGePlane& plane, Side side) : plane_(plane), side_(side) {}

  std::optional<MIxSection> Slice(const MIxBODY& body) && {
    for (const MIxFACE& face : body.Related<MIxFACE>()) {
      // What stands for a shape beyond this modeler cannot be cut.
      if (face.IsPlaceholder()) {
        return std::nullopt;
      }
      if (!(face.Plane() ? SliceFlatFace(face) : SliceSweptFace(face))) {
        return std::nullopt;
      }
    }
    return std::move(section_);
  }

 private:
  bool IsBeyond(const ZmGePoint3d& point) const {
    return plane_.heightOf(point) * static_cast<int>(side_) > kSectionThickness;
  }

  std::unique_ptr<ZmGeCurve3d> InPlaneSpace(const MIxEDGE& edge) const {
    std::unique_ptr<ZmGeCurve3d> curve = edge.Curve()->clone();
    curve->transformBy(plane_.worldToPlane());
    return curve;
  }

  bool IsLevel(const MIxEDGE& edge) const {
    const ZmGeBoundBlock3d box = InPlaneSpace(edge)->orthoBoundBlock();
    return box.maxPoint.z - box.minPoint.z <= kSectionThickness;
  }

  void AppendPiercing(const ZmGeCurve3d& line, std::vector<ZmGePoint3d>& points) const {
    const ZmGePoint3d start = line.startPoint();
    const ZmGePoint3d end = line.endPoint();
    if (IsBeyond(start) != IsBeyond(end)) {
      const double height = plane_.heightOf(start);
      points.push_back(start.towards(end, height / (height - plane_.heightOf(end))));
    }
  }

  // Along the line that the two planes share, the edges lead into and out of the face by turns.
  bool SliceFlatFace(const MIxFACE& face) {
    std::vector<ZmGePoint3d> points;
    for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
      if (edge.IsLinear()) {
        AppendPiercing(*edge.Curve(), points);
      } else if (!IsLevel(edge)) {
        return false;
      }
    }
    const ZmGeVector3d along = plane_.normal().cross(face.Plane()->normal());
    std::ranges::sort(points, {},
                      [&](const ZmGePoint3d& point) { return point.fromOrigin().dot(along); });
    for (std::size_t exit = 1; exit < points.size(); exit += 2) {
      ZmGeLineSeg3d chord(points[exit - 1], points[exit]);
      chord.transformBy(plane_.worldToPlane());
      Append(chord, face);
    }
    return true;
  }

  // Anywhere between its two rims, the side of a prism looks like them.
  bool SliceSweptFace(const MIxFACE& face) {
    const ZmGeRoundSurface* round = face.RoundSurface();
    std::vector<MIxEDGE> rims = face.Related<MIxEDGE>();
    std::erase_if(rims, [](const MIxEDGE& edge) { return edge.IsLinear(); });
    if ((round && !round->isKindOf(ZmGeEntityKind::kCylinder)) || rims.size() != 2 ||
        !IsLevel(rims.front())) {
      return false;
    }
    if (IsBeyond(rims.front().Curve()->startPoint()) !=
        IsBeyond(rims.back().Curve()->startPoint())) {
      Append(*InPlaneSpace(rims.front()), face);
    }
    return true;
  }

  void Append(const ZmGeCurve3d& curve, const MIxFACE& face) {
    if (std::unique_ptr<ZmGeCurve2d> flat = curve.isValid() ? ZmGeFlatten(curve) : nullptr) {
      section_.push_back({std::move(flat), face});
    }
  }

  const ZmGePlane plane_;
  const Side side_;
  MIxSection section_;
};

}  // namespace

std::optional<MIxSection> MIxSectionOf(const MIxBODY& body, const ZmGePlane& plane) {
  std::optional<MIxSection> section = Slicer(plane, Slicer::Side::kAbove).Slice(body);
  return section && section->empty() ? Slicer(plane, Slicer::Side::kBelow).Slice(body) : section;
}

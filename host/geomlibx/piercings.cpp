/*
 * Finds the points where a curve meets a plane or a line meets a round surface. Spheres, cylinders
 * and cones are solved as a quadratic along the line; planes and tori are searched in small steps
 * for a change of sign in the height above the surface. Both ways rest on the surface's signed
 * height.
 */
#include "geomlibx/piercings.h"

#include <cmath>

#include "geomlib/line_seg.h"
#include "geomlib/numerics.h"

namespace {

constexpr int kStepsPerPiece = 256;
constexpr ZmGeTol kOnSurface(1e-7);

template <class Surface>
std::vector<ZmGePoint3d> SearchAlong(const ZmGeCurve3d& curve, const Surface& surface) {
  const auto heightAt = [&](double param) {
    const double height = surface.heightOf(curve.pointAt(param));
    return std::abs(height) <= ZmGeContext::gTol.equalPoint() ? 0 : height;
  };
  // The search for the root needs the true height; the one above jumps to 0 near the surface.
  const auto exactHeightAt = [&](double param) { return surface.heightOf(curve.pointAt(param)); };
  std::vector<ZmGeInterval> steps;
  for (const ZmGeInterval& piece : curve.gentlePieces()) {
    AppendEqualPieces(piece, kStepsPerPiece, steps);
  }
  std::vector<ZmGePoint3d> points;
  for (const ZmGeInterval& step : steps) {
    const double before = heightAt(step.lower);
    const double after = heightAt(step.upper);
    // Heights 0.2, 0, -0.3 give the middle point from both steps, and the duplicate is dropped
    // below. A step with both ends on the surface adds nothing, as the curve runs along it there.
    if ((before == 0) != (after == 0)) {
      points.push_back(curve.pointAt(before == 0 ? step.lower : step.upper));
    } else if (before * after < 0) {
      points.push_back(curve.pointAt(FindSignChange(step, exactHeightAt)));
    }
  }
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

// Zero on a sphere, a cylinder or a cone, and of the second degree along any line.
double QuadricAt(const ZmGeRoundSurface& surface, const ZmGePoint3d& point) {
  const auto square = [](double value) { return value * value; };
  if (const auto* sphere = dynamic_cast<const ZmGeSphere*>(&surface)) {
    return square(point.distanceTo(sphere->center())) - square(sphere->radius());
  }
  // What is neither a sphere nor a cone is cast to a cylinder unchecked, so a torus must not get
  // here.
  const auto* cone = dynamic_cast<const ZmGeCone*>(&surface);
  const double radius =
      cone ? cone->baseRadius() + cone->axis().parameterOf(point) * std::tan(cone->halfAngle())
           : static_cast<const ZmGeCylinder&>(surface).radius();
  return square(surface.axis().distanceTo(point)) - square(radius);
}

// The roots of a t^2 + b t + c, the smaller first.
std::vector<double> RootsOf(double a, double b, double c) {
  if (std::abs(a) <= ZmGeTol::kDefault) {
    return std::abs(b) <= ZmGeTol::kDefault ? std::vector<double>() : std::vector{-c / b};
  }
  const double middle = -b / (2 * a);
  // A line that just misses through rounding counts as touching, with the same root twice; the
  // caller's height test drops real misses.
  const double reach = std::sqrt(std::max(0.0, middle * middle - c / a));
  return {middle - reach, middle + reach};
}

std::vector<ZmGePoint3d> PierceQuadric(const ZmGeLine3d& line, const ZmGeRoundSurface& surface) {
  const double behind = QuadricAt(surface, line.pointAt(-1));
  const double here = QuadricAt(surface, line.pointAt(0));
  const double ahead = QuadricAt(surface, line.pointAt(1));
  std::vector<ZmGePoint3d> points;
  for (const double root : RootsOf((ahead + behind) / 2 - here, (ahead - behind) / 2, here)) {
    // Squaring the radius also admits the cone's mirror image beyond its apex, which this test
    // removes.
    if (std::abs(surface.heightOf(line.pointAt(root))) <= kOnSurface.equalPoint()) {
      points.push_back(line.pointAt(root));
    }
  }
  return points;
}

}  // namespace

std::vector<ZmGePoint3d> ZmGePiercings(const ZmGeCurve3d& curve, const ZmGePlane& plane) {
  return SearchAlong(curve, plane);
}

std::vector<ZmGePoint3d> ZmGePiercings(const ZmGeLine3d& line, const ZmGeRoundSurface& surface) {
  const ZmGeLine3d centered(line.nearestPoint(surface.axis().pointOnLine()), line.direction());
  const auto* torus = dynamic_cast<const ZmGeTorus*>(&surface);
  if (!torus) {
    return PierceQuadric(centered, surface);
  }
  // No point of the torus is further from its centre than this, and the line now starts at its
  // point nearest the centre: radii 10 and 2 need only -12 to 12.
  const double reach = torus->majorRadius() + torus->minorRadius();
  return SearchAlong(ZmGeLineSeg3d(centered.pointAt(-reach), centered.pointAt(reach)), surface);
}

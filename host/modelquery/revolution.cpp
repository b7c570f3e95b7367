/*
 * Turns flat regions about an axis in their plane into a boundary shape with its volume moments.
 * MIxMakeRevolution checks the input and finds the side of the axis that the regions lie on;
 * RevolutionBuilder then maps each curve to a distance r from the axis and a position z along it.
 * Both the integrals and the faces, edges and vertices come from those mapped curves. Parts refer
 * to each other by the index that the shape gave them, so a part is added before whatever is built
 * on it. Only segments and circular arcs can be turned.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "geomlibx/surfaces.h"
#include "modelquery/primitives.h"

namespace {

using Index = MIxShape::Index;

// Powers of cosine and sine up to this one, and their products, are integrated exactly.
constexpr int kTrigDegree = 6;

// The integral of cos^i t sin^j t from one angle to another, in closed form.
double TrigIntegral(int cosines, int sines, double from, double to) {
  const auto between = [&](auto function) { return function(to) - function(from); };
  const int degree = cosines + sines;
  // Integration by parts lowers one exponent by two at each call until both are 0 or 1, and the
  // cases below end the recursion. For cos^2 from 0 to pi the bound part is 0 and the rest is 1/2
  // times pi.
  if (cosines >= 2) {
    const double bound = between([&](double t) {
      return std::pow(std::cos(t), cosines - 1) * std::pow(std::sin(t), sines + 1);
    });
    return bound / degree + (cosines - 1.0) / degree * TrigIntegral(cosines - 2, sines, from, to);
  }
  if (sines >= 2) {
    const double bound = between([&](double t) {
      return std::pow(std::cos(t), cosines + 1) * std::pow(std::sin(t), sines - 1);
    });
    return -bound / degree + (sines - 1.0) / degree * TrigIntegral(cosines, sines - 2, from, to);
  }
  if (cosines == 1 && sines == 1) {
    return between([](double t) { return std::sin(t) * std::sin(t) / 2; });
  }
  if (cosines == 1) {
    return between([](double t) { return std::sin(t); });
  }
  if (sines == 1) {
    return between([](double t) { return -std::cos(t); });
  }
  return to - from;
}

// A sum of terms c cos^i t sin^j t.
struct TrigPolynomial {
  // terms[i][j] is the factor of cos^i t sin^j t; entries with i + j above kTrigDegree stay zero.
  std::array<std::array<double, kTrigDegree + 1>, kTrigDegree + 1> terms = {};

  static TrigPolynomial Of(double constant, double cosine, double sine) {
    TrigPolynomial polynomial;
    polynomial.terms[0][0] = constant;
    polynomial.terms[1][0] = cosine;
    polynomial.terms[0][1] = sine;
    return polynomial;
  }

  // Products of a degree above kTrigDegree are dropped without notice, which also keeps the
  // indices inside the array. The callers here stay within it: the highest degree they build is 5.
  TrigPolynomial operator*(const TrigPolynomial& other) const {
    TrigPolynomial product;
    for (int i = 0; i <= kTrigDegree; ++i) {
      for (int j = 0; i + j <= kTrigDegree; ++j) {
        for (int k = 0; i + k <= kTrigDegree; ++k) {
          for (int l = 0; i + j + k + l <= kTrigDegree; ++l) {
            product.terms[i + k][j + l] += terms[i][j] * other.terms[k][l];
          }
        }
      }
    }
    return product;
  }

  double Integral(double from, double to) const {
    double sum = 0;
    for (int i = 0; i <= kTrigDegree; ++i) {
      for (int j = 0; i + j <= kTrigDegree; ++j) {
        if (terms[i][j] != 0) {
          sum += terms[i][j] * TrigIntegral(i, j, from, to);
        }
      }
    }
    return sum;
  }
};

// The integrals over a region of the half plane through the axis: r is the distance from the
// axis and z the position along it. They add up over regions, and a hole counts negatively.
struct HalfPlaneIntegrals {
  // The names spell out the integrand: rrz is the integral of r squared times z over the region,
  // and area that of 1.
  double area = 0;
  double r = 0;
  double rr = 0;
  double rrr = 0;
  double rz = 0;
  double rrz = 0;
  double rzz = 0;

  HalfPlaneIntegrals& Add(const HalfPlaneIntegrals& other, double factor) {
    area += other.area * factor;
    r += other.r * factor;
    rr += other.rr * factor;
    rrr += other.rrr * factor;
    rz += other.rz * factor;
    rrz += other.rrz * factor;
    rzz += other.rzz * factor;
    return *this;
  }
};

// The powers of r and z of each integral; by Green's theorem the integral of r^p z^q over the
// region is that of r^(p+1) z^q / (p+1) dz round its boundary.
struct Moment {
  int p;
  int q;
  double HalfPlaneIntegrals::*field;
};

// A rectangle with r from 1 to 3 and z from 0 to 2, run anticlockwise, shows how it works. Its
// sides along r add nothing because dz is 0 there. For the area the outer side gives 3 * 2 and the
// inner one 1 * -2, so 4; for r they give 9 and -1, so 8, which is the area times the mean
// distance 2. A new entry must keep p + q at 4 or less, or the segments are no longer integrated
// exactly.
constexpr Moment kMoments[] = {
    {0, 0, &HalfPlaneIntegrals::area}, {1, 0, &HalfPlaneIntegrals::r},
    {2, 0, &HalfPlaneIntegrals::rr},   {3, 0, &HalfPlaneIntegrals::rrr},
    {1, 1, &HalfPlaneIntegrals::rz},   {2, 1, &HalfPlaneIntegrals::rrz},
    {1, 2, &HalfPlaneIntegrals::rzz},
};

// A point of the half plane.
struct RZ {
  double r = 0;
  double z = 0;
};

// One curve of the profile as the half plane sees it: a segment, or a circle traced as
// center + first cos t + second sin t.
struct HalfPlaneCurve {
  // When this is false, only start and end describe the shape; center, first, second, interval and
  // radius are set for arcs alone.
  bool round = false;
  RZ start;
  RZ end;
  RZ center;
  // The two semi-axes as vectors in r and z. Unlike the center they are turned but not shifted.
  RZ first;
  RZ second;
  ZmGeInterval interval;
  double radius = 0;
  std::uint32_t id = 0;
  std::shared_ptr<const ZmGeCurve2d> curve;

  // Such a segment sweeps no surface, so it gets no side face. An arc can touch the axis at its
  // ends but cannot run along it.
  bool LiesOnAxis(double tolerance) const {
    return !round && std::abs(start.r) <= tolerance && std::abs(end.r) <= tolerance;
  }

  // The boundary part of each integral.
  HalfPlaneIntegrals Integrals() const {
    HalfPlaneIntegrals integrals;
    for (const Moment& moment : kMoments) {
      // One curve's value means little by itself; the sum over a closed loop is the integral over
      // its inside, negative if the loop runs clockwise in r and z.
      integrals.*moment.field = BoundaryIntegral(moment.p, moment.q);
    }
    return integrals;
  }

  // The integral of r ds along it, which times the angle is the area that it sweeps.
  double RadialLength() const {
    if (round) {
      const TrigPolynomial r = TrigPolynomial::Of(center.r, first.r, second.r);
      // On a circle ds is the radius times dt.
      return radius * r.Integral(interval.lower, interval.upper);
    }
    // The mean distance times the length: a segment at r = 2 that is 3 long gives 6, and a full
    // turn makes that 12 pi, the side of a cylinder.
    return std::hypot(end.r - start.r, end.z - start.z) * (start.r + end.r) / 2;
  }

 private:
  double BoundaryIntegral(int p, int q) const {
    if (round) {
      const TrigPolynomial r = TrigPolynomial::Of(center.r, first.r, second.r);
      const TrigPolynomial z = TrigPolynomial::Of(center.z, first.z, second.z);
      TrigPolynomial integrand = TrigPolynomial::Of(0, second.z, -first.z);  // dz / dt
      // This runs p + 1 times, since Green's theorem raises the power of r by one. With the factor
      // for dz the degree is p + q + 2, at most 5 for the entries of kMoments.
      for (int power = 0; power <= p; ++power) {
        integrand = integrand * r;
      }
      for (int power = 0; power < q; ++power) {
        integrand = integrand * z;
      }
      return integrand.Integral(interval.lower, interval.upper) / (p + 1);
    }
    // Three Gauss points integrate the polynomials of degree up to five exactly.
    constexpr double kSpread = 0.3872983346207417;  // The root of 3/20.
    // The points and weights are for the interval from 0 to 1, so the weights add up to 1. The
    // integrand has degree p + q + 1, at most 4 here.
    constexpr std::array<std::pair<double, double>, 3> kPoints = {
        {{0.5 - kSpread, 5.0 / 18}, {0.5, 8.0 / 18}, {0.5 + kSpread, 5.0 / 18}}};
    double sum = 0;
    for (const auto& [t, weight] : kPoints) {
      const double r = start.r + (end.r - start.r) * t;
      const double z = start.z + (end.z - start.z) * t;
      sum += weight * std::pow(r, p + 1) * std::pow(z, q);
    }
    // Along a segment dz is the whole change in z times dt, so one square to the axis gives
    // exactly 0.
    return sum * (end.z - start.z) / (p + 1);
  }
};

// Where the half plane lies in the profile's plane, and in space.
class HalfPlane {
 public:
  // The side, 1 or -1, turns the outward direction towards the profile, so that r comes out
  // positive there. On one of the two sides this mirrors the profile, which is why a loop's
  // direction has to be found again in r and z.
  HalfPlane(const ZmGePlane& plane, const ZmGeLine2d& axis, double side)
      : root_(axis.pointOnLine()),
        along_(axis.direction()),
        out_(axis.direction().perpendicular() * side),
        origin_(plane.planeToWorld() * ZmGeLift(axis.pointOnLine())),
        axis_(plane.planeToWorld() * ZmGeLift(axis.direction())),
        radial_(plane.planeToWorld() * ZmGeLift(out_)),
        profileToWorld_(plane.planeToWorld()) {}

  // The results are true lengths only while the axis direction has length 1.
  RZ PointOf(const ZmGePoint2d& point) const {
    const ZmGeVector2d step = point - root_;
    return {step.dot(out_), step.dot(along_)};
  }
  RZ VectorOf(const ZmGeVector2d& vector) const { return {vector.dot(out_), vector.dot(along_)}; }

  const ZmGePoint3d& Origin() const { return origin_; }
  const ZmGeVector3d& Axis() const { return axis_; }
  ZmGePoint3d OnAxis(double z) const { return origin_ + axis_ * z; }

  // The frame whose X axis points to the profile, and whose Z axis is the axis.
  ZmGeMatrix3d Frame() const {
    // The Y axis is where a quarter turn takes the X axis, so angles in this frame are the angles
    // of the revolution.
    return ZmGePlane(origin_, radial_, axis_.cross(radial_)).planeToWorld();
  }
  // The profile's plane turned about the axis.
  ZmGeMatrix3d ProfileAt(double angle) const {
    // Angle 0 leaves the profile where it was drawn.
    return ZmGeMatrix3d::rotation(angle, axis_, origin_) * profileToWorld_;
  }
  ZmGeVector3d RadialAt(double angle) const {
    return ZmGeMatrix3d::rotation(angle, axis_, origin_) * radial_;
  }
  // The way in which the turn moves points at an angle.
  ZmGeVector3d TangentAt(double angle) const { return axis_.cross(RadialAt(angle)); }

 private:
  ZmGePoint2d root_;
  ZmGeVector2d along_;
  // Members are set in the order of their declaration, and radial_ is made from out_, so out_ must
  // stay above it.
  ZmGeVector2d out_;
  ZmGePoint3d origin_;
  ZmGeVector3d axis_;
  ZmGeVector3d radial_;
  ZmGeMatrix3d profileToWorld_;
};

double Tolerance() {
  return ZmGeContext::gTol.equalPoint();
}

// Gives the least and the greatest signed distance of a curve from the axis, positive on the left
// of its direction.
std::pair<double, double> ReachOf(const ZmGeCurve2d& curve, const ZmGeLine2d& axis) {
  const auto across = [&](const ZmGePoint2d& point) {
    return axis.direction().cross(point - axis.pointOnLine());
  };
  double least = std::min(across(curve.startPoint()), across(curve.endPoint()));
  double most = std::max(across(curve.startPoint()), across(curve.endPoint()));
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg2d)) {
    return {least, most};
  }
  if (curve.isKindOf(ZmGeEntityKind::kCircArc2d)) {
    const auto& arc = static_cast<const ZmGeCircArc2d&>(curve);
    const ZmGeVector2d normal = axis.direction().perpendicular();
    const double first = arc.firstSemiAxis().dot(normal);
    const double second = arc.secondSemiAxis().dot(normal);
    // The distance along an arc is a constant plus first cos t + second sin t, so it turns back at
    // this angle and every half turn from it. Stepping by pi finds both the near and the far
    // point, whichever way the normal faces.
    const double extreme = std::atan2(second, first);
    // Parameters to at least 3 pi on both sides of zero are covered. The ends were counted above,
    // so only points strictly inside the arc matter.
    for (int turn = -4; turn <= 4; ++turn) {
      const double t = extreme + turn * kPi;
      if (t > arc.startParam() && t < arc.endParam()) {
        least = std::min(least, across(arc.pointAt(t)));
        most = std::max(most, across(arc.pointAt(t)));
      }
    }
    return {least, most};
  }
  // The reach of any other curve is an estimate from samples. CurvesOf refuses these curves, so
  // the estimate ends up mattering to MIxIsOnOneSide.
  for (const ZmGePoint2d& point : curve.samplePoints(256)) {
    least = std::min(least, across(point));
    most = std::max(most, across(point));
  }
  return {least, most};
}

// Which side of the axis the regions lie on: 1 to the left, -1 to the right, 0 for neither.
double SideOf(const std::vector<MIxRegion>& regions, const ZmGeLine2d& axis) {
  // Starting both at 0 counts the axis itself as reached, so a profile well clear of it still
  // shows on one side only.
  double least = 0;
  double most = 0;
  for (const MIxRegion& region : regions) {
    for (const MIxProfileLoop& loop : region) {
      for (const auto& curve : loop.loop.curves()) {
        const auto [low, high] = ReachOf(*curve, axis);
        least = std::min(least, low);
        most = std::max(most, high);
      }
    }
  }
  const bool left = most > Tolerance();
  const bool right = least < -Tolerance();
  // Both flags set means that the axis cuts the regions, and neither means that nothing leaves it;
  // both cases give 0. A reach from -3 to 0 sets only right and gives -1, so a profile may touch
  // the axis.
  return left == right ? 0 : left ? 1 : -1;
}

// Builds the boundary and the moments of a revolution.
class RevolutionBuilder {
 public:
  RevolutionBuilder(const MIxRevolution& revolution, double side)
      : revolution_(revolution),
        half_(revolution.plane, revolution.axis, side),
        full_(revolution.end - revolution.start >= kTwoPi - 1e-12),
        start_(revolution.start),
        end_(full_ ? revolution.start + kTwoPi : revolution.end),
        shape_(revolution.features) {}

  // Callable only on a temporary, because it moves the shape out and leaves the builder spent.
  // Where it gives nothing, parts added for earlier regions are dropped with the builder.
  std::optional<MIxShape> Build() && {
    HalfPlaneIntegrals section;
    std::uint32_t regionNumber = 0;
    for (const MIxRegion& region : revolution_.regions) {
      std::vector<Loop> loops;
      HalfPlaneIntegrals integrals;
      for (const MIxProfileLoop& loop : region) {
        std::optional<std::vector<HalfPlaneCurve>> curves = CurvesOf(loop);
        if (!curves) {
          return std::nullopt;
        }
        HalfPlaneIntegrals ofLoop;
        for (const HalfPlaneCurve& curve : *curves) {
          ofLoop.Add(curve.Integrals(), 1);
        }
        // Each loop counts as it would run anticlockwise, and a hole takes away.
        const double sense = ofLoop.area < 0 ? -1 : 1;
        const bool outer = &loop == &region.front();
        integrals.Add(ofLoop, outer ? sense : -sense);
        // Material is on the left of an outline that runs anticlockwise and of a hole that runs
        // clockwise. SurfaceOf needs this to face flat sides outwards.
        loops.push_back({std::move(*curves), outer == (sense > 0)});
      }
      // Refuses a region without loops, one whose holes take away all its area, and a NaN.
      if (!(integrals.area > 0)) {
        return std::nullopt;
      }
      AddRegion(loops, ++regionNumber, integrals.area);
      section.Add(integrals, 1);
    }
    shape_.SetVolumeMoments(MomentsOver(section));
    return std::move(shape_);
  }

 private:
  struct Loop {
    std::vector<HalfPlaneCurve> curves;
    bool materialOnLeft;
  };

  double Sweep() const { return end_ - start_; }

  std::optional<std::vector<HalfPlaneCurve>> CurvesOf(const MIxProfileLoop& loop) {
    std::vector<HalfPlaneCurve> curves;
    for (const auto& original : loop.loop.curves()) {
      HalfPlaneCurve curve;
      curve.curve = original;
      // The number of curves stored so far is the index of this one. Curves without an id of their
      // own draw from one counter for the whole revolution, so two loops never draw the same
      // number.
      const bool hasId = curves.size() < loop.curveIds.size();
      curve.id = hasId ? loop.curveIds[curves.size()] : ++lastId_;
      curve.start = half_.PointOf(original->startPoint());
      curve.end = half_.PointOf(original->endPoint());
      if (original->isKindOf(ZmGeEntityKind::kCircArc2d)) {
        const auto& arc = static_cast<const ZmGeCircArc2d&>(*original);
        curve.round = true;
        curve.center = half_.PointOf(arc.center());
        curve.first = half_.VectorOf(arc.firstSemiAxis());
        curve.second = half_.VectorOf(arc.secondSemiAxis());
        curve.interval = arc.getInterval();
        curve.radius = arc.radius();
      } else if (!original->isKindOf(ZmGeEntityKind::kLineSeg2d)) {
        return std::nullopt;
      }
      curves.push_back(curve);
    }
    return curves;
  }

  // A piece of volume is r dr dz times the angle, so each moment is a section integral with one
  // more power of r, times the integral of a trigonometric factor over the sweep. A full turn of
  // the rectangle with r from 1 to 3 and z from 0 to 2 has section.r = 8 and so a volume of 16 pi.
  MIxMoments MomentsOver(const HalfPlaneIntegrals& section) const {
    const double sweep = Sweep();
    const double sineChange = std::sin(end_) - std::sin(start_);
    // The integral of the sine, hence start minus end: a half turn from 0 gives 2, while the
    // cosine gives 0.
    const double cosineChange = std::cos(start_) - std::cos(end_);
    const double doubleSineChange = (std::sin(2 * end_) - std::sin(2 * start_)) / 4;
    const double squaredSineChange =
        (std::sin(end_) * std::sin(end_) - std::sin(start_) * std::sin(start_)) / 2;
    const double xx = section.rrr * (sweep / 2 + doubleSineChange);
    const double yy = section.rrr * (sweep / 2 - doubleSineChange);
    const double xy = section.rrr * squaredSineChange;
    const double xz = section.rrz * sineChange;
    const double yz = section.rrz * cosineChange;
    const MIxMoments local{sweep * section.r,
                           {section.rr * sineChange, section.rr * cosineChange, sweep * section.rz},
                           {{{xx, xy, xz}, {xy, yy, yz}, {xz, yz, sweep * section.rzz}}}};
    // Up to here X points to the profile at angle 0 and Z runs along the axis; this takes the
    // result into the model.
    return local.Moved(half_.Frame());
  }

  NMxName Name(NMxRole role, std::uint32_t source) const {
    return {revolution_.features.empty() ? 0 : revolution_.features.front().NodeId(), role, source};
  }

  bool OnAxis(const RZ& point) const { return std::abs(point.r) <= Tolerance(); }

  void AddRegion(const std::vector<Loop>& loops, std::uint32_t number, double area) {
    std::optional<MIxElement> startCap;
    std::optional<MIxElement> endCap;
    if (!full_) {
      // The caps face away from the solid: the start cap against the turn, the end cap with it.
      // Both have the area of the section.
      startCap = MIxElement{MIxKind::kFace,
                            Name(NMxRole::kStart, number),
                            {},
                            ZmGePlane(half_.Origin(), -half_.TangentAt(start_)),
                            area};
      endCap = MIxElement{MIxKind::kFace,
                          Name(NMxRole::kEnd, number),
                          {},
                          ZmGePlane(half_.Origin(), half_.TangentAt(end_)),
                          area};
    }
    // Side faces wait here because AddSides also hangs loops on the caps, which can enter the
    // shape only once every loop has been seen. The caps therefore come before the sides.
    std::vector<MIxElement> sides;
    for (const Loop& loop : loops) {
      AddSides(loop, startCap ? &*startCap : nullptr, endCap ? &*endCap : nullptr, sides);
    }
    if (startCap) {
      shape_.Add(std::move(*startCap));
      shape_.Add(std::move(*endCap));
    }
    for (MIxElement& side : sides) {
      shape_.Add(std::move(side));
    }
  }

  // The vertices and edges of the profile's curves turned to an angle; vertex n starts edge n.
  struct Rim {
    std::vector<Index> vertices;
    std::vector<Index> edges;
  };

  // Adds one loop of the section at an angle and hangs it on the cap. Loops arrive in the order of
  // the region, so the outline comes first.
  Rim AddRim(const std::vector<HalfPlaneCurve>& curves, NMxRole role, double angle,
             MIxElement& cap) {
    const ZmGeMatrix3d toWorld = half_.ProfileAt(angle);
    Rim rim;
    // All vertices come first, because each edge also needs the vertex of the curve after it. The
    // last edge returns to vertex 0, and a lone circle starts and ends at the same vertex.
    for (const HalfPlaneCurve& curve : curves) {
      const ZmGePoint3d corner = toWorld * ZmGeLift(curve.curve->startPoint());
      rim.vertices.push_back(shape_.Add({MIxKind::kVertex, Name(role, curve.id), {}, corner}));
    }
    for (std::size_t number = 0; number < curves.size(); ++number) {
      std::unique_ptr<ZmGeCurve3d> lifted = ZmGeLift(*curves[number].curve);
      lifted->transformBy(toWorld);
      rim.edges.push_back(AddEdge(Name(role, curves[number].id), std::move(lifted),
                                  rim.vertices[number],
                                  rim.vertices[(number + 1) % curves.size()]));
    }
    cap.parts.push_back(AddLoop(Name(role, curves.front().id), rim.edges));
    return rim;
  }

  // The circle, or the arc, that a point of the profile off the axis traces; none on the axis.
  std::optional<Index> AddTrace(const HalfPlaneCurve& curve, const Rim* start, const Rim* end,
                                std::size_t number) {
    if (OnAxis(curve.start)) {
      return std::nullopt;
    }
    // The circle takes its zero from the direction at angle 0, so start_ means the same here as it
    // does for the caps.
    auto trace = std::make_shared<ZmGeCircArc3d>(half_.OnAxis(curve.start.z), half_.Axis(),
                                                 half_.RadialAt(0), curve.start.r, start_, Sweep());
    Index from = 0;
    Index to = 0;
    // In a partial turn the trace joins the matching vertices of the two rims. In a full turn
    // there are no rims, so it closes on one vertex of its own.
    if (start) {
      from = start->vertices[number];
      to = end->vertices[number];
    } else {
      from =
          shape_.Add({MIxKind::kVertex, Name(NMxRole::kSide, curve.id), {}, trace->startPoint()});
      to = from;
    }
    return AddEdge(Name(NMxRole::kSide, curve.id), std::move(trace), from, to);
  }

  void AddSides(const Loop& loop, MIxElement* startCap, MIxElement* endCap,
                std::vector<MIxElement>& sides) {
    const std::vector<HalfPlaneCurve>& curves = loop.curves;
    std::optional<Rim> start;
    std::optional<Rim> end;
    if (startCap) {
      start = AddRim(curves, NMxRole::kStart, start_, *startCap);
      end = AddRim(curves, NMxRole::kEnd, end_, *endCap);
    }
    // Entry n belongs to the start of curve n. Neighbouring faces look up the same entry and so
    // share one edge, which is why all traces exist before the first face is made.
    std::vector<std::optional<Index>> traces;
    for (std::size_t number = 0; number < curves.size(); ++number) {
      traces.push_back(
          AddTrace(curves[number], start ? &*start : nullptr, end ? &*end : nullptr, number));
    }
    for (std::size_t number = 0; number < curves.size(); ++number) {
      const HalfPlaneCurve& curve = curves[number];
      if (curve.LiesOnAxis(Tolerance())) {
        continue;
      }
      const std::optional<Index>& before = traces[number];
      const std::optional<Index>& after = traces[(number + 1) % curves.size()];
      std::vector<Index> loops;
      // The border goes along the start rim, the trace at the curve's end, the end rim and the
      // trace at its start. It has four edges, three if one end is on the axis, and two for an arc
      // with both ends there.
      if (start) {
        std::vector<Index> edges = {start->edges[number]};
        if (after) {
          edges.push_back(*after);
        }
        edges.push_back(end->edges[number]);
        if (before) {
          edges.push_back(*before);
        }
        loops.push_back(AddLoop(Name(NMxRole::kSide, curve.id), std::move(edges)));
      } else {
        loops = FullTurnLoops(curve, before, after);
      }
      MIxElement side{MIxKind::kFace, Name(NMxRole::kSide, curve.id), std::move(loops)};
      side.geometry = SurfaceOf(curve, loop.materialOnLeft);
      side.area = Sweep() * curve.RadialLength();
      // Along a straight line a coordinate changes evenly, so a face swept by a segment is
      // furthest out at its edges. Only an arc can swell beyond them.
      if (curve.round) {
        side.bulge = BulgeOf(curve);
      }
      sides.push_back(std::move(side));
    }
  }

  // A full turn closes the circle that each end of the curve off the axis traces into a loop of
  // its own: the wider bounds the face, and the narrower is a hole in it.
  std::vector<Index> FullTurnLoops(const HalfPlaneCurve& curve, const std::optional<Index>& before,
                                   const std::optional<Index>& after) {
    std::vector<std::pair<double, Index>> circles;
    if (before) {
      circles.emplace_back(curve.start.r, *before);
    }
    if (after) {
      circles.emplace_back(curve.end.r, *after);
    }
    // Radii of 2 and 5 are swapped so that 5 comes first. The tolerance keeps the two equal
    // circles of a cylinder in the order of the curve despite rounding.
    if (circles.size() == 2 && circles[1].first > circles[0].first + Tolerance()) {
      std::swap(circles[0], circles[1]);
    }
    // Stays empty when both ends are on the axis, as for a whole sphere, which has no edge at all.
    std::vector<Index> loops;
    const NMxRole roles[] = {NMxRole::kSide, NMxRole::kFarRim};
    for (std::size_t number = 0; number < circles.size(); ++number) {
      loops.push_back(AddLoop(Name(roles[number], curve.id), {circles[number].second}));
    }
    return loops;
  }

  // The points of the face that an arc sweeps where it lies furthest along each axis of the
  // model, short of its edges: where both the turn and the arc stand still along that axis.
  ZmGeBoundBlock3d BulgeOf(const HalfPlaneCurve& curve) const {
    const ZmGeVector3d radial = half_.RadialAt(0);
    const ZmGeVector3d across = half_.Axis().cross(radial);
    const ZmGeVector3d& along = half_.Axis();
    ZmGeBoundBlock3d bulge;
    for (int axis = 0; axis < 3; ++axis) {
      // A point at distance r, turned by an angle, lies along this model axis by reach * cos(angle
      // - facing) * r, plus its share of z.
      const double reach = std::hypot(radial[axis], across[axis]);
      const double facing = std::atan2(across[axis], radial[axis]);
      for (const double side : {1.0, -1.0}) {
        // Turned to face the axis (or away from it), the point moves by side * reach * r + z.
        const double angle = side > 0 ? facing : facing + kPi;
        // The first equal angle at or after the start. With a start of 1, an angle of 0.5 becomes
        // about 6.78, which a sweep ending at 3 does not reach.
        const double turned = angle + kTwoPi * std::ceil((start_ - angle) / kTwoPi);
        if (turned > end_) {
          continue;
        }
        const double cosine = side * reach * curve.first.r + along[axis] * curve.first.z;
        const double sine = side * reach * curve.second.r + along[axis] * curve.second.z;
        // The position along the model axis is now a constant plus cosine * cos t + sine * sin t,
        // which stands still here and at every half turn from here. The nearer of the two points
        // is added as well; it lies on the face, so it cannot make the box too large.
        const double still = std::atan2(sine, cosine);
        for (int turn = -4; turn <= 4; ++turn) {
          const double t = still + turn * kPi;
          if (t > curve.interval.lower && t < curve.interval.upper) {
            const double r =
                curve.center.r + curve.first.r * std::cos(t) + curve.second.r * std::sin(t);
            const double z =
                curve.center.z + curve.first.z * std::cos(t) + curve.second.z * std::sin(t);
            bulge.add(half_.OnAxis(z) + half_.RadialAt(turned) * r);
          }
        }
      }
    }
    return bulge;
  }

  // The round surface that a curve sweeps; a plane across the axis for a line square to it.
  decltype(MIxElement::geometry) SurfaceOf(const HalfPlaneCurve& curve, bool materialOnLeft) const {
    if (curve.round) {
      // A circle centered on the axis sweeps a sphere; any other one sweeps a torus whose major
      // radius is the center's distance.
      if (OnAxis(curve.center)) {
        return std::make_shared<ZmGeSphere>(half_.OnAxis(curve.center.z), curve.radius);
      }
      return std::make_shared<ZmGeTorus>(half_.OnAxis(curve.center.z), half_.Axis(), curve.center.r,
                                         curve.radius);
    }
    const double rise = curve.end.z - curve.start.z;
    const double widening = curve.end.r - curve.start.r;
    if (std::abs(rise) <= Tolerance()) {
      // Running outwards with the material on its left, it has the material above it.
      const bool below = (widening > 0) == materialOnLeft;
      return ZmGePlane(half_.OnAxis(curve.start.z), half_.Axis() * (below ? -1 : 1));
    }
    if (std::abs(widening) <= Tolerance()) {
      return std::make_shared<ZmGeCylinder>(half_.OnAxis(curve.start.z), half_.Axis(),
                                            curve.start.r);
    }
    // The wider end serves as the base, so its radius is never zero even where the other end is
    // the tip. From r = 5 to r = 2 over a rise of 3 the angle is -pi / 4, negative because the
    // cone narrows.
    const bool fromStart = curve.start.r >= curve.end.r;
    const RZ& base = fromStart ? curve.start : curve.end;
    const RZ& top = fromStart ? curve.end : curve.start;
    const ZmGeVector3d up = half_.Axis() * (top.z > base.z ? 1 : -1);
    return std::make_shared<ZmGeCone>(half_.OnAxis(base.z), up, base.r,
                                      std::atan2(top.r - base.r, std::abs(top.z - base.z)));
  }

  Index AddEdge(const NMxName& name, MIxElement::Curve curve, Index from, Index to) {
    return shape_.Add({MIxKind::kEdge, name, {from, to}, std::move(curve)});
  }

  Index AddLoop(const NMxName& name, std::vector<Index> edges) {
    return shape_.Add({MIxKind::kLoop, name, std::move(edges)});
  }

  // Held by reference, so the revolution must outlive the builder.
  const MIxRevolution& revolution_;
  const HalfPlane half_;
  // end_ is worked out from full_, so full_ must stay declared before it.
  const bool full_;
  const double start_;
  const double end_;
  MIxShape shape_;
  std::uint32_t lastId_ = 0;
};

// An empty loop is turned down because the builder takes the first curve of every loop.
bool IsTurnable(const MIxProfileLoop& loop) {
  const auto& curves = loop.loop.curves();
  return !curves.empty() && std::ranges::all_of(curves, &ZmGeCurve2d::isValid);
}

}  // namespace

std::optional<ZmGeLine2d> MIxAxisInPlane(const ZmGePlane& plane, const ZmGeLine3d& axis) {
  // A line with two of its points in a plane lies in it wholly, so this second point settles the
  // direction without a test of angles.
  const ZmGePoint3d through = axis.pointAt(1);
  if (!axis.isValid() || !plane.contains(axis.pointOnLine()) || !plane.contains(through)) {
    return std::nullopt;
  }
  const ZmGeMatrix3d toPlane = plane.worldToPlane();
  return ZmGeLine2d(ZmGeFlatten(toPlane * axis.pointOnLine()), ZmGeFlatten(toPlane * through));
}

// Also false when there are no regions, or when nothing in them leaves the axis.
bool MIxIsOnOneSide(const std::vector<MIxRegion>& regions, const ZmGeLine2d& axis) {
  return SideOf(regions, axis) != 0;
}

std::optional<MIxShape> MIxMakeRevolution(const MIxRevolution& revolution) {
  const bool sound = std::ranges::all_of(revolution.regions, [](const MIxRegion& region) {
    return std::ranges::all_of(region, IsTurnable);
  });
  const double sweep = revolution.end - revolution.start;
  // The negated comparison catches a NaN sweep as well as a zero or backward one. A region without
  // loops passes this check, and Build refuses it for its lack of area.
  if (!sound || revolution.regions.empty() || !revolution.plane.isValid() ||
      !revolution.axis.isValid() || !(sweep > 0) || !std::isfinite(sweep)) {
    return std::nullopt;
  }
  const double side = SideOf(revolution.regions, revolution.axis);
  if (side == 0) {
    return std::nullopt;
  }
  return RevolutionBuilder(revolution, side).Build();
}

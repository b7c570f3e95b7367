/*
 * Turns a helix definition, made of an axis, a start point and rows of parameters, into a fitted
 * cubic curve and keeps it on model objects. The geometry runs in one direction: the definition
 * becomes stretches of linearly changing pitch and diameter, these become places along and across
 * the axis, and the places become points for the interpolation. The constraint gathers parameter
 * values into a plain shape and samples it. The spline then copies the constraint's curve, so the
 * constraint has to be computed first. Box and length are measured on request and kept beside that
 * copy.
 */
#include "dsgmodel/sketch3d/helix3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "geomlib/interpolation.h"
#include "idl/sketch3d/codes.h"
#include "idl/sketch3d/constraints/codes.h"

RSE_DEFINE_OBJECT(RDxHelixDefinition);
RSE_DEFINE_OBJECT(RDxHelixConstraint3);
RSE_DEFINE_OBJECT(RDxHelixSpline3);

namespace {

// One threshold serves lengths, pitches and revolution counts alike, so a value of 1e-8 or less
// counts as zero whatever its unit.
constexpr double kTolerance = 1e-8;
constexpr double kTurn = 2 * std::numbers::pi;
// Points a revolution: a cubic through them follows the helix's length to a part in a million.
constexpr int kSamplesPerRevolution = 64;

// A stretch of the helix over which pitch and diameter change linearly with the revolutions.
struct Stretch {
  double revolutions = 0.0;
  double startPitch = 0.0;
  double endPitch = 0.0;
  double startDiameter = 0.0;
  double endDiameter = 0.0;
};

// Where the helix stands at one revolution count: across the axis and along it.
struct Place {
  double revolutions = 0.0;
  double radius = 0.0;
  double height = 0.0;
};

// The frame of a helix: the axis direction, and where it starts round the axis.
struct Frame {
  ZmGePoint3d origin;
  ZmGeVector3d along;
  ZmGeVector3d across;
  ZmGeVector3d side;
};

// The start point gives a direction only. Its distance from the axis and its position along it are
// dropped: the radius comes from the diameter, and height 0 lies at the start of the axis.
HRESULT MakeFrame(const RDxHelixShape& shape, Frame& frame) {
  const ZmGeVector3d axis = shape.axisEnd - shape.axisStart;
  KX_REQUIRE(axis.length() > kTolerance, E_INVALIDARG);
  frame.origin = shape.axisStart;
  frame.along = axis.normalized();
  ZmGeVector3d across = (shape.start - shape.axisStart).orthoProject(frame.along);
  // A start point on the axis leaves no direction across it, and normalizing a zero vector would
  // give nothing usable, so a perpendicular of the axis stands in.
  if (across.length() <= kTolerance) {
    across = frame.along.perpendicular();
  }
  frame.across = across.normalized();
  frame.side = frame.along.cross(frame.across);
  // The sine term of PointOf runs along this vector, so turning it round reverses the sense of
  // rotation while the point at 0 revolutions stays where it is.
  if (shape.clockwise) {
    frame.side = frame.side * -1.0;
  }
  return S_OK;
}

ZmGePoint3d PointOf(const Frame& frame, const Place& place) {
  const double angle = kTurn * place.revolutions;
  return frame.origin + frame.along * place.height +
         (frame.across * std::cos(angle) + frame.side * std::sin(angle)) * place.radius;
}

// S_OK for a value of a station above 0; else E_INVALIDARG, saying which value of the definition
// is not.
HRESULT RequireAboveZero(double value, const wchar_t* what) {
  return value > kTolerance ? S_OK
                            : KxFailBecauseOfArgument(E_INVALIDARG, std::wstring(L" has a ") +
                                                                        what + L" of 0 or below");
}

// The one station of a constant helix with all of its values, the kind's third one derived.
HRESULT CompleteStation(RDxHelixKind kind, RDxHelixStation station, RDxHelixStation& complete) {
  KX_TRY(RequireAboveZero(station.diameter, L"diameter"));
  switch (kind) {
    case RDxHelixKind::kHeightDerived:
    case RDxHelixKind::kSpiral:
      KX_TRY(RequireAboveZero(station.pitch, L"pitch"));
      KX_TRY(RequireAboveZero(station.revolutions, L"number of revolutions"));
      // A spiral stays in the plane at the start of the axis; its pitch widens the radius instead
      // of raising the height.
      station.height = kind == RDxHelixKind::kSpiral ? 0.0 : station.pitch * station.revolutions;
      break;
    case RDxHelixKind::kRevolutionsDerived:
      KX_TRY(RequireAboveZero(station.pitch, L"pitch"));
      KX_TRY(RequireAboveZero(station.height, L"height"));
      station.revolutions = station.height / station.pitch;
      break;
    case RDxHelixKind::kPitchDerived:
      KX_TRY(RequireAboveZero(station.revolutions, L"number of revolutions"));
      KX_TRY(RequireAboveZero(station.height, L"height"));
      station.pitch = station.height / station.revolutions;
      break;
  }
  complete = station;
  return S_OK;
}

// Appends to the stretches in the order they are travelled, since PlacesOf adds up revolutions and
// height from one to the next. The taper stays 0 for variable helices and spirals.
HRESULT MakeStretches(const RDxHelixShape& shape, std::vector<Stretch>& stretches, double& taper) {
  taper = 0.0;
  if (shape.variable) {
    KX_REQUIRE(shape.stations.size() >= 2 && shape.kind != RDxHelixKind::kSpiral, E_INVALIDARG);
    // The revolutions of variable stations count from the start of the helix, so a stretch takes
    // the difference: stations at 0, 2 and 5 give stretches of 2 and 3 revolutions. Equal or
    // falling counts are refused.
    for (std::size_t index = 0; index + 1 < shape.stations.size(); ++index) {
      const RDxHelixStation& from = shape.stations[index];
      const RDxHelixStation& to = shape.stations[index + 1];
      KX_REQUIRE(from.diameter > kTolerance && to.diameter > kTolerance, E_INVALIDARG);
      KX_REQUIRE(to.revolutions - from.revolutions > kTolerance, E_INVALIDARG);
      // A pitch of zero passes at the first station only, because each later station is also the
      // end of a stretch and must be above the tolerance there.
      KX_REQUIRE(to.pitch > kTolerance && from.pitch > -kTolerance, E_INVALIDARG);
      stretches.push_back(
          {to.revolutions - from.revolutions, from.pitch, to.pitch, from.diameter, to.diameter});
    }
    return S_OK;
  }
  KX_REQUIRE(shape.stations.size() == 1, E_INVALIDARG);
  RDxHelixStation station;
  KX_TRY(CompleteStation(shape.kind, shape.stations[0], station));
  const double pitch = station.pitch;
  const double diameter = station.diameter;
  // The pitch is the growth of the radius in one revolution, so the diameter grows by twice as
  // much. A diameter of 10 with a pitch of 2 over 3 revolutions ends at 22, taking the radius from
  // 5 to 11.
  if (shape.kind == RDxHelixKind::kSpiral) {
    stretches.push_back(
        {station.revolutions, 0.0, 0.0, diameter, diameter + 2 * pitch * station.revolutions});
    return S_OK;
  }
  taper = station.taper;
  // Below a quarter turn either way the tangent used for the radius stays finite and keeps the
  // sign of the taper.
  KX_REQUIRE(std::abs(taper) < std::numbers::pi / 2, E_INVALIDARG);
  // A transition has a flat part, which goes round without rising, and a ramp, over which the
  // pitch changes between 0 and the full pitch. Both are angles in radians: a flat of pi and a
  // ramp of pi/2 add 0.5 and 0.25 revolutions to those of the station.
  const auto ends = [&](const RDxHelixTransition& end, bool atStart) {
    if (!end.on) {
      return;
    }
    const Stretch flat{end.flat / kTurn, 0.0, 0.0, diameter, diameter};
    const Stretch ramp{end.angle / kTurn, atStart ? 0.0 : pitch, atStart ? pitch : 0.0, diameter,
                       diameter};
    // The flat part lies at the outer end on both sides, so the two ends push their parts in
    // opposite order and the pitch meets the regular part without a jump.
    if (atStart) {
      stretches.push_back(flat);
      stretches.push_back(ramp);
    } else {
      stretches.push_back(ramp);
      stretches.push_back(flat);
    }
  };
  KX_REQUIRE(!shape.startEnd.on || (shape.startEnd.angle >= 0 && shape.startEnd.flat >= 0),
             E_INVALIDARG);
  KX_REQUIRE(!shape.endEnd.on || (shape.endEnd.angle >= 0 && shape.endEnd.flat >= 0), E_INVALIDARG);
  ends(shape.startEnd, true);
  stretches.push_back({station.revolutions, pitch, pitch, diameter, diameter});
  ends(shape.endEnd, false);
  return S_OK;
}

// The places along the stretches, `perRevolution` to a revolution, the ends of each included.
std::vector<Place> PlacesOf(const std::vector<Stretch>& stretches, double taper, bool spiral,
                            int perRevolution) {
  // The starting place is put in once here, and each stretch adds its places from step 1 on, so
  // the point shared by two stretches does not appear twice.
  std::vector<Place> places{{0.0, stretches.front().startDiameter / 2, 0.0}};
  double revolutions = 0.0;
  double height = 0.0;
  for (const Stretch& stretch : stretches) {
    // A transition angle of 0 gives a stretch of no length, whose places would all coincide with
    // the one before.
    if (stretch.revolutions <= kTolerance) {
      continue;
    }
    // A quarter revolution at 64 to a revolution takes 16 steps. The least is 2, so that a very
    // short stretch still has a place between its ends.
    const int steps = std::max(2, static_cast<int>(std::ceil(stretch.revolutions * perRevolution)));
    for (int step = 1; step <= steps; ++step) {
      // Height is the integral of the pitch over the revolutions. For a ramp from 0 to 10 over
      // half a revolution, the rise is 0.625 at t = 0.5 and 2.5 at t = 1, which matches the mean
      // pitch used to advance the height below.
      const double t = static_cast<double>(step) / steps;
      const double risen =
          stretch.revolutions *
          (stretch.startPitch * t + (stretch.endPitch - stretch.startPitch) * t * t / 2);
      Place place;
      place.revolutions = revolutions + stretch.revolutions * t;
      place.height = spiral ? 0.0 : height + risen;
      const double diameter =
          stretch.startDiameter + (stretch.endDiameter - stretch.startDiameter) * t;
      // The taper works on the height above the start of the curve, transitions included, so a
      // flat part keeps a constant radius.
      place.radius = diameter / 2 + place.height * std::tan(taper);
      places.push_back(place);
    }
    revolutions += stretch.revolutions;
    height += stretch.revolutions * (stretch.startPitch + stretch.endPitch) / 2;
  }
  return places;
}

}  // namespace

// The curve is assigned in the last step, so a failure leaves the caller's curve unchanged.
HRESULT RDxSampleHelix(const RDxHelixShape& shape, ZmGeNurbCurve3d& curve) {
  Frame frame;
  KX_TRY(MakeFrame(shape, frame));
  std::vector<Stretch> stretches;
  double taper = 0.0;
  KX_TRY(MakeStretches(shape, stretches, taper));
  const std::vector<Place> places =
      PlacesOf(stretches, taper, shape.kind == RDxHelixKind::kSpiral, kSamplesPerRevolution);
  KX_REQUIRE(places.size() >= 2, E_INVALIDARG);
  std::vector<ZmGeFitPoint<3>> points;
  for (const Place& place : places) {
    // A negative taper can close the cone before the helix ends: with a diameter of 10 and a taper
    // of -pi/4 the radius reaches 0 at a height of 5.
    KX_REQUIRE(place.radius > kTolerance, E_INVALIDARG);
    points.push_back({PointOf(frame, place)});
  }
  std::optional<ZmGeNurbCurve3d> fitted = ZmGeInterpolate<3>(points);
  KX_REQUIRE(fitted, E_INVALIDARG);
  curve = std::move(*fitted);
  return S_OK;
}

// Works from the formula of the single station instead of the fitted curve, and takes no account
// of transitions. Variable helices are refused because their pitch and diameter depend on the
// stretch.
HRESULT RDxHelixPointAt(const RDxHelixShape& shape, double revolutions, ZmGePoint3d& point) {
  Frame frame;
  KX_TRY(MakeFrame(shape, frame));
  KX_REQUIRE(!shape.variable && shape.stations.size() == 1, E_INVALIDARG);
  RDxHelixStation station;
  KX_TRY(CompleteStation(shape.kind, shape.stations[0], station));
  Place place;
  place.revolutions = revolutions;
  if (shape.kind == RDxHelixKind::kSpiral) {
    place.radius = station.diameter / 2 + station.pitch * revolutions;
  } else {
    place.height = station.pitch * revolutions;
    place.radius = station.diameter / 2 + place.height * std::tan(station.taper);
  }
  point = PointOf(frame, place);
  return S_OK;
}

RDxHelixDefinition::RDxHelixDefinition(const Values& values)
    : diameter_(this, values[0]),
      pitch_(this, values[1]),
      revolutions_(this, values[2]),
      height_(this, values[3]),
      taper_(this, values[4]) {}

// The order of the values is shared with the constructor and with the table of targets in
// GetShapeInput; all three have to change together.
RDxHelixDefinition::Values RDxHelixDefinition::GetValues() const {
  return {diameter_, pitch_, revolutions_, height_, taper_};
}

RDxHelixConstraint3::RDxHelixConstraint3(RDxSketch3d& sketch, RDxSketchLine3& axis,
                                         RDxPoint3& start)
    : sketch_(this, &sketch), axis_(this, &axis), start_(this, &start) {}

LONG RDxHelixConstraint3::GetTypeCode() const {
  return kHelicalConstraint3DObject;
}

// Found through the dependents, so the result is null until a spline depends on this constraint.
RDxHelixSpline3* RDxHelixConstraint3::GetHelix() const {
  const std::vector<RDxHelixSpline3*> helices = Dependents().Items<RDxHelixSpline3>();
  return helices.empty() ? nullptr : helices.front();
}

// Deleted rows and nodes of other types are passed over, so the result can be shorter than the
// stored list.
std::vector<RDxHelixDefinition*> RDxHelixConstraint3::GetRows() const {
  std::vector<RDxHelixDefinition*> rows;
  for (RDxNode* row : *rows_) {
    if (auto* definition = KxMetaCast<RDxHelixDefinition>(row); definition && !row->IsDeleted()) {
      rows.push_back(definition);
    }
  }
  return rows;
}

void RDxHelixConstraint3::SetRows(const std::vector<RDxHelixDefinition*>& rows) {
  // Copied before the list is replaced, because the dependencies on the former rows have to be
  // exchanged for the latter ones.
  const std::vector<RDxNode*> former = *rows_;
  const std::vector<RDxNode*> latter(rows.begin(), rows.end());
  ReplaceDependencies(former, latter);
  rows_.Set(latter);
  Touch();
}

// Leaving either value null switches the transition at that end off, since GetShapeInput needs
// both.
void RDxHelixConstraint3::SetTransition(bool atStart, RDxReal* angle, RDxReal* flat) {
  (atStart ? startAngle_ : endAngle_).Set(angle);
  (atStart ? startFlat_ : endFlat_).Set(flat);
  Touch();
}

std::vector<RDxReal*> RDxHelixConstraint3::GetOwnParameters() const {
  std::vector<RDxReal*> parameters;
  for (const RDxHelixDefinition* row : GetRows()) {
    for (RDxReal* value : row->GetValues()) {
      if (value) {
        parameters.push_back(value);
      }
    }
  }
  for (RDxReal* angle : {GetStartTransitionAngle(), GetStartFlatAngle(), GetEndTransitionAngle(),
                         GetEndFlatAngle()}) {
    if (angle) {
      parameters.push_back(angle);
    }
  }
  return parameters;
}

// Fills the shape as it goes, so after a failure its contents are partial. A null value in a row
// is an error here, whereas GetOwnParameters skips it.
HRESULT RDxHelixConstraint3::GetShapeInput(RDxHelixShape& shape) const {
  const RDxSketchLine3* axis = axis_;
  const RDxPoint3* start = start_;
  KX_REQUIRE(axis && start && axis->GetStartPoint() && axis->GetEndPoint(), E_FAIL);
  shape.axisStart = axis->GetStartPoint()->GetPoint();
  shape.axisEnd = axis->GetEndPoint()->GetPoint();
  shape.start = start->GetPoint();
  shape.clockwise = *direction_ == 1;
  shape.kind = *kind_;
  shape.variable = *variable_ != 0;
  shape.stations.clear();
  for (const RDxHelixDefinition* row : GetRows()) {
    RDxHelixStation station;
    const RDxHelixDefinition::Values values = row->GetValues();
    double* numbers[] = {&station.diameter, &station.pitch, &station.revolutions, &station.height,
                         &station.taper};
    for (std::size_t index = 0; index < values.size(); ++index) {
      KX_REQUIRE(values[index], E_FAIL);
      *numbers[index] = values[index]->GetValue();
    }
    shape.stations.push_back(station);
  }
  const auto end = [](RDxReal* angle, RDxReal* flat, RDxHelixTransition& transition) {
    transition.on = angle && flat;
    transition.angle = angle ? angle->GetValue() : 0.0;
    transition.flat = flat ? flat->GetValue() : 0.0;
  };
  end(startAngle_, startFlat_, shape.startEnd);
  end(endAngle_, endFlat_, shape.endEnd);
  return S_OK;
}

// A failure returns before the stored shape is set, so the former one stays in place.
HRESULT RDxHelixConstraint3::Compute() {
  RDxHelixShape input;
  KX_TRY(GetShapeInput(input));
  ZmGeNurbCurve3d shape;
  KX_TRY(RDxSampleHelix(input, shape));
  shape_.Set(std::move(shape));
  return S_OK;
}

RDxHelixSpline3::RDxHelixSpline3(RDxHelixConstraint3& helix) : helix_(this, &helix) {}

LONG RDxHelixSpline3::GetTypeCode() const {
  return GetSketch3d() ? kSketchSpline3DObject : RDxRefSpline3::GetTypeCode();
}

// The caller owns the clone and can change it without touching the stored curve; null means there
// is no curve yet.
std::unique_ptr<ZmGeCurve3d> RDxHelixSpline3::AllocZmGeCurve3d() const {
  const ZmGeNurbCurve3d* shape = GetSpline3();
  return shape ? shape->clone() : nullptr;
}

HRESULT RDxHelixSpline3::GetRangeBox(ZmGeBoundBlock3d& box) const {
  const Measured* shape = Current();
  KX_REQUIRE(shape && shape->curve.isValid(), E_FAIL);
  // Measured on the first call and kept with the curve it belongs to. Compute replaces the whole
  // record, so a box or length of a former curve cannot survive.
  if (!shape->box) {
    shape->box = shape->curve.orthoBoundBlock();
  }
  box = *shape->box;
  return S_OK;
}

HRESULT RDxHelixSpline3::GetSplineLength(double& length) const {
  const Measured* shape = Current();
  KX_REQUIRE(shape, E_FAIL);
  if (!shape->length) {
    // Measured where it starts from the origin: the length does not change, and its derivatives
    // keep the digits that coordinates far from the origin would take, so that the measure
    // settles in as few steps as near the origin.
    ZmGeNurbCurve3d moved = shape->curve;
    moved.transformBy(ZmGeMatrix3d::translation(ZmGePoint3d::kOrigin - moved.startPoint()));
    shape->length = moved.length(moved.getInterval());
  }
  length = *shape->length;
  return S_OK;
}

HRESULT RDxHelixSpline3::Compute() {
  const RDxHelixConstraint3* helix = helix_;
  KX_REQUIRE(helix && helix->GetShape(), E_FAIL);
  // Takes a copy of the constraint's curve, with box and length still unmeasured.
  shape_.Set(std::make_shared<const Measured>(Measured{*helix->GetShape()}));
  return S_OK;
}

RDxNodes RDxHelixSpline3::GetOwnedNodes() const {
  RDxHelixConstraint3* helix = helix_;
  return helix ? RDxNodes{helix} : RDxNodes{};
}

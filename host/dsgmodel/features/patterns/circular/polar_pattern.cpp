/*
 * Places the occurrences of a pattern by turning them about an axis. The axis comes from a line,
 * an edge or a round face, the step from the count and angle, and GetOccurrenceTransform joins
 * them with any irregular spacing into a rotation relative to the seed. A missing axis or step
 * leaves every occurrence without a transform.
 */
#include "dsgmodel/features/patterns/circular/polar_pattern.h"

#include <cmath>
#include <numbers>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology_sets.h"
#include "geomlibx/surfaces.h"

RSE_DEFINE_OBJECT(RDxPolarPattern);

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kAngleTolerance = 1e-9;

}  // namespace

RDxPolarPattern::RDxPolarPattern() : RDxPattern(RDxPolarArray::kTemplate) {}

std::optional<ZmGeLine3d> RDxPolarPattern::GetAxisLine() const {
  const RDxNode* axis = GetState(kAxis);
  if (const auto* line = KxMetaCast<RDxLine3>(axis)) {
    if (!line->GetDirection().isDirection()) {
      return std::nullopt;
    }
    return line->GetLine3();
  }
  // A sketch line and a straight edge run from their start to their end; a round face turns about
  // its own axis.
  if (const auto* line = KxMetaCast<RDxLine2>(axis)) {
    const RDxPoint2* start = line->GetStartPoint();
    const RDxPoint2* end = line->GetEndPoint();
    // Coincident ends give no direction, so this is ruled out before normalizing.
    if (!start || !end || !(end->GetPosition3d() - start->GetPosition3d()).isDirection()) {
      return std::nullopt;
    }
    return ZmGeLine3d(start->GetPosition3d(),
                      (end->GetPosition3d() - start->GetPosition3d()).normalized());
  }
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(axis)) {
    const std::vector<MIxEDGE> found = edges->GetEdges();
    if (found.size() != 1 || !found.front().IsLinear()) {
      return std::nullopt;
    }
    const ZmGePoint3d* start = found.front().StartVertex().Point();
    const ZmGePoint3d* end = found.front().EndVertex().Point();
    if (!start || !end || !(*end - *start).isDirection()) {
      return std::nullopt;
    }
    return ZmGeLine3d(*start, (*end - *start).normalized());
  }
  if (const auto* faces = KxMetaCast<RDxFaceSet>(axis)) {
    const std::vector<MIxFACE> found = faces->GetFaces();
    const ZmGeRoundSurface* round = found.size() == 1 ? found.front().RoundSurface() : nullptr;
    if (!round || !round->axisOfSymmetry().isDirection()) {
      return std::nullopt;
    }
    return round->axis();
  }
  return std::nullopt;
}

std::size_t RDxPolarPattern::GetOccurrenceCount() const {
  // A fraction is cut off, so 4.7 counts as 4; a missing or out-of-range value gives 0, which
  // GetStep and GetOccurrenceTransform refuse.
  return KxPatternCount(KxValueOf(*this, kCount));
}

std::optional<double> RDxPolarPattern::GetStep() const {
  const std::size_t count = GetOccurrenceCount();
  const std::optional<double> angle = KxValueOf(*this, kAngle);
  if (count == 0 || !angle || !std::isfinite(*angle)) {
    return std::nullopt;
  }
  if (IncrementalPositioning()) {
    return *angle;
  }
  // On a full turn, either way round, the last place would meet the first if both ends were
  // filled. Dividing by the count avoids that: 4 occurrences stand 90 degrees apart, not 120.
  if (std::abs(std::abs(*angle) - kFullTurn) < kAngleTolerance) {
    return *angle / static_cast<double>(count);
  }
  // Both ends of a partial angle are filled: 4 occurrences over 90 degrees step by 30. A single
  // one has no gap to divide by.
  return count > 1 ? *angle / static_cast<double>(count - 1) : 0.0;
}

RDxPatternIrregularSpacing* RDxPolarPattern::GetIrregularSpacing(int direction) const {
  return direction == 1 ? GetState(kIrregularSpacing) : nullptr;
}

std::optional<ZmGeMatrix3d> RDxPolarPattern::GetOccurrenceTransform(std::size_t occurrence) const {
  const std::size_t count = GetOccurrenceCount();
  if (occurrence < 1 || occurrence > count) {
    return std::nullopt;
  }
  const std::optional<double> step = GetStep();
  const std::optional<ZmGeLine3d> axis = GetAxisLine();
  if (!step || !axis) {
    return std::nullopt;
  }
  const RDxPatternIrregularSpacing* spacing = GetIrregularSpacing(1);
  const auto angleAt = [&](std::size_t place) {
    const int number = static_cast<int>(place);
    double angle = *step * (number - 1);
    if (spacing) {
      // Each override up to this place adds its difference from the step: with a step of 30
      // degrees and 45 into place 3, that place lies at 60 + 15 = 75.
      angle += spacing->OffsetUpTo(number, *step);
    }
    return angle;
  };
  // Measured from the seed's place, which is the middle one when centred. With 5 occurrences at 30
  // degrees the seed takes place 3, so occurrence 2 at place 1 turns by -60, and occurrence 4 at
  // place 4 by 30.
  double angle = angleAt(KxPatternPlace(occurrence, count, IsMidPlane())) -
                 angleAt(KxPatternSeedPlace(count, IsMidPlane()));
  if (GetFlip().value_or(false)) {
    angle = -angle;
  }
  // RDxPattern::GetShapeAfter compares the first motion with the identity exactly, so it is
  // returned as such and not as a computed rotation by 0.
  if (occurrence == 1) {
    return ZmGeMatrix3d::kIdentity;
  }
  return ZmGeMatrix3d::rotation(angle, axis->direction(), axis->pointOnLine());
}

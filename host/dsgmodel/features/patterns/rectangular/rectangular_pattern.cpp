/*
 * Lays out a pattern on a grid of one or two directions, giving each occurrence as a translation
 * from the seed. Count, unit vector and step are found for each direction separately, and
 * GetOccurrenceTransform adds up the two shifts. Occurrences are numbered from 1 and run along the
 * first direction fastest.
 */
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"

#include <cmath>

#include "dsgmodel/topology_sets.h"

RSE_DEFINE_OBJECT(RDxRectangularPattern);

RDxRectangularPattern::RDxRectangularPattern() : RDxPattern(RDxRectangularArray::kTemplate) {}

std::size_t RDxRectangularPattern::GetDirectionCount(int direction) const {
  // An absent second direction counts as one row, so the product of the two counts stays that of
  // the first direction.
  if (direction == 2 && !HasDirectionTwo()) {
    return 1;
  }
  return KxPatternCount(KxValueOf(*this, DirectionOf(direction).count));
}

std::optional<ZmGeVector3d> RDxRectangularPattern::GetDirectionVector(int direction) const {
  const Direction& states = DirectionOf(direction);
  std::optional<ZmGeVector3d> vector;
  if (const auto* line = KxMetaCast<RDxLine3>(GetState(states.entity))) {
    vector = line->GetDirection();
  } else if (const auto* plane = KxMetaCast<RDxPlane>(GetState(states.entity))) {
    vector = plane->GetPlane().normal();
  } else if (const auto* edges = KxMetaCast<RDxEdgeSet>(GetState(states.entity))) {
    const std::vector<MIxEDGE> found = edges->GetEdges();
    // Only a single straight edge gives a direction, running from its start vertex to its end
    // vertex; flip then turns it round.
    if (found.size() == 1) {
      const MIxEDGE& edge = found.front();
      const ZmGePoint3d* start = edge.StartVertex().Point();
      const ZmGePoint3d* end = edge.EndVertex().Point();
      if (edge.IsLinear() && start && end) {
        vector = *end - *start;
      }
    }
  }
  if (!vector || !vector->isDirection()) {
    return std::nullopt;
  }
  const ZmGeVector3d unit = vector->normalized();
  return GetValue(states.flip).value_or(false) ? -unit : unit;
}

std::wstring RDxRectangularPattern::WhyNothingIsMade() const {
  for (const int direction : {1, 2}) {
    const Direction& states = DirectionOf(direction);
    // An unset spacing type compares unequal here, so it does not count as fitted to a path.
    const bool fitsAPath =
        GetValue(states.spacingType) == RDxPatternSpacingEnum::kFittedToPathLength;
    if (fitsAPath && KxIsA<RDxLine3>(GetState(states.entity))) {
      return L"a work axis that it follows has no path length to fit";
    }
  }
  return RDxPattern::WhyNothingIsMade();
}

std::optional<double> RDxRectangularPattern::GetStep(int direction) const {
  const Direction& states = DirectionOf(direction);
  const std::size_t count = GetDirectionCount(direction);
  const std::optional<double> spacing = KxValueOf(*this, states.spacing);
  if (count == 0 || !spacing || !std::isfinite(*spacing)) {
    return std::nullopt;
  }
  switch (GetValue(states.spacingType).value_or(RDxPatternSpacingEnum::kSpacing)) {
    case RDxPatternSpacingEnum::kSpacing:
      return *spacing;
    case RDxPatternSpacingEnum::kFitted:
    case RDxPatternSpacingEnum::kFittedToPathLength:
      // A fitted spacing is the whole length, shared by the gaps: 30 over 4 occurrences steps by
      // 10. One occurrence has no gap, and the test keeps the division from being by zero.
      return count > 1 ? *spacing / static_cast<double>(count - 1) : 0.0;
    default:
      return std::nullopt;
  }
}

std::size_t RDxRectangularPattern::GetOccurrenceCount() const {
  const std::size_t count = GetDirectionCount(1) * GetDirectionCount(2);
  // A grid above the limit reports 0 occurrences instead of being cut short, so
  // GetOccurrenceTransform then refuses every number.
  return count <= kMaxPatternOccurrences ? count : 0;
}

RDxPatternIrregularSpacing* RDxRectangularPattern::GetIrregularSpacing(int direction) const {
  if (direction != 1 && direction != 2) {
    return nullptr;
  }
  return GetState(DirectionOf(direction).irregularSpacing);
}

std::optional<ZmGeMatrix3d> RDxRectangularPattern::GetOccurrenceTransform(
    std::size_t occurrence) const {
  const std::size_t count = GetOccurrenceCount();
  if (occurrence < 1 || occurrence > count) {
    return std::nullopt;
  }
  const std::size_t first = GetDirectionCount(1);
  // With 4 places in the first direction, occurrence 6 lies at place 5 % 4 + 1 = 2 along it and 5
  // / 4 + 1 = 2 along the second. The range check above has ruled out a first count of 0, which
  // would divide by zero.
  const std::size_t positions[2] = {(occurrence - 1) % first + 1, (occurrence - 1) / first + 1};
  ZmGeVector3d shift;
  for (int direction = 1; direction <= 2; ++direction) {
    const std::size_t along = positions[direction - 1];
    const std::size_t ofDirection = GetDirectionCount(direction);
    // A direction with one place adds no shift, and skipping it here keeps its missing vector or
    // step from failing the whole transform.
    if (ofDirection <= 1) {
      continue;
    }
    const std::optional<ZmGeVector3d> unit = GetDirectionVector(direction);
    const std::optional<double> step = GetStep(direction);
    if (!unit || !step) {
      return std::nullopt;
    }
    const RDxPatternIrregularSpacing* spacing = GetIrregularSpacing(direction);
    // Measures from place 1 of the direction, adding the irregular offsets up to the place where
    // there are some.
    const auto distanceAt = [&](std::size_t place) {
      const int number = static_cast<int>(place);
      double distance = *step * (number - 1);
      if (spacing) {
        distance += spacing->OffsetUpTo(number, *step);
      }
      return distance;
    };
    const bool centred = GetValue(DirectionOf(direction).midPlane).value_or(false);
    // Taking off the seed's own distance leaves the seed unmoved wherever it stands in the row:
    // with an even step of 10, place 4 and a seed at place 2 give 30 - 10 = 20.
    const double distance = distanceAt(KxPatternPlace(along, ofDirection, centred)) -
                            distanceAt(KxPatternSeedPlace(ofDirection, centred));
    shift = shift + *unit * distance;
  }
  return ZmGeMatrix3d::translation(shift);
}

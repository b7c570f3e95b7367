#include "geomlib/interpolation.h"

#include "numerics.h"

namespace {

constexpr int kCubic = 3;

// The stretch of a fitted curve from one point to the next.
template <int N>
struct Span {
  ZmGeVector<N> chord;
  double width = 0;
};

double WidthFor(double chordLength, ZmGeFitSpacing spacing) {
  if (spacing == ZmGeFitSpacing::kUniform) {
    return 1;
  }
  return spacing == ZmGeFitSpacing::kCentripetal ? std::sqrt(chordLength) : chordLength;
}

// The widths add up to the length of the chords, so the curve's speed is near 1 however spaced.
template <int N>
std::vector<Span<N>> SpansBetween(const std::vector<ZmGeFitPoint<N>>& points, bool periodic,
                                  ZmGeFitSpacing spacing) {
  std::vector<Span<N>> spans;
  double totalLength = 0;
  double totalWidth = 0;
  for (std::size_t index = 0; index + (periodic ? 0 : 1) < points.size(); ++index) {
    const auto chord = points[(index + 1) % points.size()].position - points[index].position;
    spans.push_back({chord, WidthFor(chord.length(), spacing)});
    totalLength += chord.length();
    totalWidth += spans.back().width;
  }
  for (Span<N>& span : spans) {
    span.width *= totalLength / totalWidth;
  }
  return spans;
}

// One point's equation: `before`, `at` and `after` weigh the derivatives at the point before it,
// at it and after it (around a closed curve), and they add up to `right`.
template <int N>
struct Row {
  double before = 0;
  double at = 0;
  double after = 0;
  ZmGeVector<N> right;
};

// Thomas's algorithm, for rows whose first has nothing before and whose last nothing after.
// The rows are diagonally dominant, so nothing is pivoted.
template <int N, class Value>
std::vector<Value> SolveTridiagonal(const std::vector<Row<N>>& rows, std::vector<Value> right) {
  const std::size_t count = rows.size();
  std::vector<double> ratio(count);
  for (std::size_t index = 0; index < count; ++index) {
    const double before = index == 0 ? 0 : rows[index].before;
    const double pivot = rows[index].at - (index == 0 ? 0 : before * ratio[index - 1]);
    ratio[index] = rows[index].after / pivot;
    if (index > 0) {
      right[index] -= right[index - 1] * before;
    }
    right[index] /= pivot;
  }
  for (std::size_t index = count - 1; index-- > 0;) {
    right[index] -= right[index + 1] * ratio[index];
  }
  return right;
}

// The derivatives with which the curvature is continuous at every point, zero at a free end,
// and those kept where a tangent is. Each point's equation ties it to its neighbours alone, so
// the system is tridiagonal, cyclic for a closed curve, and is solved at once.
template <int N>
std::vector<ZmGeVector<N>> SolveDerivatives(const std::vector<ZmGeFitPoint<N>>& points,
                                            const std::vector<Span<N>>& spans) {
  const std::size_t count = points.size();
  std::vector<Row<N>> rows(count);
  for (std::size_t index = 0; index < count; ++index) {
    Row<N>& row = rows[index];
    if (const auto& kept = points[index].tangent) {
      row.at = 1;
      row.right = *kept;
      continue;
    }
    const auto addSpan = [&](std::size_t spanIndex, double& neighbour) {
      if (spanIndex < spans.size()) {
        const Span<N>& span = spans[spanIndex];
        neighbour = 1 / span.width;
        row.at += 2 / span.width;
        row.right += span.chord * (kCubic / span.width) / span.width;
      }
    };
    addSpan((index + count - 1) % count, row.before);
    addSpan(index, row.after);
  }

  std::vector<ZmGeVector<N>> right;
  for (const Row<N>& row : rows) {
    right.push_back(row.right);
  }
  // Around a closed curve of two points, each is the other's neighbour on both sides.
  if (count == 2) {
    for (Row<N>& row : rows) {
      row.before = row.after = row.before + row.after;
    }
    rows.front().before = rows.back().after = 0;
  }
  const double corner = rows.back().after;  // the last row's weight of the first point
  const double wrap = rows.front().before;  // the first row's weight of the last point
  if (corner == 0 && wrap == 0) {
    return SolveTridiagonal(rows, std::move(right));
  }

  // A cyclic system is a tridiagonal one and a correction of rank one (Sherman and Morrison).
  const double shift = -rows.front().at;
  rows.front().at -= shift;
  rows.back().at -= corner * wrap / shift;
  std::vector<ZmGeVector<N>> solution = SolveTridiagonal(rows, std::move(right));
  std::vector<double> unit(count);
  unit.front() = shift;
  unit.back() = corner;
  const std::vector<double> response = SolveTridiagonal(rows, std::move(unit));
  const ZmGeVector<N> excess = solution.front() + solution.back() * (wrap / shift);
  const double scale = 1 + response.front() + response.back() * wrap / shift;
  for (std::size_t index = 0; index < count; ++index) {
    solution[index] -= excess * (response[index] / scale);
  }
  return solution;
}

}  // namespace

template <int N>
std::optional<ZmGeNurbCurve<N>> ZmGeInterpolate(const std::vector<ZmGeFitPoint<N>>& points,
                                                bool periodic, ZmGeFitSpacing spacing) {
  const std::vector<Span<N>> spans = SpansBetween(points, periodic, spacing);
  const auto hasLength = [](const Span<N>& span) { return span.chord.isDirection(); };
  if (spans.empty() || !std::ranges::all_of(spans, hasLength)) {
    return std::nullopt;
  }
  const std::vector<ZmGeVector<N>> derivatives = SolveDerivatives(points, spans);

  // Doubled knots let the curvature jump where a tangent is kept.
  ZmGeNurbDefinition<N> data{kCubic, {points.front().position}, {}, {}, periodic};
  data.knots.assign(kCubic + 1, 0);
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const std::size_t next = (index + 1) % points.size();
    const double reach = spans[index].width / kCubic;
    data.poles.push_back(points[index].position + derivatives[index] * reach);
    data.poles.push_back(points[next].position - derivatives[next] * reach);
    data.knots.insert(data.knots.end(), 2, data.knots.back() + spans[index].width);
  }
  data.poles.push_back((periodic ? points.front() : points.back()).position);
  data.knots.insert(data.knots.end(), 2, data.knots.back());

  ZmGeNurbCurve<N> curve(std::move(data));
  return curve.isValid() ? std::optional(std::move(curve)) : std::nullopt;
}

template KX_HOST_API std::optional<ZmGeNurbCurve2d> ZmGeInterpolate(
    const std::vector<ZmGeFitPoint<2>>&, bool, ZmGeFitSpacing);
template KX_HOST_API std::optional<ZmGeNurbCurve3d> ZmGeInterpolate(
    const std::vector<ZmGeFitPoint<3>>&, bool, ZmGeFitSpacing);

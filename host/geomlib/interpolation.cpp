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

// The derivative at a point with which the curvature is continuous there, or zero at a free end.
template <int N>
ZmGeVector<N> SmoothDerivative(const std::vector<Span<N>>& spans,
                               const std::vector<ZmGeVector<N>>& derivatives, std::size_t index) {
  ZmGeVector<N> pull;
  double stiffness = 0;
  const auto addSpan = [&](std::size_t spanIndex, std::size_t otherEnd) {
    if (spanIndex < spans.size()) {
      const Span<N>& span = spans[spanIndex];
      pull += (span.chord * (kCubic / span.width) - derivatives[otherEnd]) / span.width;
      stiffness += 2 / span.width;
    }
  };
  const std::size_t count = derivatives.size();
  const std::size_t previous = (index + count - 1) % count;
  addSpan(previous, previous);
  addSpan(index, (index + 1) % count);
  return pull / stiffness;
}

// Each sweep at least halves the error, for open and closed curves and any kept tangents alike.
template <int N>
std::vector<ZmGeVector<N>> SolveDerivatives(const std::vector<ZmGeFitPoint<N>>& points,
                                            const std::vector<Span<N>>& spans) {
  std::vector<ZmGeVector<N>> derivatives(points.size());
  for (int sweep = 0; sweep < kMostHalvings; ++sweep) {
    for (std::size_t index = 0; index < points.size(); ++index) {
      const auto& kept = points[index].tangent;
      derivatives[index] = kept ? *kept : SmoothDerivative(spans, derivatives, index);
    }
  }
  return derivatives;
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

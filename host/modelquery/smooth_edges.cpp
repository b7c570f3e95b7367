#include "modelquery/smooth_edges.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Two directions closer than this count as one.
constexpr double kAngularTolerance = 1e-9;

// The direction in which the edge leaves `vertex`, or nothing where it does not end there.
std::optional<ZmGeVector3d> LeavingDirection(const MIxEDGE& edge, const MIxVERTEX& vertex) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve) {
    return std::nullopt;
  }
  if (edge.StartVertex() == vertex) {
    return curve->derivativeAt(curve->startParam()).normalized();
  }
  if (edge.EndVertex() == vertex) {
    return -curve->derivativeAt(curve->endParam()).normalized();
  }
  return std::nullopt;
}

// Whether `next` goes on from `vertex` in the direction in which `edge` arrives there.
bool ContinuesAt(const MIxEDGE& edge, const MIxVERTEX& vertex, const MIxEDGE& next) {
  if (next == edge) {
    return false;
  }
  const std::optional<ZmGeVector3d> arriving = LeavingDirection(edge, vertex);
  const std::optional<ZmGeVector3d> leaving = LeavingDirection(next, vertex);
  return arriving && leaving && (*leaving + *arriving).length() < kAngularTolerance;
}

MIxVERTEX OtherEnd(const MIxEDGE& edge, const MIxVERTEX& vertex) {
  return edge.StartVertex() == vertex ? edge.EndVertex() : edge.StartVertex();
}

// Walks from `edge` through `vertex` while one edge there continues it smoothly.
void Walk(MIxEDGE edge, MIxVERTEX vertex, std::vector<MIxEDGE>& run) {
  while (vertex) {
    MIxEDGE next;
    for (const MIxEDGE& other : vertex.Related<MIxEDGE>()) {
      if (ContinuesAt(edge, vertex, other)) {
        next = other;
        break;
      }
    }
    if (!next || std::ranges::find(run, next) != run.end()) {
      return;
    }
    run.push_back(next);
    vertex = OtherEnd(next, vertex);
    edge = next;
  }
}

}  // namespace

namespace mix {

std::vector<MIxEDGE> find_smooth_edge_seq(const MIxEDGE& edge) {
  if (!edge) {
    return {};
  }
  std::vector<MIxEDGE> run = {edge};
  Walk(edge, edge.EndVertex(), run);
  Walk(edge, edge.StartVertex(), run);
  return run;
}

std::optional<bool> is_smooth_run(std::span<const MIxEDGE> edges) {
  const auto told = [](const MIxEDGE& edge) {
    return edge.Curve() && (edge.IsLinear() || edge.IsCircular());
  };
  for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
    const MIxEDGE& edge = edges[index];
    const MIxEDGE& next = edges[index + 1];
    if (!told(edge) || !told(next)) {
      return std::nullopt;
    }
    const bool continues = std::ranges::any_of(
        std::array{edge.StartVertex(), edge.EndVertex()},
        [&](const MIxVERTEX& end) { return end && ContinuesAt(edge, end, next); });
    if (!continues) {
      return false;
    }
  }
  return true;
}

double edge_length(const MIxEDGE& edge) {
  const ZmGeCurve3d* curve = edge ? edge.Curve() : nullptr;
  return curve ? curve->length() : 0;
}

}  // namespace mix

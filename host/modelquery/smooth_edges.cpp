#include "modelquery/smooth_edges.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

MIxVERTEX OtherEnd(const MIxEDGE& edge, const MIxVERTEX& vertex) {
  return edge.StartVertex() == vertex ? edge.EndVertex() : edge.StartVertex();
}

// Walks from `edge` through `vertex` while one edge there continues it smoothly.
void Walk(MIxEDGE edge, MIxVERTEX vertex, std::vector<MIxEDGE>& run) {
  while (vertex) {
    const std::optional<ZmGeVector3d> arriving = LeavingDirection(edge, vertex);
    if (!arriving) {
      return;
    }
    MIxEDGE next;
    for (const MIxEDGE& other : vertex.Related<MIxEDGE>()) {
      const std::optional<ZmGeVector3d> leaving =
          other == edge ? std::nullopt : LeavingDirection(other, vertex);
      if (leaving && (*leaving + *arriving).length() < kAngularTolerance) {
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

double edge_length(const MIxEDGE& edge) {
  const ZmGeCurve3d* curve = edge ? edge.Curve() : nullptr;
  return curve ? curve->length() : 0;
}

}  // namespace mix

/*
 * Decides which sketch curves can take part in a profile, and sorts closed loops into regions,
 * each an outline followed by its holes. BuildRegions gives nullopt when the loops meet, since
 * nesting has a meaning only for loops that are apart. Loops and shapes run in parallel, one index
 * serving both.
 */
#include "dsgmodel/profile/profile_util.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/views.h"

namespace RDxProfileUtil {

namespace {

MIxProfileLoop Boundary(const RDxLoop& loop, const ZmGeLoop2d& shape) {
  MIxProfileLoop boundary{shape};
  for (const RDxCurve2Traversal* traversal : loop.GetTraversals()) {
    boundary.curveIds.push_back(traversal->GetCurve().GetGeometry()->GetNodeId());
  }
  return boundary;
}

// A loop counts only where it parts material from air: as the outline of a region, or as a hole.
std::vector<MIxRegion> Nest(const RDxLoops& loops, const std::vector<ZmGeLoop2d>& shapes) {
  const auto around = RDxOutlines::FindSurroundings(shapes);
  // Only the nearest loop around decides; a loop with none around it lies in air.
  const auto liesInMaterial = [&](std::size_t loop) {
    return !around[loop].empty() && loops[around[loop].front()]->AddsMaterial();
  };

  std::vector<MIxRegion> regions;
  std::map<std::size_t, std::size_t> regionOfOutline;
  // All outlines get their region before any hole is placed, because a hole may come before its
  // outline in the list.
  for (std::size_t loop = 0; loop < loops.size(); ++loop) {
    if (loops[loop]->AddsMaterial() && !liesInMaterial(loop)) {
      regionOfOutline[loop] = regions.size();
      regions.push_back({Boundary(*loops[loop], shapes[loop])});
    }
  }
  for (std::size_t loop = 0; loop < loops.size(); ++loop) {
    if (!loops[loop]->AddsMaterial() && liesInMaterial(loop)) {
      // Skips surrounding loops that do not count as outlines. If A and B both add material, B
      // lies in A and hole C in B, then around[C] is B, A; B lies in material, so C goes to A's
      // region.
      const std::size_t outline = *std::ranges::find_if_not(around[loop], liesInMaterial);
      regions[regionOfOutline.at(outline)].push_back(Boundary(*loops[loop], shapes[loop]));
    }
  }
  return regions;
}

}  // namespace

bool IsTraversable(const RDxSketchOccGeom& geometry) {
  const RDxCurve2* curve = RDxICurve2(geometry).GetGeometry();
  // Only lines are refused for being unbounded, since a full circle is unbounded too and makes a
  // good loop.
  if (!curve || KxIsA<RDxHandle2>(curve) || (KxIsA<RDxLine2>(curve) && !curve->IsBounded())) {
    return false;
  }
  return !curve->IsConstructionFlagUsed() && !curve->IsGeomFlagOn(RDxGeometry::kInternalFlag) &&
         !curve->IsDegenerate();
}

std::optional<std::vector<MIxRegion>> BuildRegions(const RDxLoops& closedLoops) {
  std::vector<ZmGeLoop2d> shapes;
  for (const RDxLoop* loop : closedLoops) {
    shapes.push_back(loop->GetShape());
  }
  if (!RDxOutlines::AreApart(shapes)) {
    return std::nullopt;
  }
  return Nest(closedLoops, shapes);
}

}  // namespace RDxProfileUtil

/*
 * Builds a part with a 4 by 4 by 2 block and chamfers three of its edges through the automation
 * interface, finding each edge as the one that two of the block's faces share. The first chamfer's
 * definition then takes a collection with one stretch of its edge, and the part is returned
 * together with that collection.
 */
#include "features/placed/chamfers_scene.h"

#include <algorithm>

#include "support/late.h"
#include "support/solids.h"

namespace {

// The edge that two faces of a body share.
MIxEDGE SharedEdge(const MIxFACE& first, const MIxFACE& second) {
  const std::vector<MIxEDGE> ofFirst = first.Related<MIxEDGE>();
  for (const MIxEDGE& edge : second.Related<MIxEDGE>()) {
    if (std::ranges::find(ofFirst, edge) != ofFirst.end()) {
      return edge;
    }
  }
  // Faces that do not meet, such as opposite sides of a block, end here with a default-made edge.
  return {};
}

}  // namespace

Scene ChamfersScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const RDxBody* block = AddBlock(part, 4, 4, 2);
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(block);
  const Late top(ObjectOf<IDispatch>(part, faces[1]).p);
  const Late side(ObjectOf<IDispatch>(part, faces[3]).p);
  const auto edgesOf = [&](std::size_t first, std::size_t second) {
    const Late edges = host(L"NewEdgeCollection");
    edges(L"Add", ObjectOf<IDispatch>(part, SharedEdge(faces[first], faces[second])));
    return edges;
  };
  const Late chamfers = script(L"PartFeatures")(L"ChamferFeatures");
  const Late distance = chamfers(L"AddDistanceChamfer", edgesOf(1, 3), L"2 mm", true, false, false);
  chamfers(L"AddDistanceAndAngleChamfer", edgesOf(1, 2), top, 0.1, L"30 deg", false, true);
  chamfers(L"AddTwoDistancesChamfer", edgesOf(0, 3), side, 0.1, 0.2, false, false);
  // Stretches of a chamfer yet to be made.
  const Late partial = distance(L"Definition")(L"CreatePartialChamferEdges");
  // The stretch lies on the edge of faces 1 and 3, the one the first chamfer was made on.
  partial(L"Add", ObjectOf<IDispatch>(part, SharedEdge(faces[1], faces[3])), 1.0, 2.0);
  // And the same stretch kept by the chamfer.
  distance(L"Definition")(L"SetPartialChamferEdges", partial);
  return {{part}, {partial.As<IUnknown>()}};
}

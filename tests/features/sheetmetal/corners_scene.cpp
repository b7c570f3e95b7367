/*
 * Builds a 4 by 2 cm sheet-metal plate through the automation interface, then steps into the model
 * behind it to collect the plate's edges that run through the sheet. Those edges are handed out by
 * index to corner, chamfer and round definitions. For each of the three kinds one definition is
 * added as a feature and a second is left unadded, so a scene holds both states.
 */
#include "features/sheetmetal/corners_scene.h"

#include <cmath>

#include "sheetmodel/parent_features.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

namespace {

// The edges of the sheet through its thickness, at its corners.
std::vector<Late> ThicknessEdges(const TestDocument& part, const RDxBody* body) {
  std::vector<Late> edges;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(body)) {
    const ZmGePoint3d* a = edge.StartVertex().Point();
    const ZmGePoint3d* b = edge.EndVertex().Point();
    // An edge is kept when its two ends share x and y, so that it can only run along z: (4, 2, 0)
    // to (4, 2, 0.1) passes, (0, 0, 0) to (4, 0, 0) does not. An edge without both end points is
    // skipped.
    if (a && b && std::abs(a->x - b->x) < 1e-9 && std::abs(a->y - b->y) < 1e-9) {
      edges.emplace_back(ObjectOf<IDispatch>(part, edge).p);
    }
  }
  return edges;
}

}  // namespace

Scene CornersScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  const auto* group = NodeOf<MBxFaceFeature>(face.Object());
  const RDxFeature* plate = group ? group->GetPlate() : nullptr;
  const std::vector<Late> edges = ThicknessEdges(part, plate ? plate->GetOutputBody() : nullptr);
  // A rectangle has four corners, and the index ranges used below count on four edges.
  EXPECT_EQ(edges.size(), 4U);
  const auto collection = [&](std::size_t first, std::size_t count) {
    const Late made = host(L"NewEdgeCollection");
    // The second bound gives a smaller collection when edges are missing, instead of reading past
    // the end of the list.
    for (std::size_t index = first; index < first + count && index < edges.size(); ++index) {
      made(L"Add", edges[index]);
    }
    return made;
  };

  const Late corners = features(L"CornerFeatures");
  corners(L"Add", corners(L"CreateCornerDefinition", collection(0, 2), false));
  const Late corner = corners(L"CreateCornerDefinition", collection(2, 2), false);
  const Late chamfers = features(L"CornerChamferFeatures");
  chamfers(L"Add", chamfers(L"CreateCornerChamferDefinition", collection(0, 1), 0.05));
  const Late chamfer = chamfers(L"CreateCornerChamferDefinition", collection(1, 1), 0.05);
  const Late rounds = features(L"CornerRoundFeatures");
  rounds(L"Add", rounds(L"CreateCornerRoundDefinition", collection(2, 1), 0.05));
  const Late round = rounds(L"CreateCornerRoundDefinition", collection(3, 1), 0.05);
  const Late roundSet = round(L"Item", 1);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // The order matters to callers, which pick objects by position; the corner test takes the
  // occurrence as the last one.
  return {
      {part, assembly},
      {corner.Object().p, chamfer.Object().p, round.Object().p, roundSet.Object().p, occurrence.p}};
}

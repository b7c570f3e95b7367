/*
 * Builds a part with a plate, four hems and a fold, then places it in an assembly, all through the
 * script interface except for finding the plate's edges. The edges are read from the model's body
 * and handed back to the script as objects. Steps are checked with EXPECT, since the fatal ASSERT
 * macros cannot be used in a function that returns a value.
 */
#include "features/sheetmetal/hem_scene.h"

#include "dsgmodel/body.h"
#include "idl/collections.h"
#include "sheetmodel/parent_features.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

Scene HemsAndFoldsScene() {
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
  const RDxBody* body = group && group->GetPlate() ? group->GetPlate()->GetStartedBody() : nullptr;
  EXPECT_TRUE(body);

  // One hem of each shape, each along a top edge of its own.
  const Late hems = features(L"HemFeatures");
  const wchar_t* const setters[] = {L"SetSingleHem", L"SetTeardropHem", L"SetRolledHem",
                                    L"SetDoubleHem"};
  // One row for each setter, in the same order. Second numbers are lengths for single and double
  // hems, and angles in radians for the other two: 4.0 is about 229 degrees.
  const double sizes[][2] = {{0.05, 0.4}, {0.1, 4.0}, {0.1, 3.0}, {0.05, 0.4}};
  std::size_t shape = 0;
  for (const MIxEDGE& edge : body ? PartsOf<MIxEDGE>(body) : std::vector<MIxEDGE>()) {
    const ZmGePoint3d* start = edge.StartVertex().Point();
    const ZmGePoint3d* end = edge.EndVertex().Point();
    // Drops edges that touch the bottom face, which leaves the four around the top. The null tests
    // come before the points are read.
    if (shape == std::size(setters) || !start || !end || start->z < 0.01 || end->z < 0.01) {
      continue;
    }
    // A definition keeps the collection it is given, so each hem needs a new one.
    const Late edges = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    edges(L"Add", Late(ObjectOf<IDispatch>(part, edge).p));
    const Late definition = hems(L"CreateHemDefinition", edges);
    EXPECT_OK(definition(setters[shape], sizes[shape][0], sizes[shape][1]).Result());
    if (shape == 0) {
      EXPECT_OK(definition(L"SetCenteredWidthExtent", 1.0).Result());
    }
    EXPECT_OK(hems(L"Add", definition).Result());
    ++shape;
  }
  // Added after the face was made from the sketch's profile.
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 2.0, 0.0),
                                           host(L"Point2d", 2.0, 2.0));
  const Late folds = features(L"FoldFeatures");
  EXPECT_OK(folds(L"Add", folds(L"CreateFoldDefinition", line, L"90 deg")).Result());
  // These two definitions are not added, and stay in memory.
  const Late hem = hems(L"CreateHemDefinition", host(L"NewEdgeCollection"));
  const Late fold = folds(L"CreateFoldDefinition", line, L"45 deg");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Callers find these by position: the part is document 0 and the occurrence is object 2.
  return {{part, assembly}, {hem.Object().p, fold.Object().p, occurrence.p}};
}

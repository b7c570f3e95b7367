/*
 * Asks for candidate planes in two ways and checks their number, so a scene with other contents
 * than expected is noticed here.
 */
#include "annotations/plane_candidates_scene.h"

#include "idl/annotations/codes.h"
#include "support/late.h"

Scene PlaneCandidatesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late block = document(L"AddBlock", 4.0, 4.0, 4.0);
  EXPECT_OK(block.Result());
  const Late annotations = document(L"ModelAnnotations");
  const Late axis = document(L"WorkAxes")(L"Item", LONG{1});
  // The point lies on a work axis and not on a face, so the three principal planes through it are
  // proposed.
  const Late intent =
      document(L"CreateGeometryIntent", axis, Late(RunningHost())(L"Point", 3.0, 0.0, 0.0));
  const Late atPoint =
      annotations(L"CreateAnnotationPlaneDefinitions", LONG{kModelLeaderNoteObject}, intent);
  EXPECT_EQ(atPoint(L"Count").Integer(), 3);
  // Two faces give two planes in the order given, so Item 2 is the plane of the bottom face.
  const Late onTop =
      annotations(L"CreateAnnotationPlaneDefinitions", LONG{kLinearModelDimensionObject},
                  block(L"Faces")(L"Item", LONG{2}), block(L"Faces")(L"Item", LONG{1}));
  EXPECT_EQ(onTop(L"Count").Integer(), 2);
  return {{part}, {atPoint.Object().p, onTop.Object().p, onTop(L"Item", LONG{2}).Object().p}};
}

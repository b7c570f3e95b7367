// Placement edits of GD&T objects on a plane, repeated: each lets go of what it replaces, so that
// the part holds no more after many than after one.

#include <functional>

#include "annotations/annotation_test.h"
#include "annotations/gdt/feature_control_frames_scene.h"
#include "annotations/gdt/host_block_entities.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

namespace {

// Gives the test late-bound points, faces and planes on one block, and a node count to compare
// before and after the repeated edits.
class GdtPlacementEditsTest : public AnnotationTest {
 protected:
  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late Face(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    return Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, point, normal)));
  }
  Late PlaneOn(const Late& face) const {
    return Annotations()(L"CreateAnnotationPlaneDefinition", face);
  }

  // The part's living nodes, and among them its parameters.
  std::pair<int, int> Counts() const {
    int nodes = 0;
    int parameters = 0;
    for (const RDxNode* node : part_.Fragment().GetNodes().Items<RDxNode>()) {
      // The node list still holds deleted nodes, so the flag is tested before a node counts. A
      // living parameter counts in both totals.
      nodes += node->IsDeleted() ? 0 : 1;
      parameters += !node->IsDeleted() && KxIsA<RDxReal>(node) ? 1 : 0;
    }
    return {nodes, parameters};
  }

  // Runs after the base class is constructed, so part_ is ready. The height of 2 puts the faces
  // used below at z = 0 and z = 2.
  RDxBody* const solid_ = AddBlock(part_, 4, 3, 2);
};

TEST_F(GdtPlacementEditsTest, AnEditRepeatedLeavesThePartAsAfterTheFirst) {
  // Both faces are asked for with the same direction; the point's height tells them apart.
  const Late bottom = Face({0, 0, 0}, {0, 0, 1});
  const Late top = Face({0, 0, 2}, {0, 0, 1});
  const Late identifiers = Annotations()(L"DatumIdentifiers");
  const Late identifier =
      identifiers(L"Add", identifiers(L"CreateDefinition",
                                      Document()(L"CreateGeometryIntent", bottom, Point(2, 2, 0)),
                                      PlaneOn(bottom), Point(2, -1, 0)));
  ASSERT_OK(identifier.Result());
  const Late frames = Annotations()(L"FeatureControlFrames");
  const Late frame = frames(L"Add", FrameDefinitionOnTop(part_, *solid_));
  ASSERT_OK(frame.Result());

  const struct {
    const wchar_t* name;
    // The parity of the step switches between two values, so a repeated edit really changes
    // something: x goes 1, 2, 1, 2 for an intent. The frame made again ignores the step, as it
    // builds a new definition every time.
    std::function<HRESULT(int)> edit;
  } kEdits[] = {
      {L"an identifier's intent",
       [&](int step) {
         return identifier(L"Definition")
             .Put(L"Intent",
                  Document()(L"CreateGeometryIntent", bottom, Point(1 + (step % 2), 2, 0)));
       }},
      {L"an identifier's position",
       [&](int step) {
         return identifier(L"Definition").Put(L"Position", Point(2, -1 - (step % 2), 0));
       }},
      {L"an identifier's plane",
       [&](int step) {
         return identifier(L"Definition")
             .Put(L"AnnotationPlaneDefinition",
                  PlaneOn(step % 2 ? Face({0, 0, 0}, {0, 1, 0}) : bottom));
       }},
      {L"a frame made again",
       [&](int) { return frame.Put(L"Definition", FrameDefinitionOnTop(part_, *solid_)); }},
      {L"a frame's intent",
       [&](int step) {
         return frame(L"Definition")
             .Put(L"Intent", Document()(L"CreateGeometryIntent", top, Point(1 + (step % 2), 1, 2)));
       }},
  };
  for (const auto& each : kEdits) {
    ASSERT_OK(each.edit(0)) << each.name;
    // The baseline is taken after step 0, so what the first edit adds is not held against it. One
    // node kept per edit would then show as 999 too many.
    const std::pair<int, int> first = Counts();
    for (int step = 1; step < 1'000; ++step) {
      ASSERT_OK(each.edit(step)) << each.name;
    }
    EXPECT_EQ(Counts(), first) << each.name;
  }
  // What an edit let go of comes back with its undo.
  ASSERT_OK(Document()(L"Undo").Result());
  // The last thousand edits were of the frame's intent, so two undos stay within that run and the
  // frame is still there to read.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(frames(L"Count").Integer(), 1);
  EXPECT_OK(frame(L"Definition")(L"Intent").Result());
}

}  // namespace

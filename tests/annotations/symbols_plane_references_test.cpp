#include "annotations/annotation_test.h"
#include "support/points.h"

namespace {

// A note on a plane taken from the block's top face, whose horizontal a client then sets.
class PlaneReferencesTest : public AnnotationTest {
 protected:
  Late Top() const { return block_(L"Faces")(L"Item", LONG{2}); }
  Late AddModelNote() const {
    const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
    return GeneralNotes()(
        L"Add", GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, plane));
  }
  Late Plane() const { return Document()(L"AnnotationPlanes")(L"Item", LONG{1})(L"Definition"); }
};

// A made plane gives back the face it was taken from; its horizontal follows an edge once it is
// given one, and undo takes that back.
TEST_F(PlaneReferencesTest, APlaneGivesItsFaceAndFollowsAnEdge) {
  AddModelNote();
  const Late plane = Plane();
  EXPECT_TRUE(IsSameObject(plane(L"PlanarEntity").Object(), Top().Object()));
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), nullptr);

  // An edge of the top face that runs along y.
  const Late edges = Top()(L"Edges");
  LONG found = 0;
  for (LONG index = 1; index <= edges(L"Count").Integer() && !found; ++index) {
    const Late edge = edges(L"Item", index);
    const Late start = edge(L"StartVertex")(L"Point");
    const Late stop = edge(L"StopVertex")(L"Point");
    if (std::abs(start(L"X").Number() - stop(L"X").Number()) < 1e-9) {
      found = index;
    }
  }
  ASSERT_NE(found, 0);
  const Late along = edges(L"Item", found);
  ASSERT_OK(plane.Put(L"HorizontalDirectionEntity", along.Object()));
  EXPECT_TRUE(IsSameObject(plane(L"HorizontalDirectionEntity").Object(), along.Object()));
  const Late axis = plane(L"HorizontalAxis")(L"Direction");
  EXPECT_NEAR(std::abs(axis(L"Y").Number()), 1, 1e-9);
  EXPECT_NEAR(axis(L"X").Number(), 0, 1e-9);
  // Only a straight edge or a work axis can set it.
  EXPECT_HR(plane.Put(L"HorizontalDirectionEntity", Top().Object()), E_INVALIDARG);

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), nullptr);
  EXPECT_NEAR(std::abs(plane(L"HorizontalAxis")(L"Direction")(L"X").Number()), 1, 1e-9);
}

// A note moved from the screen onto a plane takes it from the face that the plane names.
TEST_F(PlaneReferencesTest, ANoteMovedOntoTheModelTakesItsPlaneFromTheFace) {
  const Late definition = AddScreenNote(L"Moved")(L"Definition");
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  ASSERT_OK(
      definition(L"SetModelNote", plane, Document()(L"CreateGeometryIntent", Top())).Result());
  EXPECT_TRUE(IsSameObject(Plane()(L"PlanarEntity").Object(), Top().Object()));
}

// A plane taken from a work plane gives it back, and its horizontal follows a work axis; the work
// geometry stays when the plane goes with its last note.
TEST_F(PlaneReferencesTest, APlaneGivesItsWorkPlaneAndFollowsAWorkAxis) {
  const Late xy = Document()(L"WorkPlanes")(L"Item", LONG{3});
  const Late axis = Document()(L"WorkAxes")(L"Item", LONG{1});
  const Late definition = Annotations()(L"CreateAnnotationPlaneDefinition", xy);
  ASSERT_OK(definition.Put(L"HorizontalDirectionEntity", axis.Object()));
  const Late note = GeneralNotes()(
      L"Add", GeneralNotes()(L"CreateDefinition", L"On xy", false, LONG{96001}, definition));
  const Late plane = Plane();
  EXPECT_TRUE(IsSameObject(plane(L"PlanarEntity").Object(), xy.Object()));
  EXPECT_TRUE(IsSameObject(plane(L"HorizontalDirectionEntity").Object(), axis.Object()));
  ASSERT_OK(note(L"Delete").Result());
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 0);
  EXPECT_EQ(Document()(L"WorkPlanes")(L"Count").Integer(), 3);
  EXPECT_EQ(Document()(L"WorkAxes")(L"Count").Integer(), 3);
}

}  // namespace

/*
 * Tests moving general notes between annotation planes by a put on the note's definition. The
 * target is either a made plane, given as such or by its definition, or a plane only described in
 * memory. Each test follows the height of the note's plane, which is 4 on the block's top and 0 on
 * its bottom, and the number of planes in the document. Together these show where a note lies,
 * whether a plane was shared or made, and whether a refused move left anything behind.
 */
#include "annotations/annotation_test.h"
#include "idl/annotations/codes.h"

namespace {

// Notes on the model moved from plane to plane through their definitions.
class PlaneMovesTest : public AnnotationTest {
 protected:
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late PlaneOn(LONG face) const {
    return Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", face));
  }
  Late AddNoteOn(LONG face) const {
    return GeneralNotes()(
        L"Add", GeneralNotes()(L"CreateDefinition", L"Note", false, LONG{96001}, PlaneOn(face)));
  }
  Late Planes() const { return Document()(L"AnnotationPlanes"); }
  // Reads the height through the note's live definition at each call, so a Late fetched before a
  // move or an Undo gives the present plane.
  static double HeightOf(const Late& note) {
    return note(L"Definition")(L"AnnotationPlaneDefinition")(L"Origin")(L"Z").Number();
  }
};

TEST_F(PlaneMovesTest, ANoteMovesOntoAMadePlaneAndSharesIt) {
  const Late onTop = AddNoteOn(2);
  const Late onBottom = AddNoteOn(1);
  ASSERT_EQ(Planes()(L"Count").Integer(), 2);
  // This plane has a note of its own, so the other note joins it and no new plane is made.
  const Late bottom = onBottom(L"Definition")(L"AnnotationPlane");

  ASSERT_OK(onTop(L"Definition").Put(L"AnnotationPlane", bottom));
  EXPECT_NEAR(HeightOf(onTop), 0, 1e-12);
  // The top plane went with its last note.
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  // Both notes now lie on the bottom plane. One Undo then restores the former plane and the note's
  // place on it in a single step.
  EXPECT_EQ(bottom(L"Annotations")(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(HeightOf(onTop), 4, 1e-12);
  EXPECT_EQ(Planes()(L"Count").Integer(), 2);

  // A made plane's definition stands for the plane.
  ASSERT_OK(onTop(L"Definition").Put(L"AnnotationPlaneDefinition", bottom(L"Definition")));
  // Giving the made plane's definition does not make a second plane at the same place, so again
  // one is left.
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
}

TEST_F(PlaneMovesTest, ANoteMovesOntoAPlaneDescribedInMemory) {
  const Late note = AddNoteOn(2);
  ASSERT_OK(note(L"Definition").Put(L"AnnotationPlaneDefinition", PlaneOn(1)));
  EXPECT_NEAR(HeightOf(note), 0, 1e-12);
  // The count stays 1 because two things happen at once: a plane is made on the bottom face, and
  // the top plane goes with its only note.
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(HeightOf(note), 4, 1e-12);
}

TEST_F(PlaneMovesTest, WhatIsNoPlaneOfTheNotesDocumentIsRefused) {
  const Late note = AddNoteOn(2);
  const Late definition = note(L"Definition");
  const Late screen = AddScreenNote(L"Screen");
  // The plane is of the right document, but a screen note lies on no plane, so the put fails
  // because of the note.
  EXPECT_HR(screen(L"Definition").Put(L"AnnotationPlane", note(L"Definition")(L"AnnotationPlane")),
            E_FAIL);
  EXPECT_HR(definition.Put(L"AnnotationPlane", Late(static_cast<IDispatch*>(nullptr))),
            E_INVALIDARG);

  // A plane of another part.
  const TestDocument other = NewPart();
  const Late otherDocument = Late(other.Script());
  const Late otherBlock = otherDocument(L"AddBlock", 1.0, 1.0, 1.0);
  const Late otherNotes = otherDocument(L"ModelAnnotations")(L"GeneralNotes");
  const Late otherNote = otherNotes(
      L"Add",
      otherNotes(L"CreateDefinition", L"Other", false, LONG{96001},
                 otherDocument(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition",
                                                    otherBlock(L"Faces")(L"Item", LONG{2}))));
  // The other part's plane is a made and valid one; only its document is wrong. That gives E_FAIL,
  // where a null plane gives E_INVALIDARG.
  EXPECT_HR(definition.Put(L"AnnotationPlane", otherNote(L"Definition")(L"AnnotationPlane")),
            E_FAIL);
  EXPECT_NEAR(HeightOf(note), 4, 1e-12);

  // A plane described from another part's face, or turned by its edge, is none of this part's:
  // nothing is made on it, and no note moves onto it.
  const Late otherFace = otherBlock(L"Faces")(L"Item", LONG{2});
  const Late fromOther = Annotations()(L"CreateAnnotationPlaneDefinition", otherFace);
  const Late turnedByOther = PlaneOn(2);
  // The plane comes from this part's own top face, and the foreign edge only sets its direction.
  // The put succeeds, so a description in memory can hold such an edge, and the refusal comes when
  // the description is used.
  ASSERT_OK(turnedByOther.Put(L"HorizontalDirectionEntity", otherFace(L"Edges")(L"Item", LONG{1})));
  for (const Late& plane : {fromOther, turnedByOther}) {
    EXPECT_HR(GeneralNotes()(
                  L"Add", GeneralNotes()(L"CreateDefinition", L"Other", false, LONG{96001}, plane))
                  .Result(),
              E_INVALIDARG);
    const Late leader = Late(host_.p)(L"NewCollection");
    // The leader runs from a free point above the block to an intent on this part's top face, so
    // the plane is the only foreign thing in the note.
    ASSERT_OK(leader(L"Add", Late(host_.p)(L"Point", 1.0, 1.0, 6.0)).Result());
    ASSERT_OK(leader(L"Add", Document()(L"CreateGeometryIntent", block_(L"Faces")(L"Item", LONG{2}),
                                        Late(host_.p)(L"Point", 1.0, 1.0, 4.0)))
                  .Result());
    EXPECT_HR(Annotations()(L"LeaderNotes")(
                  L"Add", Annotations()(L"LeaderNotes")(L"CreateDefinition", leader, L"x", plane))
                  .Result(),
              E_INVALIDARG);
    EXPECT_HR(definition.Put(L"AnnotationPlaneDefinition", plane), E_INVALIDARG);
  }
  // The model note and the screen note are the only annotations: the refused calls to Add left
  // none behind.
  EXPECT_EQ(Annotations()(L"Count").Integer(), 2);
  EXPECT_NEAR(HeightOf(note), 4, 1e-12);
}

}  // namespace

/*
 * Tests how an annotation plane is described in memory and how it becomes an object of the
 * document once a note lies on it. CreateAnnotationPlaneDefinition turns a face or work plane into
 * a description, a general note's definition takes that description, and Add makes the note
 * together with its plane. The first fixture looks mainly at descriptions; the second at made
 * planes, which notes share and which go with their last note. A made plane is reached through
 * AnnotationPlanes, so a test adds a note on the model before it asks for Item 1.
 */
#include <numbers>

#include "annotations/annotation_test.h"
#include "idl/annotations/planes.h"
#include "idl/geometry.h"
#include "platform/atl/com_safe_array.h"

namespace {

class PlaneDefinitionsTest : public AnnotationTest {
 protected:
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Top() const { return block_(L"Faces")(L"Item", LONG{2}); }

  // Reads the coordinates into a plain point, so that a matcher can compare all three at once.
  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
};

TEST_F(PlaneDefinitionsTest, PlaneOfATopFaceMapsPointsBothWays) {
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  EXPECT_EQ(plane(L"Type").Integer(), 0x5023100);
  EXPECT_EQ(plane(L"PlanarEntity").Object(), Top().Object());
  // No plane has been made in the document yet, so the description has none to name; a made
  // plane's definition does name one, as a later test shows.
  EXPECT_EQ(plane(L"AnnotationPlane").Object(), nullptr);
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), nullptr);
  EXPECT_NEAR(PointOf(plane(L"Origin")).z, 4, 1e-12);

  // The point lies in the top face at z = 4. A point off the plane could not be expected to
  // survive the way into two plane coordinates and back.
  const Late model = Late(host_.p)(L"Point", 1.0, 2.0, 4.0);
  const Late inPlane = plane(L"ModelToPlanePoint", model);
  const Late back = plane(L"PlaneToModelPoint", inPlane);
  EXPECT_THAT(PointOf(back), IsPoint(1, 2, 4));

  // Turned a quarter about the normal, the horizontal axis is the former vertical one.
  const Late before = plane(L"HorizontalAxis")(L"Direction");
  ASSERT_OK(plane.Put(L"HorizontalRotation", std::numbers::pi / 2));
  const Late after = plane(L"HorizontalAxis")(L"Direction");
  // The dot product of two directions is 0 when they are perpendicular, which a quarter turn must
  // give whichever way it goes.
  const double dot = before(L"X").Number() * after(L"X").Number() +
                     before(L"Y").Number() * after(L"Y").Number() +
                     before(L"Z").Number() * after(L"Z").Number();
  EXPECT_NEAR(dot, 0, 1e-12);
  // The same plane coordinates now lead to another model point, but a turn about the normal cannot
  // leave the plane, so z is still 4.
  EXPECT_NEAR(PointOf(plane(L"PlaneToModelPoint", inPlane)).z, 4, 1e-12);
  EXPECT_HR(plane(L"Reserved").Result(), E_NOTIMPL);
}

// A turn is given from just above minus a half turn up to a half turn, on a plane in memory and on
// a made one alike; one outside changes nothing.
TEST_F(PlaneDefinitionsTest, ATurnOutsideAHalfTurnEitherWayIsRefused) {
  const Late described = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  // A made plane exists only with a note on it, so a note is added to get one to compare with the
  // description.
  ASSERT_OK(GeneralNotes()(L"Add", GeneralNotes()(L"CreateDefinition", L"Turned", false,
                                                  LONG{96001}, described))
                .Result());
  const Late made = Document()(L"AnnotationPlanes")(L"Item", LONG{1})(L"Definition");
  for (const Late& plane : {described, made}) {
    // A half turn itself is allowed and is read back as given. It also sets a value other than 0,
    // so the check after the refusals can tell that nothing was changed or reset.
    ASSERT_OK(plane.Put(L"HorizontalRotation", std::numbers::pi));
    EXPECT_DOUBLE_EQ(plane(L"HorizontalRotation").Number(), std::numbers::pi);
    // The range is open below and closed above: minus pi names the same turn as pi and is refused,
    // 3.2 lies just above pi, and -4.0 lies well below minus pi.
    for (const double refused : {-std::numbers::pi, 3.2, -4.0}) {
      EXPECT_HR(plane.Put(L"HorizontalRotation", refused), E_INVALIDARG) << refused;
    }
    EXPECT_DOUBLE_EQ(plane(L"HorizontalRotation").Number(), std::numbers::pi);
  }
}

TEST_F(PlaneDefinitionsTest, OnlyAPlanarFaceOrAWorkPlaneGivesAPlane) {
  // An axis gives no plane when it stands in the first place, but the same axis is accepted
  // further down as the horizontal direction of a work plane.
  const Late axis = Document()(L"WorkAxes")(L"Item", LONG{1});
  EXPECT_HR(Annotations()(L"CreateAnnotationPlaneDefinition", axis).Result(), E_INVALIDARG);
  const Late xy = Document()(L"WorkPlanes")(L"Item", LONG{3});
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", xy, axis);
  // The work plane passes through the model's origin, so the described plane lies at z = 0 and not
  // at the height of the block's top.
  EXPECT_NEAR(PointOf(plane(L"Origin")).z, 0, 1e-12);
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), axis.Object());
}

// A note on the model keeps its plane while it is described, and is made on it.
TEST_F(PlaneDefinitionsTest, ModelNoteDefinitionKeepsItsPlane) {
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  const Late definition = GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, plane);
  EXPECT_FALSE(definition(L"IsScreenNote").Flag());
  // A position code was passed when the definition was created, but a note on the model has no
  // screen position to read, so this fails instead of giving 96001 back.
  EXPECT_HR(definition(L"ScreenPosition").Result(), E_FAIL);
  EXPECT_EQ(definition(L"AnnotationPlaneDefinition").Object(), plane.Object());
  // A copy refers to the same plane object, so a change to the plane shows in both definitions.
  EXPECT_EQ(definition(L"Copy")(L"AnnotationPlaneDefinition").Object(), plane.Object());
  EXPECT_OK(GeneralNotes()(L"Add", definition).Result());
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 1);
  // Adding the note has made the plane as well; up to then it was only described.
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 1);
}

}  // namespace

namespace {

class ModelNotesTest : public AnnotationTest {
 protected:
  Late Planes() const { return Document()(L"AnnotationPlanes"); }
  // Each call describes the plane anew, so notes made from it share a plane because the document
  // recognises the same face, and not because they were given the same object.
  Late TopPlane() const {
    return Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", LONG{2}));
  }
  Late AddModelNote(const wchar_t* text) const {
    return GeneralNotes()(
        L"Add", GeneralNotes()(L"CreateDefinition", text, false, LONG{96001}, TopPlane()));
  }
};

// Notes on one plane share it, and the plane goes with the last of them.
TEST_F(ModelNotesTest, NotesOnTheModelShareTheirPlane) {
  EXPECT_EQ(Planes()(L"Type").Integer(), 0x5022900);
  // A document with a block but no notes on it has no annotation planes.
  EXPECT_EQ(Planes()(L"Count").Integer(), 0);
  const Late first = AddModelNote(L"First");
  const Late second = AddModelNote(L"Second");
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  const Late plane = Planes()(L"Item", LONG{1});
  EXPECT_EQ(plane(L"Type").Integer(), 0x5022A00);
  EXPECT_EQ(plane(L"Annotations")(L"Count").Integer(), 2);

  const Late definition = first(L"Definition");
  EXPECT_FALSE(definition(L"IsScreenNote").Flag());
  EXPECT_HR(definition(L"ScreenPosition").Result(), E_FAIL);
  EXPECT_EQ(definition(L"AnnotationPlane").Object(), plane.Object());
  // Through a made note the definition is bound to the document: it names the made plane, where a
  // description in memory answers null.
  const Late live = definition(L"AnnotationPlaneDefinition");
  EXPECT_EQ(live(L"AnnotationPlane").Object(), plane.Object());
  const Late origin = live(L"Origin");
  EXPECT_NEAR(origin(L"Z").Number(), 4, 1e-12);
  EXPECT_FALSE(definition(L"Copy")(L"IsScreenNote").Flag());

  // A definition in memory put on the made plane makes a third note that shares it.
  const Late third = GeneralNotes()(L"CreateDefinition", L"Third", false, LONG{96001}, TopPlane());
  // The definition was created on a fresh description, and this put replaces that by the made
  // plane before Add.
  ASSERT_OK(third.Put(L"AnnotationPlane", plane));
  ASSERT_OK(GeneralNotes()(L"Add", third).Result());
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  EXPECT_EQ(plane(L"Annotations")(L"Count").Integer(), 3);
  // Takes the third note away again. If it stayed, the plane would outlive the two deletions below
  // and the count would not reach 0.
  ASSERT_OK(Document()(L"Undo").Result());

  ASSERT_OK(first(L"Delete").Result());
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  ASSERT_OK(second(L"Delete").Result());
  EXPECT_EQ(Planes()(L"Count").Integer(), 0);
  // One Undo takes back only the second deletion. The plane returns with that note, and the first
  // note stays deleted, so one annotation is counted.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Planes()(L"Count").Integer(), 1);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
}

TEST_F(ModelNotesTest, ThroughAnOccurrenceANoteLiesOnThePlaneAsTheOccurrenceShowsIt) {
  const Late note = AddModelNote(L"Placed");
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  // The note's own model object is wrapped together with the occurrence, which gives the proxy
  // that a client working in the assembly would see.
  const Late proxy = Late(part_.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence));
  const Late plane = proxy(L"Definition")(L"AnnotationPlane");
  // The type differs from the 0x5022A00 of the plane in its part, which marks it as a proxy.
  // NativeObject leads back to the part's plane, and the notes listed on the proxy are proxies as
  // well.
  EXPECT_EQ(plane(L"Type").Integer(), 0x5022A70);
  EXPECT_EQ(plane(L"NativeObject").Object(), Planes()(L"Item", LONG{1}).Object());
  EXPECT_EQ(plane(L"Annotations")(L"Item", LONG{1}).Object(), proxy.Object());
}

// An array is no index, not even one of names, also when it is passed by reference.
TEST_F(ModelNotesTest, AnArrayIsNoIndexOfAPlane) {
  AddModelNote(L"Listed");
  // The typed interface is used here so that get_Item receives the VARIANT exactly as it is built
  // below.
  const CComQIPtr<AnnotationPlanes> planes(Planes().Object());
  ASSERT_TRUE(planes);
  CComSafeArray<BSTR> names;
  ASSERT_OK(names.Create(1));
  CComVariant array(static_cast<SAFEARRAY*>(names));
  // Makes sure the index really is an array of strings; otherwise the refusals below could have
  // another cause.
  ASSERT_EQ(array.vt, VT_ARRAY | VT_BSTR);
  // A VT_BYREF variant only points at the array and owns nothing, so the array must live as long
  // as it does.
  VARIANT byReference{};
  byReference.vt = VT_BYREF | VT_VARIANT;
  byReference.pvarVal = &array;
  for (VARIANT* index : {static_cast<VARIANT*>(&array), &byReference}) {
    // A new pointer for each round starts as null, so the check after the call shows that a
    // refusal hands out no plane.
    CComPtr<AnnotationPlane> plane;
    EXPECT_HR(planes->get_Item(*index, &plane), E_INVALIDARG);
    EXPECT_EQ(plane, nullptr);
  }
  CComPtr<AnnotationPlane> first;
  // A plain number works on the same list, so the refusals came from the array and not from an
  // empty list.
  EXPECT_OK(planes->get_Item(CComVariant(LONG{1}), &first));
  EXPECT_NE(first, nullptr);
}

TEST_F(ModelNotesTest, TurningThePlaneTurnsItsHorizontalAndIsUndone) {
  const Late note = AddModelNote(L"Turned");
  // This definition belongs to the made plane, so the turn below is a change of the document that
  // Undo can take back.
  const Late plane = Planes()(L"Item", LONG{1})(L"Definition");
  const Late model = Late(host_.p)(L"Point", 3.0, 1.0, 4.0);
  // Read before the turn, because the expected values afterwards are worked out from these and not
  // from fixed numbers.
  const Late before = plane(L"ModelToPlanePoint", model);
  ASSERT_OK(plane.Put(L"HorizontalRotation", std::numbers::pi / 2));
  EXPECT_NEAR(plane(L"HorizontalRotation").Number(), std::numbers::pi / 2, 1e-12);
  const Late after = plane(L"ModelToPlanePoint", model);
  // A quarter turn of the axes takes (x, y) in the plane to (y, -x).
  EXPECT_NEAR(after(L"X").Number(), before(L"Y").Number(), 1e-9);
  EXPECT_NEAR(after(L"Y").Number(), -before(L"X").Number(), 1e-9);
  // The definition object fetched before the turn stays in use and shows the restored angle.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(plane(L"HorizontalRotation").Number(), 0, 1e-12);
  // The plane was taken from the top face, which it finds again.
  EXPECT_TRUE(
      IsSameObject(plane(L"PlanarEntity").Object(), block_(L"Faces")(L"Item", LONG{2}).Object()));
}

}  // namespace

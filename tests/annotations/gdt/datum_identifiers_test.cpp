// Datum identifiers as clients see them: made on a face, sharing their datum's label, edited
// through their definition and undone.

#include "annotations/annotation_test.h"
#include "idl/annotations/gdt/datums.h"

namespace {

class DatumIdentifiersTest : public AnnotationTest {
 protected:
  // Asks the document again on each call, so counts and labels read through it reflect the edits
  // and undos made so far.
  Late Identifiers() const { return Annotations()(L"DatumIdentifiers"); }
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Bottom() const { return block_(L"Faces")(L"Item", LONG{1}); }
  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late BottomIntent() const {
    return Document()(L"CreateGeometryIntent", Bottom(), Point(2, 2, 0));
  }
  Late Plane() const { return Annotations()(L"CreateAnnotationPlaneDefinition", Bottom()); }
  // Gives a new in-memory definition at each call, so a label or arrowhead put on one does not
  // reach the next. The text point (2, -1, 0) lies one unit in front of the block's front face, in
  // the plane of the bottom.
  Late Definition() const {
    return Identifiers()(L"CreateDefinition", BottomIntent(), Plane(), Point(2, -1, 0));
  }

  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
};

// Follows one definition through three additions, a relabelling, a deletion and their undoing; the
// later steps depend on the labels that the earlier ones took.
TEST_F(DatumIdentifiersTest, AnIdentifierTakesTheNextLabelAndSharesItWithItsDatum) {
  EXPECT_EQ(Identifiers()(L"Type").Integer(), kModelDatumIdentifiersObject);
  EXPECT_EQ(Identifiers()(L"Count").Integer(), 0);
  const Late definition = Definition();
  EXPECT_EQ(definition(L"Type").Integer(), kModelDatumIdentifierDefinitionObject);
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11913);
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"");
  // The two checks tell a null parent, which is a successful answer, from a call that failed.
  EXPECT_OK(definition(L"Parent").Result());
  EXPECT_EQ(definition(L"Parent").Object(), nullptr);

  const Late first = Identifiers()(L"Add", definition);
  ASSERT_OK(first.Result());
  EXPECT_EQ(first(L"Type").Integer(), kModelDatumIdentifierObject);
  EXPECT_TRUE(first(L"HasDatum").Flag());
  EXPECT_EQ(first(L"Datum")(L"Type").Integer(), kModelDatumObject);
  EXPECT_TRUE(IsSameObject(first(L"Datum")(L"DatumIdentifier").Object(), first.Object()));
  EXPECT_EQ(Identifiers()(L"NextLabel").Text(), L"B");
  // Kept for the rest of the test: it reads the identifier's present state, so later relabelling,
  // deletion and undo show through it.
  const Late live = first(L"Definition");
  EXPECT_TRUE(IsSameObject(first(L"Definition").Object(), live.Object()));
  EXPECT_EQ(live(L"Type").Integer(), kModelDatumIdentifierDefinitionObject);
  EXPECT_EQ(live(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(live(L"ArrowheadType").Integer(), 0x11913);
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(live(L"Intent")(L"Geometry").Object(), Bottom().Object()));
  EXPECT_THAT(PointOf(live(L"Position")), IsPoint(2, -1, 0));

  // Adding did not write label A back into the definition. It still names no datum, so a second
  // Add takes the next free label, B, instead of joining A.
  const Late second = Identifiers()(L"Add", definition);
  EXPECT_EQ(second(L"Definition")(L"DatumLabel").Text(), L"B");
  EXPECT_EQ(Identifiers()(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(Identifiers()(L"Item", LONG{2}).Object(), second.Object()));
  // Next to another identifier, which has no point of its own to stand by, none is placed.
  EXPECT_HR(Identifiers()(L"CreateDefinition", Document()(L"CreateGeometryIntent", second), Plane(),
                          static_cast<IDispatch*>(nullptr))
                .Result(),
            E_NOTIMPL);

  // A label given joins that datum; a new label relabels the whole datum, even the present one.
  ASSERT_OK(definition.Put(L"DatumLabel", L"A"));
  // Label A is now given and taken, so this identifier joins the first one's datum: three
  // identifiers, two datums.
  const Late third = Identifiers()(L"Add", definition);
  ASSERT_OK(third.Result());
  // Putting the label that the datum already has succeeds, although that label is taken, because
  // the datum that has it is the same one.
  ASSERT_OK(live.Put(L"DatumLabel", L"A"));
  ASSERT_OK(live.Put(L"DatumLabel", L"C"));
  EXPECT_EQ(third(L"Definition")(L"DatumLabel").Text(), L"C");
  // With the first datum renamed, the labels in use are B and C. The next label is the first free
  // letter, A, not the one after the last used.
  EXPECT_EQ(Identifiers()(L"NextLabel").Text(), L"A");
  // B belongs to the second datum and would merge the two; Q is one of the excluded letters.
  EXPECT_HR(live.Put(L"DatumLabel", L"B"), E_INVALIDARG);
  EXPECT_HR(live.Put(L"DatumLabel", L"Q"), E_INVALIDARG);
  // One Undo takes back the relabelling for the whole datum, since the third identifier reads A
  // again. The two refused labels left nothing to undo before it.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(third(L"Definition")(L"DatumLabel").Text(), L"A");

  // The datum lives on through its third identifier, so the count falls from three to two. The
  // held definition fails while its identifier is gone and works again after the Undo, without
  // being fetched anew.
  ASSERT_OK(first(L"Delete").Result());
  EXPECT_EQ(Identifiers()(L"Count").Integer(), 2);
  EXPECT_HR(live(L"DatumLabel").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(live(L"DatumLabel").Text(), L"A");
}

TEST_F(DatumIdentifiersTest, CopiesCarryWhatEachFormOfDefinitionHolds) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"DatumLabel", L"D"));
  ASSERT_OK(definition.Put(L"ArrowheadType", LONG{0x11903}));
  // This copies a definition in memory, which keeps label, arrowhead and position. The copy of a
  // live definition further down behaves differently.
  const Late copy = definition(L"Copy");
  EXPECT_EQ(copy(L"DatumLabel").Text(), L"D");
  EXPECT_EQ(copy(L"ArrowheadType").Integer(), 0x11903);
  EXPECT_THAT(PointOf(copy(L"Position")), IsPoint(2, -1, 0));

  const Late made = Identifiers()(L"Add", copy);
  const Late live = made(L"Definition");
  EXPECT_EQ(live(L"DatumLabel").Text(), L"D");
  EXPECT_EQ(live(L"ArrowheadType").Integer(), 0x11903);
  // A put on the live definition edits the made identifier at once; no second Add is needed.
  ASSERT_OK(live.Put(L"ArrowheadType", LONG{0x11901}));
  EXPECT_EQ(live(L"ArrowheadType").Integer(), 0x11901);

  // A made identifier's own definition gives its label and arrowhead: another identifier of the
  // same datum.
  ASSERT_OK(live.Put(L"ArrowheadType", LONG{0x11904}));
  const Late beside = Identifiers()(L"Add", live);
  ASSERT_OK(beside.Result());
  EXPECT_EQ(beside(L"Definition")(L"DatumLabel").Text(), L"D");
  EXPECT_EQ(beside(L"Definition")(L"ArrowheadType").Integer(), 0x11904);
  EXPECT_TRUE(IsSameObject(beside(L"Datum").Object(), made(L"Datum").Object()));

  // A made identifier's copy keeps where it stands, but neither its label nor its arrowhead:
  // adding it makes the next datum.
  const Late again = live(L"Copy");
  EXPECT_EQ(again(L"DatumLabel").Text(), L"");
  EXPECT_EQ(again(L"ArrowheadType").Integer(), 0x11913);
  EXPECT_THAT(PointOf(again(L"Position")), IsPoint(2, -1, 0));
  // D is the label in use here, yet the new datum gets A, because free labels are sought from the
  // start of the alphabet.
  EXPECT_EQ(Identifiers()(L"Add", again)(L"Definition")(L"DatumLabel").Text(), L"A");
}

TEST_F(DatumIdentifiersTest, WhatCannotBeMadeIsRefused) {
  // No position next to a face, nor a null intent.
  EXPECT_HR(
      Identifiers()(L"CreateDefinition", BottomIntent(), Plane(), static_cast<IDispatch*>(nullptr))
          .Result(),
      E_INVALIDARG);
  // The position is valid in this call, so the refusal comes from the null intent alone.
  EXPECT_HR(
      Identifiers()(L"CreateDefinition", static_cast<IDispatch*>(nullptr), Plane(), Point(2, -1, 0))
          .Result(),
      E_INVALIDARG);
  // A definition in memory accepts any of these values; they are judged when Add uses them. The
  // label is changed from the excluded O to the allowed B before the arrowhead is spoilt, so the
  // second refusal can come from the arrowhead only.
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"DatumLabel", L"O"));
  EXPECT_HR(Identifiers()(L"Add", definition).Result(), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"DatumLabel", L"B"));
  ASSERT_OK(definition.Put(L"ArrowheadType", LONG{0x11999}));
  EXPECT_HR(Identifiers()(L"Add", definition).Result(), E_INVALIDARG);
  // Neither refused Add left an identifier behind.
  EXPECT_EQ(Identifiers()(L"Count").Integer(), 0);
  EXPECT_EQ(Identifiers()(L"ExcludedLabelCharacters").Text(), L"I,O,Q");
  const Late made = Identifiers()(L"Add", Definition());
  // An identifier is edited through its live definition; replacing the definition as a whole is
  // not implemented.
  EXPECT_HR(made.Put(L"Definition", Definition()), E_NOTIMPL);
}

TEST_F(DatumIdentifiersTest, AnIdentifierSeenThroughAnOccurrenceIsTheSameIdentifier) {
  const Late identifier = Identifiers()(L"Add", Definition());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  // Wraps the identifier in the context of the occurrence, giving a proxy instead of the native
  // object.
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(identifier.Object()), occurrence));
  // A proxy's type code is the native object's code plus 0x70. The datum reached through the proxy
  // follows the same rule, so it is a proxy as well.
  EXPECT_EQ(proxy(L"Type").Integer(), kModelDatumIdentifierObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), identifier.Object()));
  EXPECT_EQ(proxy(L"Definition")(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(proxy(L"Datum")(L"Type").Integer(), kModelDatumObject + 0x70);
}

// Next to a linear dimension, an identifier stands two letters' heights beyond the end of the
// dimension's line nearer its text, along the line.
TEST_F(DatumIdentifiersTest, AnIdentifierOfADimensionStandsNextToIt) {
  const Late faces = block_(L"Faces");
  const Late linear = Annotations()(L"ModelDimensions")(L"LinearModelDimensions");
  const Late dimension = linear(
      L"Add",
      linear(L"CreateDefinition", Document()(L"CreateGeometryIntent", Bottom(), Point(1, 1, 0)),
             Document()(L"CreateGeometryIntent", faces(L"Item", LONG{2}), Point(1, 1, 4)),
             Annotations()(L"CreateAnnotationPlaneDefinition", faces(L"Item", LONG{3})),
             Point(1, 0, 3), LONG{0xEB01}));
  ASSERT_OK(dimension.Result());
  // A null position is accepted next to a dimension, where one is worked out. Next to a face it is
  // an invalid argument, and next to another identifier it is not implemented.
  const Late definition =
      Identifiers()(L"CreateDefinition", Document()(L"CreateGeometryIntent", dimension), Plane(),
                    static_cast<IDispatch*>(nullptr));
  ASSERT_OK(definition.Result());
  // The dimension runs in z from the bottom at 0 to the top at 4. The expected point is 0.7 past
  // the end at z = 0, with the x and y of the measured points.
  EXPECT_THAT(PointOf(definition(L"Position")), IsPoint(1, 1, -0.7));
}

}  // namespace

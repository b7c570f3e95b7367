// The definitions of general and leader notes, surface-texture and welding symbols walked by both
// roads: a client's definition in memory and a made note's own (see support/definition_roads.h).

#include "annotations/leader_test.h"
#include "idl/annotations/surface_texture.h"
#include "idl/annotations/welding.h"
#include "support/definition_roads.h"

namespace {

// The leader notes' block, and a second part whose face intent and parameter are of another
// document.
class NoteRoadsTest : public LeaderNotesTest {
 protected:
  // Builds a block in other_ and an intent on its second face. The intent is complete in its own
  // document, so what sets it apart from one of the tested document is where it belongs. Each call
  // adds another block to other_, although the method is const.
  Late ForeignIntent() const {
    const Late other(other_.Script());
    const Late block = other(L"AddBlock", 1.0, 1.0, 1.0);
    return other(L"CreateGeometryIntent", block(L"Faces")(L"Item", LONG{2}));
  }
  // The parameter is made from its own expression in other_, so it too is whole but foreign. The
  // test asks for it once, since each call adds a parameter under the same name.
  Late ForeignParameter() const {
    return Late(other_.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Elsewhere",
                                                                   L"1 cm", L"mm");
  }

  // The test framework builds a new fixture for each test, so what the two methods above add here
  // does not carry over to another test.
  const TestDocument other_ = NewPart();
};

// Two tables drive the test: how to describe and add each kind of definition, and where the roads
// are known to part. What the walk then still lists is a failure.
TEST_F(NoteRoadsTest, BothRoadsAgreeOrTheMadeNoteSaysSo) {
  // The list gets one symbol before it is handed out, because the last row of the table reads Item
  // 1 of it.
  const auto welding = [&] {
    const Late definition = Annotations()(L"WeldingSymbols")(
        L"CreateDefinition", Leader({Point(1, 1, 6), TopIntent()}), Plane());
    EXPECT_OK(definition(L"AddSubWeld").Result());
    return definition;
  };
  const auto addWelding = [&](const Late& definition) {
    return Annotations()(L"WeldingSymbols")(L"Add", definition);
  };
  // A row gives a type's name, a way to describe it in memory and a way to make a note of that.
  // The lambdas capture by reference, so the table must not outlive this test body.
  const std::vector<RoadKind> kinds = {
      {L"ModelGeneralNoteDefinition",
       [&] { return GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, Plane()); },
       [&](const Late& definition) { return GeneralNotes()(L"Add", definition); }},
      {L"ModelLeaderNoteDefinition", [&] { return Definition(); },
       [&](const Late& definition) { return LeaderNotes()(L"Add", definition); }},
      {L"ModelSurfaceTextureSymbolDefinition",
       [&] {
         return Annotations()(L"SurfaceTextureSymbols")(
             L"CreateDefinition", Leader({Point(1, 1, 6), TopIntent()}), Plane());
       },
       [&](const Late& definition) {
         return Annotations()(L"SurfaceTextureSymbols")(L"Add", definition);
       }},
      {L"ModelWeldingSymbolDefinitions", welding, addWelding},
      {L"ModelWeldingSymbolDefinition", welding, addWelding, L"Definition", nullptr,
       [](const Late& definition) { return definition(L"Item", LONG{1}); }},
  };
  // Three rows share this reason. Welding symbols have one of their own, because there the made
  // symbol's put answers E_FAIL.
  const std::string intentChecked =
      "the client's definition tests only that an intent names geometry, and holds one of "
      "another document; Add makes no sound note of it, as the made note's put refuses it at once";
  const std::string noneRead =
      "the client's definition reads none where it holds none (a position not given, the "
      "definition of its plane in place of a plane, no associated geometry) and refuses none, "
      "while the made note reads its own and takes it";
  // A key is the type's name and a property, followed by the values that differ and the reason. A
  // row names its values one by one: the arrowhead row covers 0, -1 and 12345, and no other code.
  const OwnDifferences ownDifferences = {
      {"ModelGeneralNoteDefinition.Intent", {"an object of another document"}, intentChecked},
      {"ModelLeaderNoteDefinition.Intent", {"an object of another document"}, intentChecked},
      {"ModelGeneralNoteDefinition.AnnotationPlane", {kReadBack}, noneRead},
      {"ModelGeneralNoteDefinition.Position", {kReadBack}, noneRead},
      {"ModelLeaderNoteDefinition.AnnotationPlane", {kReadBack}, noneRead},
      {"ModelLeaderNoteDefinition.AssociatedGeometries", {kReadBack}, noneRead},
      {"ModelSurfaceTextureSymbolDefinition.Intent",
       {"an object of another document"},
       intentChecked},
      {"ModelSurfaceTextureSymbolDefinition.AnnotationPlane", {kReadBack}, noneRead},
      {"ModelWeldingSymbolDefinitions.AnnotationPlane", {kReadBack}, noneRead},
      {"ModelWeldingSymbolDefinitions.AssociatedGeometries", {kReadBack}, noneRead},
      {"ModelWeldingSymbolDefinitions.Intent",
       {kReadBack, "an object of another document"},
       "a made welding symbol is not anchored anew: its intent put answers E_FAIL and says so, "
       "while the client's definition holds the intent it is given"},
      {"ModelLeaderNoteDefinition.ArrowheadType",
       {"0", "-1", "12345"},
       "the client's leader stores an arrowhead unchecked, and Add makes no sound note of a code "
       "of none, which the made note's leader refuses at once"},
  };
  // The foreign intent, parameter and document go in beside the test's own objects. Each
  // CComVariant holds a reference of its own, so the objects outlive the temporary Late they are
  // taken from.
  const RoadsWalked walked = WalkBothRoads(
      kinds,
      {Document(),
       Annotations(),
       CComVariant(Annotations().Object()),
       {CComVariant(ForeignIntent().Object()), CComVariant(ForeignParameter().Object())},
       CComVariant(Late(other_.Script()).Object())},
      ownDifferences);
  // A walk that compared next to nothing would also list no differences, so the number of cells is
  // checked before the empty list counts as a pass.
  EXPECT_GT(walked.cells, 20u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

/*
 * Provokes refusals from the annotation API and checks both the HRESULT and the text that tells a
 * client which argument was refused and why. Each row passed to ExpectRefusals holds a label, a
 * lambda that makes one bad call, the expected code and the expected text. The rows work on a
 * definition in memory and on a note made from it, both owned by the fixture, and on planes,
 * intents and collections that each test prepares first. Much of that setup is asserted
 * beforehand, so that a failed preparation is not mistaken for the refusal under test.
 */
#include "annotations/annotation_test.h"
#include "idl/annotations/gdt/codes.h"
#include "support/refusals.h"

namespace {

// A screen note in memory and one made from it, given what they cannot take.
class AnnotationRefusalTest : public AnnotationTest {
 protected:
  // Passes an argument that is there but holds no object. The cast gives the null the type
  // IDispatch*, so it goes in as an object. The rows expect "is not given" for it, the same words
  // as for a plane left out of the call altogether.
  Late Nothing() const { return Late(static_cast<IDispatch*>(nullptr)); }

  // Must stay declared before note_, whose initializer reads it: members are initialized in the
  // order of their declaration, whatever order they are used in.
  const Late definition_ =
      GeneralNotes()(L"CreateDefinition", L"Deburr", true, LONG{kUpperRightScreenPosition});
  const Late note_ = GeneralNotes()(L"Add", definition_);
};

// Rows that assign a property expect a text starting with the property's name, while rows that
// call a method expect the type and method first, as in "ModelGeneralNotes.Add failed:". The rows
// share their objects and run against the same note, so a call that was wrongly accepted could
// change what later rows see.
TEST_F(AnnotationRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  ASSERT_OK(note_.Result());
  // The definition of the made note, as opposed to definition_, which exists only in memory; the
  // rows use both, so refusals are checked on either kind.
  const Late live = note_(L"Definition");
  // A valid plane definition for two rows: one turns it by 4.0, beyond pi (about 3.14), and the
  // other hands it to SetModelNote so that only the intent is lacking.
  const Late plane =
      Annotations()(L"CreateAnnotationPlaneDefinition", Document()(L"WorkPlanes")(L"Item", 3));
  ASSERT_OK(plane.Result());
  ExpectRefusals({
      {"a note of no definition", [&] { return GeneralNotes()(L"Add", Nothing()); }, E_INVALIDARG,
       L"ModelGeneralNotes.Add failed: definition is not given"},
      {"a plane of nothing", [&] { return definition_.Assign(L"AnnotationPlane", Nothing()); },
       E_INVALIDARG, L"AnnotationPlane is not given"},
      {"a justification of no code",
       [&] { return live(L"Text").Assign(L"HorizontalJustification", LONG{0}); }, E_INVALIDARG,
       L"HorizontalJustification is an unknown code"},
      {"a spacing type of no code",
       [&] { return definition_(L"Text").Assign(L"LineSpacingType", LONG{0}); }, E_INVALIDARG,
       L"LineSpacingType is an unknown code"},
      {"a factor of none", [&] { return definition_(L"Text").Assign(L"TextFactor1", 0.0); },
       E_INVALIDARG, L"TextFactor1 is out of its range (above 0)"},
      {"a plane on a body",
       [&] { return Annotations()(L"CreateAnnotationPlaneDefinition", block_); }, E_INVALIDARG,
       L"ModelAnnotations.CreateAnnotationPlaneDefinition failed: planarEntity is of the wrong "
       L"kind (a planar face or a work plane)"},
      {"a plane turned past a half turn", [&] { return plane.Assign(L"HorizontalRotation", 4.0); },
       E_INVALIDARG, L"HorizontalRotation is out of its range (above -pi, up to pi)"},
      {"a note renamed to nothing", [&] { return note_.Assign(L"Name", L""); }, E_INVALIDARG,
       L"Name is empty"},
      {"a note on the model without a plane",
       [&] { return GeneralNotes()(L"CreateDefinition", L"Deburr", false); }, E_INVALIDARG,
       L"ModelGeneralNotes.CreateDefinition failed: plane is not given"},
      {"a screen position of no number",
       [&] { return GeneralNotes()(L"CreateDefinition", L"Deburr", true, Annotations()); },
       E_INVALIDARG,
       L"ModelGeneralNotes.CreateDefinition failed: screenPosition is of the wrong type (a "
       L"ScreenPositionEnum)"},
      {"a symbol that is a note", [&] { return live(L"Symbols")(L"Add", live, LONG{1}); },
       E_INVALIDARG,
       L"GeneralNoteSymbolDefinitions.Add failed: definition is of the wrong kind (a feature "
       L"control frame's or a surface-texture symbol's definition)"},
      {"a symbol placed past the last",
       [&] {
         // The symbol definition is of a fitting kind, so index 2 is the only thing to refuse. The
         // text depends on this list being empty, which holds because the row above aims its Add
         // at the made note's list instead.
         return definition_(L"Symbols")(
             L"Add", GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition"), LONG{2});
       },
       E_INVALIDARG,
       L"GeneralNoteSymbolDefinitions.Add failed: index is out of its range (the list is empty)"},
      {"a made note moved onto the model without an intent",
       [&] { return live(L"SetModelNote", plane); }, E_INVALIDARG,
       L"ModelGeneralNoteDefinition.SetModelNote failed: intent is not given"},
      {"a datum whose target lies in a work plane",
       [&] {
         // The work point is there so that the planes are what gets refused. Work plane 3 can be
         // the source of an annotation plane definition, as above, but is not one itself. The code
         // is E_FAIL here, since an item inside the collection is at fault. EXPECT_OK is needed
         // because ASSERT macros return void and cannot stand in a lambda that returns a value.
         const Late points = Late(host_)(L"NewCollection");
         const Late planes = Late(host_)(L"NewCollection");
         EXPECT_OK(points(L"Add", Document()(L"WorkPoints")(L"Item", 1)).Result());
         EXPECT_OK(planes(L"Add", Document()(L"WorkPlanes")(L"Item", 3)).Result());
         return Annotations()(L"Datums")(L"CreateDefinition", points, planes);
       },
       E_FAIL,
       L"ModelDatums.CreateDefinition failed: targetPlanes holds what is no annotation plane or "
       L"definition of one"},
      {"the tolerance feature of a closed document's entity",
       [&] {
         // The collection is fetched while its document is open and called after Close, so the
         // call reaches an object whose document has gone. The work plane passed in belongs to the
         // fixture's document, which is still open; the refusal concerns the collection's own
         // document.
         const TestDocument closing = NewPart();
         const Late features = Late(closing.Script())(L"ModelToleranceFeatures");
         EXPECT_OK(Late(closing.Script())(L"Close").Result());
         return features(L"GetToleranceFeature", Document()(L"WorkPlanes")(L"Item", 3));
       },
       E_FAIL, L"ModelToleranceFeatures.GetToleranceFeature failed: its document is closed"},
  });
}

// The points of a leader, read alike for every kind that a client gives them to, are named as
// each member names them.
TEST_F(AnnotationRefusalTest, LeaderPointsSayWhatTheyLack) {
  const Late host = Late(host_);
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", top);
  const Late points = host(L"NewCollection");
  ASSERT_OK(points(L"Add", host(L"Point", 0.0, 0.0, 6.0)).Result());
  ASSERT_OK(points(L"Add", host(L"Point", 1.0, 0.0, 6.0)).Result());
  const Late intent = Document()(L"CreateGeometryIntent", top, host(L"Point", 1.0, 1.0, 4.0));
  // Holds the right items in the wrong order: the intent comes first and a point follows it,
  // whereas a leader's points must end with the intent. The collection named points fails the same
  // rule by having no intent at all.
  const Late pastIntent = host(L"NewCollection");
  ASSERT_OK(pastIntent(L"Add", intent).Result());
  ASSERT_OK(pastIntent(L"Add", host(L"Point", 1.0, 0.0, 6.0)).Result());
  const Late symbols = Annotations()(L"SurfaceTextureSymbols");
  ExpectRefusals({
      {"points that no intent closes",
       [&] { return Annotations()(L"LeaderNotes")(L"CreateDefinition", points, L"Lid", plane); },
       E_INVALIDARG,
       L"ModelLeaderNotes.CreateDefinition failed: leaderPoints is of the wrong kind (Points "
       L"closed by a GeometryIntent)"},
      {"a point past the intent",
       [&] { return Annotations()(L"WeldingSymbols")(L"CreateDefinition", pastIntent, plane); },
       E_INVALIDARG,
       L"ModelWeldingSymbols.CreateDefinition failed: leaderPoints is of the wrong kind (Points "
       L"closed by a GeometryIntent)"},
      {"no points at all",
       [&] { return symbols(L"CreateDefinition", host(L"NewCollection"), plane); }, E_INVALIDARG,
       L"ModelSurfaceTextureSymbols.CreateDefinition failed: leaderPoints is empty"},
  });

  // A made leader's nodes, and welds, refuse what their host cannot take.
  const Late closed = host(L"NewCollection");
  // A well-formed leader, one free point and then the intent on the top face, so both the note and
  // the weld definition below can be created from it.
  ASSERT_OK(closed(L"Add", host(L"Point", 0.0, 0.0, 6.0)).Result());
  ASSERT_OK(closed(L"Add", intent).Result());
  const Late notes = Annotations()(L"LeaderNotes");
  const Late root = notes(L"Add", notes(L"CreateDefinition", closed, L"Lid", plane))(L"Definition")(
      L"Leader")(L"RootNode");
  ASSERT_OK(root.Result());
  const Late welds = Annotations()(L"WeldingSymbols")(L"CreateDefinition", closed, plane);
  // The root is passed as its own child in the second row, which is refused because a node is not
  // among its own children.
  ExpectRefusals({
      {"the root of a leader deleted", [&] { return root(L"Delete", false); }, E_INVALIDARG,
       L"ModelLeaderNode.Delete failed: the root node of a leader cannot be deleted"},
      {"a node inserted before no child",
       [&] { return root(L"InsertNode", root, host(L"Point", 1.0, 0.0, 6.0)); }, E_INVALIDARG,
       L"ModelLeaderNode.InsertNode failed: child is of the wrong kind (a child of the node)"},
      {"a weld of a body", [&] { return welds(L"AddSubWeldFromFeature", block_); }, E_INVALIDARG,
       L"ModelWeldingSymbolDefinitions.AddSubWeldFromFeature failed: feature is of the wrong kind "
       L"(a weld feature)"},
  });
}

// An intent on another document's geometry is refused by the name of what gave it.
TEST_F(AnnotationRefusalTest, AnIntentOfAnotherDocumentIsNamedByWhatGaveIt) {
  const TestDocument other = NewPart();
  const Late theirDocument = Late(other.Script());
  const Late theirTop = theirDocument(L"AddBlock", 4.0, 4.0, 4.0)(L"Faces")(L"Item", LONG{2});
  const Late host = Late(host_);
  // Same face index and same coordinates (1, 1, 4) as the intent in the leader test; only the
  // document differs, so nothing else about it can cause the refusal.
  const Late theirIntent =
      theirDocument(L"CreateGeometryIntent", theirTop, host(L"Point", 1.0, 1.0, 4.0));
  ASSERT_OK(theirIntent.Result());
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", top);
  const Late frames = Annotations()(L"FeatureControlFrames");
  // Creating the definition accepts the foreign intent, as the assertion below shows; the refusal
  // comes only when the frame is added.
  const Late frame = frames(L"CreateDefinition", theirIntent, plane, host(L"Point", 1.0, 6.0, 4.0));
  ASSERT_OK(frame.Result());
  ExpectRefusals({
      {"a frame of no lines", [&] { return frames(L"Add", frame); }, E_INVALIDARG,
       L"ModelFeatureControlFrames.Add failed: definition is of the wrong kind (a definition of "
       L"one line at least)"},
  });
  // Without a line, Add stops at the missing row and never reports the intent. One row is enough
  // to get past that check, so the same call now reaches the foreign intent.
  ASSERT_OK(frame(L"Rows")(L"Add", LONG{16}, 0.1, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol},
                           CComVariant::Missing())
                .Result());
  // The capital differs on purpose in the expected texts: Add names the definition's property
  // Intent, SetModelNote its own argument intent.
  ExpectRefusals({
      {"a frame at their intent", [&] { return frames(L"Add", frame); }, E_INVALIDARG,
       L"ModelFeatureControlFrames.Add failed: Intent is of another document"},
      {"a note moved onto their intent",
       [&] { return note_(L"Definition")(L"SetModelNote", plane, theirIntent); }, E_INVALIDARG,
       L"ModelGeneralNoteDefinition.SetModelNote failed: intent is of another document"},
  });
}

}  // namespace

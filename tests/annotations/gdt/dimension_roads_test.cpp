// The definitions of the four kinds of model dimension walked by both roads: a client's
// definition in memory and a made dimension's own (see support/definition_roads.h).

#include <string>
#include <string_view>

#include "annotations/gdt/feature_control_frames_scene.h"
#include "annotations/gdt/holed_block_test.h"
#include "dsgmodel/body.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "support/definition_roads.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The holed block, and a second part whose face intent and parameter are of another document.
class DimensionRoadsTest : public HoledBlockTest {
 protected:
  Late Dimensions() const { return Annotations()(L"ModelDimensions"); }
  Late Kind(const wchar_t* kind) const { return Dimensions()(kind); }

  // Each call adds another block to the second part and takes an intent of its first face, so the
  // second part grows with every call.
  Late ForeignIntent() const {
    const auto face = PartsOf<MIxFACE>(AddBlock(other_, 1, 1, 1))[0];
    return Late(other_.Script())(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(other_, face)));
  }
  // The parameter's name is fixed, so a second call within a test would ask the same part for the
  // same name again.
  Late ForeignParameter() const {
    return Late(other_.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Elsewhere",
                                                                   L"1 cm", L"mm");
  }

  // The walk over what `made` counts; the dimensions are the object of the wrong kind.
  RoadsScene Scene(const Late& made) const {
    // The order of the two foreign objects matters. The tables of differences call the intent "an
    // object of another document" and the parameter the same with ", 2", after their places in
    // this list.
    return {Document(),
            made,
            CComVariant(Dimensions().Object()),
            {CComVariant(ForeignIntent().Object()), CComVariant(ForeignParameter().Object())},
            CComVariant(Late(other_.Script()).Object())};
  }

  const TestDocument other_ = NewPart();
};

TEST_F(DimensionRoadsTest, BothRoadsAgreeOrTheMadeDimensionSaysSo) {
  const auto adding = [&](const wchar_t* kind) {
    // The inner function is kept in the table after this call has returned, so it takes its own
    // copy of the kind; a reference to the parameter would dangle by then.
    return [this, kind](const Late& definition) { return Kind(kind)(L"Add", definition); };
  };
  // A kind carries functions and not finished objects, so a fresh definition can be made whenever
  // one is needed, and no put on one definition shows in the next.
  const std::vector<RoadKind> kinds = {
      {L"LinearModelDimensionDefinition",
       [&] {
         // Two corners at either end of an edge of the top face, 4 cm apart, with the text one
         // centimetre outside the block.
         return Kind(L"LinearModelDimensions")(L"CreateDefinition",
                                               Intent(VertexOf(solid_, {0, 0, 2})),
                                               Intent(VertexOf(solid_, {4, 0, 2})), PlaneOn(Top()),
                                               At(2, -1, 2), LONG{kAlignedLinearDimension});
       },
       adding(L"LinearModelDimensions")},
      {L"DiameterModelDimensionDefinition",
       [&] {
         return Kind(L"DiameterModelDimensions")(L"CreateDefinition", Intent(Wall()),
                                                 PlaneOn(Top()), At(3, 2.5, 2));
       },
       adding(L"DiameterModelDimensions")},
      {L"RadiusModelDimensionDefinition",
       [&] {
         return Kind(L"RadiusModelDimensions")(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()),
                                               At(3, 2.5, 2));
       },
       adding(L"RadiusModelDimensions")},
      {L"AngularModelDimensionDefinition",
       [&] {
         // The third intent is null, which leaves an angle between two faces, not one at a point.
         // The plane lies on the face at y = 0, which meets both, and the text stands at the
         // corner that all three share.
         return Kind(L"AngularModelDimensions")(
             L"CreateDefinition", Intent(Top()), Intent(FaceOf(solid_, {4, 0, 0}, {1, 0, 0})),
             Late(static_cast<IDispatch*>(nullptr)), PlaneOn(FaceOf(solid_, {0, 0, 0}, {0, 1, 0})),
             At(4, 0, 2));
       },
       adding(L"AngularModelDimensions")},
  };
  const std::vector<std::string> codes = {"0", "-1", "12345"};
  const std::string precisionUnchecked =
      "the client's definition stores a precision unchecked, and Add refuses one above 8, as the "
      "made dimension's put does at once";
  const std::string arrowheadUnchecked =
      "the client's definition stores an arrowhead unchecked, and Add refuses a code of none, as "
      "the made dimension's edit does at once";
  const std::string anchorStored =
      "the client's definition stores its anchor as given, and Add refuses one of another "
      "document; the made dimension's anchors are not replaced through its definition";
  const std::string planeDefinitionHeld =
      "the client's definition holds the definition of its plane, not a plane: it reads none and "
      "refuses none, while the made dimension reads its plane and takes it";
  const std::string anchorAdded =
      "the made dimension's intent put adds one more anchor, which a dimension of one round face "
      "does not take (the host refuses it), even of the intent it reads; the client's replaces "
      "its intent";
  const std::string parameterStored =
      "the client's definition stores a parameter as given, and Add refuses one of another "
      "document; the made dimension's definition takes none (E_NOTIMPL)";
  // Each entry names a member, the values for which the two roads part on it, and the reason.
  // Differences that no entry covers show up in the walk's list and fail the test.
  OwnDifferences ownDifferences;
  // Every kind gets the same entries, whether or not it has the member: a dimension of one round
  // face is given entries for IntentOne and IntentTwo too. An entry that meets no difference must
  // therefore do no harm.
  for (const RoadKind& kind : kinds) {
    const std::wstring_view wide = kind.interfaceName;
    // The characters are narrowed one by one, which keeps the name intact only because interface
    // names are plain ASCII.
    const std::string name(wide.begin(), wide.end());
    ownDifferences.push_back({name + ".Parameter",
                              {"an object of another document, 2", "a parameter of this document"},
                              parameterStored});
    ownDifferences.push_back({name + ".Precision", {"-1", "12345"}, precisionUnchecked});
    ownDifferences.push_back({name + ".TolerancePrecision", {"-1", "12345"}, precisionUnchecked});
    for (const char* arrowhead : {".ArrowheadType", ".FirstArrowheadType", ".SecondArrowheadType"})
      ownDifferences.push_back({name + arrowhead, codes, arrowheadUnchecked});
    for (const char* anchor : {".Intent", ".IntentOne", ".IntentTwo", ".IntentThree"})
      ownDifferences.push_back({name + anchor, {"an object of another document"}, anchorStored});
    for (const char* anchor : {".IntentOne", ".IntentTwo"})
      ownDifferences.push_back({name + anchor, {kReadBack}, anchorStored});
    ownDifferences.push_back({name + ".Intent", {kReadBack}, anchorAdded});
    ownDifferences.push_back({name + ".AnnotationPlane", {kReadBack}, planeDefinitionHeld});
    // 1e308 is still a finite double, but ten times it is not, and a step from centimetres to
    // millimetres multiplies by ten.
    ownDifferences.push_back({name + ".Value", {"1e308"}, kCheckedAtAdd});
  }
  const RoadsWalked walked = WalkBothRoads(kinds, Scene(Dimensions()), ownDifferences);
  // An empty list of differences is also what a walk that tried nothing would give, so the number
  // of cells tried is checked first.
  EXPECT_GT(walked.cells, 100u);
  EXPECT_EQ(Listed(walked), "");

  // Where the made dimension offers no put of an anchor, Add still refuses one of another
  // document that the client's definition took.
  const LONG before = Dimensions()(L"Count").Integer();
  const Late foreign = ForeignIntent();
  for (const RoadKind& kind : kinds) {
    const std::wstring_view wide = kind.interfaceName;
    SCOPED_TRACE(std::string(wide.begin(), wide.end()));
    for (const wchar_t* anchor : {L"Intent", L"IntentOne", L"IntentTwo"}) {
      // A new definition for each anchor, so that a refusal by Add comes from this anchor and not
      // from a foreign one put earlier.
      const Late definition = kind.create();
      // A kind without this anchor refuses the put and is passed over.
      if (SUCCEEDED(definition.Put(anchor, foreign))) {
        EXPECT_TRUE(FAILED(kind.add(definition).Result()));
      }
    }
  }
  // Every Add above had to fail, and none may have left a dimension behind.
  EXPECT_EQ(Dimensions()(L"Count").Integer(), before);
}

// A feature control frame on the block's top, a datum identifier on it and a note of the hole,
// walked as the dimensions are.
TEST_F(DimensionRoadsTest, BothRoadsOfFramesIdentifiersAndHoleNotesAgreeOrTheMadeOneSaysSo) {
  const Late frames = Annotations()(L"FeatureControlFrames");
  const Late identifiers = Annotations()(L"DatumIdentifiers");
  const Late notes = Annotations()(L"HoleThreadNotes");
  // The functions refer to the three collections above by reference, so those have to live until
  // the walk is done.
  const std::vector<RoadKind> kinds = {
      {L"ModelFeatureControlFrameDefinition", [&] { return FrameDefinitionOnTop(part_, *solid_); },
       [&](const Late& definition) { return frames(L"Add", definition); }},
      {L"ModelDatumIdentifierDefinition",
       [&] { return identifiers(L"CreateDefinition", Intent(Top()), PlaneOn(Top()), At(1, 1, 2)); },
       [&](const Late& definition) { return identifiers(L"Add", definition); }},
      {L"ModelHoleThreadNoteDefinition",
       [&] { return notes(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2)); },
       [&](const Late& definition) { return notes(L"Add", definition); }},
  };
  const std::vector<std::string> codes = {"0", "-1", "12345"};
  const std::string arrowheadUnchecked =
      "the client's definition stores an arrowhead unchecked, and Add makes nothing sound of a "
      "code of none, which the made one's leader refuses at once";
  const std::string intentHeld =
      "the client's definition holds the intent object it is given, tested no further, and Add "
      "makes nothing sound of one of another document or of another kind, which the made one "
      "refuses at once";
  const std::string planeDefinitionHeld =
      "the client's definition holds the definition of its plane, not a plane: it reads none and "
      "refuses none, while the made one reads its plane and takes it";
  const std::string madeProfile =
      "a made frame's leader profile is not edited through its definition (E_FAIL), while the "
      "client's stores one unchecked and Add takes only a profile of the three";
  // Both foreign objects are listed, the intent and the parameter, since the client's definition
  // tests neither.
  const std::vector<std::string> foreign = {"an object of another document",
                                            "an object of another document, 2"};
  // For a hole note the wrong kind of object is also a known difference on Intent. The entries for
  // frames and identifiers leave it out, so on those the two roads have to agree about it.
  const OwnDifferences ownDifferences = {
      {"ModelFeatureControlFrameDefinition.AnnotationPlane", {kReadBack}, planeDefinitionHeld},
      {"ModelDatumIdentifierDefinition.AnnotationPlane", {kReadBack}, planeDefinitionHeld},
      {"ModelHoleThreadNoteDefinition.AnnotationPlane", {kReadBack}, planeDefinitionHeld},
      {"ModelFeatureControlFrameDefinition.AssociatedGeometry",
       {kReadBack},
       "the client's definition takes no associated geometry (E_FAIL): a frame in memory is "
       "associated with its anchor's faces when it is made"},
      {"ModelFeatureControlFrameDefinition.LeaderProfile",
       {kReadBack, "0", "-1", "12345"},
       madeProfile},
      {"ModelFeatureControlFrameDefinition.ArrowheadType", codes, arrowheadUnchecked},
      {"ModelDatumIdentifierDefinition.ArrowheadType", codes, arrowheadUnchecked},
      {"ModelHoleThreadNoteDefinition.ArrowheadType", codes, arrowheadUnchecked},
      {"ModelFeatureControlFrameDefinition.Intent", foreign, intentHeld},
      {"ModelDatumIdentifierDefinition.Intent", foreign, intentHeld},
      {"ModelHoleThreadNoteDefinition.Intent",
       {"an object of the wrong kind", "an object of another document",
        "an object of another document, 2"},
       intentHeld},
      {"ModelHoleThreadNoteDefinition.IsHoleNote",
       {kReadBack},
       "a made note stays the kind of note it was made: its put answers E_NOTIMPL, while the "
       "client's stores it"},
  };
  // The three kinds go into three collections, so the scene counts the annotations as a whole; the
  // count of any one collection would miss what the others gain.
  const RoadsWalked walked = WalkBothRoads(kinds, Scene(Annotations()), ownDifferences);
  EXPECT_GT(walked.cells, 100u);
  EXPECT_EQ(Listed(walked), "");
}

// A tolerance feature on the block's bottom, of a datum of an identifier there, and a frame of
// datums of it, each walked over its own collection.
TEST_F(DimensionRoadsTest, BothRoadsOfToleranceFeaturesAndFramesOfDatumsAgreeOrTheMadeOneSaysSo) {
  const Late features = Document()(L"ModelToleranceFeatures");
  const Late frames = Document()(L"ModelDatumReferenceFrames");
  const MIxFACE underside = FaceOf(solid_, {0, 0, 0}, {0, 0, 1});
  const Late bottom(ObjectOf<IDispatch>(part_, underside));
  // The identifier has to be made before anything else here: the feature's definition takes its
  // datum, and the frame's definition in turn takes the feature.
  const Late identifier = Annotations()(L"DatumIdentifiers")(
      L"Add", Annotations()(L"DatumIdentifiers")(L"CreateDefinition", Intent(underside),
                                                 PlaneOn(underside), At(1, 1, 0)));
  ASSERT_OK(identifier.Result());
  // Each call gathers the bottom face into a new collection, so no two definitions share one. The
  // datum, in contrast, is the same each time, that of the identifier above.
  const auto featureDefinition = [&] {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", bottom).Result());
    const Late definition = features(L"CreateDefinition", LONG{0x1B901}, faces);
    EXPECT_OK(definition.Put(L"Datum", identifier(L"Datum")));
    return definition;
  };
  // This feature is made for good, from the same definition that the walk uses, because the
  // reference frames need an existing one to refer to.
  const Late feature = features(L"Add", featureDefinition(), L"Base");
  ASSERT_OK(feature.Result());
  // A coordinate system at the origin with its x and y axes unturned.
  const Late identity = Late(host_.p)(L"Matrix", Late(host_.p)(L"Point", 0.0, 0.0, 0.0),
                                      Late(host_.p)(L"Vector", 1.0, 0.0, 0.0),
                                      Late(host_.p)(L"Vector", 0.0, 1.0, 0.0));
  // Fills the places of optional arguments that are left out of a call.
  const CComVariant missing = CComVariant::Missing();
  const std::vector<std::string> objects = {"an object of the wrong kind",
                                            "an object of another document",
                                            "an object of another document, 2"};
  const RoadsScene featureScene = Scene(features);
  const RoadsWalked walkedFeatures = WalkBothRoads(
      {{L"ModelToleranceFeatureDefinition", featureDefinition,
        [&](const Late& definition) { return features(L"Add", definition, L"Walked"); }}},
      featureScene,
      {{"ModelToleranceFeatureDefinition.Faces",
        {kReadBack},
        "a made tolerance feature's faces are only taken away (an empty list), while the "
        "client's definition takes the faces it reads"},
       {"ModelToleranceFeatureDefinition.FeatureType", {"0", "-1", "12345"}, kCheckedAtAdd}});
  // The copy keeps the foreign objects of the first scene and changes only the collection that is
  // counted. Building a second scene would add another block and ask for the parameter's name
  // again.
  RoadsScene frameScene = featureScene;
  frameScene.made = frames;
  const RoadsWalked walkedFrames = WalkBothRoads(
      {{L"ModelDatumReferenceFrameDefinition",
        [&] { return frames(L"CreateDefinition", identity, feature, missing, missing); },
        [&](const Late& definition) { return frames(L"Add", definition, missing); }}},
      frameScene,
      {{"ModelDatumReferenceFrameDefinition.Ucs", objects,
        "the client's definition holds the object it is given as its coordinate system, and Add "
        "makes no sound frame of one that is no matrix, which the made one refuses at once"}});
  EXPECT_GT(walkedFeatures.cells + walkedFrames.cells, 20u);
  EXPECT_EQ(Listed(walkedFeatures) + Listed(walkedFrames), "");
}

// A datum with one target at a work point on the block's top (by its own definition and by that of
// its targets), and a general profile note, each walked over its own collection.
TEST_F(DimensionRoadsTest, BothRoadsOfDatumsAndProfileNotesAgreeOrTheMadeOneSaysSo) {
  const Late datums = Annotations()(L"Datums");
  const Late notes = Annotations()(L"GeneralProfileNotes");
  // One work point serves all the definitions, while each definition gets a new collection holding
  // it.
  const Late target = Document()(L"WorkPoints")(L"AddFixed", At(1, 1, 2));
  // Both kinds make a datum and so count in the same collection, but they take different ways
  // there: the second is created and added by methods of its own. Its made definition is not the
  // datum's but that of the datum's targets, which the last function fetches.
  const std::vector<RoadKind> datumKinds = {
      {L"ModelDatumDefinition",
       [&] {
         const Late points = Late(host_.p)(L"NewCollection");
         EXPECT_OK(points(L"Add", target).Result());
         return datums(L"CreateDefinition", points);
       },
       [&](const Late& definition) { return datums(L"Add", definition); }},
      {L"ModelDatumTargetsDefinition",
       [&] {
         const Late points = Late(host_.p)(L"NewCollection");
         EXPECT_OK(points(L"Add", target).Result());
         return datums(L"CreateDatumTargetsDefinition", points);
       },
       [&](const Late& definition) { return datums(L"AddFromDefinition", definition); },
       L"Definition", [](const Late& datum) { return datum(L"DatumTargets")(L"Definition"); }},
  };
  // The note is defined by its text alone, without an anchor or a plane.
  const std::vector<RoadKind> noteKinds = {
      {L"ModelGeneralProfileNoteDefinition",
       [&] { return notes(L"CreateDefinition", L"ALL OVER"); },
       [&](const Late& definition) { return notes(L"Add", definition); }},
  };
  const std::vector<std::string> codes = {"0", "-1", "12345"};
  const std::vector<std::string> objects = {"an object of the wrong kind",
                                            "an object of another document",
                                            "an object of another document, 2"};
  const std::string typeKept =
      "made targets keep their type: the made definition's put answers E_FAIL always, while the "
      "client's stores a type unchecked and Add makes point targets of a code that names no area";
  const std::string labelTakenAway =
      "a datum is made without a label of a definition whose label is empty, as the client's "
      "keeps it, while the host refuses to take a made datum's label away";
  // One table serves both walks below. Each entry begins with the name of its interface, so those
  // for datums and those for notes do not get mixed up.
  OwnDifferences ownDifferences = {
      {"ModelDatumDefinition.DatumGeometry", objects, kCheckedAtAdd},
      {"ModelDatumDefinition.DatumFeatureType", codes,
       "Add does not read the datum feature type, which a new datum takes as the first: the "
       "client's definition stores the code unchecked, while the made datum's put refuses an "
       "unknown one"},
      {"ModelGeneralProfileNoteDefinition.Intent",
       {"an object of another document"},
       "a note on the screen is anchored nowhere: Add leaves out the intent that the client's "
       "definition holds, while the made note's put refuses one of another document"},
  };
  // The loop variable is a string and not a character pointer, since two character pointers could
  // not be joined with a plus.
  for (const std::string kind : {"ModelDatumDefinition", "ModelDatumTargetsDefinition"}) {
    for (const char* collection : {".TargetPoints", ".TargetPlanes", ".TextPositions"})
      ownDifferences.push_back({kind + collection, {}, kNotOffered});
    // The empty list singles out no value, because the put on made targets fails whatever type it
    // is given.
    ownDifferences.push_back({kind + ".TargetType", {}, typeKept});
    ownDifferences.push_back({kind + ".DatumLabel", {"\"\""}, labelTakenAway});
  }
  RoadsScene scene = Scene(datums);
  const RoadsWalked datumsWalked = WalkBothRoads(datumKinds, scene, ownDifferences);
  EXPECT_GT(datumsWalked.cells, 10u);
  EXPECT_EQ(Listed(datumsWalked), "");
  // Only the counted collection changes for the notes; the foreign objects in the scene are used
  // again.
  scene.made = notes;
  const RoadsWalked notesWalked = WalkBothRoads(noteKinds, scene, ownDifferences);
  EXPECT_GT(notesWalked.cells, 5u);
  EXPECT_EQ(Listed(notesWalked), "");
}

}  // namespace

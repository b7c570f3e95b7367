/*
 * Drives face features through the host's script interface: definitions are made from a profile,
 * added, edited live, undone, suppressed and deleted, and each outcome is read back from mass
 * properties, health or result codes. The fixture gives each test a fresh part with one closed
 * profile, and its helpers fetch collections anew at each call. A definition that a client made is
 * only checked in full when it is added, while the definition of an added face changes the model
 * at once. The last test leaves the fixture and looks at the same kind of face through an assembly
 * occurrence.
 */
#include <functional>

#include "features/feature_test.h"
#include "features/sheetmetal/face_scene.h"
#include "idl/common.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/flange.h"
#include "idl/mass.h"
#include "sheetmodel/parent_features.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// A new sheet-metal part, whose style makes sheet of 1 mm, with a sketch on the XY plane that
// closes a 10 by 5 cm rectangle with its corner at the origin.
class FaceFeatureTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Faces() const { return features_(L"FaceFeatures"); }
  Late Mass() const { return part_(L"MassProperties"); }

  // Runs while the fixture is being constructed, to initialise sketch_, so it may use host_ and
  // part_ but none of the members declared after them.
  Late Sketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    return sketch;
  }

  // Makes a fresh definition from the shared profile at each call, so a test can add faces one
  // after another. The result of the add is not checked here; callers check it on the returned
  // object.
  Late AddFace(LONG direction = kDefaultExtentDirection) const {
    const Late definition = Faces()(L"CreateFaceFeatureDefinition", profile_);
    EXPECT_OK(definition.Put(L"OffsetDirection", direction));
    return Faces()(L"Add", definition);
  }

  // The order of these four members matters, since they are initialised as declared: features_ and
  // Sketch() read part_, and profile_ reads sketch_.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late sketch_ = Sketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
};

TEST_F(FaceFeatureTest, FeaturesOfASheetMetalPartAreItsHub) {
  EXPECT_TRUE(As<SheetMetalFeatures>(features_.Object()));
  EXPECT_FALSE(As<FlatPatternFeatures>(features_.Object()));
  EXPECT_EQ(features_(L"Type").Integer(), kPartFeaturesObject);
  EXPECT_EQ(Faces()(L"Type").Integer(), kFaceFeaturesObject);
  EXPECT_EQ(Faces()(L"Count").Integer(), 0);
  // Two separate reads of the collection must give one object, so that a client can compare what
  // it holds by identity.
  EXPECT_TRUE(IsSameObject(Faces().Object(), Faces().Object()));
  // What the hub has of every part still answers.
  EXPECT_EQ(features_(L"ExtrudeFeatures")(L"Count").Integer(), 0);
  EXPECT_EQ(features_(L"FlangeFeatures")(L"Type").Integer(), kFlangeFeaturesObject);

  const Late plain = Late(host_)(L"NewPart");
  EXPECT_FALSE(As<SheetMetalFeatures>(plain(L"PartFeatures").Object()));
  // On a plain part the name itself is unknown, which is a different answer from a member that
  // exists and fails.
  EXPECT_EQ(plain(L"PartFeatures")(L"FaceFeatures").Result(), DISP_E_UNKNOWNNAME);
  ASSERT_OK(plain(L"Close").Result());
}

TEST_F(FaceFeatureTest, NewDefinitionStartsABodyOnTheNormalSide) {
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", profile_);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFaceFeatureDefinitionObject);
  // The part has no body yet, so a new definition starts one; once a body exists the default is a
  // join, as JoinedFaceTakesItsBody reads.
  EXPECT_EQ(definition(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(definition(L"UseDefaultSheetMetalStyle").Flag());
  // The parent of a definition not yet added is a null object and not an empty variant, so both
  // the variant's type and its pointer are checked.
  EXPECT_EQ(definition(L"Parent").Value().vt, VT_DISPATCH);
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_TRUE(IsSameObject(definition(L"Profile").Object(), profile_.Object()));
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 0);

  // A style of its own only for a face that starts a body; and only back to the default.
  ASSERT_OK(definition.Put(L"Operation", LONG{kJoinOperation}));
  // The refusal comes from the join and not from the style: the same style is accepted below, once
  // the operation is a new body again.
  EXPECT_EQ(definition.Put(L"SheetMetalStyle", part_(L"ActiveSheetMetalStyle")), E_FAIL);
  EXPECT_EQ(definition.Put(L"UseDefaultSheetMetalStyle", false), E_INVALIDARG);
  // The style given stays while the part's is asked for again.
  ASSERT_OK(definition.Put(L"Operation", LONG{kNewBodyOperation}));
  ASSERT_OK(definition.Put(L"SheetMetalStyle", part_(L"ActiveSheetMetalStyle")));
  EXPECT_FALSE(definition(L"UseDefaultSheetMetalStyle").Flag());
  ASSERT_OK(definition.Put(L"UseDefaultSheetMetalStyle", true));
  EXPECT_TRUE(definition(L"UseDefaultSheetMetalStyle").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"SheetMetalStyle").Object(),
                           part_(L"ActiveSheetMetalStyle").Object()));
}

// The face's solid is the prism of its profile, as thick as the sheet, on the side it is given.
TEST_F(FaceFeatureTest, FaceIsTheProfilesPrismOfTheSheet) {
  // The profile lies at Z = 0 and the sheet is 0.1 cm thick. The default side fills 0 to 0.1, with
  // its centre at 0.05; the reversed side fills -0.1 to 0; the symmetric one fills -0.05 to 0.05,
  // centred on 0.
  struct Case {
    LONG direction;
    double centreZ;
  };
  for (const Case& side :
       {Case{kDefaultExtentDirection, 0.05}, Case{kReversedExtentDirection, -0.05},
        Case{kSymmetricExtentDirection, 0}}) {
    const Late face = AddFace(side.direction);
    ASSERT_OK(face.Result());
    EXPECT_EQ(face(L"Type").Integer(), kFaceFeatureObject);
    // Lengths are in centimetres: 10 * 5 * 0.1 = 5.
    EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
    // Two sides of 50 and a rim as long as the perimeter, 30, and 0.1 high: 103 in all.
    EXPECT_NEAR(Mass()(L"Area").Number(), 2 * 50 + 30 * 0.1, kTestTolerance);
    EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 5, kTestTolerance);
    EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), side.centreZ, kTestTolerance);
    EXPECT_EQ(face(L"Faces")(L"Count").Integer(), 6);
    EXPECT_EQ(face(L"Definition")(L"OffsetDirection").Integer(), side.direction);
    // This call deletes the face, so the next side starts from an empty part. If the face stayed,
    // the next one would join its body and the volume would no longer be 5.
    ASSERT_OK(face(L"ApplyThreeFlagOperation", false, false, false).Result());
  }
}

TEST_F(FaceFeatureTest, AddedFaceIsListedAndHasNoBend) {
  const Late face = AddFace();
  ASSERT_OK(face.Result());
  EXPECT_EQ(Faces()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Faces()(L"Item", 1).Object(), face.Object()));
  EXPECT_TRUE(IsSameObject(features_(L"Item", 1).Object(), face.Object()));
  EXPECT_EQ(features_(L"Count").Integer(), 1);
  const Late bend = face(L"Bend");
  // Having no bend is a success with a null object, not an error.
  ASSERT_OK(bend.Result());
  EXPECT_FALSE(bend.Object());
  EXPECT_TRUE(IsSameObject(face(L"Definition")(L"Parent").Object(), face.Object()));
  EXPECT_EQ(face(L"Definition")(L"Operation").Integer(), kNewBodyOperation);
  // Items count from 1, so with one face 2 is the first index past the end.
  EXPECT_EQ(Faces()(L"Item", 2).Result(), E_INVALIDARG);
}

// The sheet is as thick as the part's thickness parameter says, which follows the style.
TEST_F(FaceFeatureTest, FaceFollowsTheThicknessAndItsEditsUndo) {
  const Late face = AddFace();
  const Late thickness = part_(L"Parameters")(L"ModelParameters")(L"Item", L"Thickness");
  // The sheet doubles to 0.2 cm, so the volume becomes 50 * 0.2 = 10, with no edit of the face
  // itself.
  ASSERT_OK(thickness.Put(L"Expression", L"2 mm"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 10, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);

  // This definition belongs to the added face, so a put moves the solid straight away, without
  // another add.
  const Late definition = face(L"Definition");
  ASSERT_OK(definition.Put(L"OffsetDirection", LONG{kReversedExtentDirection}));
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), -0.05, kTestTolerance);
  // The refused code must leave no step of undo behind: the single undo that follows has to take
  // back the reversal before it.
  EXPECT_EQ(definition.Put(L"OffsetDirection", LONG{0x5204}), E_INVALIDARG);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 0.05, kTestTolerance);
}

// A face whose profile lost a line, or whose sheet has no thickness, is sick and has nothing to
// measure until the edit is undone, and again after its redo.
TEST_F(FaceFeatureTest, FaceOfNothingIsSick) {
  const Late face = AddFace();
  const Late thickness = part_(L"Parameters")(L"ModelParameters")(L"Item", L"Thickness");
  const std::function<HRESULT()> losses[] = {
      [&] { return sketch_(L"SketchLines")(L"Item", 1)(L"Delete").Result(); },
      [&] { return thickness.Put(L"Expression", L"0 mm"); }};
  for (const std::function<HRESULT()>& lose : losses) {
    ASSERT_OK(lose());
    EXPECT_EQ(face(L"HealthStatus").Integer(), kSickHealth);
    EXPECT_TRUE(FAILED(face(L"Faces").Result()));
    EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
    ASSERT_OK(part_(L"Undo").Result());
    EXPECT_EQ(face(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
    ASSERT_OK(part_(L"Redo").Result());
    EXPECT_EQ(face(L"HealthStatus").Integer(), kSickHealth);
    // Leaves the face healthy for the next loss. Otherwise the second round would start on a sick
    // face, and its own undo could not bring the health back.
    ASSERT_OK(part_(L"Undo").Result());
  }
}

TEST_F(FaceFeatureTest, NameSuppressionAndDeletionActOnTheFace) {
  const Late face = AddFace();
  const Late definition = face(L"Definition");
  ASSERT_OK(face.Put(L"Name", L"F"));
  EXPECT_EQ(face(L"Name").Text(), L"F");
  // The lookup by name ignores case: the face is named F and is found as f.
  EXPECT_TRUE(IsSameObject(Faces()(L"Item", L"f").Object(), face.Object()));
  EXPECT_EQ(face.Put(L"Name", L""), E_INVALIDARG);

  ASSERT_OK(face.Put(L"Suppressed", true));
  EXPECT_TRUE(face(L"Suppressed").Flag());
  EXPECT_EQ(face(L"HealthStatus").Integer(), kSuppressedHealth);
  // Beyond the end of the features, that is all it says.
  const TestDocument document(part_.As<HostDocument>());
  RDxNode* group = NodeOf<RDxNode>(face.Object());
  ASSERT_TRUE(group);
  // The stop node is moved in the document's own tree and not by script, yet within an edit, so
  // that the part's undo below can take it back.
  document.Edit([&] { return document.Fragment().GetStopNode()->MoveBefore(*group); });
  EXPECT_EQ(face(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(face(L"HealthStatus").Integer(), kSuppressedHealth);
  // Suppressing a face that is already suppressed is accepted, and a single false still brings it
  // back.
  ASSERT_OK(face.Put(L"Suppressed", true));
  ASSERT_OK(face.Put(L"Suppressed", false));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);

  ASSERT_OK(face(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Faces()(L"Count").Integer(), 0);
  // A definition held by the client outlives its face, but its reads fail once the face is
  // deleted.
  EXPECT_EQ(definition(L"OffsetDirection").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 0, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Faces()(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
}

TEST_F(FaceFeatureTest, RefusesWhatMakesNoFace) {
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", profile_);
  const Late face = Faces()(L"Add", definition);
  // The definition of an added face cannot be added a second time; only one that a client made
  // can.
  EXPECT_EQ(Faces()(L"Add", face(L"Definition")).Result(), E_FAIL);
  const Late open = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XZ Plane"));
  open(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(1, 1));
  // One line from (0, 0) to (1, 1) encloses nothing. The open profile is valid in itself, so the
  // refusals below are the face's and not the sketch's.
  const Late path = open(L"Profiles")(L"AddOpenProfile");
  ASSERT_OK(path.Result());
  EXPECT_EQ(Faces()(L"CreateFaceFeatureDefinition", path).Result(), E_FAIL);
  // The same profile gives another code here: creating a definition from it fails with E_FAIL,
  // while putting it on an existing definition is an invalid argument.
  EXPECT_EQ(definition.Put(L"Profile", path), E_INVALIDARG);
  // A face that starts its body joins none.
  EXPECT_EQ(face(L"Definition").Put(L"AffectedBodies", Late(host_)(L"NewCollection")), E_FAIL);
  EXPECT_EQ(face(L"Definition").Put(L"UseDefaultSheetMetalStyle", false), E_INVALIDARG);
  ASSERT_OK(face(L"Definition").Put(L"UseDefaultSheetMetalStyle", true));
  EXPECT_TRUE(IsSameObject(face(L"Definition")(L"SheetMetalStyle").Object(),
                           part_(L"ActiveSheetMetalStyle").Object()));
}

// A code that no face takes is refused by the name of what holds it.
TEST_F(FaceFeatureTest, CodesThatNoFaceTakesSayWhich) {
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", profile_);
  const Late live = Faces()(L"Add", definition)(L"Definition");
  // The client's definition takes the bad code without complaint, which EXPECT_OK confirms; the
  // add then refuses it and names the property. A live definition refuses at the put, so its
  // message starts with the definition's name instead.
  const auto withCode = [&](const wchar_t* property, LONG code) {
    const Late given = Faces()(L"CreateFaceFeatureDefinition", profile_);
    EXPECT_OK(given.Put(property, code));
    return Faces()(L"Add", given);
  };
  ExpectRefusals({
      {"an unknown offset direction", [&] { return withCode(L"OffsetDirection", 0x5204); },
       E_INVALIDARG, L"FaceFeatures.Add failed: OffsetDirection is an unknown code"},
      {"a cut", [&] { return withCode(L"Operation", kCutOperation); }, E_INVALIDARG,
       L"FaceFeatures.Add failed: Operation is out of its range (a face joins or starts a body)"},
      {"an unknown live offset direction",
       [&] { return live.Assign(L"OffsetDirection", LONG{0x5204}); }, E_INVALIDARG,
       L"FaceFeatureDefinition.OffsetDirection failed: OffsetDirection is an unknown code"},
  });
  // Only the face added at the start is there: no refused add left one behind.
  EXPECT_EQ(Faces()(L"Count").Integer(), 1);
}

// A face added to a part that has a body joins it: the bodies that a client's definition is given
// add up, and a face of the model joins exactly one.
TEST_F(FaceFeatureTest, JoinedFaceTakesItsBody) {
  AddFace();
  const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
  // This rectangle starts at X = 20, clear of the first one, which ends at 10. The volumes
  // therefore add up without overlap, 5 + 5 = 10, and the join still leaves a single body.
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(20, 0), Point2(30, 5));
  const Late definition =
      Faces()(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
  EXPECT_EQ(definition(L"Operation").Integer(), kJoinOperation);
  const Late body = part_(L"SurfaceBodies")(L"Item", 1);
  const Late one = Late(host_)(L"NewCollection");
  ASSERT_OK(one(L"Add", body).Result());
  ASSERT_OK(definition.Put(L"AffectedBodies", one));
  // The second put appends and does not replace, and the same body counts again, hence 2.
  ASSERT_OK(definition.Put(L"AffectedBodies", one));
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 2);
  EXPECT_EQ(definition.Put(L"AffectedBodies", Late(nullptr)), E_INVALIDARG);

  const Late joined = Faces()(L"Add", definition);
  ASSERT_OK(joined.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 10, kTestTolerance);
  EXPECT_EQ(part_(L"SurfaceBodies")(L"Count").Integer(), 1);
  const Late live = joined(L"Definition");
  // The client's list named the body twice, but the added face holds it once.
  EXPECT_EQ(live(L"AffectedBodies")(L"Count").Integer(), 1);
  const Late two = Late(host_)(L"NewCollection");
  ASSERT_OK(two(L"Add", body).Result());
  ASSERT_OK(two(L"Add", body).Result());
  // Two entries are refused on the live definition even though both are the same body.
  EXPECT_EQ(live.Put(L"AffectedBodies", two), E_INVALIDARG);
  ASSERT_OK(live.Put(L"AffectedBodies", one));
  EXPECT_EQ(live(L"AffectedBodies")(L"Count").Integer(), 1);
}

// Under the linear unfold method that the part starts with, a face has no bend to develop.
TEST_F(FaceFeatureTest, FlatPatternOfAFaceIsTheFaceItself) {
  const Late face = AddFace(kSymmetricExtentDirection);
  const Late flat = part_(L"FlatPattern");
  ASSERT_OK(flat.Result());
  EXPECT_NEAR(flat(L"MassProperties")(L"Volume").Number(), 5, kTestTolerance);
  EXPECT_NEAR(flat(L"MassProperties")(L"CenterOfMass")(L"Y").Number(), 2.5, kTestTolerance);

  const Late features = flat(L"PartFeatures");
  EXPECT_TRUE(As<FlatPatternFeatures>(features.Object()));
  EXPECT_FALSE(As<PartFeatures>(features.Object()));
  EXPECT_EQ(features(L"Type").Integer(), kFlatPatternFeaturesObject);
  EXPECT_EQ(features(L"Count").Integer(), 1);
  EXPECT_EQ(features(L"CosmeticBendFeatures")(L"Count").Integer(), 0);
  // Unfolds and refolds belong to the folded part, cosmetic bends to the flat pattern.
  EXPECT_EQ(features(L"UnfoldFeatures").Result(), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(features(L"RefoldFeatures").Result(), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(features_(L"CosmeticBendFeatures").Result(), DISP_E_UNKNOWNNAME);

  // What the flat pattern of anything but faces would be is not known.
  part_(L"PartFeatures")(L"ExtrudeFeatures")(L"AddByDistance", profile_, 1.0,
                                             kDefaultExtentDirection, kJoinOperation);
  // The flat pattern was fetched before the extrusion, and the held object now fails instead of
  // giving the earlier volume.
  EXPECT_EQ(flat(L"MassProperties")(L"Volume").Result(), E_FAIL);
}

TEST_F(FaceFeatureTest, OtherPartsHaveNoSheetMetal) {
  const Late plain = Late(host_)(L"NewPart");
  // Here the members exist on a plain part and fail when called, unlike FaceFeatures on its hub,
  // which is an unknown name.
  EXPECT_EQ(plain(L"FlatPattern").Result(), E_FAIL);
  EXPECT_EQ(plain(L"ActiveSheetMetalStyle").Result(), E_FAIL);
  ASSERT_OK(plain(L"Close").Result());
}

// Seen through an occurrence, a face is its proxy twin, which adds no member of its own.
TEST(FaceSceneTest, ShowsTheFaceThroughTheOccurrence) {
  const Scene scene = FaceScene();
  const Late faces = Late(scene.documents[0].Script())(L"PartFeatures")(L"FaceFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[1]);
  const Late face = faces(L"Item", 1);
  // The face taken from the part itself is no proxy; only the twin made for the occurrence answers
  // to that interface.
  EXPECT_FALSE(As<FaceFeatureProxy>(face.Object()));
  const Late proxy(ProxyOf<IDispatch>(face.Object(), occurrence));
  EXPECT_TRUE(As<FaceFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kFaceFeatureProxyObject);
  EXPECT_EQ(proxy(L"Faces")(L"Count").Integer(), 6);
  // The plate's box, moved with the occurrence.
  const Late box = face(L"RangeBox");
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number() - box(L"MinPoint")(L"Z").Number(), 0.1, 1e-9);
  // The scene places the part 10 along X, so the twin's box starts 10 further than the face's own.
  EXPECT_NEAR(proxy(L"RangeBox")(L"MinPoint")(L"X").Number(), box(L"MinPoint")(L"X").Number() + 10,
              1e-9);
  EXPECT_EQ(proxy(L"Definition")(L"OffsetDirection").Integer(), kDefaultExtentDirection);

  // The plate that the face generated is served by the face's own object.
  const auto* group = NodeOf<MBxFaceFeature>(face.Object());
  ASSERT_TRUE(group && group->GetPlate());
  // Wrapping the plate must lead back to the face's object, or a client could hold two objects for
  // one feature and find them unequal.
  EXPECT_TRUE(IsSameObject(scene.documents[0].Wrap<IDispatch>(group->GetPlate()), face.Object()));
}

}  // namespace

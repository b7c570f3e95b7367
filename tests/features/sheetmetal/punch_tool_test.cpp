/*
 * Checks the punch tool API on a part: reading, edits and their undo, placing from a template's
 * definition, and the refusal of centres and definitions that do not belong to the part. The
 * fixture seeds one punch in the model, so the collection starts with a count of 1. Calls go
 * mainly through late-bound objects whose result code is read afterwards, with typed interface
 * calls for some of the argument checks. Several tests count undo steps, so adding or removing a
 * successful edit changes what their later lines expect.
 */
#include "idl/features/sheetmetal/punch_tool.h"
#include "app/qstamp_builder.h"
#include "features/feature_test.h"
#include "features/sheetmetal/punch_tool_scene.h"
#include "idl/features/sheetmetal/features.h"
#include "sheetmodel/punch_tool.h"
#include "support/points.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle, and a punch tool, as the host keeps
// one, at two points of the face's sketch.
class PunchToolTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Punches() const { return script_(L"PartFeatures")(L"PunchToolFeatures"); }

  Late Sketch(const wchar_t* plane) const {
    return script_(L"Sketches")(L"Add", script_(L"WorkPlanes")(L"Item", plane));
  }

  // A failed Add is recorded but does not stop the loop, so a test that goes on may work with a
  // shorter collection.
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // Draws into the sketch that also holds the centre points, so the punch lies on the plane of the
  // face. The rectangle from 0, 0 to 10, 5 encloses both points.
  Late AddFace() const {
    sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = script_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch_(L"Profiles")(L"AddRegionProfile")));
  }

  // The order of these members is the order in which the part is built. The sketch needs the
  // script, and the points and the face need the sketch; the punch joins the first solid, so the
  // face must come before it. The look-up of item 1 comes last, when the punch exists. Moving a
  // member up would make it use one that is not yet built.
  const TestDocument part_ = NewSheetMetalPart();
  const Late script_ = Late(part_.Script());
  const Late sketch_ = Sketch(L"XY Plane");
  const Late first_ = sketch_(L"SketchPoints")(L"Add", Point2(2, 1));
  const Late second_ = sketch_(L"SketchPoints")(L"Add", Point2(8, 1));
  const Late face_ = AddFace();
  // The model's node of the same punch that punch_ shows through the API; it lets a test set
  // states that the API has no code for.
  MBRDxPunchToolFeature* const node_ = SeedPunchTool(part_, {first_, second_}, 0.5);
  const Late punch_ = Punches()(L"Item", 1);
};

TEST_F(PunchToolTest, ReadsWhatThePunchToolKeeps) {
  EXPECT_EQ(Punches()(L"Type").Integer(), kPunchToolFeaturesObject);
  EXPECT_EQ(Punches()(L"Count").Integer(), 1);
  ASSERT_OK(punch_.Result());
  EXPECT_EQ(punch_(L"Type").Integer(), kPunchToolFeatureObject);
  // Item takes a name as well as a number, and both lead to the same object.
  EXPECT_TRUE(IsSameObject(Punches()(L"Item", punch_(L"Name")).Object(), punch_.Object()));
  // The flat pattern has features of its own, which list the punch tool too.
  const Late flat = script_(L"FlatPattern")(L"PartFeatures")(L"PunchToolFeatures");
  EXPECT_EQ(flat(L"Count").Integer(), 1);
  EXPECT_EQ(flat(L"Item", 1)(L"Name").Text(), punch_(L"Name").Text());
  // The centres are listed in the order in which they were seeded.
  const Late centers = punch_(L"Centers");
  EXPECT_EQ(centers(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(centers(L"Item", 1).Object(), first_.Object()));
  EXPECT_TRUE(IsSameObject(centers(L"Item", 2).Object(), second_.Object()));
  // Values read in the model's units: the angle in radians as seeded, and the seeded 2 mm as 0.2
  // cm.
  EXPECT_NEAR(punch_(L"Angle")(L"Value").Number(), 0.5, kTestTolerance);
  EXPECT_NEAR(punch_(L"Depth")(L"Value").Number(), 0.2, kTestTolerance);
  EXPECT_FALSE(punch_(L"PunchAcrossBends").Flag());
  EXPECT_FALSE(punch_(L"Unfoldable").Flag());
  EXPECT_EQ(punch_(L"PunchRepresentation").Integer(), kDefaultPunchRepresentation);
  // Its shape is a stored one, which the host cannot make.
  EXPECT_EQ(script_(L"MassProperties")(L"Volume").Result(), E_FAIL);
  // Placed without a template, it has a definition that tells of none.
  ASSERT_OK(punch_(L"Definition").Result());
  EXPECT_EQ(punch_(L"Definition").Object(), punch_(L"Definition").Object());
  EXPECT_EQ(punch_(L"Definition")(L"HasTable").Result(), E_FAIL);
  // A missing template is reported as a failure, whereas the missing depth of a bare punch reads
  // as null with success.
  EXPECT_EQ(punch_(L"TemplateDescriptor").Result(), E_FAIL);
}

TEST_F(PunchToolTest, FlagsAreEditedAndUndo) {
  ASSERT_OK(punch_.Put(L"PunchAcrossBends", true));
  EXPECT_TRUE(punch_(L"PunchAcrossBends").Flag());
  ASSERT_OK(punch_.Put(L"Unfoldable", true));
  EXPECT_TRUE(punch_(L"Unfoldable").Flag());
  // The value it has already takes no step of its own.
  ASSERT_OK(punch_.Put(L"Unfoldable", true));
  // Three puts made two steps. Had the repeated one taken a step too, this undo would revert only
  // that, and Unfoldable would still be true.
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_FALSE(punch_(L"Unfoldable").Flag());
  EXPECT_TRUE(punch_(L"PunchAcrossBends").Flag());
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_FALSE(punch_(L"PunchAcrossBends").Flag());

  struct Case {
    LONG given;
    LONG read;
  };
  // Each row overwrites the one before. The code 0x1234 follows the centre mark, so reading the
  // default after it shows that an unknown code is accepted and resets the choice, rather than
  // being refused or leaving the old value.
  for (const Case& c :
       {Case{kFormedPunchRepresentation, kFormedPunchRepresentation},
        Case{kSketchPunchRepresentation, kSketchPunchRepresentation},
        Case{kFormedAndCenterMarkPunchRepresentation, kFormedAndCenterMarkPunchRepresentation},
        Case{kCenterMarkPunchRepresentation, kCenterMarkPunchRepresentation},
        Case{0x1234, kDefaultPunchRepresentation},
        Case{kDefaultPunchRepresentation, kDefaultPunchRepresentation}}) {
    SCOPED_TRACE(c.given);
    ASSERT_OK(punch_.Put(L"PunchRepresentation", c.given));
    EXPECT_EQ(punch_(L"PunchRepresentation").Integer(), c.read);
  }
  // Flags that no code names read as the default.
  part_.Edit([&] { node_->SetRepresentation({true, true, false}); });
  EXPECT_EQ(punch_(L"PunchRepresentation").Integer(), kDefaultPunchRepresentation);
}

TEST_F(PunchToolTest, CentersArePointsOfOneSketch) {
  const Late other = Sketch(L"XZ Plane")(L"SketchPoints")(L"Add", Point2(1, 1));
  // Both points are good sketch points, but they lie in sketches on different planes. The work
  // point further down fails for another reason: it is no sketch point, although it sits on one.
  EXPECT_EQ(punch_.Put(L"Centers", Collection({first_, other})), E_INVALIDARG);
  const Late workPoint = script_(L"WorkPoints")(L"AddByPoint", first_);
  EXPECT_EQ(punch_.Put(L"Centers", Collection({workPoint})), E_INVALIDARG);
  // The two refusals before this took no step, so a single undo brings back both centres.
  ASSERT_OK(punch_.Put(L"Centers", Collection({second_})));
  EXPECT_EQ(punch_(L"Centers")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(punch_(L"Centers")(L"Item", 1).Object(), second_.Object()));
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(punch_(L"Centers")(L"Count").Integer(), 2);

  // The checks before the definition is placed hold; an object that is no definition is refused.
  const auto punches = As<PunchToolFeatures>(Punches().Object());
  ASSERT_TRUE(punches);
  auto* definition = reinterpret_cast<qStampDefinition*>(punches.p);
  const auto centers = As<ObjectCollection>(Collection({first_, second_}).Object());
  const auto mixed = As<ObjectCollection>(Collection({first_, other}).Object());
  const auto work = As<ObjectCollection>(Collection({workPoint}).Object());
  CComPtr<PunchToolFeature> added;
  EXPECT_EQ(punches->Add(mixed, definition, CComVariant(0.5), &added), E_INVALIDARG);
  // The same work point gives E_INVALIDARG when put to Centers but E_FAIL here, so callers cannot
  // expect one code from both ways in.
  EXPECT_EQ(punches->Add(work, definition, CComVariant(0.5), &added), E_FAIL);
  // A text is read as an angle with its unit, and a length such as 5 mm does not pass as one.
  EXPECT_EQ(punches->Add(centers, definition, CComVariant(L"5 mm"), &added), E_INVALIDARG);
  EXPECT_EQ(punches->Add(centers, definition, CComVariant(L""), &added), E_INVALIDARG);
  EXPECT_EQ(punches->Add(centers, nullptr, CComVariant(0.5), &added), E_INVALIDARG);
  EXPECT_EQ(punches->AddEx(centers, definition, CComVariant(L"30 deg"), VARIANT_TRUE, &added),
            E_INVALIDARG);
  EXPECT_FALSE(added);
  EXPECT_EQ(Punches()(L"CreateqStampDefinition", L"").Result(), E_INVALIDARG);
  EXPECT_EQ(Punches()(L"CreateqStampDefinition", L"punch-none.qst").Result(), E_FAIL);
}

TEST_F(PunchToolTest, ADefinitionOfAFileIsPlacedAtPointsAndUndone) {
  // The templates are seeded under their file names first, because the definitions below are made
  // by looking up those names.
  KxSeedqStampTemplate(L"punch-louver.qst", L"Louver", false, L"A louver");
  KxSeedqStampTemplate(L"punch-lance.qst", L"Lance");
  const Late definition = Punches()(L"CreateqStampDefinition", L"punch-louver.qst");
  ASSERT_OK(definition.Result());
  const Late placed =
      Punches()(L"AddEx", Collection({first_, second_}), definition, L"30 deg", VARIANT_TRUE);
  ASSERT_OK(placed.Result());
  EXPECT_EQ(Punches()(L"Count").Integer(), 2);
  EXPECT_EQ(placed(L"Centers")(L"Count").Integer(), 2);
  // 30 degrees is a sixth of pi, about 0.5236 radians.
  EXPECT_NEAR(placed(L"Angle")(L"Value").Number(), 3.14159265358979 / 6, 1e-9);
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Louver");
  EXPECT_EQ(placed(L"Definition")(L"DefinitionText").Text(), L"A louver");

  // Another template's definition; a number is an angle in radians.
  const Late lance = Punches()(L"CreateqStampDefinition", L"punch-lance.qst");
  // Putting a definition changes the template of the punch already placed; it adds no feature, and
  // it is a step of its own.
  ASSERT_OK(placed.Put(L"Definition", lance));
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Lance");
  const Late turned = Punches()(L"Add", Collection({first_}),
                                Punches()(L"CreateqStampDefinition", L"punch-lance.qst"), 0.25);
  ASSERT_OK(turned.Result());
  EXPECT_NEAR(turned(L"Angle")(L"Value").Number(), 0.25, 1e-9);

  // There are three steps to take back: AddEx, the change of definition, and Add. The first undo
  // removes `turned`, the second gives `placed` its Louver template again, and the third removes
  // `placed`, which leaves the seeded punch. Making a definition adds no step, or these undos
  // would fall short.
  ASSERT_OK(script_(L"Undo").Result());
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Louver");
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(Punches()(L"Count").Integer(), 1);
}

// Each document numbers its own definitions, so another's number could name one of this part's.
TEST_F(PunchToolTest, ADefinitionOfAnotherDocumentIsNotPlaced) {
  KxSeedqStampTemplate(L"punch-other.qst", L"Lance");
  KxSeedqStampTemplate(L"punch-own.qst", L"Louver");
  const TestDocument other = NewSheetMetalPart();
  const Late foreign = Late(other.Script())(L"PartFeatures")(L"PunchToolFeatures")(
      L"CreateqStampDefinition", L"punch-other.qst");
  ASSERT_OK(foreign.Result());
  // This part needs a definition too. Without one, a look-up by number alone would find nothing
  // and refuse the foreign definition for the wrong reason.
  const Late own = Punches()(L"CreateqStampDefinition", L"punch-own.qst");
  ASSERT_OK(own.Result());

  EXPECT_HR(Punches()(L"Add", Collection({first_}), foreign, 0.0).Result(), E_INVALIDARG);
  EXPECT_HR(Punches()(L"AddEx", Collection({first_}), foreign, 0.0, VARIANT_TRUE).Result(),
            E_INVALIDARG);
  EXPECT_HR(punch_.Put(L"Definition", foreign), E_INVALIDARG);
  EXPECT_EQ(Punches()(L"Count").Integer(), 1);
  // The seeded punch still has no template, so the refused put did not attach one on its way.
  EXPECT_HR(punch_(L"TemplateDescriptor").Result(), E_FAIL);
  // Both keep their handles.
  EXPECT_OK(foreign(L"HasTable").Result());
  // The refusals used nothing up: the part's own definition can still be placed, and it brings its
  // own template, not the foreign one.
  const Late placed = Punches()(L"Add", Collection({first_}), own, 0.0);
  ASSERT_OK(placed.Result());
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Louver");
}

// Points of another part would put the punch there: they are refused, and neither part changes.
TEST_F(PunchToolTest, CentersOfAnotherPartAreRefused) {
  KxSeedqStampTemplate(L"punch-here.qst", L"Louver");
  const TestDocument other = NewSheetMetalPart();
  const Late otherScript = Late(other.Script());
  // The point has the same plane name and coordinates as first_, so its document is the one thing
  // that sets it apart.
  const Late foreignPoint =
      otherScript(L"Sketches")(L"Add", otherScript(L"WorkPlanes")(L"Item", L"XY Plane"))(
          L"SketchPoints")(L"Add", Point2(2, 1));
  ASSERT_OK(foreignPoint.Result());
  // The definition is a good one of this part, which leaves the centres as the reason for the
  // refusals below.
  const Late definition = Punches()(L"CreateqStampDefinition", L"punch-here.qst");
  ASSERT_OK(definition.Result());
  const Late otherPunches = otherScript(L"PartFeatures")(L"PunchToolFeatures");
  const LONG othersBefore = otherPunches(L"Count").Integer();
  // The foreign point comes alone and then behind a good one, so a check of the first centre only
  // would let the second collection through.
  for (const Late& centers : {Collection({foreignPoint}), Collection({first_, foreignPoint})}) {
    const Late added = Punches()(L"Add", centers, definition, 0.0);
    EXPECT_HR(added.Result(), E_INVALIDARG);
    EXPECT_EQ(added.Description(), L"PunchToolFeatures.Add failed: centers is of another document");
  }
  // Assign gives back an object that holds the error text as well as the code, which the test
  // needs here. The text names the property Centers, while that of Add names its argument centers.
  const Late moved = punch_.Assign(L"Centers", Collection({foreignPoint}));
  EXPECT_HR(moved.Result(), E_INVALIDARG);
  EXPECT_EQ(moved.Description(),
            L"PunchToolFeature.Centers failed: Centers is of another document");
  EXPECT_EQ(Punches()(L"Count").Integer(), 1);
  // The other part is counted too, since a punch that followed its point would turn up there.
  EXPECT_EQ(otherPunches(L"Count").Integer(), othersBefore);
  // An angle that is no angle is named too.
  const Late turned = Punches()(L"Add", Collection({first_}), definition, L"5 mm");
  EXPECT_HR(turned.Result(), E_INVALIDARG);
  // Only the start of the text is fixed; the wording after the argument's name may change without
  // failing the test.
  EXPECT_THAT(turned.Description(), testing::StartsWith(L"PunchToolFeatures.Add failed: angle "));
}

TEST_F(PunchToolTest, PunchWithoutThoseArgumentsHasNoDepthNorChoice) {
  // The bare punch is made in the model, wrapped just to learn its name, and then fetched from the
  // collection, so the checks use the object that a script would get.
  const Late bare = Punches()(
      L"Item", Late(part_.Wrap<IDispatch>(SeedPunchTool(part_, {first_}, 0.0, true)))(L"Name"));
  ASSERT_OK(bare(L"Depth").Result());
  EXPECT_FALSE(bare(L"Depth").Object());
  EXPECT_FALSE(bare(L"PunchAcrossBends").Flag());
  // The punch has no such argument, so the flag reads as false. Putting false asks for no change
  // and succeeds, while true has nowhere to be kept and fails.
  ASSERT_OK(bare.Put(L"PunchAcrossBends", false));
  EXPECT_EQ(bare.Put(L"PunchAcrossBends", true), E_FAIL);

  // With all three flags false, the call takes punch_ out of the part: the count falls from 2 to
  // 1, the bare punch being the one left. The object held in punch_ outlives its feature and
  // answers with E_FAIL until the undo.
  ASSERT_OK(punch_(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Punches()(L"Count").Integer(), 1);
  EXPECT_EQ(punch_(L"Centers").Result(), E_FAIL);
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(Punches()(L"Count").Integer(), 2);
}

// A centre whose point goes is listed no more, and undo brings it back.
TEST_F(PunchToolTest, DeletedPointIsNoCenter) {
  ASSERT_OK(first_(L"Delete").Result());
  // The centres are read anew after the deletion. The list closes up, so second_ moves from item 2
  // to item 1.
  const Late centers = punch_(L"Centers");
  ASSERT_OK(centers.Result());
  EXPECT_EQ(centers(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(centers(L"Item", 1).Object(), second_.Object()));
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(punch_(L"Centers")(L"Count").Integer(), 2);
}

// Seen through an occurrence, a punch tool is its proxy twin, which adds no member of its own.
TEST(PunchToolSceneTest, ShowsThePunchToolThroughTheOccurrence) {
  const Scene scene = PunchToolScene();
  const Late punch =
      Late(scene.documents[0].Script())(L"PartFeatures")(L"PunchToolFeatures")(L"Item", 1);
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  // The punch tool in the part itself must not answer to the proxy interface; otherwise finding
  // that interface on the proxy below would show nothing.
  EXPECT_FALSE(As<PunchToolFeatureProxy>(punch.Object()));
  const Late proxy(ProxyOf<IDispatch>(punch.Object(), occurrence));
  EXPECT_TRUE(As<PunchToolFeatureProxy>(proxy.Object()));
  // The proxy reports an object type of its own, while its centres are still the two points of the
  // part's sketch.
  EXPECT_EQ(proxy(L"Type").Integer(), kPunchToolFeatureProxyObject);
  EXPECT_EQ(proxy(L"Centers")(L"Count").Integer(), 2);
}

}  // namespace

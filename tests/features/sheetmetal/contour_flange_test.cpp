/*
 * Tests contour flanges from a client's definition in memory, through Add, to the live definition
 * that reads and edits the made flange. The fixture gives each test a new part with a face and a
 * path, and helpers that create definitions pushed out of the path's plane or running along edges.
 * The two kinds of definition differ in what they take: one in memory keeps texts and numbers
 * until Add checks them, a live one answers parameters and turns accepted edits into undo steps.
 * Further tests cover copies, rolled-back edits, deletion, and the flange seen through an assembly
 * occurrence.
 */
#include "idl/features/sheetmetal/contour_flange.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "features/feature_test.h"
#include "features/sheetmetal/contour_flange_scene.h"
#include "idl/features/sheetmetal/bend_feature.h"
#include "idl/features/sheetmetal/options.h"
#include "idl/workfeatures/work_planes.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// An operation that contour flanges do not take. A definition in memory stores it and Add then
// refuses it, while the extended creation fails with it at once.
constexpr LONG kUnknownOperation = 0x5003;

// A new sheet-metal part, whose style makes sheet of 1 mm bent at 1 mm, with a face of a 10 by 5
// cm rectangle on the XY plane, and on the XZ plane an open path of two lines that rises at the
// face's far side and turns outwards.
class ContourFlangeTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Flanges() const { return features_(L"ContourFlangeFeatures"); }
  // Looks the edge up afresh at each call, counted from 1 within the first face of the plate.
  // Tests that call it twice with one index rely on getting the same edge back.
  Late Edge(LONG index) const { return face_(L"Faces")(L"Item", 1)(L"Edges")(L"Item", index); }

  // Giving edges makes a flange that runs along them; a single edge may be passed in place of a
  // collection.
  Late Create(const Late& edges) const {
    return Flanges()(L"CreateContourFlangeDefinition", path_, edges);
  }
  // Leaving the edges out is what makes the definition one pushed out of its path's plane. It has
  // no distance set by the test yet, so the tests here give it an extent before they pass it to
  // Add.
  Late CreatePushedOut() const {
    return Flanges()(L"CreateContourFlangeDefinition", path_, CComVariant::Missing());
  }
  // Passes its arguments on unchecked as variants, so that a test can leave one out with Missing
  // or hand in a value of the wrong kind.
  Late CreateEx(const CComVariant& operation, const CComVariant& distance, const CComVariant& edges,
                const CComVariant& distanceEdges) const {
    return Flanges()(L"CreateContourFlangeDefinitionEx", path_, operation, distance, edges,
                     distanceEdges);
  }
  // Pushed out 2 cm from the plane of its path.
  Late AddPushedOut() const {
    const Late definition = CreatePushedOut();
    EXPECT_OK(definition(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
    return Flanges()(L"Add", definition);
  }
  // Pushed out 2 cm to one side of the plane of its path and 5 mm to the other.
  Late AddAsymmetric() const {
    const Late definition = CreatePushedOut();
    // The distance extent comes first because a second distance is taken beside a distance and
    // refused beside an extent up to an entity.
    EXPECT_OK(definition(L"SetDistanceExtent", L"2 cm", LONG{kSymmetricExtentDirection}).Result());
    EXPECT_OK(definition(L"SetSecondDistance", L"5 mm").Result());
    return Flanges()(L"Add", definition);
  }

  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }
  Late AddPath() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XZ Plane"));
    // The lines share the point (10, 2), and the rise stands at x = 10, where the 10 cm face ends.
    // CreatePath is given the rise alone, yet the path holds both connected lines.
    const Late rise = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(10, 0), Point2(10, 2));
    sketch(L"SketchLines")(L"AddByTwoPoints", Point2(10, 2), Point2(12, 2));
    return features_(L"CreatePath", rise);
  }

  // Rolls the part back to just before the flange.
  void RollBackTo(const Late& flange) const {
    // Goes to the model's own feature operations, which take the feature node behind the API
    // object. A failed ASSERT here leaves this helper but not the calling test, which then goes on
    // with the part not rolled back.
    auto* group = NodeOf<MBxContourFlangeFeature>(flange.Object());
    ASSERT_TRUE(group);
    IKxCommonFeatureOperations& common =
        document_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Common();
    ASSERT_OK(common.MoveEndOfFeatures(*group, true));
  }

  // The order of these members matters: each initialiser reads those above it. The face is
  // therefore the part's first feature, and the first flange a test adds is its second.
  const TestDocument document_ = NewSheetMetalPart();
  const Late part_ = Late(document_.Script());
  const Late features_ = part_(L"PartFeatures");
  const Late face_ = AddFace();
  const Late path_ = AddPath();
};

// What a definition in memory stores as given, Add refuses naming the property; a made flange
// refuses an unfold method of another part at once; and each refusal says why.
TEST_F(ContourFlangeTest, RefusalsNameThePropertyAndWhy) {
  const Late other = Late(host_)(L"NewSheetMetalPart");
  const Late foreignMethod = other(L"UnfoldMethods")(L"Item", 1);
  // Starts from a definition that Add would accept and changes one property, so a refusal can come
  // from that property alone. The EXPECT_OK on Put shows that the value was stored without
  // complaint and that it is Add that refuses it.
  const auto added = [&](const wchar_t* property, const CComVariant& value) {
    const Late definition = CreatePushedOut();
    EXPECT_OK(definition(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
    EXPECT_OK(definition.Put(property, value)) << property;
    return Flanges()(L"Add", definition);
  };
  // Counted before the two good flanges below are made, so that the final count shows whether a
  // refused call left a flange behind.
  const LONG before = Flanges()(L"Count").Integer();
  const Late made = AddPushedOut();
  // One definition along an edge stays in memory and the other is read from a made flange, so that
  // the refusal of a style is checked on both.
  const Late joining = Create(Edge(1));
  const Late joined = Flanges()(L"Add", Create(Edge(1)))(L"Definition");
  // Each row gives a label, the call, its error code and the whole message. The start of the
  // message tells where the value was refused: at Add for stored values, or at the property
  // itself.
  ExpectRefusals({
      {"an unfold method of another part",
       [&] { return added(L"UnfoldMethod", CComVariant(foreignMethod.Object())); }, E_INVALIDARG,
       L"ContourFlangeFeatures.Add failed: UnfoldMethod is of another document"},
      {"a bend radius of no finite value", [&] { return added(L"BendRadius", CComVariant(1e308)); },
       E_INVALIDARG, L"ContourFlangeFeatures.Add failed: BendRadius is not a finite number"},
      {"a gap of no finite value", [&] { return added(L"GapSize", CComVariant(1e308)); },
       E_INVALIDARG, L"ContourFlangeFeatures.Add failed: GapSize is not a finite number"},
      {"an operation of no flange",
       [&] { return added(L"Operation", CComVariant(kUnknownOperation)); }, E_INVALIDARG,
       L"ContourFlangeFeatures.Add failed: Operation is out of its range (a contour flange joins "
       L"or starts a body)"},
      {"a made flange's unfold method of another part",
       [&] { return made(L"Definition").Assign(L"UnfoldMethod", foreignMethod); }, E_INVALIDARG,
       L"ContourFlangeDefinition.UnfoldMethod failed: UnfoldMethod is of another document"},
      {"an unfold method asked for",
       [&] { return CreatePushedOut().Assign(L"HasUnfoldMethod", true); }, E_INVALIDARG,
       L"ContourFlangeDefinition.HasUnfoldMethod failed: HasUnfoldMethod is out of its range "
       L"(False alone)"},
      {"a bend extent before the edges it stands along",
       [&] { return CreatePushedOut().Assign(L"BendExtent", LONG{kAlignedBendExtent}); },
       E_INVALIDARG,
       L"ContourFlangeDefinition.BendExtent failed: BendExtent is taken once DistanceExtentEdges "
       L"are given"},
      {"a style of a flange that joins its body",
       [&] { return joining.Assign(L"SheetMetalStyle", part_(L"SheetMetalStyles")(L"Item", 1)); },
       E_FAIL,
       L"ContourFlangeDefinition.SheetMetalStyle failed: the operation makes no new body to take "
       L"a style of its own"},
      {"the part's style for a flange that joins its body",
       [&] { return joining.Assign(L"UseDefaultSheetMetalStyle", true); }, E_FAIL,
       L"ContourFlangeDefinition.UseDefaultSheetMetalStyle failed: the operation makes no new "
       L"body to take a style of its own"},
      {"a made flange's style where it joins its body",
       [&] { return joined.Assign(L"SheetMetalStyle", part_(L"SheetMetalStyles")(L"Item", 1)); },
       E_FAIL,
       L"ContourFlangeDefinition.SheetMetalStyle failed: the operation makes no new body to take "
       L"a style of its own"},
  });
  // The two flanges are `made` and `joined`; each refused Add must leave the part as it was.
  EXPECT_EQ(Flanges()(L"Count").Integer(), before + 2);
}

TEST_F(ContourFlangeTest, DefinitionWithoutEdgesIsPushedOutOfThePathsPlane) {
  EXPECT_EQ(Flanges()(L"Type").Integer(), kContourFlangeFeaturesObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  // The part hands out one collection object however often it is asked.
  EXPECT_TRUE(IsSameObject(Flanges().Object(), Flanges().Object()));

  const Late definition = CreatePushedOut();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kContourFlangeDefinitionObject);
  EXPECT_EQ(definition(L"Operation").Integer(), kJoinOperation);
  EXPECT_TRUE(definition(L"IsDistanceExtent").Flag());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 0);
  // The getter succeeds with a null object: a definition without edges has none to show, which is
  // no error.
  EXPECT_FALSE(definition(L"Edges").Object());
  // The style's texts, as the client would write them.
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_BSTR);
  EXPECT_EQ(definition(L"BendRadius").Text(), L"1 mm");
  EXPECT_EQ(definition(L"GapSize").Text(), L"1 mm");
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(definition(L"AutoMiter").Flag());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  // A new definition takes the part's active unfold method, as the same object and not a copy of
  // it.
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Path").Object(), path_.Object()));
  // No flange has been made from the definition yet, so it has no parent. A live definition
  // answers its flange here.
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"BendOptions")(L"Type").Integer(), kBendOptionsObject);
  EXPECT_EQ(definition(L"CornerOptions")(L"Type").Integer(), kCornerOptionsObject);
  EXPECT_TRUE(definition(L"UseDefaultSheetMetalStyle").Flag());

  // Along edges: one edge stands for a set of that one edge; a face is no edge.
  const Late along = Create(Edge(1));
  ASSERT_OK(along.Result());
  EXPECT_FALSE(along(L"IsDistanceExtent").Flag());
  EXPECT_EQ(along(L"ExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_EQ(along(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(along(L"EdgeSet", 1)(L"Edges")(L"Count").Integer(), 1);
  // Edge sets are counted from 1, so with one set both 0 and 2 lie out of range.
  EXPECT_EQ(along(L"EdgeSet", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(along(L"EdgeSet", 2).Result(), E_INVALIDARG);
  EXPECT_EQ(along(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(Create(face_(L"Faces")(L"Item", 1)).Result(), E_INVALIDARG);
  // Nor is a work plane a path.
  EXPECT_EQ(Flanges()(L"CreateContourFlangeDefinition", part_(L"WorkPlanes")(L"Item", 1),
                      CComVariant::Missing())
                .Result(),
            E_INVALIDARG);
}

// A part whose style has no unfold method still gives new definitions: without one, and without
// the style's sizes, which come after the unfold method.
TEST_F(ContourFlangeTest, NewDefinitionWithoutAnActiveUnfoldMethod) {
  // The style is changed in the model, inside an edit of the document. Both definitions are
  // created after it, so that they meet the style already without its unfold method.
  document_.Edit([&] {
    MBxUserSettingsAttribute::Of(document_.Fragment())
        ->GetSheetMetalRuleStyle()
        ->SetSheetMetalUnfoldStyle(nullptr);
  });
  for (const Late& definition : {CreatePushedOut(), Create(Edge(1))}) {
    ASSERT_OK(definition.Result());
    EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
    EXPECT_FALSE(definition(L"UnfoldMethod").Object());
    // The sizes come back as the number 0 and not as the style's text of 1 mm, because the
    // defaults stop being filled in at the unfold method.
    EXPECT_EQ(definition(L"BendRadius").Number(), 0);
    EXPECT_EQ(definition(L"GapSize").Number(), 0);
  }
  // The lack of a method costs the style's defaults but not the edges the client gave.
  EXPECT_EQ(Create(Edge(1))(L"EdgeSetCount").Integer(), 1);
}

TEST_F(ContourFlangeTest, ExtendedCreationReadsOnlyWhatItsOperationAndModeTake) {
  // A body of its own takes no edges.
  const Late own = CreateEx(LONG{kNewBodyOperation}, true, Edge(1).Value(), Edge(2).Value());
  ASSERT_OK(own.Result());
  EXPECT_EQ(own(L"Operation").Integer(), kNewBodyOperation);
  // Edge(1) and Edge(2) were both passed in, and neither is kept.
  EXPECT_EQ(own(L"EdgeSetCount").Integer(), 0);
  EXPECT_EQ(own(L"IsDistanceExtent").Result(), E_FAIL);
  // A flange of its own body has no distance mode, even to a caller with nowhere to put it.
  EXPECT_EQ(As<ContourFlangeDefinition>(own.Object())->get_IsDistanceExtent(nullptr), E_FAIL);
  // The extended creation answers an unknown operation with E_OUTOFMEMORY, whereas Add answers the
  // same value with E_INVALIDARG. Clients that test for the code must tell the two apart.
  EXPECT_EQ(CreateEx(kUnknownOperation, CComVariant::Missing(), CComVariant::Missing(),
                     CComVariant::Missing())
                .Result(),
            E_OUTOFMEMORY);

  // Pushed out along an edge, the edges argument is not looked at.
  const Late pushed = CreateEx(LONG{kJoinOperation}, true, L"no edge", Edge(2).Value());
  // The text in the edges argument is no edge and would be refused if it were read, so success
  // shows that the distance flag alone decides which argument counts.
  ASSERT_OK(pushed.Result());
  EXPECT_TRUE(pushed(L"IsDistanceExtent").Flag());
  EXPECT_EQ(pushed(L"DistanceExtentEdges")(L"Count").Integer(), 1);

  // Nothing but a path makes what the shorter form makes.
  const Late bare = CreateEx(CComVariant::Missing(), CComVariant::Missing(), CComVariant::Missing(),
                             CComVariant::Missing());
  // With the operation, the flag and both edge arguments left out, the definition is again one
  // that is pushed out by a distance.
  ASSERT_OK(bare.Result());
  ASSERT_TRUE(bare.Object());
  EXPECT_TRUE(bare(L"IsDistanceExtent").Flag());
  EXPECT_EQ(bare(L"ExtentType").Integer(), kDistanceExtent);
}

// Only a contour flange pushed out of its path's plane starts a body, which may take a style.
TEST_F(ContourFlangeTest, FlangeOfItsOwnBodyTakesItsStyle) {
  const Late style = part_(L"SheetMetalStyles")(L"Add", part_(L"ActiveSheetMetalStyle"), L"Thin");
  ASSERT_OK(style.Result());
  const Late own = CreateEx(LONG{kNewBodyOperation}, CComVariant::Missing(), CComVariant::Missing(),
                            CComVariant::Missing());
  ASSERT_OK(own.Put(L"SheetMetalStyle", style));
  // Giving a style clears the wish for the part's own; the test never sets this flag to false
  // itself.
  EXPECT_FALSE(own(L"UseDefaultSheetMetalStyle").Flag());
  ASSERT_OK(own(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
  const Late flange = Flanges()(L"Add", own);
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition");
  EXPECT_EQ(live(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_FALSE(live(L"UseDefaultSheetMetalStyle").Flag());
  EXPECT_TRUE(IsSameObject(live(L"SheetMetalStyle").Object(), style.Object()));
  // The live definition keeps to the rule of the one in memory: a flange with a body of its own
  // fails when asked for a distance mode.
  EXPECT_EQ(live(L"IsDistanceExtent").Result(), E_FAIL);
  EXPECT_EQ(live(L"EdgeSetCount").Integer(), 0);

  // Made again from a copy that asks for the part's style, the body takes that; each is one step.
  const Late copy = live(L"Copy");
  EXPECT_TRUE(IsSameObject(copy(L"SheetMetalStyle").Object(), style.Object()));
  ASSERT_OK(copy.Put(L"UseDefaultSheetMetalStyle", true));
  // The flange is redefined in place, so `live`, which was taken before, reads the new state at
  // the next line.
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_TRUE(live(L"UseDefaultSheetMetalStyle").Flag());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_FALSE(live(L"UseDefaultSheetMetalStyle").Flag());
  // The first undo took back the redefinition and this one takes back the Add, so the count falls
  // from 1 to 0.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
}

// Pushed out unequally, its two sides have a distance extent each.
TEST_F(ContourFlangeTest, AsymmetricFlangeHasASecondDistance) {
  const Late flange = AddAsymmetric();
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition");
  EXPECT_TRUE(live(L"IsAsymmetric").Flag());
  const Late first = live(L"Extent");
  const Late second = live(L"SecondDistanceExtent");
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Type").Integer(), kDistanceExtentObject);
  // Each side has an extent object of its own, and asking for the second side again gives the same
  // object.
  EXPECT_FALSE(IsSameObject(first.Object(), second.Object()));
  EXPECT_TRUE(IsSameObject(second.Object(), live(L"SecondDistanceExtent").Object()));
  EXPECT_NEAR(first(L"Distance")(L"Value").Number(), 2, kTestTolerance);
  // Values are read in centimetres whatever unit the text used: L"5 mm" gives 0.5 and L"2 cm"
  // gives 2.
  EXPECT_NEAR(second(L"Distance")(L"Value").Number(), 0.5, kTestTolerance);
  // The second side's distance is pushed out to the path's normal side.
  EXPECT_EQ(second(L"Direction").Integer(), kDefaultExtentDirection);

  // A copy keeps both distances, text and value, and makes the same flange.
  const Late copy = live(L"Copy");
  EXPECT_TRUE(copy(L"IsAsymmetric").Flag());
  const Late again = Flanges()(L"Add", copy)(L"Definition");
  ASSERT_OK(again.Result());
  // The expression is compared as well as the value, since a copy that kept just the number 0.5
  // would lose the client's text.
  EXPECT_EQ(again(L"SecondDistanceExtent")(L"Distance")(L"Expression").Text(), L"5 mm");
  EXPECT_NEAR(again(L"SecondDistanceExtent")(L"Distance")(L"Value").Number(), 0.5, kTestTolerance);
  EXPECT_EQ(again(L"Extent")(L"Distance")(L"Expression").Text(), L"2 cm");
}

// The live getters of the path and the extents answer a null out pointer as they answer a
// missing piece of the flange; the other getters refuse it as a bad argument.
TEST_F(ContourFlangeTest, LivePathAndExtentGettersFailForANullOutPointer) {
  const Late flange = AddAsymmetric();
  ASSERT_OK(flange.Result());
  // The typed interface is used here because these calls hand in the null out pointer themselves.
  const auto live = As<ContourFlangeDefinition>(flange(L"Definition").Object());
  ASSERT_TRUE(live);
  EXPECT_EQ(live->get_Path(nullptr), E_FAIL);
  EXPECT_EQ(live->get_Extent(nullptr), E_FAIL);
  EXPECT_EQ(live->get_DistanceExtent(nullptr), E_FAIL);
  EXPECT_EQ(live->get_SecondDistanceExtent(nullptr), E_FAIL);
  EXPECT_EQ(live->get_IsAsymmetric(nullptr), E_FAIL);
  EXPECT_EQ(live->GetExtentForEdge(Edge(1).Object(), nullptr), E_FAIL);
  EXPECT_EQ(live->get_ExtentType(nullptr), E_INVALIDARG);
  EXPECT_EQ(live->get_IsDistanceExtent(nullptr), E_INVALIDARG);
}

TEST_F(ContourFlangeTest, DefinitionKeepsWhatItRefuses) {
  const Late definition = CreatePushedOut();
  // A radius of zero and a negative gap are refused when set, unlike the values in the refusals
  // test that wait for Add. The texts read below are still the style's.
  EXPECT_EQ(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"GapSize", L"-1 mm"), E_INVALIDARG);
  EXPECT_EQ(definition(L"BendRadius").Text(), L"1 mm");
  EXPECT_EQ(definition(L"GapSize").Text(), L"1 mm");
  ASSERT_OK(definition.Put(L"BendRadius", 0.3));
  // A value is kept in the form in which it was given: a number reads back as a number, where the
  // style's default was a text.
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_R8);
  EXPECT_NEAR(definition(L"BendRadius").Number(), 0.3, kTestTolerance);
  EXPECT_EQ(definition.Put(L"OffsetDirection", LONG{0x5204}), E_INVALIDARG);
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);

  // The extent's kind decides what goes with it.
  ASSERT_OK(definition(L"SetToExtent", part_(L"WorkPlanes")(L"Item", L"YZ Plane")).Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kToExtent);
  // A second distance needs a distance extent to stand beside, and this definition now ends at a
  // plane.
  EXPECT_EQ(definition(L"SetSecondDistance", 1.0).Result(), E_FAIL);
  // Going back to a distance replaces the extent up to the plane, and the same call for a second
  // distance is then taken.
  ASSERT_OK(definition(L"SetDistanceExtent", 1.0, LONG{kSymmetricExtentDirection}).Result());
  ASSERT_OK(definition(L"SetSecondDistance", 0.5).Result());
  EXPECT_TRUE(definition(L"IsAsymmetric").Flag());
  // An aligned bend extent needs edges to stand along, and no DistanceExtentEdges have been given
  // to this definition.
  EXPECT_EQ(definition.Put(L"BendExtent", LONG{kAlignedBendExtent}), E_INVALIDARG);

  // Only a contour flange that starts a body takes a style of its own.
  EXPECT_EQ(definition.Put(L"SheetMetalStyle", part_(L"ActiveSheetMetalStyle")), E_FAIL);
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  // False is the one value this property takes, and it drops the unfold method. A method is given
  // back through UnfoldMethod, not by setting True.
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  // Without a method the getter still succeeds and gives null, so a client has to check the object
  // and not just the result.
  ASSERT_OK(definition(L"UnfoldMethod").Result());
  EXPECT_FALSE(definition(L"UnfoldMethod").Object());

  const Late bodies = Late(host_)(L"NewCollection");
  ASSERT_OK(bodies(L"Add", part_(L"SurfaceBodies")(L"Item", 1)).Result());
  ASSERT_OK(definition.Put(L"AffectedBodies", bodies));
  ASSERT_OK(definition.Put(L"AffectedBodies", bodies));
  // Assigning a collection adds its bodies to those already there: the same single body given
  // twice counts as two.
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 2);

  // Along edges there are no edges to be pushed out along.
  EXPECT_EQ(Create(Edge(1)).Put(L"DistanceExtentEdges", Edge(1)), E_FAIL);
}

// A parameter given as a bend radius or a gap stands by its name, so that the made flange follows
// it; one of another document names no parameter here, and is refused as the flange refuses it.
TEST_F(ContourFlangeTest, AParameterGivenInMemoryIsFollowedByTheMadeFlange) {
  const Late parameters = part_(L"Parameters")(L"UserParameters");
  const Late bend = parameters(L"AddByExpression", L"Bend", L"4 mm", L"mm");
  const Late gap = parameters(L"AddByExpression", L"Gap", L"2 mm", L"mm");
  const Late definition = CreatePushedOut();
  ASSERT_OK(definition(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
  ASSERT_OK(definition.Put(L"BendRadius", bend));
  ASSERT_OK(definition.Put(L"GapSize", gap));
  // The definition holds the parameter's name as its text, not its value at that moment, and this
  // is what lets the made flange follow it.
  EXPECT_EQ(definition(L"BendRadius").Text(), L"Bend");
  EXPECT_EQ(definition(L"GapSize").Text(), L"Gap");
  const Late made = Flanges()(L"Add", definition)(L"Definition");
  ASSERT_OK(made.Result());
  EXPECT_NEAR(made(L"BendRadius")(L"Value").Number(), 0.4, kTestTolerance);
  // The parameters are edited and the flange is not touched. Its radius moves from 0.4 to 0.6 cm,
  // and its gap follows from 2 mm to 3 mm, read as 0.3.
  ASSERT_OK(bend.Put(L"Expression", L"6 mm"));
  ASSERT_OK(gap.Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(made(L"BendRadius")(L"Value").Number(), 0.6, kTestTolerance);
  EXPECT_NEAR(made(L"GapSize")(L"Value").Number(), 0.3, kTestTolerance);

  const TestDocument other = NewSheetMetalPart();
  // The name Far exists in the other part alone, so looking it up in this document finds nothing.
  const Late foreign = Late(other.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"Far", L"4 mm", L"mm");
  const Late fresh = CreatePushedOut();
  for (const wchar_t* property : {L"BendRadius", L"GapSize"}) {
    SCOPED_TRACE(testing::PrintToString(property));
    // Assign is used in place of Put because the test needs the error's description as well as its
    // code.
    const Late refused = fresh.Assign(property, foreign);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_EQ(refused.Description(), L"ContourFlangeDefinition." + std::wstring(property) +
                                         L" failed: " + property +
                                         L" is not an expression of its measure (no parameter "
                                         L"is named Far)");
    // The refused parameter leaves the default in place, so the definition can still be used.
    EXPECT_EQ(fresh(property).Text(), L"1 mm");
  }
}

TEST_F(ContourFlangeTest, PushedOutFlangeReadsBackAndShapesNothing) {
  const Late flange = AddPushedOut();
  ASSERT_OK(flange.Result());
  EXPECT_EQ(flange(L"Type").Integer(), kContourFlangeFeatureObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Flanges()(L"Item", 1).Object(), flange.Object()));
  // The flange is the second feature of the part because the fixture's face is the first.
  EXPECT_TRUE(IsSameObject(features_(L"Item", 2).Object(), flange.Object()));
  // The body that it joins can no longer be measured.
  EXPECT_EQ(part_(L"MassProperties")(L"Volume").Result(), E_FAIL);

  const Late definition = flange(L"Definition");
  // A flange has one live definition, given out again at each request, so a definition held by a
  // client shows later edits.
  EXPECT_TRUE(IsSameObject(definition.Object(), flange(L"Definition").Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kContourFlangeDefinitionObject);
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), flange.Object()));
  EXPECT_EQ(definition(L"Operation").Integer(), kJoinOperation);
  const Late joined = definition(L"AffectedBodies");
  ASSERT_EQ(joined(L"Count").Integer(), 1);
  EXPECT_TRUE(
      IsSameObject(joined(L"Item", 1).Object(), part_(L"SurfaceBodies")(L"Item", 1).Object()));
  EXPECT_TRUE(definition(L"IsDistanceExtent").Flag());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(definition(L"DistanceExtentType").Integer(), kDistanceExtent);
  // A live definition answers a parameter object where one in memory answers a text or a number,
  // so the value is read through its Value property.
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.1, kTestTolerance);
  EXPECT_NEAR(definition(L"GapSize")(L"Value").Number(), 0.1, kTestTolerance);
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(definition(L"AutoMiter").Flag());
  EXPECT_EQ(definition(L"BendExtent").Integer(), kNotAlignedBendExtent);
  EXPECT_FALSE(definition(L"IsAsymmetric").Flag());
  // The flange is pushed out by one distance, so asking for the second one fails and does not give
  // null.
  EXPECT_EQ(definition(L"SecondDistanceExtent").Result(), E_FAIL);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 0);
  EXPECT_EQ(definition(L"EdgeSet", 1).Result(), E_FAIL);
  // Both lines of the path are counted, although CreatePath was given the first alone.
  EXPECT_EQ(definition(L"Path")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"Extent")(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_NEAR(definition(L"Extent")(L"Distance")(L"Value").Number(), 2, kTestTolerance);
  EXPECT_EQ(definition(L"BendOptions")(L"Type").Integer(), kBendOptionsObject);
  // What only a client's definition takes.
  EXPECT_EQ(definition.Put(L"BendRadius", 0.2), E_NOTIMPL);
  EXPECT_EQ(definition(L"SetDistanceExtent", 1.0, LONG{kDefaultExtentDirection}).Result(),
            E_NOTIMPL);
  // Even the options that the definition has just handed out are refused when assigned back.
  EXPECT_EQ(definition.Put(L"BendOptions", definition(L"BendOptions")), E_FAIL);
}

TEST_F(ContourFlangeTest, LiveEditsAreOneUndoStepEach) {
  const Late definition = AddPushedOut()(L"Definition");
  // This assigns the direction that the flange already has. It succeeds but must leave no undo
  // step, which the last undo of this test proves.
  ASSERT_OK(definition.Put(L"OffsetDirection", LONG{kDefaultExtentDirection}));
  EXPECT_EQ(definition.Put(L"OffsetDirection", LONG{0x5204}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"OffsetDirection", LONG{kReversedExtentDirection}));
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kReversedExtentDirection);
  ASSERT_OK(definition.Put(L"BendExtent", LONG{kAlignedBendExtent}));
  // The same setting is shown in two ways, as an extent kind and as a flag, and the two must
  // agree.
  EXPECT_TRUE(definition(L"BendExtendAligned").Flag());
  EXPECT_EQ(definition.Put(L"BendExtent", LONG{0x1FC03}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());

  // The undos run back through the accepted edits: the unfold method, the bend extent, then the
  // direction. The two refused values in between have left no steps.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"BendExtent").Integer(), kNotAlignedBendExtent);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  // The direction that it had already was no edit: the next step back is the flange's making.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
}

TEST_F(ContourFlangeTest, CopyRedefinesTheFlange) {
  const Late flange = AddPushedOut();
  const Late definition = flange(L"Definition");
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy is a definition in memory again: it has no parent, and its sizes are texts once more.
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_TRUE(copy(L"IsDistanceExtent").Flag());
  EXPECT_EQ(copy(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(copy(L"BendRadius").Text(), L"1 mm");
  // The bodies that the flange joined are not copied; the live definition of a flange that joins
  // the plate lists one.
  EXPECT_EQ(copy(L"AffectedBodies")(L"Count").Integer(), 0);
  // A live definition belongs to its flange and cannot make another; a copy of it can.
  EXPECT_EQ(Flanges()(L"Add", definition).Result(), E_FAIL);

  ASSERT_OK(copy(L"SetDistanceExtent", L"3 cm", LONG{kDefaultExtentDirection}).Result());
  // The copy is assigned to the flange and `definition` is not fetched again, so the next line
  // shows that the live object follows the redefinition from 2 cm to 3.
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_NEAR(definition(L"Extent")(L"Distance")(L"Value").Number(), 3, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(definition(L"Extent")(L"Distance")(L"Value").Number(), 2, kTestTolerance);

  // Up to an entity it is made, not made again.
  ASSERT_OK(copy(L"SetToExtent", part_(L"WorkPlanes")(L"Item", L"YZ Plane")).Result());
  // The same copy that is refused as a redefinition is accepted by Add below, so the refusal lies
  // in the way it is used and not in its contents.
  EXPECT_EQ(flange.Put(L"Definition", copy), E_FAIL);
  const Late up = Flanges()(L"Add", copy);
  ASSERT_OK(up.Result());
  EXPECT_EQ(up(L"Definition")(L"ExtentType").Integer(), kToExtent);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 2);
  // A copy of that flange ends where it ends.
  const Late again = Flanges()(L"Add", up(L"Definition")(L"Copy"));
  ASSERT_OK(again.Result());
  // The copy has to carry the plane itself and not just the kind of extent, so the end is compared
  // by identity.
  EXPECT_TRUE(IsSameObject(again(L"Definition")(L"Extent")(L"ToEntity").Object(),
                           part_(L"WorkPlanes")(L"Item", L"YZ Plane").Object()));
}

TEST_F(ContourFlangeTest, FlangeAlongAnEdgeHasItsEdgeSet) {
  const Late flange = Flanges()(L"Add", Create(Edge(1)));
  ASSERT_OK(flange.Result());
  const Late definition = flange(L"Definition");
  EXPECT_FALSE(definition(L"IsDistanceExtent").Flag());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  // A flange along edges has no distance mode, and both getters that belong to it fail instead of
  // giving an empty answer.
  EXPECT_EQ(definition(L"DistanceExtentEdges").Result(), E_FAIL);
  EXPECT_EQ(definition(L"DistanceExtentType").Result(), E_FAIL);
  // Its bend runs along its edge.
  EXPECT_EQ(flange(L"Bend")(L"Definition")(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(flange(L"Bend")(L"Definition")(L"ConnectionType").Integer(), kDefaultBendConnection);

  const auto live = As<ContourFlangeDefinition>(definition.Object());
  VARIANT_BOOL own = VARIANT_FALSE;
  PartFeatureExtentEnum kind = {};
  ASSERT_OK(live->GetExtentTypeForEdge(Edge(1).Object(), &own, &kind));
  EXPECT_TRUE(own);
  EXPECT_EQ(kind, kEdgeWidthExtent);
  // Edge 3 lies on the same face but is not one of the flange's edges, which counts as a bad
  // argument.
  EXPECT_EQ(live->GetExtentTypeForEdge(Edge(3).Object(), &own, &kind), E_INVALIDARG);
  // A null out pointer is answered with E_FAIL here, not with the E_INVALIDARG that a foreign edge
  // gets.
  EXPECT_EQ(live->GetExtentTypeForEdge(Edge(1).Object(), nullptr, &kind), E_FAIL);

  // Made again from a copy, it keeps its edge.
  ASSERT_OK(flange.Put(L"Definition", definition(L"Copy")));
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
}

// The width of a flange along edges is that of its edge sets, which the model takes as they are.
TEST_F(ContourFlangeTest, WidthOfItsSingleEdgeIsItsSetsWidth) {
  const Late definition = Create(Edge(1));
  // A width of zero is refused, and the definition keeps the full edge width it started with.
  EXPECT_EQ(definition(L"SetCenteredWidthExtent", 0.0).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kEdgeWidthExtent);
  ASSERT_OK(definition(L"SetCenteredWidthExtent", 2.0).Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kCenteredWidthExtent);
  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition");
  EXPECT_EQ(live(L"ExtentType").Integer(), kCenteredWidthExtent);
  // With a single edge set, the flange's own Extent is the extent of that set, so the width given
  // in memory is read here.
  EXPECT_NEAR(live(L"Extent")(L"Width")(L"Value").Number(), 2, kTestTolerance);
  const Late copy = live(L"Copy");
  EXPECT_EQ(copy(L"ExtentType").Integer(), kCenteredWidthExtent);
  // The width is changed on the copy's edge set and not on the copy itself; after the redefinition
  // the live extent shows 3 in place of 2.
  ASSERT_OK(copy(L"EdgeSet", 1)(L"SetCenteredWidthExtent", 3.0).Result());
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_NEAR(live(L"Extent")(L"Width")(L"Value").Number(), 3, kTestTolerance);

  // A set of two edges has no single edge to take the width.
  const Late edges = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Edge(1)).Result());
  ASSERT_OK(edges(L"Add", Edge(2)).Result());
  const Late two = Create(edges);
  // The width is refused for the pair, and the next line shows that the refusal has not changed
  // the kind of extent.
  EXPECT_EQ(two(L"SetCenteredWidthExtent", 2.0).Result(), E_FAIL);
  EXPECT_EQ(two(L"ExtentType").Integer(), kEdgeWidthExtent);
}

// One edge of several takes a width of its own in a set of its own, which the model keeps.
TEST_F(ContourFlangeTest, EdgeOfSeveralTakesItsOwnWidth) {
  const Late edges = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Edge(1)).Result());
  ASSERT_OK(edges(L"Add", Edge(2)).Result());
  const Late definition = Create(edges);
  // Edge 2 is taken out of the shared set and put into a second one with its own width, so one set
  // of two edges becomes two sets of one edge each.
  ASSERT_OK(definition(L"SetCenteredWidthExtentForEdge", Edge(2), L"1 cm").Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"ExtentType").Integer(), kCenteredWidthExtent);
  // Edge 1 still comes first after the split, so the order of the edges across the sets is kept.
  EXPECT_TRUE(IsSameObject(definition(L"Edges")(L"Item", 1).Object(), Edge(1).Object()));
  // Edge 3 was never given to this definition, so no set can be split off for it.
  EXPECT_EQ(definition(L"SetCenteredWidthExtentForEdge", Edge(3), 1.0).Result(), E_INVALIDARG);

  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition");
  EXPECT_EQ(live(L"EdgeSetCount").Integer(), 2);
  // The flange as a whole still answers the edge width, although its second set has a centred one.
  // To learn the kind for one edge, a client has to ask for that edge or its set.
  EXPECT_EQ(live(L"ExtentType").Integer(), kEdgeWidthExtent);
  const auto typed = As<ContourFlangeDefinition>(live.Object());
  VARIANT_BOOL own = VARIANT_FALSE;
  PartFeatureExtentEnum kind = {};
  ASSERT_OK(typed->GetExtentTypeForEdge(Edge(2).Object(), &own, &kind));
  EXPECT_EQ(kind, kCenteredWidthExtent);
  CComPtr<PartFeatureExtent> extent;
  ASSERT_OK(typed->GetExtentForEdge(Edge(2).Object(), &extent));
  // The text L"1 cm" given for edge 2 in memory comes back from the model as the value 1.
  EXPECT_NEAR(Late(extent.p)(L"Width")(L"Value").Number(), 1, kTestTolerance);
  EXPECT_EQ(live(L"EdgeSet", 2)(L"ExtentType").Integer(), kCenteredWidthExtent);

  // The live sets are the model's: one more is one step of undo.
  const Late more = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(more(L"Add", Edge(4)).Result());
  ASSERT_OK(live(L"AddEdgeSet", more).Result());
  // The new set brings one edge, so sets and edges both go from 2 to 3; the undo below takes the
  // edge away with its set.
  EXPECT_EQ(live(L"EdgeSetCount").Integer(), 3);
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 3);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 2);
}

// Up to a face of the part, it ends at the face's plane, which follows the body.
TEST_F(ContourFlangeTest, FlangeUpToAFaceEndsThere) {
  const Late definition = CreatePushedOut();
  const Late top = face_(L"Faces")(L"Item", 1);
  ASSERT_OK(definition(L"SetToExtent", top).Result());
  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  const Late end = flange(L"Definition")(L"Extent")(L"ToEntity");
  ASSERT_OK(end.Result());
  // The end is given back as the very face the client chose, not as a plane that lies where the
  // face does.
  EXPECT_TRUE(IsSameObject(end.Object(), top.Object()));
  const Late copy = flange(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  const Late again = Flanges()(L"Add", copy);
  ASSERT_OK(again.Result());
  EXPECT_TRUE(IsSameObject(again(L"Definition")(L"Extent")(L"ToEntity").Object(), top.Object()));

  // From a vertex, whose point it keeps, the same.
  const Late corner = Edge(1)(L"StartVertex");
  // The copy is used once more with another extent; the flanges already made from it keep theirs.
  ASSERT_OK(copy(L"SetFromToExtent", corner, top).Result());
  const Late between = Flanges()(L"Add", copy)(L"Definition");
  ASSERT_OK(between.Result());
  EXPECT_TRUE(IsSameObject(between(L"Extent")(L"FromEntity").Object(), corner.Object()));
  // A second round through a copy shows that both ends, the vertex and the face, survive being
  // read from a live flange and written to a new one.
  const Late twice = Flanges()(L"Add", between(L"Copy"))(L"Definition");
  ASSERT_OK(twice.Result());
  EXPECT_TRUE(IsSameObject(twice(L"Extent")(L"FromEntity").Object(), corner.Object()));
  EXPECT_TRUE(IsSameObject(twice(L"Extent")(L"ToEntity").Object(), top.Object()));
}

// What a pushed-out flange follows and where it ends change while it is rolled back, and only then.
TEST_F(ContourFlangeTest, PushedOutFlangeTakesItsEdgesAndEndsWhileRolledBack) {
  const Late flange = AddPushedOut();
  const Late definition = flange(L"Definition");
  const Late edges = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Edge(1)).Result());
  const Late plane = part_(L"WorkPlanes")(L"Item", L"YZ Plane");
  // The getter succeeds and gives null: a pushed-out flange may have such edges but was given
  // none.
  ASSERT_OK(definition(L"DistanceExtentEdges").Result());
  EXPECT_FALSE(definition(L"DistanceExtentEdges").Object());
  // Both of these calls are refused while the flange stands in the finished part; the same changes
  // are accepted after the roll back.
  EXPECT_EQ(definition.Put(L"DistanceExtentEdges", edges), E_FAIL);
  EXPECT_EQ(definition(L"SetToExtent", plane).Result(), E_FAIL);

  RollBackTo(flange);
  // An empty collection is refused even while the flange is rolled back, so the edges cannot be
  // cleared this way.
  EXPECT_EQ(definition.Put(L"DistanceExtentEdges", Late(host_)(L"NewEdgeCollection")), E_FAIL);
  ASSERT_OK(definition.Put(L"DistanceExtentEdges", edges));
  EXPECT_EQ(definition(L"DistanceExtentEdges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  // The copy of a flange must take along the edges it is pushed out along, unlike the bodies it
  // joins.
  EXPECT_EQ(definition(L"Copy")(L"DistanceExtentEdges")(L"Count").Integer(), 1);
  // Held across the change of extent below, to show what becomes of an extent object that a client
  // still has.
  const Late pushed = definition(L"Extent");
  EXPECT_TRUE(IsSameObject(pushed.Object(), definition(L"Extent").Object()));
  ASSERT_OK(definition(L"SetToExtent", plane).Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kToExtent);
  // The extent object that stood for the distance stays one, and a new one stands for the end.
  EXPECT_EQ(pushed(L"Type").Integer(), kDistanceExtentObject);
  const Late upTo = definition(L"Extent");
  EXPECT_EQ(upTo(L"Type").Integer(), kToExtentObject);
  EXPECT_TRUE(IsSameObject(upTo(L"ToEntity").Object(), plane.Object()));
  // ToFace and ToEntity give the same object here, even though the end is a work plane and not a
  // face.
  EXPECT_TRUE(IsSameObject(upTo(L"ToFace").Object(), plane.Object()));
  EXPECT_EQ(upTo(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(upTo(L"ToSurface").Result(), E_FAIL);
  // The end cannot be changed on the extent object; SetToExtent and SetFromToExtent on the
  // definition do that.
  EXPECT_EQ(upTo.Put(L"ToEntity", plane), E_NOTIMPL);
  // With no entity to end at the call is refused, and it must leave no undo step, or the count of
  // undos below would not fit.
  EXPECT_EQ(definition(L"SetFromToExtent", plane, static_cast<IDispatch*>(nullptr)).Result(),
            E_INVALIDARG);
  const Late ground = part_(L"WorkPlanes")(L"Item", L"XY Plane");
  ASSERT_OK(definition(L"SetFromToExtent", ground, plane).Result());
  EXPECT_EQ(definition(L"DistanceExtentType").Integer(), kFromToExtent);
  const Late between = definition(L"Extent");
  EXPECT_EQ(between(L"Type").Integer(), kFromToExtentObject);
  EXPECT_TRUE(IsSameObject(between(L"FromEntity").Object(), ground.Object()));
  EXPECT_TRUE(IsSameObject(between(L"ToEntity").Object(), plane.Object()));
  EXPECT_EQ(between(L"Reversed").Result(), E_FAIL);
  // Three accepted edits were made after the roll back: the edges, the end at the plane, and the
  // ends at two planes. These two undos take back the last two, which brings the distance back;
  // the third removes the edges.
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_FALSE(definition(L"DistanceExtentEdges").Object());

  // Once the flange is gone, what its bend extent was cannot be read.
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  // The held definition fails both when read and when written, since it has no flange left to act
  // on.
  EXPECT_EQ(definition(L"BendExtent").Result(), E_FAIL);
  EXPECT_EQ(definition.Put(L"BendExtent", LONG{kAlignedBendExtent}), E_FAIL);
}

TEST_F(ContourFlangeTest, NameSuppressionAndDeletionActOnTheFlange) {
  const Late flange = AddPushedOut();
  const Late definition = flange(L"Definition");
  ASSERT_OK(flange.Put(L"Name", L"C"));
  // The name was set as C and is looked up as c, so names are matched without regard to case.
  EXPECT_TRUE(IsSameObject(Flanges()(L"Item", L"c").Object(), flange.Object()));
  ASSERT_OK(flange.Put(L"Suppressed", true));
  EXPECT_EQ(flange(L"HealthStatus").Integer(), kSuppressedHealth);
  ASSERT_OK(flange.Put(L"Suppressed", false));

  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  // The definition object is still held, but with the flange deleted its getters fail.
  EXPECT_EQ(definition(L"OffsetDirection").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
  // Undo brings back the same flange, and the definition taken before the deletion works again
  // without being fetched anew.
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
}

// Seen through an occurrence, a contour flange is its proxy twin, which adds no member.
TEST(ContourFlangeSceneTest, ShowsTheFlangeThroughTheOccurrence) {
  const Scene scene = ContourFlangeScene();
  // The flanges are taken from the part, which the scene returns as its first document; the second
  // object of the scene is the part's occurrence in the assembly.
  const Late flanges = Late(scene.documents[0].Script())(L"PartFeatures")(L"ContourFlangeFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[1]);
  const Late flange = flanges(L"Item", 1);
  // In its own part the flange must not answer the proxy interface; it is the view through the
  // occurrence that does.
  EXPECT_FALSE(As<ContourFlangeFeatureProxy>(flange.Object()));
  const Late proxy(ProxyOf<IDispatch>(flange.Object(), occurrence));
  EXPECT_TRUE(As<ContourFlangeFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kContourFlangeFeatureProxyObject);
  EXPECT_TRUE(proxy(L"Definition")(L"IsDistanceExtent").Flag());
  // Its flanges end in each of the three ways, and their ends are seen through the occurrence.
  ASSERT_EQ(flanges(L"Count").Integer(), 3);
  // Listed in the order in which the scene adds its flanges. Items are counted from 1 and the
  // vector from 0, so item 2 is compared with kinds[1], the extent up to an entity.
  const std::vector<LONG> kinds = {kDistanceExtentObject, kToExtentObject, kFromToExtentObject};
  for (LONG item = 1; item <= 3; ++item) {
    const Late seen(ProxyOf<IDispatch>(flanges(L"Item", item).Object(), occurrence));
    EXPECT_EQ(seen(L"Definition")(L"Extent")(L"Type").Integer(), kinds[item - 1]);
  }
  const Late end(ProxyOf<IDispatch>(flanges(L"Item", 2).Object(), occurrence));
  // The plane at which the flange ends must be a proxy as well, or a client in the assembly would
  // be handed an object that belongs to the part.
  EXPECT_EQ(end(L"Definition")(L"Extent")(L"ToEntity")(L"Type").Integer(), kWorkPlaneProxyObject);

  // In the model a contour flange is a group that must hold both a plate and a bend.
  const auto* group = NodeOf<MBxContourFlangeFeature>(flange.Object());
  ASSERT_TRUE(group && group->GetPlate() && group->GetBend());
}

}  // namespace

namespace {

// The corner relief of a contour flange is its plate's, and each edit of it one step to undo.
TEST_F(ContourFlangeTest, LiveCornerOptionsEditThePlate) {
  // The options come from a live definition, so each assignment below edits the made flange at
  // once and needs no redefinition.
  const Late options = AddPushedOut()(L"Definition")(L"CornerOptions");
  ASSERT_OK(options.Put(L"CornerReliefType", LONG{kRoundCornerRelief}));
  EXPECT_EQ(options(L"CornerReliefType").Integer(), kRoundCornerRelief);
  ASSERT_OK(options.Put(L"CornerReliefSize", L"3 mm"));
  // The size was given as the text L"3 mm" and is read as a parameter's value in centimetres, 0.3.
  EXPECT_NEAR(options(L"CornerReliefSize")(L"Value").Number(), 0.3, 1e-12);
  // The first undo takes back the size and the second the type, so the relief is no longer round.
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NE(options(L"CornerReliefType").Integer(), kRoundCornerRelief);
}

}  // namespace

/*
 * Checks hem features from the client's side: creating a definition, giving it a shape and a
 * width, adding it, then editing, copying, deleting and undoing the hem. A definition in memory
 * only collects and tests values; after Add, the hem's own definition reads the model, and each
 * edit that changes something is one undo step. Many tests pair a refused call with an undo or a
 * second read, to show that the refusal left neither a step nor a change. The last test looks at
 * the hems and fold of HemsAndFoldsScene through an occurrence. Lengths are in centimetres and
 * angles in radians.
 */
#include <numbers>

#include "dsgmodel/features/sheetmetal/hem.h"
#include "features/sheetmetal/hem_scene.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/fold.h"
#include "idl/features/sheetmetal/hem.h"
#include "idl/features/sheetmetal/width_extents.h"
#include "idl/parameters/parameter.h"
#include "paramcore/stop_node.h"
#include "sheetmodel/styles.h"
#include "support/points.h"

namespace {

// Adds hem helpers to the plate of SheetFaceTest. The tests mostly hem the left edge, which is 5
// long, and take the front edge when they need a second one.
class HemTest : public SheetFaceTest {
 protected:
  Late Hems() const { return features_(L"HemFeatures"); }
  // The plate's top edge at x = 0, and the one at y = 0.
  Late LeftEdge() const { return TopEdgeAt(0, 0, 0, 5); }
  Late FrontEdge() const { return TopEdgeAt(0, 0, 10, 0); }

  // Gives a definition in memory with the default shape; the part has no hem until a test passes
  // it to Add.
  Late NewDefinition() const { return Hems()(L"CreateHemDefinition", Edges({LeftEdge()})); }

  // A rolled hem of radius 0.2 through three quarters of a turn along the left edge.
  Late AddRolledHem() const {
    // The radius goes in as a number in centimetres and the angle as text with its unit; the
    // setters take either form.
    const Late definition = NewDefinition();
    EXPECT_OK(definition(L"SetRolledHem", 0.2, L"270 deg").Result());
    return Hems()(L"Add", definition);
  }

  // Reads the evaluated value of a made hem's size, whatever text or number it was made from.
  static double ValueOf(const Late& parameter) { return parameter(L"ModelValue").Number(); }
};

TEST_F(HemTest, NewDefinitionIsASingleHemSizedByTheStyle) {
  EXPECT_EQ(Hems()(L"Type").Integer(), kHemFeaturesObject);
  EXPECT_EQ(Hems()(L"Count").Integer(), 0);
  const Late edges = Edges({LeftEdge()});
  const Late definition = Hems()(L"CreateHemDefinition", edges);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kHemDefinitionObject);
  EXPECT_EQ(definition(L"HemType").Integer(), kSingleHemType);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_TRUE(definition(L"DistanceNotReversed").Flag());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  // The definition keeps the client's own collection and not a copy of it.
  EXPECT_TRUE(IsSameObject(definition(L"Edges").Object(), edges.Object()));
  // The shape object, the parent and the width object belong to a made hem, so they are null here.
  // HemType and WidthExtentType can be read all the same.
  EXPECT_FALSE(definition(L"Definition").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_FALSE(definition(L"WidthExtent").Object());
  // A definition in memory does not offer Copy; one that belongs to a hem does.
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);
  // Refused although the flag is already true: it can only be cleared, and a method comes back by
  // setting UnfoldMethod.
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);

  // The gap is half the sheet, the length four sheets.
  const Late hem = Hems()(L"Add", definition);
  ASSERT_OK(hem.Result());
  const Late shape = hem(L"Definition")(L"Definition");
  EXPECT_TRUE(shape.As<SingleHemDefinition>());
  EXPECT_NEAR(ValueOf(shape(L"Gap")), 0.05, kTestTolerance);
  EXPECT_NEAR(ValueOf(shape(L"Length")), 0.4, kTestTolerance);
}

// Each size is tested before it is kept, and the shape changes only when both pass.
TEST_F(HemTest, ShapeSettersTestTheirSizes) {
  struct Case {
    const wchar_t* setter;
    double first;
    const wchar_t* second;
    HRESULT result;
    LONG hemType;  // After the call, from a single hem.
  };
  // The rows sit on the limits. A teardrop must turn through more than 180 degrees, a rolled hem
  // through less than 360 and with a radius above 0. A double hem's second size is a length, so an
  // angle is refused for its unit.
  const Case cases[] = {
      {L"SetTeardropHem", 0.2, L"180 deg", E_INVALIDARG, kSingleHemType},
      {L"SetTeardropHem", 0.2, L"200 deg", S_OK, kTeardropHemType},
      {L"SetRolledHem", 0.2, L"180 deg", S_OK, kRolledHemType},
      {L"SetRolledHem", 0.2, L"360 deg", E_INVALIDARG, kSingleHemType},
      {L"SetRolledHem", 0.0, L"90 deg", E_INVALIDARG, kSingleHemType},
      {L"SetSingleHem", -0.1, L"1 cm", E_INVALIDARG, kSingleHemType},
      {L"SetDoubleHem", 0.1, L"1 cm", S_OK, kDoubleHemType},
      {L"SetDoubleHem", 0.1, L"90 deg", E_INVALIDARG, kSingleHemType},
  };
  for (const Case& test : cases) {
    // A new definition for each row, so that a shape accepted in one row cannot hide a refusal in
    // the next.
    const Late definition = NewDefinition();
    EXPECT_EQ(definition(test.setter, test.first, test.second).Result(), test.result)
        << test.setter << " " << test.second;
    EXPECT_EQ(definition(L"HemType").Integer(), test.hemType) << test.setter;
  }
}

TEST_F(HemTest, AddedHemIsListedAndShapesNothing) {
  const Late hem = AddRolledHem();
  ASSERT_OK(hem.Result());
  EXPECT_EQ(hem(L"Type").Integer(), kHemFeatureObject);
  EXPECT_EQ(Hems()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Hems()(L"Item", 1).Object(), hem.Object()));
  // Items count from 1, so with one hem the index 2 is out of range.
  EXPECT_EQ(Hems()(L"Item", 2).Result(), E_INVALIDARG);

  const Late definition = hem(L"Definition");
  // Asking twice gives the same object, for the definition and for its shape, so clients may
  // compare them by identity.
  EXPECT_TRUE(IsSameObject(hem(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), hem.Object()));
  EXPECT_EQ(definition(L"HemType").Integer(), kRolledHemType);
  EXPECT_TRUE(definition(L"DistanceNotReversed").Flag());
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  const Late shape = definition(L"Definition");
  // The shape object offers the interface of its own kind only, which is how a client tells which
  // sizes it can read.
  EXPECT_TRUE(shape.As<RolledHemDefinition>());
  EXPECT_FALSE(shape.As<TeardropHemDefinition>());
  EXPECT_TRUE(IsSameObject(definition(L"Definition").Object(), shape.Object()));
  EXPECT_TRUE(IsSameObject(shape(L"Parent").Object(), definition.Object()));
  EXPECT_NEAR(ValueOf(shape(L"Radius")), 0.2, kTestTolerance);
  EXPECT_NEAR(ValueOf(shape(L"Angle")), 1.5 * std::numbers::pi, kTestTolerance);
  // As with a fold, the volume cannot be read while the hem is in the part.
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);
  // The definition of a made hem cannot be added again. CopyOfAHemMakesTheSameHem shows the way to
  // a second hem.
  EXPECT_EQ(Hems()(L"Add", definition).Result(), E_FAIL);
}

// The shape object keeps the definition, and through it the hem's object, while a client holds it.
TEST_F(HemTest, ShapeObjectKeepsItsDefinition) {
  // The lambda lets go of the hem and of its definition when it returns, so from here on only the
  // shape object holds them.
  const Late shape = [&] { return AddRolledHem()(L"Definition")(L"Definition"); }();
  const Late parent = shape(L"Parent");
  ASSERT_OK(parent.Result());
  EXPECT_EQ(parent(L"HemType").Integer(), kRolledHemType);
  EXPECT_TRUE(IsSameObject(parent(L"Parent").Object(), Hems()(L"Item", 1).Object()));
}

TEST_F(HemTest, LiveEditsAreOneTransactionEach) {
  const Late hem = AddRolledHem();
  const Late definition = hem(L"Definition");
  const Late rolled = definition(L"Definition");

  // Changes the made hem from rolled to single in one step. The object of the rolled shape is kept
  // from before, to see what becomes of it.
  ASSERT_OK(definition(L"SetSingleHem", 0.1, L"5 mm").Result());
  EXPECT_EQ(definition(L"HemType").Integer(), kSingleHemType);
  const Late single = definition(L"Definition");
  EXPECT_TRUE(single.As<SingleHemDefinition>());
  EXPECT_NEAR(ValueOf(single(L"Length")), 0.5, kTestTolerance);
  // The object of the shape that the hem had no longer finds its sizes.
  EXPECT_EQ(rolled(L"Radius").Result(), E_FAIL);
  // Must leave no step behind: the undo that follows has to take back the change to a single hem
  // and not this refused call.
  EXPECT_EQ(definition(L"SetTeardropHem", 0.1, L"90 deg").Result(), E_INVALIDARG);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"HemType").Integer(), kRolledHemType);
  // The old shape object works again once the hem is rolled again, so a client need not fetch a
  // new one after an undo.
  EXPECT_NEAR(ValueOf(rolled(L"Radius")), 0.2, kTestTolerance);

  ASSERT_OK(definition.Put(L"DistanceNotReversed", false));
  EXPECT_FALSE(definition(L"DistanceNotReversed").Flag());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(definition(L"DistanceNotReversed").Flag());

  // Its edges change only while the end of the features lies before it.
  const Late edges = Edges({LeftEdge(), FrontEdge()});
  EXPECT_EQ(definition.Put(L"Edges", edges), E_FAIL);
  RDxNode* node = NodeOf<RDxNode>(hem.Object());
  // Moves the end of the features to before the hem directly in the model, which is the state that
  // the edit of its edges needs.
  document_.Edit([&] { return document_.Fragment().GetStopNode()->MoveBefore(*node); });
  ASSERT_OK(definition.Put(L"Edges", edges));
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);
  // A made hem must keep at least one edge, though a definition in memory may have none. The
  // refusal makes no step, so the undo returns from two edges to one.
  EXPECT_EQ(definition.Put(L"Edges", Edges({})), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);

  // On a made hem too, the flag only clears the method. Setting UnfoldMethod is what brings one
  // back.
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));

  // A method that the hem unfolds by is in use, and stays.
  const Late own = part_(L"UnfoldMethods")(L"AddLinearUnfoldMethod", L"Own", L"0.3");
  // The method is not in use until the hem takes it; from then on it cannot be deleted.
  EXPECT_FALSE(own(L"InUse").Flag());
  ASSERT_OK(definition.Put(L"UnfoldMethod", own));
  EXPECT_TRUE(own(L"InUse").Flag());
  EXPECT_EQ(own(L"Delete").Result(), E_FAIL);
}

TEST_F(HemTest, CopyOfAHemMakesTheSameHem) {
  const Late definition = AddRolledHem()(L"Definition");
  // Moves the flag off its default, so that the copy can only show false by having read it from
  // the hem.
  ASSERT_OK(definition.Put(L"DistanceNotReversed", false));
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"HemType").Integer(), kRolledHemType);
  EXPECT_FALSE(copy(L"DistanceNotReversed").Flag());
  EXPECT_EQ(copy(L"Edges")(L"Count").Integer(), 1);
  // The copy is a definition in memory, so Add accepts it and makes a second hem beside the first,
  // along the same edge.
  const Late second = Hems()(L"Add", copy);
  ASSERT_OK(second.Result());
  EXPECT_EQ(Hems()(L"Count").Integer(), 2);
  const Late shape = second(L"Definition")(L"Definition");
  EXPECT_NEAR(ValueOf(shape(L"Radius")), 0.2, kTestTolerance);
  EXPECT_NEAR(ValueOf(shape(L"Angle")), 1.5 * std::numbers::pi, kTestTolerance);
}

// A thickness that is a sum is scaled as a whole.
TEST_F(HemTest, DefaultSizesScaleTheWholeThickness) {
  // The sheet becomes 0.2 thick, so the gap is 0.2 / 2 = 0.1 and the length 4 * 0.2 = 0.8. Scaling
  // only one term of the sum would give 4 * 1 mm + 1 mm, which is 0.5.
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"Thickness", L"1 mm + 1 mm"));
  const Late shape = Hems()(L"Add", NewDefinition())(L"Definition")(L"Definition");
  EXPECT_NEAR(ValueOf(shape(L"Gap")), 0.1, kTestTolerance);
  EXPECT_NEAR(ValueOf(shape(L"Length")), 0.8, kTestTolerance);
}

TEST_F(HemTest, RefusesWhatIsNoStraightEdge) {
  // Adds a solid cylinder at x = 20, clear of the plate that ends at x = 10, to have circular
  // edges to offer.
  document_.Edit([&] {
    document_.Fragment().Create<RDxBody>(
        MIxMakeCylinder(ZmGePlane(ZmGePoint3d(20, 0, 0), ZmGeVector3d(0, 0, 1)), 1, 1),
        /*solid=*/true);
  });
  const RDxBody* cylinder = nullptr;
  // Keeps the last body listed, which is the cylinder just created.
  for (RDxBody* body : document_.Fragment().GetNodes().Items<RDxBody>()) {
    cylinder = body;
  }
  Late circle(static_cast<IDispatch*>(nullptr));
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
    if (edge.IsCircular()) {
      circle = Late(ObjectOf<IDispatch>(document_, edge).p);
    }
  }
  // The same circular edge is E_FAIL when a definition is created with it and E_INVALIDARG when it
  // is put on an existing one.
  EXPECT_EQ(Hems()(L"CreateHemDefinition", Edges({circle})).Result(), E_FAIL);
  // An empty collection is accepted at first, so a client may set the edges later. Add is where a
  // hem without edges is refused.
  const Late definition = Hems()(L"CreateHemDefinition", Edges({}));
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 0);
  EXPECT_EQ(definition.Put(L"Edges", Edges({circle})), E_INVALIDARG);
  EXPECT_EQ(Hems()(L"Add", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Hems()(L"Count").Integer(), 0);
}

// A hem covers the whole of its edges unless it is given a width, which it keeps as its one set.
TEST_F(HemTest, WidthExtentsReachTheHem) {
  // A centred width is measured on a single edge. With two edges it is refused, and the definition
  // goes on covering whole edges.
  const Late two = Hems()(L"CreateHemDefinition", Edges({LeftEdge(), FrontEdge()}));
  EXPECT_EQ(two(L"SetCenteredWidthExtent", 1.0).Result(), E_INVALIDARG);
  EXPECT_EQ(two(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  const Late definition = NewDefinition();
  EXPECT_EQ(definition(L"SetCenteredWidthExtent", 0.0).Result(), E_INVALIDARG);
  ASSERT_OK(definition(L"SetCenteredWidthExtent", L"2 cm").Result());
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kCenteredWidthExtent);

  const Late live = Hems()(L"Add", definition)(L"Definition");
  EXPECT_EQ(live(L"WidthExtentType").Integer(), kCenteredWidthExtent);
  // The made hem has a width object, and hands out the same one while the width stays as it is.
  const Late extent = live(L"WidthExtent");
  EXPECT_EQ(extent(L"Type").Integer(), kCenteredWidthExtentObject);
  EXPECT_TRUE(IsSameObject(live(L"WidthExtent").Object(), extent.Object()));
  EXPECT_NEAR(ValueOf(extent(L"Width")), 2, kTestTolerance);
  EXPECT_EQ(extent(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(live(L"Copy")(L"WidthExtentType").Integer(), kCenteredWidthExtent);
  // A null out pointer here is E_FAIL, as a width that cannot be read.
  EXPECT_EQ(live.As<HemDefinition>()->get_WidthExtent(nullptr), E_FAIL);

  // Going back to the whole edge is an edit like the others. The width object then is of the edge
  // kind and not null, as it would be for a definition in memory.
  ASSERT_OK(live(L"SetEdgeWidthExtent").Result());
  EXPECT_EQ(live(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_EQ(live(L"WidthExtent")(L"Type").Integer(), kEdgeWidthExtentObject);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(live(L"WidthExtentType").Integer(), kCenteredWidthExtent);
  ASSERT_OK(live(L"SetCenteredWidthExtent", L"3 cm").Result());
  EXPECT_NEAR(ValueOf(live(L"WidthExtent")(L"Width")), 3, kTestTolerance);
  // A width not above 0 is refused by the made hem as by the definition in memory.
  for (const CComVariant& width : {CComVariant(0.0), CComVariant(-1.0), CComVariant(L"-1 mm")}) {
    EXPECT_HR(live(L"SetCenteredWidthExtent", width).Result(), E_INVALIDARG);
    EXPECT_HR(definition(L"SetCenteredWidthExtent", width).Result(), E_INVALIDARG);
    EXPECT_HR(
        live(L"SetWidthOffsetWidthExtent", width, 0.0, part_(L"WorkPlanes")(L"Item", 1), false)
            .Result(),
        E_INVALIDARG);
  }
  // The six refusals on the made hem left the width of 3 cm alone.
  EXPECT_NEAR(ValueOf(live(L"WidthExtent")(L"Width")), 3, kTestTolerance);
}

// The two ends of a from-to width are the vertices of the hem's edge.
TEST_F(HemTest, WidthBetweenTwoVerticesOfItsEdge) {
  // Vertices are taken from the model's body, since the test must tell the top edge at x = 0 from
  // the bottom one below it.
  const RDxBody* body = NodeOf<MBxFaceFeature>(face_.Object())->GetPlate()->GetStartedBody();
  const Late definition = NewDefinition();
  Late from(static_cast<IDispatch*>(nullptr));
  Late to(static_cast<IDispatch*>(nullptr));
  for (const MIxEDGE& candidate : PartsOf<MIxEDGE>(body)) {
    const ZmGePoint3d* start = candidate.StartVertex().Point();
    const ZmGePoint3d* end = candidate.EndVertex().Point();
    // The plate's corner is at the origin, so x compares exactly with 0. The limit on z leaves out
    // the bottom edge and the uprights, whose lower end is at z = 0.
    if (start && end && start->x == 0 && end->x == 0 && start->z > 0.01 && end->z > 0.01) {
      from = Late(ObjectOf<IDispatch>(document_, candidate.StartVertex()).p);
      to = Late(ObjectOf<IDispatch>(document_, candidate.EndVertex()).p);
    }
  }
  // Both ends are needed: a null second end is refused, and the definition stays usable for the
  // call after it.
  EXPECT_EQ(
      definition(L"SetFromToWidthExtent", from, Late(static_cast<IDispatch*>(nullptr))).Result(),
      E_INVALIDARG);
  ASSERT_OK(definition(L"SetFromToWidthExtent", from, to).Result());
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kFromToWidthExtent);
  const Late live = Hems()(L"Add", definition)(L"Definition");
  ASSERT_OK(live.Result());
  // The kind of width survives being added and being copied back out of the hem.
  EXPECT_EQ(live(L"WidthExtentType").Integer(), kFromToWidthExtent);
  EXPECT_EQ(live(L"WidthExtent")(L"Type").Integer(), kFromToWidthExtentObject);
  EXPECT_EQ(live(L"Copy")(L"WidthExtentType").Integer(), kFromToWidthExtent);
}

// An edit that changes nothing makes no step of its own: the next undo takes the hem.
TEST_F(HemTest, EditsThatChangeNothingMakeNoStep) {
  const Late live = Hems()(L"Add", NewDefinition())(L"Definition");
  // Both calls give the hem what a new one already has: the distance not reversed, and the width
  // of the whole edge.
  ASSERT_OK(live.Put(L"DistanceNotReversed", true));
  ASSERT_OK(live(L"SetEdgeWidthExtent").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Hems()(L"Count").Integer(), 0);
}

// The hem takes the client's bend options when it is made, and later when they are given to it.
TEST_F(HemTest, BendOptionsReachTheHem) {
  const Late definition = NewDefinition();
  const Late options = definition(L"BendOptions");
  ASSERT_OK(options.Result());
  EXPECT_TRUE(IsSameObject(definition(L"BendOptions").Object(), options.Object()));
  // The options object is part of the definition, so the change reaches the hem through Add
  // without a Put.
  ASSERT_OK(options.Put(L"BendTransitionType", LONG{kArcBendTransition}));
  const Late live = Hems()(L"Add", definition)(L"Definition");
  EXPECT_EQ(live(L"BendOptions")(L"BendTransitionType").Integer(), kArcBendTransition);

  // The hem is already made, so the new value is handed to it by a Put on its live definition.
  ASSERT_OK(options.Put(L"BendTransitionType", LONG{kNoBendTransition}));
  ASSERT_OK(live.Put(L"BendOptions", options));
  EXPECT_EQ(live(L"BendOptions")(L"BendTransitionType").Integer(), kNoBendTransition);
  EXPECT_EQ(live(L"Copy")(L"BendOptions")(L"BendTransitionType").Integer(), kNoBendTransition);
  // The hem refuses its own options object. As this makes no step, the undo takes back the Put
  // before it and the arc transition returns.
  EXPECT_EQ(live.Put(L"BendOptions", live(L"BendOptions")), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(live(L"BendOptions")(L"BendTransitionType").Integer(), kArcBendTransition);

  // Another client definition copies the values into options of its own; the hem's are refused.
  const Late other = NewDefinition();
  ASSERT_OK(other.Put(L"BendOptions", options));
  EXPECT_FALSE(IsSameObject(other(L"BendOptions").Object(), options.Object()));
  EXPECT_EQ(other(L"BendOptions")(L"BendTransitionType").Integer(), kNoBendTransition);
  // A definition in memory refuses a made hem's options too, but with E_INVALIDARG where the hem
  // itself gives E_FAIL.
  EXPECT_EQ(other.Put(L"BendOptions", live(L"BendOptions")), E_INVALIDARG);
}

TEST_F(HemTest, DeletionTakesTheHemAndUndoes) {
  const Late hem = AddRolledHem();
  const Late definition = hem(L"Definition");
  // With these three flags false, the operation deletes the hem.
  ASSERT_OK(hem(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Hems()(L"Count").Integer(), 0);
  // The client still holds the definition, which fails while the hem is gone and reads again after
  // the undo.
  EXPECT_EQ(definition(L"HemType").Result(), E_FAIL);
  // Without the hem the volume can be read, and is that of the plate: 10 * 5 * 0.1 = 5.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Hems()(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"HemType").Integer(), kRolledHemType);
}

// A hem along the left edge of a plate that has a flange along its right edge, as a client
// makes it, with the numbers that the client reads.
TEST_F(HemTest, RolledHemBesideAFlange) {
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"2 mm"));
  const Late flanges = features_(L"FlangeFeatures");
  const Late flange = flanges(
      L"Add", flanges(L"CreateFlangeDefinition", Edges({TopEdgeAt(10, 0, 10, 5)}), L"90 deg", 2.5));
  ASSERT_OK(flange.Result());
  // The plate gives 5. The bend adds pi / 2 * (0.2 + 0.05) * 0.1 * 5 = 0.19635, its length taken
  // at the middle of the sheet, and the flat part adds 2.5 * 0.1 * 5 = 1.25.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);

  const Late definition = Hems()(L"CreateHemDefinition", Edges({LeftEdge()}));
  ASSERT_OK(definition.Result());
  // Plain numbers stand here in place of the named constants. The other tests would still pass if
  // a constant changed its value; this one would fail, as would a client that had stored the
  // number.
  EXPECT_EQ(definition(L"HemType").Integer(), 0x12601);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), 0x510F);
  EXPECT_TRUE(definition(L"DistanceNotReversed").Flag());
  // A refused teardrop must not disturb the single hem, as the next line reads.
  EXPECT_EQ(definition(L"SetTeardropHem", 0.2, L"180 deg").Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"HemType").Integer(), 0x12601);
  ASSERT_OK(definition(L"SetRolledHem", 0.2, L"270 deg").Result());
  EXPECT_EQ(definition(L"HemType").Integer(), 0x12603);

  const Late hem = Hems()(L"Add", definition);
  ASSERT_OK(hem.Result());
  EXPECT_EQ(hem(L"Type").Integer(), 0x9000E00);
  const Late live = hem(L"Definition");
  EXPECT_EQ(live(L"HemType").Integer(), 0x12603);
  const Late shape = live(L"Definition");
  EXPECT_TRUE(shape.As<RolledHemDefinition>());
  // The sizes are full parameters of the part, not just numbers.
  EXPECT_TRUE(shape(L"Radius").As<Parameter>());
  EXPECT_NEAR(ValueOf(shape(L"Radius")), 0.2, kTestTolerance);
  EXPECT_TRUE(shape(L"Angle").As<Parameter>());
  EXPECT_NEAR(ValueOf(shape(L"Angle")), 3 * std::numbers::pi / 2, kTestTolerance);
  EXPECT_TRUE(IsSameObject(shape(L"Parent").Object(), live.Object()));
  // The volume was readable with the flange alone; adding the hem is what makes it fail.
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);
}

// A part whose style has no unfold method still gives new definitions, without one; their sizes
// stay empty, which the host refuses.
TEST_F(HemTest, NewDefinitionWithoutAnActiveUnfoldMethod) {
  // Clears the unfold style in the model before the definition is created, since that is when the
  // definition looks for it.
  document_.Edit([&] {
    MBxUserSettingsAttribute::Of(document_.Fragment())
        ->GetSheetMetalRuleStyle()
        ->SetSheetMetalUnfoldStyle(nullptr);
  });
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_FALSE(definition(L"UnfoldMethod").Object());
  EXPECT_EQ(definition(L"HemType").Integer(), kSingleHemType);
  // The definition can be made and read, but Add refuses it and leaves no hem behind. A fold in
  // the same state gives E_FAIL instead.
  EXPECT_EQ(Hems()(L"Add", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Hems()(L"Count").Integer(), 0);
}

// A client's own hem reads each reference with its offset in turn, the hem's definition both
// references first: the first failure tells which was read first.
TEST_F(HemTest, OffsetWidthReadsItsArgumentsInItsOrder) {
  const Late vertex = LeftEdge()(L"StartVertex");
  const Late none(static_cast<IDispatch*>(nullptr));
  // A date cannot be read as an offset. The call has two bad arguments, this one second and the
  // null reference third, and the error code shows which was met first.
  CComVariant date;
  date.vt = VT_DATE;
  date.date = 1.0;
  const Late transient = NewDefinition();
  // Read in turn, the date comes before the null reference, so the type mismatch is reported.
  EXPECT_EQ(transient(L"SetOffsetWidthExtent", vertex, date, none, 1.0).Result(),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(transient(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  const Late live = Hems()(L"Add", NewDefinition())(L"Definition");
  // With both references read first, the null one is met before the date, so the same arguments
  // give E_INVALIDARG. Neither call changes the width.
  EXPECT_EQ(live(L"SetOffsetWidthExtent", vertex, date, none, 1.0).Result(), E_INVALIDARG);
  EXPECT_EQ(live(L"WidthExtentType").Integer(), kEdgeWidthExtent);
}

// Seen through an occurrence, hems and folds are their proxy twins, and read what they read.
TEST(HemsAndFoldsSceneTest, ShowsHemsAndFoldsThroughTheOccurrence) {
  const Scene scene = HemsAndFoldsScene();
  const Late features = Late(scene.documents[0].Script())(L"PartFeatures");
  // The scene returns the occurrence as its third object, after the clients' two definitions.
  const auto occurrence = As<ComponentOccurrence>(scene.objects[2]);
  const Late hems = features(L"HemFeatures");
  ASSERT_EQ(hems(L"Count").Integer(), 4);
  // The order in which the scene adds its hems, which is also the order in which they are listed.
  const LONG hemTypes[] = {kSingleHemType, kTeardropHemType, kRolledHemType, kDoubleHemType};
  for (LONG index = 1; index <= 4; ++index) {
    EXPECT_EQ(hems(L"Item", index)(L"Definition")(L"HemType").Integer(), hemTypes[index - 1]);
  }
  const Late hem = hems(L"Item", 1);
  // The hem fetched from the part itself is not a proxy; only the object made for the occurrence
  // is.
  EXPECT_FALSE(As<HemFeatureProxy>(hem.Object()));
  const Late proxy(ProxyOf<IDispatch>(hem.Object(), occurrence));
  EXPECT_TRUE(As<HemFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kHemFeatureProxyObject);
  // The proxy's definition gives the hem's own type and its one edge.
  EXPECT_EQ(proxy(L"Definition")(L"HemType").Integer(), kSingleHemType);
  EXPECT_EQ(proxy(L"Definition")(L"Edges")(L"Count").Integer(), 1);

  // The same for the fold, which the scene adds after the hems.
  const Late fold = features(L"FoldFeatures")(L"Item", 1);
  const Late foldProxy(ProxyOf<IDispatch>(fold.Object(), occurrence));
  EXPECT_TRUE(As<FoldFeatureProxy>(foldProxy.Object()));
  EXPECT_EQ(foldProxy(L"Type").Integer(), kFoldFeatureProxyObject);
  EXPECT_EQ(foldProxy(L"Definition")(L"FoldType").Integer(), kFirstFoldType);
}

}  // namespace

/*
 * Drives move features through late-bound calls on a part that holds two solids, and checks the
 * steps, the resulting transformation and the part's mass properties. A move definition starts in
 * memory, where steps hold plain numbers or texts and no edit is recorded. Adding it to the move
 * features makes a feature whose own live definition edits the part at once, with each edit open
 * to undo. The tests therefore work on both sides: values put in before the move is made, and
 * parameters read back afterwards. Lengths given as bare numbers are centimetres and angles are
 * radians.
 */
#include <cmath>
#include <numbers>

#include "features/feature_test.h"
#include "idl/features/patterns/move.h"
#include "idl/features/patterns/pattern_codes.h"
#include "platform/text.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// Absolute slack for values that went through modelling or trigonometry. Values that are merely
// stored and handed back are compared exactly instead.
constexpr double kTolerance = 1e-9;

// A part with "Block", a new solid extruded 1 cm from the rectangle (1, 0)-(3, 1), and "Cube", a
// second one from (10, 0)-(11, 1).
class MoveTest : public FeaturePartTest {
 protected:
  Late Moves() const { return features_(L"MoveFeatures"); }

  // Both solids stand on the XY plane and rise 1 cm, so the centre of each has z = 0.5, and a
  // box's volume in cubic centimetres equals the area of its rectangle.
  Late AddBox(double x0, double y0, double x1, double y1) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    // The expectations here are the non-fatal kind because a fatal one returns without a value,
    // which a function that returns a Late cannot do.
    EXPECT_OK(
        sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x0, y0), Point2(x1, y1)).Result());
    // The new-body operation keeps each box a body of its own, so that the cube can be moved
    // without taking the block along.
    const Late box = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                  LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
    EXPECT_OK(box.Result());
    return box;
  }

  // The definition lives in memory only, so this call adds nothing to the undo history. Tests that
  // count undos depend on that.
  Late DefinitionOf(const Late& body) const {
    return Moves()(L"CreateMoveDefinition", Collection({body}));
  }

  // The cube moved by (1, 2, 0), made from a definition in memory.
  Late AddDrag() const {
    // The offsets mix a number with a text on purpose: 1.0 is 1 cm and "20 mm" is 2 cm, which
    // gives the translation (1, 2, 0). Adding the move is one undoable edit.
    const Late definition = DefinitionOf(cubeBody_);
    EXPECT_OK(definition(L"AddFreeDragMoveOperation", 1.0, L"20 mm", 0.0).Result());
    return Moves()(L"Add", definition);
  }

  // A straight edge of the body along the axis, and the way from its start to its end.
  Late Edge(const Late& body, const ZmGeVector3d& along, ZmGeVector3d* way = nullptr) const {
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(NodeOf<RDxBody>(body.Object()))) {
      // The vector runs from start to end, so its sign depends on how the modeller directed the
      // edge. A caller whose expected result depends on that sign has to ask for the way.
      const ZmGeVector3d from = *edge.EndVertex().Point() - *edge.StartVertex().Point();
      if (edge.IsLinear() && from.isParallelTo(along)) {
        if (way) {
          *way = from;
        }
        return Late(ObjectOf<IDispatch>(part_, edge).p);
      }
    }
    // With no matching edge the result wraps a null object and the way is left as the caller set
    // it.
    return Late(CComPtr<IDispatch>());
  }

  // Members are initialised in the order they are declared, so the block is made first and the
  // cube last. The cube's body needs the cube, and one undo in a fresh test takes away the cube
  // and not the block.
  const Late block_ = AddBox(1, 0, 3, 1);
  const Late cube_ = AddBox(10, 0, 11, 1);
  // A definition takes bodies, not the features that made them, so the body is kept beside its
  // extrusion. The mirror test, by contrast, passes the block's feature.
  const Late cubeBody_ = cube_(L"SurfaceBody");
  // The third work axis is the part's Z axis: a quarter turn about it carries (1, 2, 0) to (-2, 1,
  // 0).
  const Late zAxis_ = Part()(L"WorkAxes")(L"Item", 3);
};

// The client's road, steps 4 to 6.
TEST_F(MoveTest, AMoveIsMadeFromStepsInMemoryAndEditedThroughItsDefinition) {
  const Late definition = DefinitionOf(cubeBody_);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kMoveDefinitionObject);
  const Late drag = definition(L"AddFreeDragMoveOperation", 1.0, L"20 mm", 0.0);
  ASSERT_OK(drag.Result());
  EXPECT_EQ(drag(L"Type").Integer(), kFreeDragMoveOperationObject);
  // In memory a text stays the text it was given, units included, and is not turned into a number.
  EXPECT_EQ(drag(L"YOffset").Value().vt, VT_BSTR);
  EXPECT_EQ(drag(L"YOffset").Text(), L"20 mm");
  EXPECT_EQ(drag(L"XOffset").Number(), 1.0);

  const Late move = Moves()(L"Add", definition);
  ASSERT_OK(move.Result());
  EXPECT_EQ(move(L"Type").Integer(), kMoveFeatureObject);
  EXPECT_EQ(Moves()(L"Type").Integer(), kMoveFeaturesObject);
  EXPECT_EQ(Moves()(L"Count").Integer(), 1);
  // The free drag adds up to (1 cm, 20 mm, 0), read back in centimetres.
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, 0));
  // The block has volume 2 and centre (2, 0.5, 0.5); the moved cube has volume 1 and centre (11.5,
  // 2.5, 0.5). Weighted by volume, x is (4 + 11.5) / 3 and y is (1 + 2.5) / 3.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(15.5 / 3, 3.5 / 3, 0.5));
  // The definition in memory is left as it was, and may make another move.
  EXPECT_EQ(definition(L"MoveOperationCount").Integer(), 1);

  const Late live = move(L"Definition");
  // The live definition is one object per move, so a held one and a newly fetched one can be used
  // side by side.
  EXPECT_TRUE(IsSameObject(live.Object(), move(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), move.Object()));
  EXPECT_EQ(live(L"BodiesToMove")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"BodiesToMove")(L"Item", 1).Object(), cubeBody_.Object()));
  // Adding a step to the live definition changes the model straight away; no further call is
  // needed to apply it.
  const Late turn = live(L"AddRotateAboutLineMoveOperation", zAxis_, VARIANT_TRUE, L"90 deg");
  ASSERT_OK(turn.Result());
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 2);
  EXPECT_TRUE(IsSameObject(live(L"MoveOperation", 2).Object(), turn.Object()));
  // The first step acts first: the turn carries the drag round.
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(-2, 1, 0));
  // On a move the angle reads as a parameter whose value is in radians, whereas a step in memory
  // gives back what was put in.
  EXPECT_NEAR(turn(L"Angle")(L"Value").Number(), std::numbers::pi / 2, kTolerance);
  EXPECT_TRUE(IsSameObject(turn(L"Axis").Object(), zAxis_.Object()));
  // Since the angle is now a parameter, it cannot be replaced by assignment. The value is changed
  // through the parameter's expression, as another test does with a distance.
  EXPECT_HR(turn.Put(L"Angle", 1.0), E_NOTIMPL);
  // The moved cube is the rigid image of what it was.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTolerance);
  // The quarter turn takes the cube's centre from (11.5, 2.5) to (-2.5, 11.5). With the block that
  // gives x = (4 - 2.5) / 3 = 0.5 and y = (1 + 11.5) / 3.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(0.5, 12.5 / 3, 0.5));
  // The 2 by 1 by 1 block has an area of 10 and the unit cube 6; a rigid motion keeps both.
  EXPECT_NEAR(Mass()(L"Area").Number(), 10 + 6, kTolerance);

  ASSERT_OK(live(L"MoveOperation", 2)(L"Delete").Result());
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 1);
  // Asking for an index past the end is a bad argument, while using the step object that was
  // deleted is a failure of the object itself. The two results must stay distinct, and only the
  // type still answers on the dead step.
  EXPECT_HR(live(L"MoveOperation", 2).Result(), E_INVALIDARG);
  EXPECT_HR(turn(L"Parent").Result(), E_FAIL);
  EXPECT_HR(turn(L"Angle").Result(), E_FAIL);
  EXPECT_EQ(turn(L"Type").Integer(), kRotateAboutLineMoveOperationObject);
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, 0));

  // Each edit is undone as any is.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 2);
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(-2, 1, 0));
  // The first undo brought the turn back. These two take away the adding of the turn and then the
  // move itself, which shows that each edit is a single undo step.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Moves()(L"Count").Integer(), 0);
  // The held objects outlive the undone move and refuse in different ways: the definition with
  // E_FAIL, the feature with E_INVALIDARG.
  EXPECT_HR(live(L"MoveOperationCount").Result(), E_FAIL);
  EXPECT_HR(move(L"Transformation").Result(), E_INVALIDARG);
}

// The client's road, steps 1, 4 and 5: a mirror of the block, and the cube moved beside it.
TEST_F(MoveTest, AMovedCubeBesideAMirroredBlockIsMeasuredExactly) {
  // The mirror across the YZ plane gives a second block with centre (-2, 0.5, 0.5) and leaves the
  // first in place.
  const Late mirror = features_(L"MirrorFeatures")(L"Add", Collection({block_}),
                                                   Part()(L"WorkPlanes")(L"Item", L"YZ Plane"),
                                                   VARIANT_FALSE, LONG{kIdenticalPatternCreation});
  ASSERT_OK(mirror.Result());
  const Late move = AddDrag();
  ASSERT_OK(move.Result());
  ASSERT_OK(move(L"Definition")(L"AddRotateAboutLineMoveOperation", zAxis_, VARIANT_TRUE, L"90 deg")
                .Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTolerance);
  // The volumes are 2, 2 and 1, and the cube's centre is (-2.5, 11.5). So x is (4 - 4 - 2.5) / 5 =
  // -0.5 and y is (1 + 1 + 11.5) / 5 = 2.7.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(-0.5, 2.7, 0.5));
}

TEST_F(MoveTest, StepsInMemoryHoldTheirValuesAndLeaveInOrder) {
  const Late definition = DefinitionOf(cubeBody_);
  const Late edge = Edge(cubeBody_, ZmGeVector3d::kXAxis);
  ASSERT_TRUE(edge.Object());
  const Late drag = definition(L"AddFreeDragMoveOperation", 0.0, 0.0, 0.0);
  const Late ray = definition(L"AddMoveAlongRayMoveOperation", edge, VARIANT_FALSE, 0.0);
  const Late turn = definition(L"AddRotateAboutLineMoveOperation", zAxis_, VARIANT_TRUE, 0.0);
  ASSERT_OK(turn.Result());
  // Zero is a value like any other here: it comes back as a number and not as an empty variant.
  for (const wchar_t* offset : {L"XOffset", L"YOffset", L"ZOffset"}) {
    EXPECT_EQ(drag(offset).Value().vt, VT_R8) << offset;
  }
  EXPECT_FALSE(ray(L"NaturalDirection").Flag());
  EXPECT_TRUE(IsSameObject(ray(L"Ray").Object(), edge.Object()));

  // A text must be a length; a parameter gives its expression; what is refused changes nothing.
  ASSERT_OK(ray.Put(L"Distance", L"3 mm + 1 cm"));
  EXPECT_EQ(ray(L"Distance").Text(), L"3 mm + 1 cm");
  EXPECT_HR(ray.Put(L"Distance", L"4 deg"), E_INVALIDARG);
  EXPECT_HR(ray.Put(L"Distance", L"oops("), E_INVALIDARG);
  EXPECT_EQ(ray(L"Distance").Text(), L"3 mm + 1 cm");
  ASSERT_OK(ray.Put(L"Distance", 2.5));
  EXPECT_EQ(ray(L"Distance").Number(), 2.5);
  const Late move = Moves()(L"Add", DefinitionOf(cubeBody_));
  ASSERT_OK(move.Result());
  // This live step exists to supply a length parameter, which the steps in memory are then given
  // as a value.
  const Late live = move(L"Definition")(L"AddFreeDragMoveOperation", L"7 mm", 0.0, 0.0);
  ASSERT_OK(live.Result());
  // A length parameter does not fit an angle, so the angle keeps its 0.0. The same parameter is
  // accepted as a distance and is stored as its expression, "7 mm".
  EXPECT_HR(turn.Put(L"Angle", live(L"XOffset")), E_INVALIDARG);
  EXPECT_EQ(turn(L"Angle").Number(), 0.0);
  ASSERT_OK(ray.Put(L"Distance", live(L"XOffset")));
  EXPECT_EQ(ray(L"Distance").Text(), L"7 mm");
  EXPECT_HR(ray.Put(L"Ray", CComPtr<IDispatch>()), E_INVALIDARG);
  EXPECT_HR(
      definition(L"AddMoveAlongRayMoveOperation", CComPtr<IDispatch>(), VARIANT_TRUE, 0.0).Result(),
      E_INVALIDARG);
  EXPECT_HR(definition(L"AddFreeDragMoveOperation", L"1 deg", 0.0, 0.0).Result(), E_INVALIDARG);
  // The two refused additions above must leave no half-made step behind, so the count is still
  // three.
  EXPECT_EQ(definition(L"MoveOperationCount").Integer(), 3);

  // A step can be queried as the general step interface and as its own kind, but not as another
  // kind.
  EXPECT_FALSE(turn.As<MoveAlongRayMoveOperation>());
  EXPECT_TRUE(turn.As<MoveOperation>());
  ASSERT_OK(ray(L"Delete").Result());
  EXPECT_EQ(definition(L"MoveOperationCount").Integer(), 2);
  // Indices start at 1 and close up after a deletion: the turn, third until now, becomes the
  // second step.
  EXPECT_TRUE(IsSameObject(definition(L"MoveOperation", 1).Object(), drag.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"MoveOperation", 2).Object(), turn.Object()));
  EXPECT_HR(definition(L"MoveOperation", 0).Result(), E_INVALIDARG);
  EXPECT_HR(definition(L"MoveOperation", 3).Result(), E_INVALIDARG);
  EXPECT_HR(ray(L"Parent").Result(), E_FAIL);
  EXPECT_HR(ray(L"Delete").Result(), E_FAIL);
  EXPECT_HR(ray.Put(L"Distance", 1.0), E_FAIL);
  EXPECT_EQ(ray(L"Type").Integer(), kMoveAlongRayMoveOperationObject);
  EXPECT_TRUE(IsSameObject(drag(L"Parent").Object(), definition.Object()));
  // A definition in memory belongs to no feature, so its parent is a success with a null object
  // and not an error.
  EXPECT_HR(definition(L"Parent").Result(), S_OK);
  EXPECT_FALSE(definition(L"Parent").Object());
}

TEST_F(MoveTest, BodiesToMoveAreBodiesOfThePart) {
  // A definition may be created with an empty list of bodies, but an empty list cannot be assigned
  // to it later.
  const Late empty = Moves()(L"CreateMoveDefinition", Collection({}));
  ASSERT_OK(empty.Result());
  EXPECT_EQ(empty(L"MoveOperationCount").Integer(), 0);
  EXPECT_HR(empty(L"MoveOperation", 1).Result(), E_INVALIDARG);
  EXPECT_HR(empty.Put(L"BodiesToMove", Collection({})), E_FAIL);
  // An axis is an object of the part but no body, so the list is refused.
  EXPECT_HR(Moves()(L"CreateMoveDefinition", Collection({zAxis_})).Result(), E_INVALIDARG);
  ASSERT_OK(empty.Put(L"BodiesToMove", Collection({block_(L"SurfaceBody"), cubeBody_})));
  EXPECT_EQ(empty(L"BodiesToMove")(L"Count").Integer(), 2);

  const TestDocument other = NewPart();
  const Late foreign(other.Wrap<IDispatch>(AddBlock(other, 1, 1, 1)));
  // In memory the first body names the part; the move then refuses another's.
  ASSERT_OK(empty.Put(L"BodiesToMove", Collection({foreign})));
  EXPECT_HR(Moves()(L"Add", empty).Result(), E_INVALIDARG);
  EXPECT_EQ(Moves()(L"Count").Integer(), 0);

  // Nor are lines or planes of another part taken.
  const Late foreignAxis = Late(other.Script())(L"WorkAxes")(L"Item", 3);
  const Late across = DefinitionOf(cubeBody_);
  // In memory an axis from another part is accepted, because it is only checked against the part
  // when the move is added. The live definition further down refuses the same axis at once.
  ASSERT_OK(across(L"AddRotateAboutLineMoveOperation", foreignAxis, VARIANT_TRUE, 1.0).Result());
  EXPECT_HR(Moves()(L"Add", across).Result(), E_INVALIDARG);

  const Late move = AddDrag();
  // The refused additions before this one use up no name, so the first move that succeeds is
  // Move1.
  EXPECT_TRUE(IsSameObject(Moves()(L"Item", L"Move1").Object(), move.Object()));
  const Late live = move(L"Definition");
  EXPECT_HR(live(L"AddRotateAboutLineMoveOperation", foreignAxis, VARIANT_TRUE, 1.0).Result(),
            E_INVALIDARG);
  // Assigning bodies to a live definition replaces the whole list: the cube leaves and the block
  // takes its place.
  ASSERT_OK(live.Put(L"BodiesToMove", Collection({block_(L"SurfaceBody")})));
  EXPECT_TRUE(
      IsSameObject(live(L"BodiesToMove")(L"Item", 1).Object(), block_(L"SurfaceBody").Object()));
  // An empty list goes to the host, which moves nothing.
  EXPECT_HR(live.Put(L"BodiesToMove", Collection({})), E_INVALIDARG);
  // A live definition belongs to its move, so it can neither make another move nor be assigned
  // back. A copy of it serves for that.
  EXPECT_HR(Moves()(L"Add", live).Result(), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", live), E_FAIL);
}

// A definition in memory keeps a body whose making is undone, says so while it is gone, and hands
// it out again once it is back.
TEST_F(MoveTest, BodiesToMoveThatAreGoneSaySo) {
  const Late definition = DefinitionOf(cubeBody_);
  ASSERT_OK(definition.Result());
  // The cube was the last edit in the fixture, and making the definition recorded none, so this
  // undo removes the very body that the definition holds.
  ASSERT_OK(part_->Undo());
  const Late gone = definition(L"BodiesToMove");
  EXPECT_HR(gone.Result(), E_INVALIDARG);
  EXPECT_EQ(gone.Description(),
            L"MoveDefinition.BodiesToMove failed: what it refers to is deleted");
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(definition(L"BodiesToMove")(L"Count").Integer(), 1);
}

TEST_F(MoveTest, LiveStepsAreReplacedInPlaceAndCopiedAsExpressions) {
  const Late move = AddDrag();
  const Late live = move(L"Definition");
  ZmGeVector3d way;
  const Late edge = Edge(cubeBody_, ZmGeVector3d::kYAxis, &way);
  const Late ray = live(L"AddMoveAlongRayMoveOperation", edge, VARIANT_TRUE, L"5 mm");
  ASSERT_OK(ray.Result());
  // The edge is found again by its name.
  EXPECT_TRUE(IsSameObject(ray(L"Ray").Object(), edge.Object()));
  EXPECT_TRUE(ray(L"NaturalDirection").Flag());
  const Late distance = ray(L"Distance");
  EXPECT_NEAR(distance(L"Value").Number(), 0.5, kTolerance);
  // The edge may run either way along Y, so the 5 mm are added to or taken from the drag's 2 cm: y
  // is 2.5 or 1.5.
  const double y = 2 + (way.y > 0 ? 0.5 : -0.5);
  EXPECT_NEAR(move(L"Transformation")(L"Translation")(L"Y").Number(), y, kTolerance);

  ASSERT_OK(ray.Put(L"NaturalDirection", VARIANT_FALSE));
  EXPECT_FALSE(ray(L"NaturalDirection").Flag());
  // Reversing the step mirrors y about the drag's 2, and 4 - y does just that: 2.5 becomes 1.5 and
  // the reverse.
  EXPECT_NEAR(move(L"Transformation")(L"Translation")(L"Y").Number(), 4 - y, kTolerance);
  // The step is replaced in place: changing its direction keeps the same parameter object, so
  // references held to the distance stay good.
  EXPECT_TRUE(IsSameObject(ray(L"Distance").Object(), distance.Object()));
  ASSERT_OK(ray.Put(L"Ray", zAxis_));
  EXPECT_TRUE(IsSameObject(ray(L"Ray").Object(), zAxis_.Object()));
  // The ray is now the Z axis, and the step is still reversed, so its 0.5 cm goes to z = -0.5 and
  // y is back to the drag's 2.
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, -0.5));
  EXPECT_HR(ray.Put(L"Distance", 1.0), E_NOTIMPL);
  ASSERT_OK(distance.Put(L"Expression", L"2 cm"));
  EXPECT_THAT(move(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, -2));

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"MoveOperationCount").Integer(), 2);
  // The copy takes expressions, not numbers, so even the offset first given as the number 1.0
  // comes back as a text.
  EXPECT_EQ(copy(L"MoveOperation", 1)(L"XOffset").Value().vt, VT_BSTR);
  EXPECT_EQ(copy(L"MoveOperation", 1)(L"YOffset").Text(), L"20 mm");
  EXPECT_EQ(copy(L"MoveOperation", 2)(L"Distance").Text(), L"2 cm");
  EXPECT_FALSE(copy(L"MoveOperation", 2)(L"NaturalDirection").Flag());
  EXPECT_TRUE(IsSameObject(copy(L"BodiesToMove")(L"Item", 1).Object(), cubeBody_.Object()));
  const Late again = Moves()(L"Add", copy);
  ASSERT_OK(again.Result());
  EXPECT_THAT(again(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, -2));

  // A redefinition takes the steps in memory; the live definition reads them.
  const Late fresh = DefinitionOf(cubeBody_);
  ASSERT_OK(fresh(L"AddRotateAboutLineMoveOperation", zAxis_, VARIANT_FALSE, L"90 deg").Result());
  // Redefining replaces both old steps by the one turn. The live definition fetched earlier shows
  // the new step, while the old ray step is dead from here on.
  ASSERT_OK(move.Put(L"Definition", fresh));
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 1);
  EXPECT_FALSE(live(L"MoveOperation", 1)(L"NaturalDirection").Flag());
  // The reversed quarter turn is one of -90 degrees, whose cell in row 2, column 1 is its sine,
  // -1.
  EXPECT_NEAR(move(L"Transformation")(L"Cell", 2, 1).Number(), -1, kTolerance);
  EXPECT_HR(ray(L"Distance").Result(), E_FAIL);
}

TEST_F(MoveTest, PlanesAndFacesOfRevolutionGiveTheirDirections) {
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  ASSERT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(20, 0), 1.0).Result());
  const Late pin = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  ASSERT_OK(pin.Result());
  // The braces matter: with empty parentheses in their place this line would declare a function
  // and not a variable.
  Late round(CComPtr<IDispatch>{});
  Late top(CComPtr<IDispatch>{});
  for (const MIxFACE& face : PartsOf<MIxFACE>(NodeOf<RDxBody>(pin(L"SurfaceBody").Object()))) {
    // The pin is a cylinder, so the one face without a plane is its round side, which supplies the
    // axis. Of the two flat ends, the test on the normal picks the upper one.
    if (!face.Plane()) {
      round = Late(ObjectOf<IDispatch>(part_, face).p);
    } else if (face.Plane()->normal().z > 0.5) {
      top = Late(ObjectOf<IDispatch>(part_, face).p);
    }
  }
  // Both faces must have been found before they are used as directions, or the later failures
  // would point at the wrong thing.
  ASSERT_TRUE(round.Object() && top.Object());
  const Late xyPlane = Part()(L"WorkPlanes")(L"Item", L"XY Plane");

  const Late definition = DefinitionOf(cubeBody_);
  ASSERT_OK(definition(L"AddMoveAlongRayMoveOperation", xyPlane, VARIANT_TRUE, 1.0).Result());
  ASSERT_OK(definition(L"AddMoveAlongRayMoveOperation", top, VARIANT_FALSE, 3.0).Result());
  ASSERT_OK(
      definition(L"AddRotateAboutLineMoveOperation", round, VARIANT_TRUE, L"180 deg").Result());
  const Late move = Moves()(L"Add", definition);
  ASSERT_OK(move.Result());
  // Up 1, down 3, then half a turn about the pin's axis at (20, 0).
  const Late transformation = move(L"Transformation");
  // The two rays leave z at 1 - 3 = -2. A half turn about the line through (20, 0) sends (x, y) to
  // (40 - x, -y), so the origin lands at (40, 0, -2).
  EXPECT_THAT(transformation(L"Translation").Object(), IsPoint(40, 0, -2));
  EXPECT_NEAR(transformation(L"Cell", 1, 1).Number(), -1, kTolerance);
  EXPECT_NEAR(transformation(L"Cell", 3, 3).Number(), 1, kTolerance);

  const Late live = move(L"Definition");
  // Each step hands back the very object that gave its direction, be it a plane, a flat face or a
  // round one, and not a line derived from it.
  EXPECT_TRUE(IsSameObject(live(L"MoveOperation", 1)(L"Ray").Object(), xyPlane.Object()));
  EXPECT_TRUE(live(L"MoveOperation", 1)(L"NaturalDirection").Flag());
  EXPECT_TRUE(IsSameObject(live(L"MoveOperation", 2)(L"Ray").Object(), top.Object()));
  EXPECT_FALSE(live(L"MoveOperation", 2)(L"NaturalDirection").Flag());
  EXPECT_TRUE(IsSameObject(live(L"MoveOperation", 3)(L"Axis").Object(), round.Object()));
  // A flat face has no axis, and a work plane is no line.
  EXPECT_HR(live(L"AddRotateAboutLineMoveOperation", top, VARIANT_TRUE, 1.0).Result(),
            E_INVALIDARG);
  EXPECT_HR(live(L"AddRotateAboutLineMoveOperation", xyPlane, VARIANT_TRUE, 1.0).Result(),
            E_INVALIDARG);
  // The two refused turns add no step.
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 3);
}

TEST_F(MoveTest, AStepWhoseEdgeIsLostHasNoMotion) {
  const Late move = AddDrag();
  // The cube's move is made to depend on an edge of the other body, so that the edge can be lost
  // while the moved cube still exists.
  const Late edge = Edge(block_(L"SurfaceBody"), ZmGeVector3d::kXAxis);
  const Late ray = move(L"Definition")(L"AddMoveAlongRayMoveOperation", edge, VARIANT_TRUE, 1.0);
  ASSERT_OK(ray.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTolerance);

  ASSERT_OK(block_(L"ApplyThreeFlagOperation").Result());
  // With its edge gone the step has no direction. The move reports a failure instead of leaving
  // the step out, and the mass properties of the whole part fail with it.
  EXPECT_HR(move(L"Transformation").Result(), E_FAIL);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // While its step is sick, the ray is its own line, which clients cannot hold.
  EXPECT_TRUE(FAILED(ray(L"Ray").Result()));
  // Undo brings the edge back, and the step finds it again without being edited.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(ray(L"Ray").Object(), edge.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTolerance);
}

TEST_F(MoveTest, ASuppressedOrDeletedMoveLeavesItsBodyWhereItWas) {
  const Late move = AddDrag();
  // Three dimensions, one for each offset; the Z offset of zero has one too.
  EXPECT_EQ(move(L"FeatureDimensions")(L"Count").Integer(), 3);
  const Late drag = move(L"Definition")(L"MoveOperation", 1);
  EXPECT_NEAR(drag(L"YOffset")(L"Value").Number(), 2, kTolerance);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(15.5 / 3, 3.5 / 3, 0.5));

  ASSERT_OK(move.Put(L"Suppressed", VARIANT_TRUE));
  // With the move suppressed the cube's centre is back at (10.5, 0.5, 0.5), so x is (4 + 10.5) / 3
  // and y is (1 + 0.5) / 3.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(14.5 / 3, 1.5 / 3, 0.5));
  ASSERT_OK(move.Put(L"Suppressed", VARIANT_FALSE));
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(15.5 / 3, 3.5 / 3, 0.5));

  ASSERT_OK(move(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Moves()(L"Count").Integer(), 0);
  EXPECT_HR(drag(L"YOffset").Result(), E_FAIL);
  EXPECT_HR(move(L"Definition")(L"MoveOperationCount").Result(), E_FAIL);
  const Late transformation = move(L"Transformation");
  EXPECT_HR(transformation.Result(), E_INVALIDARG);
  EXPECT_EQ(transformation.Description(), L"MoveFeature.Transformation failed: it is deleted");
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(14.5 / 3, 1.5 / 3, 0.5));
  ASSERT_OK(part_->Undo());
  // The step object held since before the deletion works again after the undo; it need not be
  // fetched anew.
  EXPECT_NEAR(drag(L"YOffset")(L"Value").Number(), 2, kTolerance);

  // A move without steps leaves its bodies where they are.
  const Late still = Moves()(L"Add", DefinitionOf(cubeBody_));
  ASSERT_OK(still.Result());
  EXPECT_NEAR(still(L"Transformation")(L"Cell", 1, 1).Number(), 1, kTolerance);
  EXPECT_THAT(still(L"Transformation")(L"Translation").Object(), IsPoint(0, 0, 0));
}

TEST_F(MoveTest, AMoveSeenThroughAnOccurrenceSaysSo) {
  const Late move = AddDrag();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> placed = assembly.Place(part_, 5, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(move.Object(), placed));
  EXPECT_EQ(proxy(L"Type").Integer(), kMoveFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), move.Object()));
  // The occurrence stands at (5, 0, 0), yet the translation is still (1, 2, 0): the proxy gives
  // the move in the part's own space.
  EXPECT_THAT(proxy(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, 0));
  const Late definition = proxy(L"Definition");
  // The definition reached through the proxy names the proxy as its parent, not the native
  // feature, so a client stays in the context of the assembly.
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), proxy.Object()));
  EXPECT_NEAR(definition(L"MoveOperation", 1)(L"XOffset")(L"Value").Number(), 1, kTolerance);
}

// A move's parameters and dimensions are those of its steps: a step that leaves, by its deletion
// or a redefinition, takes its own along.
TEST_F(MoveTest, TheDimensionsOfAMoveAreThoseOfItsSteps) {
  const Late move = AddDrag();
  const Late live = move(L"Definition");
  const Late turn = live(L"AddRotateAboutLineMoveOperation", zAxis_, VARIANT_TRUE, L"90 deg");
  ASSERT_OK(turn.Result());
  for (const wchar_t* listed : {L"FeatureDimensions", L"Parameters"}) {
    // Three offsets of the drag and the one angle of the turn make four. Both lists are checked
    // because they have to change together.
    EXPECT_EQ(move(listed)(L"Count").Integer(), 4) << listed;
  }
  ASSERT_OK(turn(L"Delete").Result());
  for (const wchar_t* listed : {L"FeatureDimensions", L"Parameters"}) {
    EXPECT_EQ(move(listed)(L"Count").Integer(), 3) << listed;
  }
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(move(L"FeatureDimensions")(L"Count").Integer(), 4);
  EXPECT_EQ(move(L"Parameters")(L"Count").Integer(), 4);

  const Late fresh = DefinitionOf(cubeBody_);
  ASSERT_OK(fresh(L"AddMoveAlongRayMoveOperation", zAxis_, VARIANT_TRUE, L"5 mm").Result());
  ASSERT_OK(move.Put(L"Definition", fresh));
  const Late dimensions = move(L"FeatureDimensions");
  // The drag's three dimensions have left with the old steps, and only the ray's distance remains.
  ASSERT_EQ(dimensions(L"Count").Integer(), 1);
  EXPECT_NEAR(dimensions(L"Item", 1)(L"GetParameter")(L"Value").Number(), 0.5, kTolerance);
  ASSERT_EQ(move(L"Parameters")(L"Count").Integer(), 1);
  // The list and the step give the same parameter object, through a live definition that was
  // fetched before the redefinition.
  EXPECT_TRUE(IsSameObject(move(L"Parameters")(L"Item", 1).Object(),
                           live(L"MoveOperation", 1)(L"Distance").Object()));
}

}  // namespace

namespace {

// A step taken from its move says that it is deleted, and once the part is closed every step, in
// memory or of the move, says that its document is closed; a direction that is no model's object
// is refused by the name of the argument that gave it.
TEST_F(MoveTest, StepsSayWhyTheyFailOnceDeletedOrClosed) {
  const Late definition = DefinitionOf(cubeBody_);
  const Late move = AddDrag();
  const Late live = move(L"Definition")(L"MoveOperation", LONG{1});
  const Late ray = move(L"Definition")(L"AddMoveAlongRayMoveOperation",
                                       Edge(cubeBody_, ZmGeVector3d::kXAxis), VARIANT_TRUE, 1.0);
  ASSERT_OK(ray.Result());
  // A bare point made by the host has coordinates but belongs to no model, so it can serve neither
  // as a ray nor as an axis.
  const Late point = Late(host_)(L"Point", 0.0, 0.0, 0.0);
  EXPECT_EQ(definition(L"AddMoveAlongRayMoveOperation", point, VARIANT_TRUE, 1.0).Description(),
            L"MoveDefinition.AddMoveAlongRayMoveOperation failed: ray is of the wrong kind (an "
            L"object of the model)");
  EXPECT_EQ(definition(L"AddRotateAboutLineMoveOperation", point, VARIANT_TRUE, 1.0).Description(),
            L"MoveDefinition.AddRotateAboutLineMoveOperation failed: axis is of the wrong kind (an "
            L"object of the model)");
  ASSERT_OK(ray(L"Delete").Result());
  EXPECT_EQ(ray(L"Distance").Description(),
            L"MoveAlongRayMoveOperation.Distance failed: it is deleted");
  EXPECT_EQ(ray(L"Delete").Description(),
            L"MoveAlongRayMoveOperation.Delete failed: it is deleted");

  ASSERT_OK(part_.Script()->Close());
  // The calls in this table run after the document is closed. The ray had already been deleted, so
  // its entries show that the closed document takes precedence over "it is deleted" as the reason
  // given.
  const std::pair<Late, const wchar_t*> failing[] = {
      {live(L"XOffset"), L"FreeDragMoveOperation.XOffset"},
      {ray(L"Distance"), L"MoveAlongRayMoveOperation.Distance"},
      {ray(L"Parent"), L"MoveAlongRayMoveOperation.Parent"},
      {move(L"Definition")(L"BodiesToMove"), L"MoveDefinition.BodiesToMove"},
      {definition(L"BodiesToMove"), L"MoveDefinition.BodiesToMove"},
  };
  for (const auto& [answer, member] : failing) {
    EXPECT_TRUE(FAILED(answer.Result())) << ToUtf8(member);
    EXPECT_TRUE(answer.Description().starts_with(std::wstring(member) + L" failed: "))
        << ToUtf8(answer.Description());
    EXPECT_TRUE(answer.Description().ends_with(L"its document is closed"))
        << ToUtf8(answer.Description());
  }
  // The type is a fixed property of the object and needs no document, so it still answers.
  EXPECT_EQ(ray(L"Type").Integer(), kMoveAlongRayMoveOperationObject);
}

// A step about a work axis that is deleted later: what the move and the step held say why they
// cannot be read.
TEST_F(MoveTest, AStepWhoseAxisIsDeletedSaysWhy) {
  // A work axis of the test's own, parallel to Z through (10, 0, 0), which can be deleted without
  // touching the part's standard axes.
  const Late axis = Part()(L"WorkAxes")(L"AddFixed", Late(host_)(L"Point", 10.0, 0.0, 0.0),
                                        Late(host_)(L"Vector", 0.0, 0.0, 1.0));
  const Late move = AddDrag();
  const Late live = move(L"Definition");
  const Late turn = live(L"AddRotateAboutLineMoveOperation", axis, VARIANT_TRUE, L"90 deg");
  ASSERT_OK(turn.Result());
  // The axis is deleted directly on its node inside one edit, and the move's steps go with it.
  // That is why a single undo restores the axis and both steps.
  part_.Edit([&] { return NodeOf<RDxNode>(axis.Object())->Delete(); });
  // Both the definition and the step must name the lost entity as the cause, so that a client can
  // tell this case from a step that was itself deleted.
  ExpectRefusals({
      {"the count of steps", [&] { return live(L"MoveOperationCount"); }, E_FAIL,
       L"MoveDefinition.MoveOperationCount failed: the move's steps are deleted with an entity "
       L"that one of them moves along or about"},
      {"the angle of the step", [&] { return turn(L"Angle"); }, E_FAIL,
       L"RotateAboutLineMoveOperation.Angle failed: the move's steps are deleted with an entity "
       L"that one of them moves along or about"},
  });
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"MoveOperationCount").Integer(), 2);
  EXPECT_NEAR(turn(L"Angle")(L"Value").Number(), std::numbers::pi / 2, kTolerance);
}

}  // namespace

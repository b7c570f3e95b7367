/*
 * Tests patterns that copy a feature to the points of a sketch. The fixture builds the pin and the
 * point sketch, and Definition() makes a definition in memory from them; adding it gives a pattern
 * whose own Definition edits the model. The two sorts of definition answer some calls differently,
 * so the tests check both. Results are read mainly as volume and centre of mass, where one pin
 * measures pi * 0.5 * 0.5 * 2 = 0.5 pi.
 */
#include "idl/features/patterns/sketch_driven.h"
#include "features/feature_test.h"

namespace {

// A part with "Pin", a new solid extruded 2 cm from a circle of radius 0.5 at (5, 0), and a
// sketch holding the points (5, 0), (5, 3) and (8, 0).
class SketchDrivenPatternTest : public FeaturePartTest {
 protected:
  Late XyPlane() const { return Part()(L"WorkPlanes")(L"Item", L"XY Plane"); }
  Late Patterns() const { return features_(L"SketchDrivenPatternFeatures"); }
  Late AddPin() const {
    const Late sketch = Part()(L"Sketches")(L"Add", XyPlane());
    // EXPECT rather than ASSERT, because an ASSERT can only stand in a function that returns void.
    EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5).Result());
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"2 cm",
                        kDefaultExtentDirection, kNewBodyOperation);
  }
  Late AddPoints() const {
    const Late sketch = Part()(L"Sketches")(L"Add", XyPlane());
    for (const auto& [x, y] : {std::pair(5.0, 0.0), {5.0, 3.0}, {8.0, 0.0}}) {
      EXPECT_OK(sketch(L"SketchPoints")(L"Add", Point2(x, y)).Result());
    }
    return sketch;
  }
  Late Definition() const {
    // The two empty variants leave out the base point and the faces.
    return Patterns()(L"CreateDefinition", Collection({pin_}), points_, CComVariant(),
                      CComVariant());
  }

  // Members are built in this order, before the test body runs, so both stand in the part at the
  // start of each test.
  const Late pin_ = AddPin();
  const Late points_ = AddPoints();
};

TEST_F(SketchDrivenPatternTest, ACopyStandsOnEachPointOfTheSketch) {
  const Late definition = Definition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kSketchDrivenPatternDefinitionObject);
  EXPECT_FALSE(definition(L"BasePoint").Object());
  EXPECT_FALSE(definition(L"Faces").Object());
  const Late pattern = Patterns()(L"Add", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kSketchDrivenPatternFeatureObject);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 1);
  // The first point lies on the pin's own axis, so there are three solids and not four: 3 * 0.5
  // pi, centred at x = (5 + 5 + 8) / 3 = 6 and y = 3 / 3 = 1.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 1.5 * kPi, kTestTolerance);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(6, 1, 1));

  const Late live = pattern(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), pattern(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Sketch").Object(), points_.Object()));
  EXPECT_FALSE(live(L"BasePoint").Object());
  EXPECT_EQ(live(L"PatternedFeatures")(L"Count").Integer(), 1);
  // A pattern of features joins its copies: it takes that again, and refuses new bodies.
  ASSERT_EQ(live(L"Operation").Integer(), kJoinOperation);
  ASSERT_OK(live.Put(L"Operation", LONG{kJoinOperation}));
  const Late newBodies = live.Assign(L"Operation", LONG{kNewBodyOperation});
  EXPECT_HR(newBodies.Result(), E_FAIL);
  EXPECT_EQ(newBodies.Description(),
            L"SketchDrivenPatternDefinition.Operation failed: only a "
            L"pattern of the part's bodies makes new bodies");
  EXPECT_EQ(live(L"Operation").Integer(), kJoinOperation);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 1.5 * kPi, kTestTolerance);

  // One undo removes the pattern and leaves the pin, so neither assignment to Operation above
  // added a step of its own.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 0.5 * kPi, kTestTolerance);
}

TEST_F(SketchDrivenPatternTest, ABasePointElsewhereMovesEveryCopy) {
  const Late live = Patterns()(L"Add", Definition())(L"Definition");
  const Late other = Part()(L"Sketches")(L"Add", XyPlane());
  const Late base = other(L"SketchPoints")(L"Add", Point2(2, 0));
  ASSERT_OK(live.Put(L"BasePoint", base));
  EXPECT_TRUE(IsSameObject(live(L"BasePoint").Object(), base.Object()));
  // The seed, and copies moved by (3, 0) from each point.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * kPi, kTestTolerance);
  // The copies stand at (8, 0), (8, 3) and (11, 0) and the seed at (5, 0): x = 32 / 4 = 8, y = 3 /
  // 4 = 0.75.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(8, 0.75, 1));
  // None moves the copies from the first point again.
  ASSERT_OK(live.Put(L"BasePoint", CComPtr<IDispatch>()));
  EXPECT_FALSE(live(L"BasePoint").Object());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 1.5 * kPi, kTestTolerance);
}

TEST_F(SketchDrivenPatternTest, EachFaceIsPassedOnce) {
  const Late top = pin_(L"Faces")(L"Item", 1);
  const Late faces = Late(host_)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", top).Result());
  ASSERT_OK(faces(L"Add", top).Result());
  const Late definition =
      Patterns()(L"CreateDefinition", Collection({pin_}), points_, CComVariant(), faces);
  ASSERT_OK(definition.Result());
  // The definition in memory keeps the face twice as given; the pattern's own drops the repeat.
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);
  const Late live = Patterns()(L"Add", definition)(L"Definition");
  EXPECT_EQ(live(L"Faces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"Faces")(L"Item", 1).Object(), top.Object()));
  ASSERT_OK(live.Put(L"Faces", faces));
  EXPECT_EQ(live(L"Faces")(L"Count").Integer(), 1);
  // An existing pattern refuses to have its faces taken away.
  EXPECT_HR(live.Put(L"Faces", CComPtr<IDispatch>()), E_FAIL);
  EXPECT_HR(live.Put(L"Operation", LONG{kCutOperation}), E_INVALIDARG);
}

TEST_F(SketchDrivenPatternTest, DefinitionsInMemoryRefuseWhatTheyCannotHold) {
  EXPECT_HR(Patterns()(L"CreateDefinition", Collection({pin_}), CComPtr<IDispatch>(), CComVariant(),
                       CComVariant())
                .Result(),
            E_INVALIDARG);
  // An object that is no face collection.
  EXPECT_HR(
      Patterns()(L"CreateDefinition", Collection({pin_}), points_, CComVariant(), points_).Result(),
      E_INVALIDARG);
  const Late definition = Definition();
  // In memory the base point cannot be cleared with a null object, though a pattern's own
  // definition accepts that.
  EXPECT_HR(definition.Put(L"BasePoint", CComPtr<IDispatch>()), E_INVALIDARG);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
  const Late pattern = Patterns()(L"Add", definition);
  // A definition that already belongs to a pattern cannot be added again.
  EXPECT_HR(Patterns()(L"Add", pattern(L"Definition")).Result(), E_FAIL);

  const Late copy = pattern(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(IsSameObject(copy(L"Sketch").Object(), points_.Object()));
  EXPECT_EQ(copy(L"PatternedFeatures")(L"Count").Integer(), 1);
}

TEST_F(SketchDrivenPatternTest, APatternSeenThroughAnOccurrence) {
  const Late pattern = Patterns()(L"Add", Definition());
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(pattern.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kSketchDrivenPatternFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), pattern.Object()));
}

// The pin's own solid no longer stands where a move took its body: copies of it are not measured.
TEST_F(SketchDrivenPatternTest, CopiesOfAFeatureWhoseBodyWasMovedAreNotMeasured) {
  const Late moves = features_(L"MoveFeatures");
  const Late definition =
      moves(L"CreateMoveDefinition", Collection({Part()(L"SurfaceBodies")(L"Item", 1)}));
  ASSERT_OK(definition(L"AddFreeDragMoveOperation", 0.0, 0.0, 10.0).Result());
  const Late move = moves(L"Add", definition);
  ASSERT_OK(move.Result());
  // The pin's centre was at height 1; the move by 10 along z takes it to 11.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(5, 0, 11));
  ASSERT_OK(Patterns()(L"Add", Definition()).Result());
  // Adding the pattern succeeds; it is the measuring that is refused, until the move is suppressed
  // and the pin stands in its old place.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(move.Put(L"Suppressed", true));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 1.5 * kPi, kTestTolerance);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(6, 1, 1));
}

}  // namespace

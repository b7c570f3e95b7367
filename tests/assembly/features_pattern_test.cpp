/*
 * Drives an assembly's rectangular, circular and sketch-driven patterns through late-bound calls
 * by name, checking result codes, values and object identity. The rectangular fixture cuts one
 * bore through two blocks, and the circular and sketch-driven fixtures inherit that bore and its
 * helpers. The tests make a pattern, read it back, suppress, undo or remove it, and use the volume
 * as a witness: it can be read for the bore alone and fails while an unsuppressed pattern stands.
 * The proxy tests place the assembly, turned, in another one and read the same pattern through
 * that occurrence.
 */
#include <utility>

#include "asmmodel/features/body_modifying.h"
#include "assembly/feature_blocks.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/elements.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/patterns/sketch_driven.h"
#include "idl/features/sketched/extrude.h"
#include "idl/mass.h"

namespace {

constexpr double kTolerance = 1e-6;
// The two blocks less a bore of radius 0.5 through both.
constexpr double kBored = 64 - 3.14159265358979;

// A bore through both blocks, from the assembly's circle of radius 0.5 at (1, 2), which a
// rectangular pattern copies along the assembly's X axis.
class AssemblyRectangularPatternTest : public AssemblyBlocksTest {
 protected:
  Late Patterns() const { return Features()(L"RectangularPatternFeatures"); }
  Late XAxis() const { return Assembly()(L"WorkAxes")(L"Item", 1); }
  // Wraps the bore in a new collection on each call, so a test can hand it over without sharing
  // it. EXPECT is used because a fatal assertion cannot return from a function that has a value to
  // give.
  Late Parents() const {
    const Late parents = Late(host_)(L"NewCollection");
    EXPECT_OK(parents(L"Add", bore_).Result());
    return parents;
  }
  // Three copies 1.2 apart along X, with the spacing type left to the caller so that a test can
  // ask for one that is refused. The definition alone adds no feature; Pattern() hands it to
  // AddByDefinition for that.
  Late Definition(LONG spacingType) const {
    return Patterns()(L"CreateDefinition", Parents(), XAxis(), true, LONG{3}, 1.2, spacingType);
  }
  Late Pattern() const {
    return Patterns()(L"AddByDefinition", Definition(kDefaultRectangularPatternSpacing));
  }
  // The assembly placed in `top` at (10, 0, 0), turned a quarter about Z.
  Late PlaceTurned(const TestDocument& top) const {
    const Late placed(top.Place(assembly_, 10, 0, 0));
    EXPECT_OK(placed.Put(L"Grounded", false));
    // The matrix takes an origin and the directions that X and Y turn into. X goes to (0, 1, 0)
    // and Y to (-1, 0, 0), so a point (x, y) of the assembly lies at (10 - y, x) in `top`: (1, 2)
    // lands at (8, 1).
    EXPECT_OK(placed.Put(L"Transformation", Late(host_)(L"Matrix", Late(host_)(L"Point", 10, 0, 0),
                                                        Late(host_)(L"Vector", 0, 1, 0),
                                                        Late(host_)(L"Vector", -1, 0, 0))));
    return placed;
  }
  // Column 4 of the matrix holds the step. The ones at (1, 1) and (2, 2) rule out a turn about Z,
  // so a transform that ends at the right place but is rotated fails too.
  static void ExpectMoves(const Late& transform, double x, double y, double z) {
    ASSERT_OK(transform.Result());
    EXPECT_NEAR(transform(L"Cell", 1, 4).Number(), x, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 2, 4).Number(), y, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 3, 4).Number(), z, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 1, 1).Number(), 1, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 2, 2).Number(), 1, kTolerance);
  }

  // Fields are initialised in the order they are declared, and that order matters here: the circle
  // must be in the sketch before bore_ takes a region profile from it. Sketch(3) lies on the
  // assembly's XY plane.
  const Late sketch_ = Sketch(3);
  const Late circle_ =
      sketch_(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 1.0, 2.0), 0.5);
  // Added as the assembly's first feature, so the tests count it as 1 and a pattern as 2.
  const Late bore_ =
      Features()(L"ExtrudeFeatures")(L"AddThroughAll", sketch_(L"Profiles")(L"AddRegionProfile"),
                                     LONG{kDefaultExtentDirection}, LONG{kCutOperation});
};

TEST_F(AssemblyRectangularPatternTest, PatternOfABoreStepsAlongTheAxisAndLeavesItUnmeasured) {
  EXPECT_EQ(Patterns()(L"Type").Integer(), kRectangularPatternFeaturesObject);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  // The bore takes out pi * 0.5 * 0.5 * 4 = pi, the two blocks being 4 deep together, which leaves
  // about 60.858 of the 64.
  EXPECT_NEAR(Volume(), kBored, kTolerance);
  // A spacing fitted to a path is refused while the definition is being made, before any feature
  // is asked for.
  EXPECT_HR(Definition(kFitToPathLengthRectangularPatternSpacing).Result(), E_INVALIDARG);

  const Late pattern = Pattern();
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kRectangularPatternFeatureObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(Patterns()(L"Item", 1), pattern));
  EXPECT_TRUE(Same(Features()(L"Item", 2), pattern));
  EXPECT_EQ(pattern(L"DirectionOneCount")(L"Value").Number(), 3);
  EXPECT_NEAR(pattern(L"DirectionOneSpacing")(L"Value").Number(), 1.2, kTolerance);
  // No second direction was given. Its count then succeeds with a null object, while its default
  // flag has no such empty answer and fails, so a caller has to tell the two apart.
  const Late second = pattern(L"DirectionTwoCount");
  EXPECT_OK(second.Result());
  EXPECT_FALSE(second.Object());
  EXPECT_HR(pattern(L"DirectionTwoDefault").Result(), E_FAIL);
  const Late copied = pattern(L"PatternedFeatures");
  ASSERT_EQ(copied(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(copied(L"Item", 1), bore_));

  // Its participants are those of the bore.
  const Late participants = pattern(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  // An unknown volume is reported as a failure and not as the bore's old number, which would pass
  // for a measured one.
  EXPECT_HR(VolumeResult(), E_FAIL);

  // It keeps what it was made with.
  EXPECT_HR(pattern.Put(L"DirectionOneSpacingType", LONG{kFitRectangularPatternSpacing}),
            E_NOTIMPL);
  EXPECT_HR(pattern.Put(L"DirectionTwoEntity", XAxis()), E_NOTIMPL);
  EXPECT_HR(pattern.Put(L"OrientationMethod", LONG{kIdenticalPatternOrientation}), E_NOTIMPL);
  EXPECT_HR(pattern.Put(L"PatternedFeatures", Parents()), E_NOTIMPL);
  // The same edit answers differently by where it is made: E_NOTIMPL on the feature above, E_FAIL
  // on the definition that a finished feature hands out.
  EXPECT_HR(
      pattern(L"Definition").Put(L"DirectionOneSpacingType", LONG{kFitRectangularPatternSpacing}),
      E_FAIL);
  // Its definition lists the occurrences of its participants, which change through the feature.
  const Late occurrences = pattern(L"Definition")(L"AffectedOccurrences");
  ASSERT_OK(occurrences.Result());
  ASSERT_EQ(occurrences(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(occurrences(L"Item", 2), b_));
  // Even the list just read from the definition is refused when put back, and the participants
  // stay at two.
  EXPECT_HR(pattern(L"Definition").Put(L"AffectedOccurrences", occurrences), E_FAIL);
  EXPECT_EQ(pattern(L"Participants")(L"Count").Integer(), 2);

  // Suppressing takes the copies out of account, so the volume of the bored blocks can be read
  // again; lifting it makes the volume unknown once more.
  ASSERT_OK(pattern.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), kBored, kTolerance);
  ASSERT_OK(pattern.Put(L"Suppressed", false));
  EXPECT_HR(VolumeResult(), E_FAIL);
  // With three false flags the operation removes the pattern and leaves the bore it copied, so one
  // feature and the bored volume remain.
  ASSERT_OK(pattern(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), kBored, kTolerance);
}

TEST_F(AssemblyRectangularPatternTest, ElementsStepByTheSpacingAndAllButTheFirstAreSuppressed) {
  const Late pattern = Pattern();
  const Late elements = pattern(L"PatternElements");
  EXPECT_EQ(elements(L"Type").Integer(), kFeaturePatternElementsObject);
  ASSERT_EQ(elements(L"Count").Integer(), 3);
  // Items count from 1, so with three elements both 4 and 0 fall outside the range and fail.
  EXPECT_HR(elements(L"Item", 4).Result(), E_FAIL);
  EXPECT_HR(elements(L"Item", 0).Result(), E_FAIL);
  // A transform is measured from the bore and not from the element before: item n moves by (n - 1)
  // * 1.2, so the first stands still and the third moves 2.4.
  ExpectMoves(elements(L"Item", 1)(L"Transform"), 0, 0, 0);
  ExpectMoves(elements(L"Item", 2)(L"Transform"), 1.2, 0, 0);
  ExpectMoves(elements(L"Item", 3)(L"Transform"), 2.4, 0, 0);
  EXPECT_TRUE(Same(elements(L"Item", 3)(L"Parent"), pattern));
  EXPECT_EQ(elements(L"Item", 3)(L"Index").Integer(), 3);

  // The host makes no copies, so where their faces lie is not told.
  EXPECT_HR(elements(L"Item", 2)(L"Faces").Result(), E_FAIL);
  EXPECT_HR(pattern(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(pattern(L"Faces").Result(), E_FAIL);
  // Asking twice for an item gives the same object, so a caller may hold an element and compare it
  // by identity.
  EXPECT_TRUE(Same(elements(L"Item", 2), elements(L"Item", 2)));

  // The first element is the bore itself, standing where it was cut, and cannot be suppressed
  // through the pattern.
  EXPECT_HR(elements(L"Item", 1).Put(L"Suppressed", true), E_FAIL);
  const Late element = elements(L"Item", 2);
  EXPECT_FALSE(element(L"Suppressed").Flag());
  ASSERT_OK(element.Put(L"Suppressed", true));
  EXPECT_TRUE(element(L"Suppressed").Flag());
  // Suppressing what is already suppressed succeeds but adds no undo step: the single Undo below
  // brings the element back, which it would not if this call had recorded a step of its own.
  ASSERT_OK(element.Put(L"Suppressed", true));
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(assembly_->Undo());
  EXPECT_FALSE(element(L"Suppressed").Flag());
  ASSERT_OK(assembly_->Redo());
  EXPECT_TRUE(element(L"Suppressed").Flag());

  ASSERT_OK(pattern(L"ApplyThreeFlagOperation", false, false, false).Result());
  // The element outlives its pattern as an object, but both reading and writing through it fail
  // once the pattern is gone.
  EXPECT_HR(element(L"Transform").Result(), E_FAIL);
  EXPECT_HR(element.Put(L"Suppressed", false), E_FAIL);
  EXPECT_NEAR(Volume(), kBored, kTolerance);
  // Undoing the removal brings the pattern back, and the element held since before it answers
  // again without being fetched anew.
  ASSERT_OK(assembly_->Undo());
  ExpectMoves(element(L"Transform"), 1.2, 0, 0);
}

TEST_F(AssemblyRectangularPatternTest, WhatAPatternRefuses) {
  // Only the assembly's own features; a pattern of a feature without participants has nothing
  // to change.
  const Late parts = Late(host_)(L"NewCollection");
  // block_ belongs to the part that the assembly places, not to the assembly, so it cannot be what
  // the pattern copies.
  ASSERT_OK(parts(L"Add", block_).Result());
  EXPECT_HR(
      Patterns()(L"AddByDefinition", Patterns()(L"CreateDefinition", parts, XAxis(), true, LONG{3},
                                                1.2, LONG{kDefaultRectangularPatternSpacing}))
          .Result(),
      E_INVALIDARG);
  // Its occurrences are occurrences only: an item that is none is refused as an argument.
  const Late axes = Late(host_)(L"NewCollection");
  ASSERT_OK(axes(L"Add", XAxis()).Result());
  // Assign is used in place of Put because the test needs the failed call itself, to read the
  // description that names the offending item.
  const Late notOccurrences =
      Definition(kDefaultRectangularPatternSpacing).Assign(L"AffectedOccurrences", axes);
  EXPECT_HR(notOccurrences.Result(), E_INVALIDARG);
  EXPECT_EQ(notOccurrences.Description(),
            L"RectangularPatternFeatureDefinition.AffectedOccurrences failed: AffectedOccurrences "
            L"is of the wrong kind (its item 1 is no occurrence)");
  // A refused collection leaves those taken before its first item that is none.
  const Late mixed = Late(host_)(L"NewCollection");
  // The axis stands between two occurrences on purpose: a_ is taken, the axis stops the walk, and
  // b_ is not reached, so one occurrence is held even though the call fails.
  for (const Late& item : {a_, XAxis(), b_}) {
    ASSERT_OK(mixed(L"Add", item).Result());
  }
  const Late held = Definition(kDefaultRectangularPatternSpacing);
  EXPECT_HR(held.Put(L"AffectedOccurrences", mixed), E_INVALIDARG);
  ASSERT_EQ(held(L"AffectedOccurrences")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(held(L"AffectedOccurrences")(L"Item", 1), a_));
  // Copies that cut are none that a pattern makes.
  const Late cutting = Definition(kDefaultRectangularPatternSpacing);
  // The definition accepts the cut operation when it is set; the refusal comes when a feature is
  // made from it.
  ASSERT_OK(cutting.Put(L"Operation", LONG{kCutOperation}));
  EXPECT_HR(Patterns()(L"AddByDefinition", cutting).Result(), E_INVALIDARG);
  // More copies than the host places, in one direction or in both together.
  for (const auto& [first, second] : {std::pair{1e9, 1.0}, std::pair{200.0, 200.0}}) {
    EXPECT_HR(Patterns()(L"AddWithFlag", Parents(), XAxis(), true, first, 1.5,
                         LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
                         CComVariant(Assembly()(L"WorkAxes")(L"Item", 2).Object()), true, second,
                         1.5, LONG{kDefaultRectangularPatternSpacing}, CComVariant(), true,
                         LONG{kIdenticalPatternOrientation})
                  .Result(),
              E_INVALIDARG);
  }
  // The refusals so far have added nothing: the bore is still the one feature.
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  // The Add with a flag makes what the Add with the creation method makes.
  const Late flagged =
      Patterns()(L"AddWithFlag", Parents(), XAxis(), true, LONG{2}, 1.5,
                 LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), true,
                 CComVariant(), CComVariant(), LONG{kDefaultRectangularPatternSpacing},
                 CComVariant(), true, LONG{kIdenticalPatternOrientation});
  ASSERT_OK(flagged.Result());
  EXPECT_EQ(flagged(L"CreationMethod").Integer(), kAdjustToModelPatternCreation);
  EXPECT_EQ(flagged(L"PatternElements")(L"Count").Integer(), 2);
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  // Takes the flagged pattern back out, so that the last count below again speaks of the bore
  // alone.
  ASSERT_OK(assembly_->Undo());

  // A bore with its participants removed stays a feature of the assembly, as the count of 1 shows,
  // but a pattern of it would have no block to change.
  ASSERT_OK(bore_(L"RemoveParticipant", a_).Result());
  ASSERT_OK(bore_(L"RemoveParticipant", b_).Result());
  EXPECT_HR(Pattern().Result(), E_INVALIDARG);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
}

// Through an occurrence turned a quarter about Z, an element's transform is seen in the frame of
// the assembly at the top: C M C^-1.
TEST_F(AssemblyRectangularPatternTest, PatternThroughAnOccurrenceIsItsProxy) {
  // The pattern is made before the assembly is placed, and the proxy is then asked of the
  // occurrence, which ties it to one placement.
  const Late pattern = Pattern();
  const TestDocument top = NewAssembly();
  const Late placed = PlaceTurned(top);
  const Late proxy = placed(L"CreateGeometryProxy", pattern);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kRectangularPatternFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), pattern));
  EXPECT_EQ(proxy(L"DirectionOneCount")(L"Value").Number(), 3);
  const Late elements = proxy(L"PatternElements");
  ASSERT_EQ(elements(L"Count").Integer(), 3);
  const Late element = elements(L"Item", 3);
  EXPECT_EQ(element(L"Type").Integer(), kFeaturePatternElementProxyObject);
  EXPECT_TRUE(Same(element, elements(L"Item", 3)));
  // The proxy has elements of its own. They are stable between calls, as the line before shows,
  // and lead back to the pattern's elements through NativeObject.
  EXPECT_FALSE(Same(element, pattern(L"PatternElements")(L"Item", 3)));
  EXPECT_TRUE(Same(element(L"NativeObject"), pattern(L"PatternElements")(L"Item", 3)));
  // For a pure step, C M C^-1 turns the step and drops the placement's own offset of 10: (2.4, 0,
  // 0) becomes (0, 2.4, 0), and the matrix keeps its ones on the diagonal.
  ExpectMoves(element(L"Transform"), 0, 2.4, 0);
  // Suppressed through the occurrence, it is suppressed in the pattern.
  ASSERT_OK(element.Put(L"Suppressed", true));
  EXPECT_TRUE(pattern(L"PatternElements")(L"Item", 3)(L"Suppressed").Flag());
  EXPECT_TRUE(Same(element(L"Parent"), proxy));
  // What the pattern refers to also comes through the occurrence: the axis is the same proxy that
  // the occurrence gives for it directly.
  EXPECT_TRUE(Same(proxy(L"DirectionOneEntity"), placed(L"CreateGeometryProxy", XAxis())));
}

// The bore turned about the assembly's Z axis, four times in a full turn.
class AssemblyCircularPatternTest : public AssemblyRectangularPatternTest {
 protected:
  Late Circles() const { return Features()(L"CircularPatternFeatures"); }
  Late ZAxis() const { return Assembly()(L"WorkAxes")(L"Item", 3); }
  // The 360 degrees are the whole angle and not the step, so four elements stand 360 / 4 = 90
  // degrees apart.
  Late Turned() const {
    return Circles()(L"Add", Parents(), ZAxis(), true, LONG{4}, L"360 deg", true,
                     LONG{kIdenticalPatternCreation});
  }
  // A quarter turn about Z sends X to Y and Y to -X, which fixes the cells at 0, 1 and -1. The
  // signs also catch a turn the wrong way, and x and y are the offset that a turn about an axis
  // away from the origin brings.
  static void ExpectQuarterTurn(const Late& transform, double x, double y) {
    ASSERT_OK(transform.Result());
    EXPECT_NEAR(transform(L"Cell", 1, 1).Number(), 0, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 2, 1).Number(), 1, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 1, 2).Number(), -1, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 3, 3).Number(), 1, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 1, 4).Number(), x, kTolerance);
    EXPECT_NEAR(transform(L"Cell", 2, 4).Number(), y, kTolerance);
  }
  // The primitive's axis, as a later model may leave it: none.
  void LoseAxis(const Late& pattern) const {
    // Clears the axis in the model beneath the script interface, inside an edit of the assembly.
    // It looks up the feature's node from the object, so the tests pass the pattern itself here
    // and not its proxy.
    assembly_.Edit([&] {
      NodeOf<RDxBodyModifyingFeature>(pattern.Object())
          ->GetPrimitive()
          ->ClearState(RDxPolarPattern::kAxis);
    });
  }
};

TEST_F(AssemblyCircularPatternTest, PatternOfABoreTurnsAboutTheAxisAndLeavesItUnmeasured) {
  EXPECT_EQ(Circles()(L"Type").Integer(), kCircularPatternFeaturesObject);
  EXPECT_EQ(Circles()(L"Count").Integer(), 0);
  // A refused count of 1e9 must leave nothing behind, which the unchanged Count below confirms.
  EXPECT_HR(Circles()(L"Add", Parents(), ZAxis(), true, 1e9, L"360 deg", true,
                      LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(Circles()(L"Count").Integer(), 0);
  const Late pattern = Turned();
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kCircularPatternFeatureObject);
  EXPECT_TRUE(Same(Circles()(L"Item", 1), pattern));
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  EXPECT_EQ(pattern(L"OccurrenceCount")(L"Value").Number(), 4);
  // The angle was given as text in degrees and reads back in radians, 2 * pi for the full turn.
  EXPECT_NEAR(pattern(L"Angle")(L"Value").Number(), 2 * 3.14159265358979, kTolerance);
  EXPECT_TRUE(pattern(L"DefaultAxisDirection").Flag());
  EXPECT_TRUE(Same(pattern(L"RotationAxis"), ZAxis()));
  EXPECT_EQ(pattern(L"Participants")(L"Count").Integer(), 2);
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(pattern.Put(L"MidPlane", true), E_NOTIMPL);
  EXPECT_HR(pattern.Put(L"RotationAxis", ZAxis()), E_NOTIMPL);

  const Late elements = pattern(L"PatternElements");
  ASSERT_EQ(elements(L"Count").Integer(), 4);
  // The axis runs through the origin, so the turn brings no offset.
  ExpectQuarterTurn(elements(L"Item", 2)(L"Transform"), 0, 0);
  ASSERT_OK(elements(L"Item", 4).Put(L"Suppressed", true));
  EXPECT_TRUE(elements(L"Item", 4)(L"Suppressed").Flag());

  // A participant added to the pattern alone.
  ASSERT_OK(bore_(L"RemoveParticipant", b_).Result());
  EXPECT_EQ(pattern(L"Participants")(L"Count").Integer(), 2);
  const Late other(assembly_.Place(part_, 0, 0, 4));
  ASSERT_OK(pattern(L"AddParticipantOccurrence", other).Result());
  EXPECT_EQ(pattern(L"Participants")(L"Count").Integer(), 3);

  // An axis that finds nothing is none.
  LoseAxis(pattern);
  // A lost axis is an empty answer and not an error: the call succeeds with a null object, so a
  // caller has to check the object too.
  const Late lost = pattern(L"RotationAxis");
  EXPECT_OK(lost.Result());
  EXPECT_FALSE(lost.Object());
}

TEST_F(AssemblyCircularPatternTest, PatternThroughAnOccurrenceIsItsProxy) {
  const Late pattern = Turned();
  const TestDocument top = NewAssembly();
  const Late placed = PlaceTurned(top);
  const Late proxy = placed(L"CreateGeometryProxy", pattern);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kCircularPatternFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), pattern));
  EXPECT_TRUE(Same(proxy(L"RotationAxis"), placed(L"CreateGeometryProxy", ZAxis())));
  // About the axis as it lies in the top assembly, through (10, 0, 0).
  ExpectQuarterTurn(proxy(L"PatternElements")(L"Item", 2)(L"Transform"), 10, -10);
  // `placed` is an occurrence in the top assembly and not one inside the assembly that owns the
  // pattern, so it cannot take part.
  EXPECT_HR(proxy(L"AddParticipantOccurrence", placed).Result(), E_INVALIDARG);

  // The axis is lost in the native pattern and read through the proxy, which must pass the empty
  // answer on and not fail on a null entity.
  LoseAxis(pattern);
  const Late lost = proxy(L"RotationAxis");
  EXPECT_OK(lost.Result());
  EXPECT_FALSE(lost.Object());
}

// The bore copied onto the points of an assembly sketch: its first point, where the bore stands,
// then two more.
class AssemblySketchDrivenPatternTest : public AssemblyRectangularPatternTest {
 protected:
  Late Driven() const { return Features()(L"SketchDrivenPatternFeatures"); }
  // The order of the points sets the order of the elements. The first lies on the bore's centre,
  // (1, 2), so element 1 does not move.
  Late Points() const {
    const Late sketch = Sketch(3);
    for (const auto& [x, y] : {std::pair(1.0, 2.0), {3.0, 2.0}, {1.0, 3.0}}) {
      EXPECT_OK(sketch(L"SketchPoints")(L"Add", Point(x, y)).Result());
    }
    return sketch;
  }
  // Hides the base fixture's Definition(LONG) inside this class. Neither is virtual, so the
  // inherited Pattern() still makes a rectangular pattern.
  Late Definition() const {
    return Driven()(L"CreateDefinition", Parents(), points_, CComVariant(), CComVariant());
  }

  const Late points_ = Points();
};

TEST_F(AssemblySketchDrivenPatternTest, ACopyStandsOnEachPointAndTheVolumeIsUnknown) {
  EXPECT_EQ(Driven()(L"Type").Integer(), kSketchDrivenPatternFeaturesObject);
  EXPECT_EQ(Driven()(L"Count").Integer(), 0);
  const Late pattern = Driven()(L"Add", Definition());
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kSketchDrivenPatternFeatureObject);
  EXPECT_TRUE(Same(Driven()(L"Item", 1), pattern));
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  const Late live = pattern(L"Definition");
  EXPECT_TRUE(Same(live, pattern(L"Definition")));
  EXPECT_TRUE(Same(live(L"Sketch"), points_));
  // No base point was given, so it reads as null.
  EXPECT_FALSE(live(L"BasePoint").Object());
  EXPECT_EQ(live(L"PatternedFeatures")(L"Count").Integer(), 1);
  // An assembly's sketch-driven definition refuses every edit as not done.
  EXPECT_HR(live.Put(L"Sketch", points_), E_NOTIMPL);
  EXPECT_EQ(pattern(L"Participants")(L"Count").Integer(), 2);
  EXPECT_HR(VolumeResult(), E_FAIL);

  const Late elements = pattern(L"PatternElements");
  ASSERT_EQ(elements(L"Count").Integer(), 3);
  // Steps run from the first point: (3, 2) - (1, 2) = (2, 0) and (1, 3) - (1, 2) = (0, 1).
  ExpectMoves(elements(L"Item", 2)(L"Transform"), 2, 0, 0);
  ExpectMoves(elements(L"Item", 3)(L"Transform"), 0, 1, 0);
  ASSERT_OK(elements(L"Item", 3).Put(L"Suppressed", true));
  EXPECT_TRUE(elements(L"Item", 3)(L"Suppressed").Flag());

  // The first Undo lifts the suppression of element 3 and the second takes out the pattern, so
  // each was one step.
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Driven()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), kBored, kTolerance);
}

TEST_F(AssemblySketchDrivenPatternTest, PatternThroughAnOccurrenceIsItsProxy) {
  const Late pattern = Driven()(L"Add", Definition());
  const TestDocument top = NewAssembly();
  const Late placed = PlaceTurned(top);
  const Late proxy = placed(L"CreateGeometryProxy", pattern);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kSketchDrivenPatternFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), pattern));
  // The definition read through the proxy gives the sketch as the occurrence shows it, not the
  // native sketch.
  EXPECT_TRUE(Same(proxy(L"Definition")(L"Sketch"), placed(L"CreateGeometryProxy", points_)));
  // The step of (2, 0, 0) seen in the top assembly, turned a quarter: (0, 2, 0).
  ExpectMoves(proxy(L"PatternElements")(L"Item", 2)(L"Transform"), 0, 2, 0);
}

}  // namespace

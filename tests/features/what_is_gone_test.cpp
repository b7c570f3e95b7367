// Features whose results cannot be made, because an input is gone or a parameter brings a value
// that nothing can have: each is sick, what it no longer has fails, and undo and redo bring both
// back and forth.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "features/feature_test.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/slots.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/swept/coil.h"
#include "idl/features/swept/loft.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"

namespace {

using std::numbers::pi;

// One way to spoil a result: whose health tells, the edit, and a number that needs the result
// (none where the host does not shape it anyway).
struct Spoiling {
  // Shown with a failure through SCOPED_TRACE, so it should tell the cases of one list apart.
  const char* what;
  // Need not be the object that is edited: an axis can be the subject while the hole under it is
  // deleted.
  Late subject;
  // Run once per case. It has to amount to one undo step, because ExpectEach takes it back with a
  // single Undo.
  std::function<HRESULT()> spoil;
  // Asked up to four times: before the edit, after it, after the undo and after the redo. It
  // therefore has to fetch its answer anew on each call.
  std::function<Late()> question;
};

// Gives the tests below ready-made edits and questions, and the loop that runs them. The edits are
// returned as functions, so a list of cases can be written down before anything is changed.
class WhatIsGoneTest : public FeaturePartTest {
 protected:
  // Features take the parameter by its name as an expression, so a later change of its expression
  // reaches them.
  Late UserParameter(const wchar_t* name, const wchar_t* value) const {
    return Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", name, value, L"mm");
  }
  // The parameter is looked up when the list of cases is built and the edit runs later. Only the
  // pointer to the expression is copied, so the text must live until then, as a literal does.
  static std::function<HRESULT()> Setting(const Late& parameter, const wchar_t* expression) {
    return [=] { return parameter.Put(L"Expression", expression); };
  }
  static std::function<HRESULT()> Deleting(const Late& object) {
    return [=] { return object(L"Delete").Result(); };
  }
  // Features go through this call with three false flags, whereas sketches, lines and points go
  // through Delete.
  static std::function<HRESULT()> DeletingFeature(const Late& feature) {
    return [=] { return feature(L"ApplyThreeFlagOperation", false, false, false).Result(); };
  }
  // Holds the fixture's pointer, so the function must not outlive the test. The mass is read again
  // at each call.
  std::function<Late()> Volume() const {
    return [this] { return Mass()(L"Volume"); };
  }

  // Each case in turn, on the part as the one before left it once undone.
  void ExpectEach(const std::vector<Spoiling>& cases) const {
    // A fatal assertion leaves this method but not the test that called it, so the cases after a
    // broken one are skipped while the test's next statements still run.
    for (const Spoiling& each : cases) {
      SCOPED_TRACE(each.what);
      const auto health = [&] { return each.subject(L"HealthStatus").Integer(); };
      // Starting from a healthy subject proves that the sickness seen later comes from this edit,
      // and that the case before was fully undone.
      ASSERT_EQ(health(), kUpToDateHealth);
      double before = 0;
      if (each.question) {
        const Late answer = each.question();
        ASSERT_OK(answer.Result());
        before = answer.Number();
      }
      // Used after the edit and again after the redo, so both have to lead to the same state. A
      // result that still answers with an old number counts as a failure.
      const auto expectSick = [&] {
        EXPECT_EQ(health(), kSickHealth);
        if (each.question) {
          EXPECT_TRUE(FAILED(each.question().Result()));
        }
      };
      ASSERT_OK(each.spoil());
      expectSick();
      ASSERT_OK(part_->Undo());
      EXPECT_EQ(health(), kUpToDateHealth);
      if (each.question) {
        // Health alone would not show a result rebuilt differently, so the number has to return as
        // well.
        EXPECT_NEAR(each.question().Number(), before, 1e-9);
      }
      ASSERT_OK(part_->Redo());
      expectSick();
      // Leaves the part as it was, which lets later cases use features that this one deleted.
      ASSERT_OK(part_->Undo());
    }
  }
};

// A 4 by 4 by 2 block; on its top, a counterbored hole of diameter D at (1, 1) and a plain one
// of diameter P, 8 mm, at (3, 1), each on a sketch point.
class HolesGoneTest : public WhatIsGoneTest {
 protected:
  Late Holes() const { return features_(L"HoleFeatures"); }
  // Coordinates are those of the sketch, which is shifted to z = 2 without turning: Point(1, 1)
  // lies at (1, 1, 2) on the top.
  Late Point(double x, double y) const { return sketch_(L"SketchPoints")(L"Add", Point2(x, y)); }

  // The block's face that the test picks, as a client sees it.
  Late FaceWhere(const std::function<bool(const MIxFACE&)>& picked) const {
    // The first face that fits is taken, so the condition should fit a single one.
    for (const MIxFACE& face : PartsOf<MIxFACE>(block_)) {
      if (picked(face)) {
        return Late(ObjectOf<IDispatch>(part_, face).p);
      }
    }
    // Recorded without stopping, since a method with a return value cannot use a fatal assertion.
    // The caller gets an empty object and has to check what it builds on it.
    ADD_FAILURE() << "no such face";
    return Late(CComPtr<IDispatch>());
  }

  // Members are initialised in the order they are declared, and the order matters: the sketch
  // needs its points after it, and the parameters D and P have to exist before the holes name
  // them.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late s1_ = Point(1, 1);
  const Late s2_ = Point(3, 1);
  const Late diameter_ = UserParameter(L"D", L"10 mm");
  // Texts carry their own units and bare numbers are centimetres: the bore is 16 mm wide and 0.5
  // cm deep, so it has a radius of 0.8 and ends at z = 1.5.
  const Late bored_ = Holes()(L"AddThroughAllHole2", Collection({s1_}), L"D",
                              LONG{kDefaultExtentDirection}, L"16 mm", 0.5);
  const Late plainDiameter_ = UserParameter(L"P", L"8 mm");
  const Late plain_ =
      Holes()(L"AddThroughAllHole1", Collection({s2_}), L"P", LONG{kDefaultExtentDirection});
};

TEST_F(HolesGoneTest, HolesAndWhatStandsOnThemFallSick) {
  ASSERT_OK(bored_.Result());
  ASSERT_OK(plain_.Result());
  // Less the bore, the wall below it and the plain hole.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32 - pi * (0.64 * 0.5 + 0.25 * 1.5 + 0.16 * 2), 1e-6);
  // The bore and the wall share the axis at x = 1, so the point (1.5, 1, 1) decides: it lies on
  // the wall of radius 0.5 but 0.3 inside the bore of radius 0.8. The plain hole's axis is at x =
  // 3.
  const Late wall = FaceWhere([](const MIxFACE& face) {
    const ZmGeRoundSurface* round = face.RoundSurface();
    return round && std::abs(round->axis().pointOnLine().x - 1) < 1e-9 &&
           std::abs(round->nearestPoint({1.5, 1, 1}).distanceTo({1.5, 1, 1})) < 1e-9;
  });
  // The floor of the bore is at 2 - 0.5 = 1.5, which rules out the block's top at 2 and its bottom
  // at 0. The normal may point either way.
  const Late floor = FaceWhere([](const MIxFACE& face) {
    return face.Plane() && face.Plane()->normal().isParallelTo({0, 0, 1}) &&
           std::abs(face.Plane()->heightOf({1, 1, 1.5})) < 1e-9;
  });
  // The axis, the plane and the thread below stand on faces that the counterbored hole made, so
  // deleting that hole takes their input away.
  const Late axis = Part()(L"WorkAxes")(L"AddByRevolvedFace", wall);
  const Late plane = Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", floor, 0.0);
  ASSERT_OK(axis.Result());
  ASSERT_OK(plane.Result());
  const Late threads = features_(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H");
  const Late thread = threads(L"Add", wall, static_cast<IDispatch*>(nullptr), info, false, true,
                              CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(thread.Result());

  // The block is 4 cm wide, so 10 cm leaves nothing to drill into. The questions about the axis
  // and the plane capture by reference, which holds because the list is used up within this
  // statement.
  ExpectEach({
      {"a diameter of 0", bored_, Setting(diameter_, L"0 mm"), Volume()},
      {"a diameter of -0.5", bored_, Setting(diameter_, L"-0.5 cm"), Volume()},
      {"a diameter wider than its block", plain_, Setting(plainDiameter_, L"10 cm"), Volume()},
      {"its sketch point deleted", plain_, Deleting(s2_), Volume()},
      {"its sketch deleted", bored_, Deleting(sketch_), Volume()},
      {"an axis on the wall of a hole deleted", axis, DeletingFeature(bored_),
       [&] { return axis(L"Line")(L"RootPoint")(L"X"); }},
      {"a plane on the floor of a hole deleted", plane, DeletingFeature(bored_),
       [&] { return plane(L"Plane")(L"RootPoint")(L"Z"); }},
      {"the thread of a deleted hole", thread, DeletingFeature(bored_), nullptr},
  });

  // The copies of a hole are not measured here.
  const Late pattern = features_(L"RectangularPatternFeatures")(
      L"Add", Collection({plain_}), Part()(L"WorkAxes")(L"Item", 2), VARIANT_TRUE, LONG{2}, L"2 cm",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), VARIANT_TRUE, LONG{0},
      L"3 cm", LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
      LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  ASSERT_OK(pattern.Result());
  // The plain hole is back after the cases above, so it can be deleted once more, now with a
  // pattern depending on it.
  ExpectEach({{"a pattern of a deleted hole", pattern, DeletingFeature(plain_), nullptr}});
}

// A slot shapes nothing here, so there is no measure to lose.
TEST_F(HolesGoneTest, ASlotWithoutItsPointOrWidthIsSick) {
  // The point lies clear of the holes at (1, 1) and (3, 1).
  const Late point = Point(2, 3);
  const Late width = UserParameter(L"W", L"5 mm");
  const Late slots = features_(L"SlotFeatures");
  // Stands in for the optional arguments that are left out.
  const CComVariant missing = CComVariant::Missing();
  const Late placement = slots(L"CreateSketchSlotPlacementDefinition", Collection({point}), missing,
                               missing, missing, missing);
  // The width is given by the name W, which is what lets the second case reach the slot. The 20 mm
  // are fixed.
  const Late slot = slots(L"Add", slots(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2},
                                        L"W", L"20 mm", missing, missing));
  ASSERT_OK(slot.Result());
  ExpectEach({
      {"its sketch point deleted", slot, Deleting(point), nullptr},
      {"a width of 0", slot, Setting(width, L"0 mm"), nullptr},
  });
}

// "Pin", a new solid extruded 2 cm from a circle of radius 0.5 at (5, 0), and patterns of it.
class PatternsGoneTest : public WhatIsGoneTest {
 protected:
  Late Circular() const { return features_(L"CircularPatternFeatures"); }
  Late Rectangular() const { return features_(L"RectangularPatternFeatures"); }
  // Indices start at 1. The pin at (5, 0) is turned about axis 3, and its rows run along axes 1
  // and 2.
  Late Axis(int index) const { return Part()(L"WorkAxes")(L"Item", index); }

  // The count is a variant so that a test can pass a whole number as well as a double such as 1e9.
  Late AddCircular(const CComVariant& count) const {
    return Circular()(L"Add", Collection({pin_}), Axis(3), VARIANT_TRUE, count, L"360 deg",
                      VARIANT_TRUE, LONG{kIdenticalPatternCreation});
  }
  // Copies stand 2 cm apart one way and 3 cm the other, so pins 1 cm wide do not touch.
  Late AddRectangular(const CComVariant& count, const CComVariant& countTwo) const {
    return Rectangular()(L"Add", Collection({pin_}), Axis(1), VARIANT_TRUE, count, L"2 cm",
                         LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
                         CComVariant(Axis(2).Object()), VARIANT_TRUE, countTwo, L"3 cm",
                         LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
                         LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  }

  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  // One pin has a volume of pi * 0.25 * 2, about 1.57.
  const Late pin_ = Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
};

TEST_F(PatternsGoneTest, CountsAndSpacingsThatPlaceNoCopiesMakeThePatternSick) {
  const Late circular = AddCircular(LONG{4});
  ASSERT_OK(circular.Result());
  // The pattern's own parameter, so the cases below change a finished pattern instead of asking
  // for a new one.
  const Late count = circular(L"OccurrenceCount");
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * pi * 0.25 * 2, 1e-6);
  // At 0 degrees the four copies would lie on one another. The last case goes past a full turn by
  // only 1e-7 degrees, so it tests how sharply that limit is drawn.
  ExpectEach({
      {"a count of 0", circular, Setting(count, L"0"), Volume()},
      {"a count of -3", circular, Setting(count, L"-3"), Volume()},
      {"a count of 1e9", circular, Setting(count, L"1e9"), Volume()},
      {"the copies turned through no angle", circular, Setting(circular(L"Angle"), L"0 deg"),
       Volume()},
      {"the last copy turned a hair more than once round", circular,
       Setting(circular(L"Angle"), L"360.0000001 deg"), Volume()},
  });
  // A pattern of the pattern copies nothing once that one is gone.
  const Late outer = Rectangular()(
      L"Add", Collection({circular}), Axis(1), VARIANT_TRUE, LONG{2}, L"20 cm",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), VARIANT_TRUE, LONG{0},
      L"3 cm", LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
      LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  ASSERT_OK(outer.Result());
  ExpectEach({{"a pattern of a deleted pattern", outer, DeletingFeature(circular), nullptr}});
  // The outer pattern goes first because it is built on the circular one. Afterwards only the pin
  // is left for the rectangular pattern.
  ASSERT_OK(outer(L"ApplyThreeFlagOperation", false, false, false).Result());
  ASSERT_OK(circular(L"ApplyThreeFlagOperation", false, false, false).Result());

  const Late rectangular = AddRectangular(LONG{3}, LONG{2});
  ASSERT_OK(rectangular.Result());
  // With 2 in the second direction, 6000 makes 12000 copies. Neither count is above 10000, the
  // largest that CountsBeyondTheHostAreRefused sees accepted, but their product is.
  ExpectEach({
      {"a spacing of 0", rectangular, Setting(rectangular(L"DirectionOneSpacing"), L"0 mm"),
       Volume()},
      {"counts beyond the host's together", rectangular,
       Setting(rectangular(L"DirectionOneCount"), L"6000"), Volume()},
  });
}

// A block over x from 1 to 3 mirrored about the plane x = M.
TEST_F(PatternsGoneTest, AMirrorWhoseCopyLiesOnItsBlockIsSick) {
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  ASSERT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(1, 2), Point2(3, 3)).Result());
  // The block is 2 by 1 by 1, a volume of 2.
  const Late block = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                  L"1 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late offset = UserParameter(L"M", L"50 mm");
  const Late plane =
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 1), L"M");
  // Only the block is mirrored. With M at 50 mm its copy spans x from 7 to 9, clear of the block
  // and of the pin between 4.5 and 5.5.
  const Late mirror = features_(L"MirrorFeatures")(L"Add", Collection({block}), plane,
                                                   VARIANT_FALSE, LONG{kIdenticalPatternCreation});
  ASSERT_OK(mirror.Result());
  // The pin once, pi * 0.25 * 2, and the block twice, 2 each.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * pi * 0.25 + 2 * 2, 1e-6);
  // M = 20 mm puts the plane at x = 2, halfway between 1 and 3, so the copy covers exactly the
  // same span as the block.
  ExpectEach(
      {{"its plane through the block's middle", mirror, Setting(offset, L"20 mm"), Volume()}});

  // A copy that only overlaps its block is not shaped, and is no fault.
  ASSERT_OK(offset.Put(L"Expression", L"25 mm"));
  // At x = 2.5 the copy spans 2 to 4 and shares only 2 to 3 with the block.
  EXPECT_EQ(mirror(L"HealthStatus").Integer(), kUpToDateHealth);
}

// Unlike an edit of an existing pattern, which makes it sick, adding one with too many copies
// fails at once and adds no feature.
TEST_F(PatternsGoneTest, CountsBeyondTheHostAreRefused) {
  ASSERT_OK(pin_.Result());
  // Counted after the pin is made, so that a refused call which left a node behind would show.
  const std::size_t nodes = part_.Fragment().GetNodes().size();
  EXPECT_HR(AddCircular(1e9).Result(), E_INVALIDARG);
  EXPECT_HR(AddCircular(LONG{10001}).Result(), E_INVALIDARG);
  EXPECT_HR(AddRectangular(1e9, LONG{1}).Result(), E_INVALIDARG);
  // Each count is small enough by itself, but together they make 40000.
  EXPECT_HR(AddRectangular(LONG{200}, LONG{200}).Result(), E_INVALIDARG);
  EXPECT_EQ(part_.Fragment().GetNodes().size(), nodes);
  const Late definition = Circular()(L"CreateDefinition", Collection({pin_}), Axis(3), VARIANT_TRUE,
                                     1e9, L"360 deg", VARIANT_TRUE);
  // The count may be refused by the definition or only when the feature is added from it. Either
  // will do, and the second call is made only if the first succeeded.
  EXPECT_TRUE(FAILED(definition.Result()) ||
              Circular()(L"AddByDefinition", definition).Result() == E_INVALIDARG);

  // At the bound.
  const Late most = AddCircular(LONG{10000});
  ASSERT_OK(most.Result());
  EXPECT_EQ(most(L"HealthStatus").Integer(), kUpToDateHealth);
}

// A rib along a line on the top of a block, T thick.
class RibsGoneTest : public WhatIsGoneTest {
 protected:
  // The block is 1 high, so the sketch shifted to z = 1 lies on its top, and the line runs along
  // the middle from x = 0 to 4.
  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
  const Late topSketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 1})))};
  const Late line_ = topSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 1), Point2(4, 1));
  const Late thickness_ = UserParameter(L"T", L"2 mm");
};

TEST_F(RibsGoneTest, ARibWithoutItsLineOrItsThicknessIsSick) {
  const Late ribs = features_(L"RibFeatures");
  // The thickness is passed as the name T, so the cases can change it through the parameter.
  const Late definition = ribs(L"CreateRibDefinition", Collection({line_}), false, true, L"T");
  // The body and the extent are set on the definition before the rib is added from it.
  ASSERT_OK(definition.Put(L"Body", Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p)));
  ASSERT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
  const Late rib = ribs(L"Add", definition);
  ASSERT_OK(rib.Result());
  // The rib shapes nothing, so there is no measure to lose.
  ExpectEach({
      {"0 thick", rib, Setting(thickness_, L"0 mm"), nullptr},
      {"-2 mm thick", rib, Setting(thickness_, L"-2 mm"), nullptr},
      {"its only line deleted", rib, Deleting(line_), nullptr},
  });
}

// A sweep holds its line only through the path made from it, so this checks that the loss of the
// line reaches the feature through that path.
TEST_F(WhatIsGoneTest, ASweepWhosePathLostItsLineIsSick) {
  const Late circleSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  ASSERT_OK(circleSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0).Result());
  const Late lineSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
  const Late line = lineSketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6));
  const Late sweeps = features_(L"SweepFeatures");
  const Late sweep = sweeps(L"Add", circleSketch(L"Profiles")(L"AddRegionProfile"),
                            sweeps(L"CreatePath", line), LONG{kNewBodyOperation});
  ASSERT_OK(sweep.Result());
  // A circle of radius 1 has the area pi, and the straight path is 6 long and at right angles to
  // it.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * pi, 1e-9);
  ExpectEach({{"its path's line deleted", sweep, Deleting(line), Volume()}});
}

// Neither shapes anything here, so there is no measure to lose.
TEST_F(WhatIsGoneTest, LoftsAndCoilsWithoutTheirCurvesAreSick) {
  const Late planes = Part()(L"WorkPlanes");
  // Uses a non-fatal check because a fatal one cannot stand in a lambda that returns a value.
  const auto squareOn = [&](const Late& plane) {
    const Late sketch = Part()(L"Sketches")(L"Add", plane);
    EXPECT_OK(
        sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(2, 2)).Result());
    return sketch;
  };
  const Late bottomSketch = squareOn(planes(L"Item", 3));
  // The second square lies on a plane 5 cm from the first, the same as the length of the rail line
  // below.
  const Late topSketch = squareOn(planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 5.0));
  const Late bottom = bottomSketch(L"Profiles")(L"AddRegionProfile");
  const Late top = topSketch(L"Profiles")(L"AddRegionProfile");
  // One of the four sides, without which the bottom square is no longer closed.
  const Late bottomLine = bottomSketch(L"SketchLines")(L"Item", 1);
  const Late railSketch = Part()(L"Sketches")(L"Add", planes(L"Item", 1));
  const Late railLine = railSketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  const Late lofts = features_(L"LoftFeatures");
  const Late definition =
      lofts(L"CreateLoftDefinition", Collection({bottom, top}), LONG{kNewBodyOperation});
  // The rail has to be in the definition before the loft is made from it.
  ASSERT_OK(definition(L"Rails")(L"Add", railSketch(L"Profiles")(L"AddOpenProfile")).Result());
  const Late loft = lofts(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());

  // The coil has a sketch of its own, so its case and those of the loft do not disturb each other.
  const Late coilSketch = Part()(L"Sketches")(L"Add", planes(L"Item", 3));
  const Late circle = coilSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  const Late coil = features_(L"CoilFeatures")(
      L"AddSpiralCoil", coilSketch(L"Profiles")(L"AddRegionProfile"),
      Part()(L"WorkAxes")(L"Item", 2), 0.5, 3, LONG{kNewBodyOperation}, false, false);
  ASSERT_OK(coil.Result());

  // Both loft cases start from a whole loft, since the bottom line is back before the rail line
  // goes.
  ExpectEach({
      {"a loft whose bottom square lost a line", loft, Deleting(bottomLine), nullptr},
      {"a loft whose rail lost its line", loft, Deleting(railLine), nullptr},
      {"a coil whose only circle is deleted", coil, Deleting(circle), nullptr},
  });
}

}  // namespace

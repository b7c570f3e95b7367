// A hole drilled at a point that the sketch derives from other geometry (a pattern's copy, a
// mirror image, an offset, a projection) keeps that point, and so its body, as the face that the
// sketch stands on moves, through undo and redo, and as the pattern itself is edited.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "features/feature_test.h"
#include "idl/features/placed/hole.h"
#include "idl/features/sketched/extrude.h"

namespace {

using std::numbers::pi;

// A 12 x 8 plate, T thick, with a sketch on its top that holds a point at (2, 2).
class DerivedCentresTest : public FeaturePartTest {
 protected:
  struct Derivation {
    const char* what;
    // The point that the sketch derives, well inside the plate.
    std::function<CComPtr<IDispatch>(DerivedCentresTest& test)> derive;
  };

  static std::vector<Derivation> Derivations() {
    return {
        {"a rectangular pattern's copy",
         [](DerivedCentresTest& test) {
           const Late line = test.Lines()(L"AddByTwoPoints", test.Point2(0, 6), test.Point2(4, 6));
           const Late patterns = test.top_(L"SketchRectangularPatterns");
           patterns(L"Add", patterns(L"CreateDefinition", test.Collection({test.point_}), line, 2,
                                     true, false, L"30 mm"));
           return test.PointAt(5, 2);
         }},
        {"a circular pattern's copy",
         [](DerivedCentresTest& test) {
           const Late centre = test.top_(L"SketchPoints")(L"Add", test.Point2(6, 4));
           const Late patterns = test.top_(L"SketchCircularPatterns");
           patterns(L"Add",
                    patterns(L"CreateDefinition", test.Collection({test.point_}), centre, true, 2));
           return test.PointAt(10, 6);
         }},
        {"a mirror image",
         [](DerivedCentresTest& test) {
           const Late image = test.top_(L"SketchPoints")(L"Add", test.Point2(10, 2));
           const Late axis = test.Lines()(L"AddByTwoPoints", test.Point2(6, 0), test.Point2(6, 8));
           test.top_(L"GeometricConstraints")(L"AddSymmetry", test.point_, image, axis);
           return test.PointAt(10, 2);
         }},
        {"an offset's end",
         [](DerivedCentresTest& test) {
           const Late line = test.Lines()(L"AddByTwoPoints", test.Point2(8, 4), test.Point2(11, 4));
           const Late offset =
               test.top_(L"OffsetByDistance", test.Collection({line}), 2.0, false, false);
           return offset(L"Item", 1)(L"StartSketchPoint").Object();
         }},
        {"a projection",
         [](DerivedCentresTest& test) {
           const Late work =
               test.Part()(L"WorkPoints")(L"AddFixed", Late(test.host_)(L"Point", 9, 5, 0));
           return test.top_(L"AddByProjectingEntity", work).Object();
         }},
    };
  }

  Late Holes() const { return features_(L"HoleFeatures"); }
  Late Lines() const { return top_(L"SketchLines"); }
  double Volume() const { return Mass()(L"Volume").Number(); }
  // The plate with two holes of diameter 6 mm.
  static double Drilled(double thickness) { return (96 - 2 * pi * 0.09) * thickness; }

  // The point of the sketch at (x, y).
  CComPtr<IDispatch> PointAt(double x, double y) const {
    const Late points = top_(L"SketchPoints");
    for (LONG index = 1; index <= points(L"Count").Integer(); ++index) {
      const Late position = points(L"Item", index)(L"Geometry");
      if (std::hypot(position(L"X").Number() - x, position(L"Y").Number() - y) < 1e-9) {
        return points(L"Item", index).Object();
      }
    }
    ADD_FAILURE() << "no point at " << x << ", " << y;
    return nullptr;
  }

  Late Drill(const CComPtr<IDispatch>& derived) const {
    const Late placement = Holes()(L"CreateSketchPlacement", Collection({point_, Late(derived)}));
    return Holes()(L"AddThroughAllHole1", placement, L"6 mm", LONG{kDefaultExtentDirection});
  }

  void ExpectDrilled(const Late& hole, double thickness) const {
    EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 1);
    EXPECT_NEAR(Volume(), Drilled(thickness), kTestTolerance);
  }

  const Late thickness_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"T", L"10 mm", L"mm");
  const Late plate_ = [this] {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(12, 8));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"T",
                        kDefaultExtentDirection, kNewBodyOperation);
  }();
  const Late top_ = Part()(L"Sketches")(L"Add", plate_(L"GetFacesType1")(L"Item", 1));
  const Late point_ = top_(L"SketchPoints")(L"Add", Point2(2, 2));
};

TEST_F(DerivedCentresTest, AHoleKeepsEveryKindOfDerivedPointAsTheFaceMoves) {
  for (const Derivation& each : Derivations()) {
    SCOPED_TRACE(each.what);
    const CComPtr<IDispatch> derived = each.derive(*this);
    ASSERT_TRUE(derived);
    const Late hole = Drill(derived);
    ASSERT_OK(hole.Result());
    ExpectDrilled(hole, 1.0);

    ASSERT_OK(thickness_.Put(L"Expression", L"16 mm"));
    ExpectDrilled(hole, 1.6);
    ASSERT_OK(part_->Undo());
    ExpectDrilled(hole, 1.0);
    ASSERT_OK(part_->Redo());
    ExpectDrilled(hole, 1.6);

    // Back to the plate alone, before the next.
    ASSERT_OK(part_->Undo());
    ASSERT_OK(part_->Undo());
    EXPECT_NEAR(Volume(), 96, kTestTolerance);
  }
}

// The pattern's own edits move its copies in place: the hole follows the copy, and a copy that
// the counts add leaves the one that it stands on as it was.
TEST_F(DerivedCentresTest, AHoleFollowsAPatternCopyThatItsPatternMoves) {
  const Late line = Lines()(L"AddByTwoPoints", Point2(0, 6), Point2(4, 6));
  const Late patterns = top_(L"SketchRectangularPatterns");
  const Late pattern = patterns(
      L"Add", patterns(L"CreateDefinition", Collection({point_}), line, 2, true, false, L"30 mm"));
  const CComPtr<IDispatch> copy = PointAt(5, 2);
  const Late hole = Drill(copy);
  ASSERT_OK(hole.Result());

  ASSERT_OK(pattern(L"Definition").Put(L"SpacingOne", L"60 mm"));
  EXPECT_NEAR(Late(copy)(L"Geometry")(L"X").Number(), 8, kTestTolerance);
  ExpectDrilled(hole, 1.0);
  ASSERT_OK(pattern(L"Definition").Put(L"CountOne", 3));
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 3);
  EXPECT_NEAR(Late(copy)(L"Geometry")(L"X").Number(), 8, kTestTolerance);
  ExpectDrilled(hole, 1.0);
  EXPECT_NEAR(Late(PointAt(14, 2))(L"Geometry")(L"Y").Number(), 2, kTestTolerance);
}

}  // namespace

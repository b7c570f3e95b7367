/*
 * Checks that curves, circles, splines and work points copied from a source part keep matching it
 * while the source or the component's definition changes. The fixture builds the source first and
 * the component last, and the tests look the copies up through that component or through the
 * part's document. They then edit, undo or replace the source, or put an altered definition back,
 * and read the copies with no update call in between. Unless a test changes the placement, a
 * copy's expected coordinates are half those of its source.
 */
#include <functional>
#include <numbers>

#include "components/derived_part_test.h"
#include "support/transients.h"

namespace {

constexpr LONG kParametricCurve = 0x18001;
constexpr LONG kCartesianCurve = 0x18101;

// A source whose sketch on XY holds a half circle of radius 2 that equations draw, a circle of
// radius 1 at (5, 0) and a work point at (2, 4, 6); a part that derives it at scale 0.5.
class DerivedFollowTest : public DerivedPartTest {
 protected:
  Late Source() const { return Late(source_.Script()); }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Point3(double x, double y, double z) const { return Late(host_)(L"Point", x, y, z); }

  Late CopiedSketch() const { return component_(L"DerivedSketches")(L"Item", LONG{1}); }
  Late CopiedCurve() const { return CopiedSketch()(L"SketchFixedSplines")(L"Item", LONG{1}); }
  Late CopiedCircle() const { return CopiedSketch()(L"SketchCircles")(L"Item", LONG{1}); }
  Late CopiedPoint() const { return Document()(L"WorkPoints")(L"Item", L"Lookout"); }

  // Applies the component's definition after the edit.
  void Redefine(const std::function<void(const Late&)>& edit) const {
    const Late definition = component_(L"Definition");
    edit(definition);
    // The edit reaches the component through this Put. A failed assertion here leaves only this
    // helper, so the calling test still runs on.
    ASSERT_OK(component_.Put(L"Definition", definition));
  }

  // Members are initialised in the order they are declared, so the sketch exists before its
  // curves, and the whole source before component_ copies it.
  const Late sketch_ = Source()(L"Sketches")(L"Add", Source()(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The expressions read ten times the stored length: 20 * cos(t) gives radius 2, and t from 0 to
  // 180 a half circle 2 * pi long.
  const Late curve_ = sketch_(L"SketchEquationCurves")(L"Add", kParametricCurve, kCartesianCurve,
                                                       L"20 * cos(t)", L"20 * sin(t)", 0, L"180");
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 1.0);
  // ASSERT macros return no value, so a lambda that returns a Late has to use EXPECT_OK.
  const Late point_ = [this] {
    const Late point = Source()(L"WorkPoints")(L"AddFixed", Point3(2, 4, 6));
    EXPECT_OK(point.Put(L"Name", L"Lookout"));
    return point;
  }();
  const Late component_ = [this] {
    const Late definition = Components()(L"CreateDefinition", L"source");
    EXPECT_OK(definition.Put(L"ScaleFactor", 0.5));
    return Components()(L"Add", definition);
  }();
};

TEST_F(DerivedFollowTest, CurvesOfAGivenShapeFollowTheScaleAndTheirSource) {
  ASSERT_OK(curve_.Result());
  EXPECT_NEAR(CopiedCurve()(L"Length").Number(), std::numbers::pi, 1e-4);
  EXPECT_NEAR(CopiedCircle()(L"Radius").Number(), 0.5, 1e-12);

  Redefine([](const Late& definition) { EXPECT_OK(definition.Put(L"ScaleFactor", 1.0)); });
  EXPECT_NEAR(CopiedCircle()(L"Radius").Number(), 1, 1e-12);
  EXPECT_NEAR(CopiedCurve()(L"Length").Number(), 2 * std::numbers::pi, 1e-4);

  ASSERT_OK(curve_(L"SetEquations", kParametricCurve, kCartesianCurve, L"30 * cos(t)",
                   L"30 * sin(t)", 0, L"180")
                .Result());
  // The scale is 1 by now, so the copy is as long as its source: a half circle of radius 3.
  EXPECT_NEAR(curve_(L"Length").Number(), 3 * std::numbers::pi, 1e-4);
  EXPECT_NEAR(CopiedCurve()(L"Length").Number(), 3 * std::numbers::pi, 1e-4);
}

TEST_F(DerivedFollowTest, EachMirrorCodeMovesTheCopiesExactly) {
  // At scale 0.5 the point (2, 4, 6) comes to (1, 2, 3); the codes turn the sign of z, x, y and of
  // nothing, in that order.
  const struct {
    LONG plane;
    double x, y, z;
  } cases[] = {{0x6B01, 1, 2, -3}, {0x6B02, -1, 2, 3}, {0x6B03, 1, -2, 3}, {0x6B04, 1, 2, 3}};
  // Each pass edits the definition that the last one left, so a mirror must replace the former
  // one: z is -3 in the first case and 3 again in the second.
  for (const auto& one : cases) {
    Redefine([&](const Late& definition) { EXPECT_OK(definition.Put(L"MirrorPlane", one.plane)); });
    EXPECT_THAT(CopiedPoint()(L"Point").Object(), IsPoint(one.x, one.y, one.z)) << one.plane;
    EXPECT_NEAR(CopiedCircle()(L"Radius").Number(), 0.5, 1e-12) << one.plane;
  }
}

TEST_F(DerivedFollowTest, ReplacingTheSourceBringsTheNewSourcesObjects) {
  const TestDocument other = NewPart();
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other")));
  const Late point = Late(other.Script())(L"WorkPoints")(L"AddFixed", Point3(8, 0, 0));
  ASSERT_OK(point.Put(L"Name", L"Lookout"));
  ASSERT_OK(component_(L"Replace", L"other").Result());
  // The new source has no sketch, so the copies of the former one must go rather than stay beside
  // the new point.
  EXPECT_EQ(Document()(L"Sketches")(L"Count").Integer(), 0);
  // The scale outlives the replacement: x = 8 comes to 4.
  EXPECT_THAT(CopiedPoint()(L"Point").Object(), IsPoint(4, 0, 0));
  EXPECT_TRUE(IsSameObject(CopiedPoint()(L"SourceObject").Object(), point.Object()));
  ASSERT_OK(point(L"SetFixed", Point3(2, 2, 2)).Result());
  EXPECT_THAT(CopiedPoint()(L"Point").Object(), IsPoint(1, 1, 1));
  // The former source is followed no more.
  ASSERT_OK(point_(L"SetFixed", Point3(0, 0, 0)).Result());
  // If the former source still counted, this would read (0, 0, 0).
  EXPECT_THAT(CopiedPoint()(L"Point").Object(), IsPoint(1, 1, 1));
}

TEST_F(DerivedFollowTest, WhatTheSourceDeletesGoesAndItsUndoBringsItBack) {
  ASSERT_OK(circle_(L"Delete").Result());
  EXPECT_EQ(CopiedSketch()(L"SketchCircles")(L"Count").Integer(), 0);
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_NEAR(CopiedCircle()(L"Radius").Number(), 0.5, 1e-12);
  EXPECT_THAT(CopiedCircle()(L"CenterSketchPoint")(L"Geometry").Object(), IsPoint(2.5, 0));
  ASSERT_OK(Source()(L"Redo").Result());
  EXPECT_EQ(CopiedSketch()(L"SketchCircles")(L"Count").Integer(), 0);

  const Late lines = Source()(L"Sketches3D")(L"Add")(L"SketchLines3D");
  ASSERT_OK(lines(L"AddByTwoPoints", Point3(0, 0, 0), Point3(2, 0, 0)).Result());
  const Late last = lines(L"AddByTwoPoints", Point3(0, 2, 0), Point3(2, 2, 0));
  // The 3D sketch is younger than the component, so the definition is read and applied again,
  // unchanged, to bring it in.
  Redefine([](const Late&) {});
  const Late copies = component_(L"DerivedSketches3D")(L"Item", LONG{1})(L"SketchLines3D");
  EXPECT_EQ(copies(L"Count").Integer(), 2);
  ASSERT_OK(last(L"Delete").Result());
  EXPECT_EQ(copies(L"Count").Integer(), 1);
  // The copy that is left must be the first line's: its end (2, 0, 0) halves to (1, 0, 0), while
  // the second's would be (1, 1, 0).
  EXPECT_THAT(copies(L"Item", LONG{1})(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(1, 0, 0));
}

TEST_F(DerivedFollowTest, ASplineWithAHandleKeepsItsCopyWhileItFollows) {
  const Late fit = Late(host_)(L"NewCollection");
  for (const auto& [x, y] : {std::pair{0.0, 4.0}, {2.0, 6.0}, {4.0, 4.0}})
    ASSERT_OK(fit(L"Add", Point2(x, y)).Result());
  const Late spline = sketch_(L"SketchSplines")(L"Add", fit);
  ASSERT_OK(spline(L"SetHandleActive", spline(L"FitPoint", LONG{1}), true).Result());
  const Late handle = spline(L"GetHandle", spline(L"FitPoint", LONG{1}));
  // The copies are held from here on, so the checks below can tell objects that move from objects
  // that are replaced.
  const Late copy = CopiedSketch()(L"SketchSplines")(L"Item", LONG{1});
  const Late copiedHandle = copy(L"GetHandle", copy(L"FitPoint", LONG{1}));
  const Late circle = CopiedCircle();
  ASSERT_OK(copiedHandle.Result());

  // Each edit of the source moves the copies that a client holds.
  ASSERT_OK(spline(L"FitPoint", LONG{2})(L"MoveTo", Point2(2, 8)).Result());
  ASSERT_OK(handle.Put(L"Weight", 2.0));
  ASSERT_OK(handle(L"TangentSketchPoint")(L"MoveTo", Point2(0, 6)).Result());
  EXPECT_TRUE(
      IsSameObject(CopiedSketch()(L"SketchSplines")(L"Item", LONG{1}).Object(), copy.Object()));
  EXPECT_TRUE(IsSameObject(CopiedCircle().Object(), circle.Object()));
  EXPECT_THAT(copy(L"FitPoint", LONG{2})(L"Geometry").Object(), IsPoint(1, 4));
  // A weight is no length and comes over unscaled, while the handle's end at (0, 6) halves to (0,
  // 3).
  EXPECT_NEAR(copiedHandle(L"Weight").Number(), 2, 1e-12);
  EXPECT_THAT(copiedHandle(L"TangentSketchPoint")(L"Geometry").Object(), IsPoint(0, 3));
  EXPECT_NEAR(copy(L"Length").Number(), spline(L"Length").Number() / 2, 1e-9);
  ASSERT_OK(Source()(L"Undo").Result());
  // The undo took back the move of the handle's end. Its earlier place is not a number known here,
  // so the expected one is read from the source and halved.
  const Late tip = handle(L"TangentSketchPoint")(L"Geometry");
  EXPECT_THAT(copiedHandle(L"TangentSketchPoint")(L"Geometry").Object(),
              IsPoint(tip(L"X").Number() / 2, tip(L"Y").Number() / 2));
  EXPECT_NEAR(copy(L"Length").Number(), spline(L"Length").Number() / 2, 1e-9);
}

TEST_F(DerivedFollowTest, ReferenceGeometryRefusesEditsAndKeepsItsShape) {
  const Late circle = CopiedCircle();
  EXPECT_TRUE(FAILED(circle.Put(L"Radius", 3.0)));
  EXPECT_TRUE(FAILED(circle(L"Delete").Result()));
  EXPECT_TRUE(FAILED(circle(L"CenterSketchPoint")(L"MoveTo", Point2(9, 9)).Result()));
  EXPECT_NEAR(CopiedCircle()(L"Radius").Number(), 0.5, 1e-12);
  EXPECT_EQ(CopiedSketch()(L"SketchCircles")(L"Count").Integer(), 1);
}

TEST_F(DerivedFollowTest, AGeneralMatrixMovesTheCopiesAsItMovesTheBodies) {
  // Without this, item 1 and Lookout below could be the copies of the fixture's component instead
  // of the transform's.
  ASSERT_OK(component_(L"Delete").Result());
  const Late transform = Components()(L"CreateTransformDef", L"source");
  // The origin comes first, then the images of the axes: x doubles and z rises by 5, so (2, 4, 6)
  // goes to (4, 4, 11).
  const ZmGeMatrix3d matrix({0, 0, 5}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ASSERT_OK(transform(L"SetTransformMatrix", Transient<Matrix>(matrix), false).Result());
  ASSERT_OK(Components()(L"Add", transform).Result());
  EXPECT_THAT(CopiedPoint()(L"Point").Object(), IsPoint(4, 4, 11));
  // The sketch is taken from the document because CopiedSketch would ask component_, which is
  // deleted.
  const Late sketch = Document()(L"Sketches")(L"Item", LONG{1});
  const Late center = sketch(L"SketchCircles")(L"Item", LONG{1})(L"CenterSketchPoint");
  EXPECT_THAT(center(L"Geometry3d").Object(), IsPoint(10, 0, 5));
  ASSERT_OK(circle_(L"CenterSketchPoint")(L"MoveTo", Point2(1, 1)).Result());
  EXPECT_THAT(center(L"Geometry3d").Object(), IsPoint(2, 1, 5));
}

}  // namespace

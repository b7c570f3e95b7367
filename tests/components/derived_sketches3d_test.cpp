/*
 * Checks that a 3D sketch derived into another part is copied piece by piece, follows its source
 * and refuses direct edits. The fixture's constructor draws the source sketch afresh for each test
 * and keeps handles to its pieces; a test then derives the part, by scale and mirror or by a
 * matrix, and CopyOf finds a piece's copy through its ReferencedEntity. Expected coordinates are
 * the source's numbers put through that transform by hand, so a change to the geometry drawn here
 * has to be carried into the tests.
 */
#include <cmath>
#include <numbers>
#include <tuple>

#include "components/derived_part_test.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "geomlib/nurb_curve.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/equation_curves.h"
#include "support/transients.h"

namespace {

// Half a turn in radians, so kTurn / 2 is a right angle and the area of a circle of radius r is r
// * r * kTurn.
constexpr double kTurn = std::numbers::pi;

// A source 3D sketch with a piece of every kind: two lines rounded by a bend of radius 2 about
// (8, 2, 0); an arc from (20, 0, 0) over (21, 1, 0) to (22, 0, 0), turning about -z; a circle of
// radius 2 about (0, 0, 5); a point at (1, 2, 3); an ellipse of radii 3 and 2 about (0, -10, 0)
// and a quarter of one about (0, -20, 0); a spline through four points with a handle at the
// second; a fixed spline from (0, 5, 0) to (3, 5, 4); a control-point spline; an equation curve
// from (0, 0, 0.5) to (1, 2, 0.5), its equations in millimetres; and a helix from (41, 0, 0).
class DerivedSketches3dTest : public DerivedPartTest {
 protected:
  // Failures are recorded with EXPECT_OK because the ASSERT macros return from the function, which
  // a constructor does not allow; a test body therefore still runs after a piece failed to draw.
  DerivedSketches3dTest() {
    const Late lines = sketch_(L"SketchLines3D");
    const Late first =
        lines(L"AddByTwoPoints", TransientPointArgument(0, 0, 0), TransientPointArgument(10, 0, 0));
    // Starting at the first line's own end point makes the two lines share the corner at (10, 0,
    // 0). The bend of radius 2 lies 2 from both lines, hence its centre (8, 2, 0).
    const Late second =
        lines(L"AddByTwoPoints", first(L"EndSketchPoint"), TransientPointArgument(10, 10, 0));
    bend_ = sketch_(L"SketchArcs3D")(L"AddBetweenEntities", first, second, 2.0);
    // The three points give centre (21, 0, 0) and radius 1. Going from x = 20 over y = 1 to x = 22
    // is clockwise seen from +z, so the normal is -z; the tests on orientation rest on this.
    arc_ = sketch_(L"SketchArcs3D")(L"AddByThreePoints", TransientPointArgument(20, 0, 0),
                                    TransientPointArgument(21, 1, 0),
                                    TransientPointArgument(22, 0, 0));
    const CComPtr<Vector> up = Transient<Vector>(ZmGeVector3d(0, 0, 1));
    // The cast picks CComVariant's IDispatch constructor, so the normal travels as an object.
    circle_ = sketch_(L"SketchCircles3D")(L"AddByCenterRadius", TransientPointArgument(0, 0, 5),
                                          CComVariant(static_cast<IDispatch*>(up)), 2.0);
    point_ = sketch_(L"SketchPoints3D")(L"Add", TransientPointArgument(1, 2, 3));
    DrawEllipses();

    const Late fitPoints = Late(RunningHost())(L"NewCollection");
    for (const CComVariant& at : {TransientPointArgument(5, 0, 0), TransientPointArgument(6, 1, 0),
                                  TransientPointArgument(7, 0, 1), TransientPointArgument(8, 2, 2)})
      EXPECT_OK(fitPoints(L"Add", at).Result());
    spline_ = sketch_(L"SketchSplines3D")(L"Add", fitPoints, 0x6702);
    // The handle adds two entities to the sketch, itself and its tip, which the shear test
    // subtracts from its count.
    EXPECT_OK(spline_(L"SetHandle", spline_(L"FitPoint", 2), true).Result());
    // Degree 1 with two poles is a straight segment, of length 5 by the 3-4-5 triangle, which
    // gives the tests an exact length to compare with.
    const ZmGeNurbDefinition<3> segment{1, {{0, 5, 0}, {3, 5, 4}}, {0, 0, 1, 1}, {}, false};
    const CComPtr<BSplineCurve3d> shape = Transient<BSplineCurve3d>(ZmGeNurbCurve3d(segment));
    fixed_ = sketch_(L"SketchFixedSplines3D")(L"Add", CComVariant(static_cast<IDispatch*>(shape)));
    const Late controlPoints = Late(RunningHost())(L"NewCollection");
    for (const CComVariant& at :
         {TransientPointArgument(30, 0, 0), TransientPointArgument(31, 2, 0),
          TransientPointArgument(33, 2, 1), TransientPointArgument(34, 0, 0)})
      EXPECT_OK(controlPoints(L"Add", at).Result());
    polygon_ = sketch_(L"SketchControlPointSplines3D")(L"Add", controlPoints);
    // With t from 0 to 1 the end is (10, 20, 5) mm, which reads as (1, 2, 0.5) in the model's
    // centimetres. The curve is straight, of length sqrt(1 + 4).
    equations_ =
        sketch_(L"SketchEquationCurves3D")(L"Add", 0x18101, L"10 * t", L"20 * t", L"5", 0, 1);
    const Late helices = sketch_(L"HelicalCurves");
    // The axis stands at x = 40 and the curve starts at x = 41, so it begins at distance 1 from
    // the axis.
    const Late constant =
        helices(L"CreateConstantShapeDefinition", 0x1C401, TransientPointArgument(40, 0, 0),
                TransientPointArgument(40, 0, 1), TransientPointArgument(41, 0, 0), 2.0, 0.5, 4.0);
    // Keeps the curve that the helix drives, not the helix itself: the curve is what gets a copy,
    // among the splines.
    helix_ = helices(L"Add", constant)(L"DrivenEntities")(L"Item", LONG{1});
    // One sweep at the end catches any piece whose creation failed, before a test blames the copy
    // for it.
    for (const Late* made :
         {&bend_, &arc_, &circle_, &point_, &spline_, &fixed_, &polygon_, &equations_, &helix_})
      EXPECT_OK(made->Result());
  }

  Late Source() const { return Late(source_.Script()); }

  // The host has no client call that draws an ellipse in space.
  void DrawEllipses() const {
    // Goes past the automation object to the model's node, where the ellipses can be created
    // directly.
    auto* sketch = NodeOf<RDxSketch3d>(sketch_.Object());
    const ZmGeEllipArc3d whole({0, -10, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 2);
    // From angle 0 to a right angle: it starts at (3, -20, 0) on the major axis and ends at (0,
    // -18, 0) on the minor one.
    const ZmGeEllipArc3d quarter({0, -20, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 2, 0,
                                 kTurn / 2);
    EXPECT_OK(sketch->Transact(L"Draw 3D Ellipses", [&] {
      RDxFragment& fragment = *sketch->GetFragment();
      fragment.Create<RDxSketchEllipse3>(whole)->SetSketch3d(sketch);
      // The end points are made before the arc, which takes them when it is created, and they lie
      // exactly on the curve because they are computed from it. Like the curve, each is put into
      // the sketch by its own SetSketch3d call.
      auto* start = fragment.Create<RDxPoint3>(quarter.startPoint());
      auto* end = fragment.Create<RDxPoint3>(quarter.endPoint());
      start->SetSketch3d(sketch);
      end->SetSketch3d(sketch);
      fragment.Create<RDxSketchEllipse3>(quarter, start, end)->SetSketch3d(sketch);
    }));
  }

  // The scale and the mirror are set on the definition before Add takes it. The outcome of Add is
  // returned unchecked, so a test that needs the component has to look at its Result.
  Late DeriveScaledAndMirrored(double scale, LONG mirror) const {
    const Late definition = Components()(L"CreateDefinition", L"source");
    EXPECT_OK(definition.Put(L"ScaleFactor", scale));
    EXPECT_OK(definition.Put(L"MirrorPlane", mirror));
    return Components()(L"Add", definition);
  }

  // Takes the other kind of definition, whose placement is a whole matrix, so that shears and
  // uneven scales can be given, which one scale factor cannot express.
  Late DeriveByMatrix(const ZmGeMatrix3d& matrix) const {
    const Late definition = Components()(L"CreateTransformDef", L"source");
    const CComPtr<Matrix> given = Transient<Matrix>(matrix);
    EXPECT_OK(definition(L"SetTransformMatrix", given, false).Result());
    return Components()(L"Add", definition);
  }

  // Asks the document again at each call, so it also finds the sketch after it was copied anew or
  // brought back by Undo. It relies on the copy being the first 3D sketch of the derived part.
  Late CopySketch() const { return Document()(L"Sketches3D")(L"Item", LONG{1}); }

  // The copy in the collection of the reference sketch whose source is `original`.
  Late CopyOf(const wchar_t* collection, const Late& original) const {
    const Late items = CopySketch()(collection);
    for (LONG index = 1; index <= items(L"Count").Integer(); ++index) {
      const Late item = items(L"Item", index);
      // Matches by the source piece and not by position, so the tests do not depend on the order
      // in which pieces were copied.
      if (IsSameObject(item(L"ReferencedEntity").Object(), original.Object()))
        return item;
    }
    // ADD_FAILURE records the miss and lets the test go on; the collection is returned merely
    // because some Late has to be, and later checks on it are likely to fail too.
    ADD_FAILURE() << "no copy in " << testing::PrintToString(std::wstring(collection));
    return items;
  }

  // Gives the first pole for 1 and the last pole for any other value. Poles stand for the curve's
  // ends here because a clamped spline passes through its first and last pole.
  static Late Ends(const Late& curve, LONG which) {
    const Late shape = curve(L"Geometry");
    return shape(L"Pole", which == 1 ? LONG{1} : shape(L"PoleCount").Integer());
  }

  // Has to stay the first member: members are initialised in the order they are declared, and
  // those below copy it.
  const Late sketch_ = Source()(L"Sketches3D")(L"Add");
  // Each handle starts as a copy of sketch_ and gets its real piece in the constructor.
  Late bend_ = sketch_;
  Late arc_ = sketch_;
  Late circle_ = sketch_;
  Late point_ = sketch_;
  Late spline_ = sketch_;
  Late fixed_ = sketch_;
  Late polygon_ = sketch_;
  Late equations_ = sketch_;
  Late helix_ = sketch_;
};

// The last name lists pieces of all the kinds together. HelicalCurves is absent since its count
// does differ: the source has one and the copy none.
constexpr const wchar_t* kEntityCollections3d[] = {
    L"SketchPoints3D",         L"SketchLines3D",        L"SketchArcs3D",
    L"SketchCircles3D",        L"SketchEllipses3D",     L"SketchEllipticalArcs3D",
    L"SketchSplines3D",        L"SketchFixedSplines3D", L"SketchControlPointSplines3D",
    L"SketchEquationCurves3D", L"SketchEntities3D",
};

// Scaled by 2 and mirrored about YZ, a point (x, y, z) goes to (-2x, 2y, 2z).
TEST_F(DerivedSketches3dTest, EveryKindComesAsItsOwnKindScaledAndMirrored) {
  const Late component = DeriveScaledAndMirrored(2, 0x6B02);
  ASSERT_OK(component.Result());
  // The derived part and the component have to hand out the same sketch.
  const Late copy = CopySketch();
  EXPECT_TRUE(
      IsSameObject(component(L"DerivedSketches3D")(L"Item", LONG{1}).Object(), copy.Object()));
  // Equal counts kind by kind show that no piece changed its kind, for example that two arcs stay
  // two arcs and the circle does not come as an ellipse.
  for (const wchar_t* collection : kEntityCollections3d) {
    EXPECT_EQ(copy(collection)(L"Count").Integer(), sketch_(collection)(L"Count").Integer())
        << testing::PrintToString(std::wstring(collection));
  }
  const Late entities = copy(L"SketchEntities3D");
  for (LONG index = 1; index <= entities(L"Count").Integer(); ++index) {
    const Late entity = entities(L"Item", index);
    EXPECT_TRUE(entity(L"Reference").Flag()) << index;
    // Compares the pointers themselves, so the component has to come back as the very same object.
    EXPECT_EQ(entity(L"ReferenceComponent").Object(), component.Object()) << index;
    EXPECT_EQ(entity(L"ReferencedEntity")(L"Type").Integer(), entity(L"Type").Integer()) << index;
  }
  // The helix does not come as a feature; its curve is looked for among the splines further down.
  EXPECT_EQ(copy(L"HelicalCurves")(L"Count").Integer(), 0);

  EXPECT_THAT(CopyOf(L"SketchPoints3D", point_)(L"Geometry"), IsPoint(-2, 4, 6));
  const Late bend = CopyOf(L"SketchArcs3D", bend_);
  // From the centre (8, 2, 0) and the radius 2 of the source.
  EXPECT_THAT(bend(L"Center"), IsPoint(-16, 4, 0));
  EXPECT_NEAR(bend(L"Radius").Number(), 4, 1e-12);
  // The mirror turns the arc the other way about z.
  const Late arc = CopyOf(L"SketchArcs3D", arc_);
  // The centre x = 21 goes to -42, the start 20 to -40 and the end 22 to -44. Start and end are
  // not swapped; instead the normal turns from -z to +z, and the sweep stays half a turn.
  EXPECT_THAT(arc(L"Center"), IsPoint(-42, 0, 0));
  EXPECT_NEAR(arc(L"Radius").Number(), 2, 1e-12);
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kTurn, 1e-12);
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(-40, 0, 0));
  EXPECT_THAT(arc(L"EndSketchPoint")(L"Geometry"), IsPoint(-44, 0, 0));
  EXPECT_NEAR(arc(L"Geometry")(L"Normal")(L"Z").Number(), 1, 1e-12);
  EXPECT_NEAR(arc_(L"Geometry")(L"Normal")(L"Z").Number(), -1, 1e-12);
  const Late circle = CopyOf(L"SketchCircles3D", circle_);
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 10));
  // The radius is 2 * 2 = 4, so the area grows by the square of the scale, from 4 to 16 times pi.
  EXPECT_NEAR(circle(L"Area").Number(), 16 * kTurn, 1e-9);
  // The fixture keeps no handle for the ellipses, but the source has one whole and one partial, so
  // position 1 is enough.
  const Late ellipse = copy(L"SketchEllipses3D")(L"Item", LONG{1});
  EXPECT_THAT(ellipse(L"Center"), IsPoint(0, -20, 0));
  EXPECT_NEAR(ellipse(L"MajorRadius").Number(), 6, 1e-12);
  EXPECT_NEAR(ellipse(L"MinorRadius").Number(), 4, 1e-12);
  const Late quarter = copy(L"SketchEllipticalArcs3D")(L"Item", LONG{1});
  // The images of (3, -20, 0) and (0, -18, 0).
  EXPECT_THAT(quarter(L"StartSketchPoint")(L"Geometry"), IsPoint(-6, -40, 0));
  EXPECT_THAT(quarter(L"EndSketchPoint")(L"Geometry"), IsPoint(0, -36, 0));
  EXPECT_NEAR(quarter(L"SweepAngle").Number(), kTurn / 2, 1e-12);

  // Splines keep their fit points, handles and polygons; each is twice as long.
  const Late spline = CopyOf(L"SketchSplines3D", spline_);
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 4);
  // The second fit point is (6, 1, 0), the one that carries the handle.
  EXPECT_THAT(spline(L"FitPoint", 2)(L"Geometry"), IsPoint(-12, 2, 0));
  EXPECT_TRUE(spline(L"HasHandle", spline(L"FitPoint", 2)).Flag());
  const Late fixed = CopyOf(L"SketchFixedSplines3D", fixed_);
  EXPECT_THAT(fixed(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 10, 0));
  EXPECT_THAT(fixed(L"EndSketchPoint")(L"Geometry"), IsPoint(-6, 10, 8));
  const Late polygon = CopyOf(L"SketchControlPointSplines3D", polygon_);
  EXPECT_EQ(polygon(L"ControlPointCount").Integer(), 4);
  // The third control point is (33, 2, 1).
  EXPECT_THAT(polygon(L"ControlPoint", 3)(L"Geometry"), IsPoint(-66, 4, 2));
  // The legs of the polygon are tied to their own source lines too, not just the spline as a
  // whole.
  EXPECT_TRUE(IsSameObject(polygon(L"ControlLine", 1)(L"ReferencedEntity").Object(),
                           polygon_(L"ControlLine", 1).Object()));
  const Late equations = CopyOf(L"SketchEquationCurves3D", equations_);
  // The ends (0, 0, 0.5) and (1, 2, 0.5) of the source, moved.
  EXPECT_THAT(Ends(equations, 1), IsPoint(0, 0, 1));
  EXPECT_THAT(Ends(equations, 2), IsPoint(-2, 4, 1));
  // The equations name what the source has; the copy only keeps their moved shape.
  LONG system = 0;
  CComBSTR first, second, third;
  CComPtr<Parameter> start, end;
  EXPECT_HR(equations.As<SketchEquationCurve3D>()->GetEquations(&system, &first, &second, &third,
                                                                &start, &end),
            E_FAIL);
  const Late helix = CopyOf(L"SketchSplines3D", helix_);
  // Naming std::pair in the first element gives the list its type, which the bare braces after it
  // could not. A mirror keeps lengths, so the scale of 2 alone decides the ratio.
  for (const auto& [copied, original] : {std::pair{spline, spline_},
                                         {fixed, fixed_},
                                         {polygon, polygon_},
                                         {equations, equations_},
                                         {helix, helix_}}) {
    EXPECT_NEAR(copied(L"Length").Number(), 2 * original(L"Length").Number(), 1e-9);
  }
  EXPECT_NEAR(fixed(L"Length").Number(), 10, 1e-12);
  EXPECT_NEAR(equations(L"Length").Number(), 2 * std::sqrt(5.0), 1e-9);
  // The helix starts at (41, 0, 0), which also shows that the copy runs in the same direction.
  EXPECT_THAT(Ends(helix, 1), IsPoint(-82, 0, 0));
}

// x + y along x, and up by 5: a shear, whose image of a circle of radius r has radii r times the
// golden ratio and its inverse, and keeps areas.
TEST_F(DerivedSketches3dTest, AShearTurnsCirclesAndArcsIntoEllipses) {
  // The origin comes first and then the images of the three axes, so (x, y, z) goes to (x + y, y,
  // z + 5).
  const ZmGeMatrix3d shear({0, 0, 5}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1});
  ASSERT_OK(DeriveByMatrix(shear).Result());
  const Late copy = CopySketch();
  EXPECT_EQ(copy(L"SketchCircles3D")(L"Count").Integer(), 0);
  EXPECT_EQ(copy(L"SketchArcs3D")(L"Count").Integer(), 0);
  // The source's own ellipse and the circle make two; the source's quarter, the bend and the
  // three-point arc make three.
  EXPECT_EQ(copy(L"SketchEllipses3D")(L"Count").Integer(), 2);
  EXPECT_EQ(copy(L"SketchEllipticalArcs3D")(L"Count").Integer(), 3);
  // All but the handle and its tip, which a spline that keeps its moved shape alone has not.
  EXPECT_EQ(copy(L"SketchEntities3D")(L"Count").Integer(),
            sketch_(L"SketchEntities3D")(L"Count").Integer() - 2);

  const Late circle = CopyOf(L"SketchEllipses3D", circle_);
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 10));
  // About 3.236 and 1.236, whose product is 4, so the area is still that of the circle of radius
  // 2.
  EXPECT_NEAR(circle(L"MajorRadius").Number(), 2 * std::numbers::phi, 1e-12);
  EXPECT_NEAR(circle(L"MinorRadius").Number(), 2 / std::numbers::phi, 1e-12);
  EXPECT_NEAR(circle(L"Area").Number(), 4 * kTurn, 1e-9);
  const Late arc = CopyOf(L"SketchEllipticalArcs3D", arc_);
  EXPECT_THAT(arc(L"Center"), IsPoint(21, 0, 5));
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(20, 0, 5));
  EXPECT_THAT(arc(L"EndSketchPoint")(L"Geometry"), IsPoint(22, 0, 5));
  // The ends at x = 20 and 22 lie opposite each other about the centre 21, and an affine map keeps
  // opposite points opposite, so the sweep stays half a turn. The shear does not reflect, so the
  // normal stays -z.
  EXPECT_NEAR(arc(L"SweepAngle").Number(), kTurn, 1e-12);
  EXPECT_NEAR(arc(L"Geometry")(L"Normal")(L"Z").Number(), -1, 1e-12);
  // The area 3 * 2 * pi is unchanged, since the shear keeps areas in the plane of the ellipse.
  EXPECT_NEAR(
      CopyOf(L"SketchEllipses3D", Late(sketch_(L"SketchEllipses3D")(L"Item", LONG{1})))(L"Area")
          .Number(),
      6 * kTurn, 1e-9);

  // Fixed and control-point splines move exactly through their points; a spline laid through
  // fit points keeps its moved shape alone, which those points would not lay again.
  const Late fixed = CopyOf(L"SketchFixedSplines3D", fixed_);
  // For the start (0, 5, 0), x + y is 5 and z rises to 5.
  EXPECT_THAT(fixed(L"StartSketchPoint")(L"Geometry"), IsPoint(5, 5, 5));
  EXPECT_THAT(fixed(L"EndSketchPoint")(L"Geometry"), IsPoint(8, 5, 9));
  const Late polygon = CopyOf(L"SketchControlPointSplines3D", polygon_);
  EXPECT_THAT(polygon(L"ControlPoint", 3)(L"Geometry"), IsPoint(35, 2, 6));
  EXPECT_THAT(Ends(polygon, 2), IsPoint(34, 0, 5));
  const Late spline = CopyOf(L"SketchSplines3D", spline_);
  EXPECT_THAT(Ends(spline, 1), IsPoint(5, 0, 5));
  EXPECT_THAT(Ends(spline, 2), IsPoint(10, 2, 7));
  // The failure is the sign that the copy no longer knows fit points, although it is still listed
  // among the splines.
  EXPECT_HR(spline(L"FitPointCount").Result(), E_FAIL);

  // They keep their identity while they follow.
  ASSERT_OK(point_.Put(L"Geometry", TransientPointArgument(1, 1, 1)));
  EXPECT_THAT(CopyOf(L"SketchPoints3D", point_)(L"Geometry"), IsPoint(2, 1, 6));
  EXPECT_TRUE(IsSameObject(CopyOf(L"SketchSplines3D", spline_).Object(), spline.Object()));
  EXPECT_TRUE(IsSameObject(CopyOf(L"SketchEllipses3D", circle_).Object(), circle.Object()));
}

// Half along x and three times along y: the image of a circle of radius 2 has radii 6 and 1, and
// that of the ellipse of radii 3 and 2 radii 6 and 1.5, the longer along y in both.
TEST_F(DerivedSketches3dTest, AStretchMakesTheLongerAxisOfEachEllipseItsMajorAxis) {
  ASSERT_OK(DeriveByMatrix(ZmGeMatrix3d({}, {0.5, 0, 0}, {0, 3, 0}, {0, 0, 1})).Result());
  const Late circle = CopyOf(L"SketchEllipses3D", circle_);
  const Late whole =
      CopyOf(L"SketchEllipses3D", Late(sketch_(L"SketchEllipses3D")(L"Item", LONG{1})));
  const Late quarter =
      CopyOf(L"SketchEllipticalArcs3D", Late(sketch_(L"SketchEllipticalArcs3D")(L"Item", LONG{1})));
  // In the ellipse the radius 3 along x shrinks to 1.5 and the radius 2 along y grows to 6, so
  // major and minor change places; the copy has to swap its axes and not just scale the two radii.
  for (const auto& [ellipse, major, minor] :
       {std::tuple{circle, 6.0, 1.0}, {whole, 6.0, 1.5}, {quarter, 6.0, 1.5}}) {
    EXPECT_NEAR(ellipse(L"MajorRadius").Number(), major, 1e-12);
    EXPECT_NEAR(ellipse(L"MinorRadius").Number(), minor, 1e-12);
    // The sign is left open, because an axis describes the same ellipse whichever way it points.
    EXPECT_NEAR(std::abs(ellipse(L"MajorAxisVector")(L"Y").Number()), 1, 1e-12);
    // Swapping the two axes without turning one of them round would flip the normal, so it is
    // checked to stay +z.
    EXPECT_NEAR(ellipse(L"Geometry")(L"Normal")(L"Z").Number(), 1, 1e-12);
  }
  EXPECT_NEAR(circle(L"Area").Number(), 6 * kTurn, 1e-9);
  EXPECT_NEAR(whole(L"Area").Number(), 9 * kTurn, 1e-9);
  // The start (3, -20, 0) goes to (1.5, -60, 0), now on the minor axis. The arc still starts there
  // and runs a quarter, though its angles count from another axis.
  EXPECT_THAT(quarter(L"StartSketchPoint")(L"Geometry"), IsPoint(1.5, -60, 0));
  EXPECT_THAT(quarter(L"EndSketchPoint")(L"Geometry"), IsPoint(0, -54, 0));
  EXPECT_NEAR(quarter(L"SweepAngle").Number(), kTurn / 2, 1e-12);
}

// Edits that add and remove no piece: the spline takes a point that the sketch has as a new fit
// point, and pieces are marked as construction or flagged.
TEST_F(DerivedSketches3dTest, CopiesFollowEditsThatKeepThePieces) {
  ASSERT_OK(DeriveScaledAndMirrored(2, 0x6B02).Result());
  // The point goes in behind fit point 2 and becomes the third, with the source place (1, 2, 3).
  ASSERT_OK(spline_(L"AddFitPoint", point_, 2, false).Result());
  ASSERT_EQ(spline_(L"FitPointCount").Integer(), 5);
  const Late spline = CopyOf(L"SketchSplines3D", spline_);
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 5);
  EXPECT_THAT(spline(L"FitPoint", 3)(L"Geometry"), IsPoint(-2, 4, 6));
  EXPECT_NEAR(spline(L"Length").Number(), 2 * spline_(L"Length").Number(), 1e-9);
  // Undo is called on the source document; the copy in the derived part has to lose the fit point
  // with it.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_EQ(CopyOf(L"SketchSplines3D", spline_)(L"FitPointCount").Integer(), 4);

  ASSERT_OK(arc_.Put(L"Construction", true));
  ASSERT_OK(circle_.Put(L"CurveFlag", true));
  ASSERT_OK(point_.Put(L"PointFlag", true));
  EXPECT_TRUE(CopyOf(L"SketchArcs3D", arc_)(L"Construction").Flag());
  EXPECT_TRUE(CopyOf(L"SketchCircles3D", circle_)(L"CurveFlag").Flag());
  EXPECT_TRUE(CopyOf(L"SketchPoints3D", point_)(L"PointFlag").Flag());
  // One Undo takes back just the latest of the three edits, the point's flag, so that is the one
  // checked.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_FALSE(CopyOf(L"SketchPoints3D", point_)(L"PointFlag").Flag());
}

// Handles to the copies are taken before the edits and read again after them, which shows that the
// pieces are updated in place through edit, Undo and Redo.
TEST_F(DerivedSketches3dTest, CopiesFollowTheSourceRefuseEditsAndGoWithTheComponent) {
  // With this mirror value x keeps its sign: the start at 19.5 is expected at 39.
  const Late component = DeriveScaledAndMirrored(2, 0x6B01);
  const Late arc = CopyOf(L"SketchArcs3D", arc_);
  const Late circle = CopyOf(L"SketchCircles3D", circle_);
  const Late spline = CopyOf(L"SketchSplines3D", spline_);

  // The start point gives the radius; the copy keeps its identity.
  ASSERT_OK(arc_(L"StartSketchPoint").Put(L"Geometry", TransientPointArgument(19.5, 0, 0)));
  // The centre stays at x = 21, so the radius becomes 21 - 19.5 = 1.5, and 3 in the copy.
  EXPECT_NEAR(arc_(L"Radius").Number(), 1.5, 1e-12);
  EXPECT_TRUE(IsSameObject(CopyOf(L"SketchArcs3D", arc_).Object(), arc.Object()));
  EXPECT_NEAR(arc(L"Radius").Number(), 3, 1e-12);
  EXPECT_THAT(arc(L"StartSketchPoint")(L"Geometry"), IsPoint(39, 0, 0));
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_NEAR(arc(L"Radius").Number(), 2, 1e-12);
  ASSERT_OK(Source()(L"Redo").Result());
  EXPECT_NEAR(arc(L"Radius").Number(), 3, 1e-12);

  // Moving a point, changing a property and adding a piece fail with E_FAIL, while Delete answers
  // E_UNEXPECTED. The count and radius afterwards show that the refused calls left nothing behind.
  EXPECT_HR(arc(L"StartSketchPoint").Put(L"Geometry", TransientPointArgument(0, 0, 0)), E_FAIL);
  EXPECT_HR(circle(L"Delete").Result(), E_UNEXPECTED);
  EXPECT_HR(spline.Put(L"FitMethod", LONG{0x6701}), E_FAIL);
  EXPECT_HR(CopySketch()(L"SketchCircles3D")(L"AddByCenterRadius", TransientPointArgument(0, 0, 0),
                                             circle(L"Geometry")(L"Normal"), 1.0)
                .Result(),
            E_FAIL);
  EXPECT_EQ(CopySketch()(L"SketchCircles3D")(L"Count").Integer(), 1);
  EXPECT_NEAR(arc(L"Radius").Number(), 3, 1e-12);

  // A new piece in the source copies the sketch again.
  ASSERT_OK(sketch_(L"SketchPoints3D")(L"Add", TransientPointArgument(0, 0, 1)).Result());
  // Sketch and pieces are looked up again from here on, as the handles taken before belong to the
  // earlier copy.
  EXPECT_EQ(CopySketch()(L"SketchPoints3D")(L"Count").Integer(),
            sketch_(L"SketchPoints3D")(L"Count").Integer());
  EXPECT_NEAR(CopyOf(L"SketchArcs3D", arc_)(L"Radius").Number(), 3, 1e-12);

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Document()(L"Sketches3D")(L"Count").Integer(), 0);
  // Both the deletion and its Undo belong to the derived document, not to the source. The circle
  // coming back with radius 2 * 2 = 4 shows that its tie to the source piece is restored as well.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Document()(L"Sketches3D")(L"Count").Integer(), 1);
  EXPECT_NEAR(CopyOf(L"SketchCircles3D", circle_)(L"Radius").Number(), 4, 1e-12);
}

// A sketch of the derived part that takes the copy of the equation curve follows it as it follows
// its source.
TEST_F(DerivedSketches3dTest, WhatIsTiedToACopyFollowsIt) {
  ASSERT_OK(DeriveScaledAndMirrored(2, 0x6B02).Result());
  const Late equations = CopyOf(L"SketchEquationCurves3D", equations_);
  // Include makes a second sketch in the derived part, so a chain of three arises: source curve,
  // copy, included curve.
  const Late taken = Document()(L"Sketches3D")(L"Add")(L"Include", equations);
  ASSERT_OK(taken.Result());
  EXPECT_THAT(Ends(taken, 2), IsPoint(-2, 4, 1));
  // The third equation goes from 5 to 10 mm, which is z = 1 in the source and 2 after scaling. No
  // update is asked for between the edit and the checks, so the change has to run down the whole
  // chain by itself.
  ASSERT_OK(equations_(L"SetEquations", 0x18101, L"10 * t", L"20 * t", L"10", 0, 1).Result());
  EXPECT_THAT(Ends(equations, 2), IsPoint(-2, 4, 2));
  EXPECT_THAT(Ends(taken, 2), IsPoint(-2, 4, 2));
}

}  // namespace

// Curves that 3D sketches take from the model: where entities meet, curves laid onto surfaces and
// curves on faces; what they make, how they follow their inputs, and what they refuse.

#include <cmath>

#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "geomlib/angle.h"
#include "geomlibx/surfaces.h"
#include "idl/collections.h"
#include "idl/sketch3d/codes.h"
#include "idl/sketch3d/curves.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The position is wrapped as a transient Point and passed as an IDispatch variant, the form in
// which a late-bound call takes an object. CComVariant adds its own reference, so the pointer
// returned by Transient may go at the end of the statement. The cast picks the IDispatch
// constructor.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

// Each test gets its own part from PartTest and one 3D sketch in it, so counts of curves and lines
// start at zero and Undo walks back only over the steps that the test itself took.
class GeneratedCurves3DTest : public PartTest {
 protected:
  // The tests rely on the order of a new part's work planes: 1 is the YZ plane, 2 the XZ plane and
  // 3 the XY plane. The expected coordinates of the intersections follow from it.
  Late WorkPlane(LONG index) const { return Late(part_.Script())(L"WorkPlanes")(L"Item", index); }

  // The entity made at a position, counted from 1.
  static Late Made(const Late& curve, LONG index) {
    // The entity is fetched anew at each call, so a check after an edit reads what the curve holds
    // then. A test that keeps the returned object instead checks that the entity itself lives
    // through the recomputation.
    return curve(L"SketchEntities")(L"Item", index);
  }

  // The side of a cylinder of radius 1 and height 2 that stands on the XY plane at (x, y).
  CComPtr<IDispatch> CylinderSide(double x, double y) const {
    // The axis starts at z 0 and points up, so the solid fills z 0 to 2. Tests choose cutting
    // planes and points by these bounds: a plane at z 1 or 1.5 meets the side, one at z 3 does
    // not.
    const RDxBody* body = AddSolid(
        part_, MIxMakeCylinder(ZmGePlane(ZmGePoint3d(x, y, 0), ZmGeVector3d(0, 0, 1)), 1, 2));
    for (const MIxFACE& face : PartsOf<MIxFACE>(body)) {
      // The two end disks are flat, so the one face that has a round surface is the side.
      if (face.RoundSurface()) {
        return ObjectOf<IDispatch>(part_, face);
      }
    }
    // ADD_FAILURE does not stop the test; the caller goes on with a null object, and its next call
    // on it tells the rest.
    ADD_FAILURE() << "no side";
    return nullptr;
  }

  // The items are added in the order given, and an on-face curve runs through its points in that
  // order. A failed Add is recorded with EXPECT because the fatal ASSERT macros cannot be used in
  // a function that returns a value.
  static Late Collection(std::initializer_list<CComVariant> items) {
    const Late collection = Late(RunningHost())(L"NewCollection");
    for (const CComVariant& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // This must stay above lines_: members are initialized in the order of their declaration, and
  // lines_ is read from the sketch.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
};

// The steps on the undo stack matter here: creation first, then an edit that is undone each time
// before the next is made. The last two Undo calls can therefore take back the rename and then the
// creation itself, which leaves the collection empty.
TEST_F(GeneratedCurves3DTest, TwoWorkPlanesMeetInALineCutToTheirDrawnExtents) {
  const Late curves = sketch_(L"IntersectionCurves");
  EXPECT_EQ(curves(L"Type").Integer(), kIntersectionCurvesObject);
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  EXPECT_HR(curves(L"Item", 1).Result(), E_INVALIDARG);

  // The XY and XZ planes share the X axis. The planes themselves have no end, so the line takes
  // its ends from their drawn extents, 2.5 to each side of the origin, which gives a length of 5.
  const Late curve = curves(L"Add", WorkPlane(3), WorkPlane(2));
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Type").Integer(), kIntersectionCurveObject);
  EXPECT_TRUE(IsSameObject(curve(L"EntityOne").Object(), WorkPlane(3).Object()));
  EXPECT_TRUE(IsSameObject(curve(L"EntityTwo").Object(), WorkPlane(2).Object()));
  EXPECT_TRUE(IsSameObject(curves(L"Item", 1).Object(), curve.Object()));
  EXPECT_TRUE(IsSameObject(curve(L"Parent").Object(), sketch_.Object()));
  EXPECT_EQ(curve(L"SketchEntities")(L"Count").Integer(), 1);
  const Late line = Made(curve, 1);
  EXPECT_EQ(line(L"Type").Integer(), kSketchLine3DObject);
  EXPECT_THAT(line(L"StartSketchPoint")(L"Geometry"), IsPoint(-2.5, 0, 0));
  EXPECT_THAT(line(L"EndSketchPoint")(L"Geometry"), IsPoint(2.5, 0, 0));
  EXPECT_TRUE(line(L"Linked").Flag());
  EXPECT_EQ(curves(L"Count").Integer(), 1);

  CComPtr<IDispatch> reserved;
  CComQIPtr<IntersectionCurve> typed(curve.Object());
  ASSERT_TRUE(typed);
  // The last argument of Redefine is an out pointer that must be given, even though both planes
  // are good. A plane paired with itself is a different failure: the arguments are valid but give
  // no line, hence E_FAIL. Neither call may leave a curve behind, as the count shows.
  EXPECT_HR(typed->Redefine(WorkPlane(3).Object(), WorkPlane(2).Object(), nullptr), E_INVALIDARG);
  EXPECT_HR(curves(L"Add", WorkPlane(3), WorkPlane(3)).Result(), E_FAIL);
  EXPECT_EQ(curves(L"Count").Integer(), 1);

  // The YZ plane meets the XY plane along the Y axis.
  ASSERT_OK(curve.Put(L"EntityTwo", WorkPlane(1)));
  // Setting one entity recomputes the curve from the new one and the one kept. The order of the
  // ends is part of the result: this line runs from y 2.5 down to -2.5, while the first ran
  // towards positive X.
  EXPECT_TRUE(IsSameObject(curve(L"EntityOne").Object(), WorkPlane(3).Object()));
  EXPECT_THAT(Made(curve, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 2.5, 0));
  EXPECT_THAT(Made(curve, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(0, -2.5, 0));
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(Made(curve, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(2.5, 0, 0));

  // Breaking the link turns the same line object into an ordinary line of the sketch: it keeps its
  // length from -2.5 to 2.5 but no longer follows the planes. Undo ties it to the curve again.
  ASSERT_OK(curve(L"BreakLink").Result());
  EXPECT_FALSE(line(L"Linked").Flag());
  EXPECT_EQ(lines_(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(line(L"Length").Number(), 5.0);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(line(L"Linked").Flag());

  // The occurrence moves the part by 10 along X, so the start at x -2.5 is seen at 7.5 through the
  // proxy. The native curve keeps its own coordinates.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(curve.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kIntersectionCurveProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), curve.Object()));
  EXPECT_THAT(Made(proxy, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(7.5, 0, 0));
  // The proxy reached through the sketch's proxy must be the very object that was made for the
  // curve directly, since clients compare objects by identity.
  EXPECT_TRUE(IsSameObject(
      Late(ProxyOf<IDispatch>(sketch_.Object(), occurrence))(L"IntersectionCurves")(L"Item", 1)
          .Object(),
      proxy.Object()));
  // Through the occurrence too, the entity not given stays.
  ASSERT_OK(proxy.Put(L"EntityTwo", WorkPlane(1)));
  EXPECT_THAT(Made(proxy, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(10, 2.5, 0));
  // Now both entities have been replaced, one at a time, so the curve joins planes 2 and 1 along
  // the Z axis. The result is read from the native curve to show that an edit through the proxy
  // changes the part. Each of the two edits is one step of the part's undo stack, hence two Undo
  // calls.
  ASSERT_OK(proxy.Put(L"EntityOne", WorkPlane(2)));
  EXPECT_THAT(Made(curve, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 0, -2.5));
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());

  ASSERT_OK(curve.Put(L"Name", L"Seam"));
  EXPECT_EQ(curve(L"Name").Text(), L"Seam");
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  // Once its creation is undone, the object answers E_FAIL for what it would read from the model.
  // Its type needs no model data and can still be read.
  EXPECT_HR(curve(L"EntityOne").Result(), E_FAIL);
  EXPECT_EQ(curve(L"Type").Integer(), kIntersectionCurveObject);
}

// The curves made here stay in the sketch, and the count near the end depends on them: ring,
// seams, oval, outline, rim, half and across make 7. Edits that are undone and calls that are
// refused must add nothing to it.
TEST_F(GeneratedCurves3DTest, PlanesCutCylindersInCirclesAndLinesAndCylindersAreRefused) {
  const Late curves = sketch_(L"IntersectionCurves");
  const CComPtr<IDispatch> side = CylinderSide(0, 0);
  const Late level = Late(part_.Script())(L"WorkPlanes")(L"AddByPlaneAndOffset", WorkPlane(3), 1);
  ASSERT_OK(level.Result());

  // The plane lies at z 1, halfway up the cylinder, and cuts it square to the axis, so the result
  // is a true circle of radius 1 and not a spline. The kept circle object is used below to watch
  // it follow the plane.
  const Late ring = curves(L"Add", level, side);
  ASSERT_OK(ring.Result());
  EXPECT_TRUE(IsSameObject(ring(L"EntityTwo").Object(), side));
  const Late circle = Made(ring, 1);
  EXPECT_EQ(circle(L"Type").Integer(), kSketchCircle3DObject);
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 1.0);
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 1));
  ASSERT_OK(level(L"SetByPlaneAndOffset", WorkPlane(3), 1.5).Result());
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 1.5));
  // Above the cylinder the plane meets nothing: the curve falls sick and answers no shape.
  ASSERT_OK(level(L"SetByPlaneAndOffset", WorkPlane(3), 3).Result());
  // A plane that misses is not refused as an edit: the move to z 3 succeeds, and the failure shows
  // in the curve and in the health of its sketch. Two Undo calls then take the plane from 3 to 1.5
  // and back to 1.
  EXPECT_HR(circle(L"Center").Result(), E_FAIL);
  EXPECT_EQ(sketch_(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(circle(L"Center"), IsPoint(0, 0, 1));

  // Along the axis a plane meets the side in two lines from rim to rim.
  const Late seams = curves(L"Add", WorkPlane(2), side);
  ASSERT_OK(seams.Result());
  // The XZ plane holds the axis, so it meets the side at x 1 and x -1, each time over the full
  // height of 2. The check takes the absolute value of x because the order of the two lines is not
  // relied on.
  ASSERT_EQ(seams(L"SketchEntities")(L"Count").Integer(), 2);
  for (LONG index = 1; index <= 2; ++index) {
    const Late seam = Made(seams, index);
    EXPECT_DOUBLE_EQ(seam(L"Length").Number(), 2.0);
    EXPECT_DOUBLE_EQ(std::abs(seam(L"StartSketchPoint")(L"Geometry")(L"X").Number()), 1.0);
  }

  // What is left of the curves goes on being computed.
  ASSERT_OK(Made(seams, 1)(L"Delete").Result());
  // Deleting one of the two lines leaves the curve with the other, and the recomputation must then
  // succeed with fewer entities than the intersection gives.
  EXPECT_EQ(seams(L"SketchEntities")(L"Count").Integer(), 1);
  ASSERT_OK(seams(L"RunCommand").Result());
  ASSERT_OK(part_->Undo());

  // Aslant, it meets the side in an ellipse, kept exactly as a spline.
  const Late tilted = Late(part_.Script())(L"WorkPlanes")(
      L"AddFixed", At(0, 0, 1), CComVariant(Transient<Vector>(ZmGeVector3d(2, 0, 1)).p),
      CComVariant(Transient<Vector>(ZmGeVector3d(0, 1, 0)).p));
  ASSERT_OK(tilted.Result());
  const Late oval = curves(L"Add", tilted, side);
  ASSERT_OK(oval.Result());
  const Late ellipse = Made(oval, 1);
  EXPECT_EQ(ellipse(L"Type").Integer(), kSketchFixedSpline3DObject);
  const auto* shape = NodeOf<RDxCurve3>(ellipse.Object());
  ASSERT_TRUE(shape);
  // The normal is the cross product of the plane's axes, (2, 0, 1) x (0, 1, 0) = (-1, 0, 2). On
  // the cylinder x runs from -1 to 1, so z = 1 + x / 2 stays between 0.5 and 1.5, inside the
  // height of 0 to 2, and the ellipse is whole.
  const ZmGePlane slope(ZmGePoint3d(0, 0, 1), ZmGeVector3d(-1, 0, 2).normalized());
  // Each sample must lie both at distance 1 from the axis and in the plane. The two checks
  // together allow nothing but the ellipse, and the tight tolerance rules out a mere fit.
  for (const ZmGePoint3d& point : shape->AllocZmGeCurve3d()->samplePoints(24)) {
    EXPECT_NEAR(std::hypot(point.x, point.y), 1.0, 1e-9);
    EXPECT_NEAR(slope.heightOf(point), 0.0, 1e-9);
  }

  // A plane outlines a body where it cuts it, whatever its drawn extent.
  const RDxBody* block = AddBlock(part_, 8, 2, 3);
  // With the plane back at z 1, the section of the 8 by 2 by 3 block is a rectangle of 8 by 2:
  // four lines with a total length of 2 * (8 + 2) = 20.
  const Late outline = curves(L"Add", ObjectOf<IDispatch>(part_, block->GetEntity()), level);
  ASSERT_OK(outline.Result());
  double length = 0;
  const LONG count = outline(L"SketchEntities")(L"Count").Integer();
  for (LONG index = 1; index <= count; ++index) {
    length += Made(outline, index)(L"Length").Number();
  }
  EXPECT_EQ(count, 4);
  EXPECT_DOUBLE_EQ(length, 20.0);
  // Two curves attached to one end point mean that neighbouring lines share their corner, so the
  // outline is connected and not four loose lines.
  EXPECT_EQ(Made(outline, 1)(L"EndSketchPoint")(L"AttachedCurves")(L"Count").Integer(), 2);
  // Faces first are answered as faces, and stay when the other entity changes.
  const Late rim =
      curves(L"Add", Late(ObjectOf<IDispatch>(part_, block->GetEntity()))(L"Faces"), level);
  ASSERT_OK(rim.Result());
  // The whole collection of the block's six faces was given, and the same number is answered, not
  // the faces that the plane happens to cut. The body given for the outline above is another form
  // of the same input.
  EXPECT_EQ(rim(L"EntityOne")(L"Count").Integer(), 6);
  const Late higher = Late(part_.Script())(L"WorkPlanes")(L"AddByPlaneAndOffset", WorkPlane(3), 2);
  ASSERT_OK(rim.Put(L"EntityTwo", higher));
  EXPECT_EQ(rim(L"EntityOne")(L"Count").Integer(), 6);
  EXPECT_DOUBLE_EQ(Made(rim, 1)(L"StartSketchPoint")(L"Geometry")(L"Z").Number(), 2.0);
  // These two steps take back the new second entity and then the plane at z 2 that it named. They
  // must go in this order, and they leave rim on the plane at z 1.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());

  // A flat face cuts only where it lies: a cylinder on the left edge of the block's top meets the
  // top in half a circle, and one beside the block does not meet it.
  const auto tall = [&](double x) {
    // The axis passes through y 1 and the radius is 1, so the circle spans the block's depth of 0
    // to 2. The height of 5 carries the cylinder through the top at z 3.
    const RDxBody* body = AddSolid(
        part_, MIxMakeCylinder(ZmGePlane(ZmGePoint3d(x, 1, 0), ZmGeVector3d(0, 0, 1)), 1, 5));
    for (const MIxFACE& face : PartsOf<MIxFACE>(body)) {
      if (face.RoundSurface()) {
        return ObjectOf<IDispatch>(part_, face);
      }
    }
    // The null is written as a CComPtr because the return type of the lambda is deduced, and both
    // return statements must give the same type.
    return CComPtr<IDispatch>();
  };
  // The face at index 1 is the top in the order in which the helper builds a block. The tests that
  // place points at the block's height depend on the same index.
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block).at(1));
  const Late half = curves(L"Add", top, tall(0));
  ASSERT_OK(half.Result());
  // The half circle may come in more than one piece, so the lengths are added up before they are
  // compared with pi, half the circumference for radius 1. No sample may have a negative x, which
  // would lie beyond the block's edge.
  double halfLength = 0;
  for (LONG index = 1; index <= half(L"SketchEntities")(L"Count").Integer(); ++index) {
    halfLength += Made(half, index)(L"Length").Number();
    const auto* piece = NodeOf<RDxCurve3>(Made(half, index).Object());
    ASSERT_TRUE(piece);
    for (const ZmGePoint3d& point : piece->AllocZmGeCurve3d()->samplePoints(12)) {
      EXPECT_GE(point.x, -1e-9);
    }
  }
  EXPECT_NEAR(halfLength, kPi, 1e-9);
  // At x 20 the circle spans 19 to 21 while the block ends at 8. The unbounded plane of the top
  // would meet the cylinder there; the face does not.
  EXPECT_HR(curves(L"Add", top, tall(20)).Result(), E_FAIL);

  // And it cuts the material of a profile of a planar sketch.
  const Late flat = Late(part_.Script())(L"Sketches")(L"Add", WorkPlane(3));
  ASSERT_OK(flat(L"SketchLines")(L"AddAsTwoPointRectangle", Transient<Point2d>(ZmGePoint2d(-1, 0)),
                                 Transient<Point2d>(ZmGePoint2d(3, 2)))
                .Result());
  const Late region = flat(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(region.Result());
  // The rectangle reaches from (-1, 0) to (3, 2), so the YZ plane crosses it at x 0 from y 0 to 2.
  // That gives one line of length 2 with its middle at (0, 1, 0).
  const Late across = curves(L"Add", region, WorkPlane(1));
  ASSERT_OK(across.Result());
  EXPECT_TRUE(IsSameObject(across(L"EntityOne").Object(), region.Object()));
  EXPECT_EQ(across(L"SketchEntities")(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(Made(across, 1)(L"Length").Number(), 2.0);
  EXPECT_THAT(Made(across, 1)(L"Geometry")(L"MidPoint"), IsPoint(0, 1, 0));

  // The axes are 1 apart and both radii are 1, so the two sides do cross. The pair is refused all
  // the same, with E_FAIL, while a collection of lines is no acceptable entity at all and gives
  // E_INVALIDARG.
  EXPECT_HR(curves(L"Add", side, CylinderSide(1, 0)).Result(), E_FAIL);
  EXPECT_EQ(curves(L"Count").Integer(), 7);
  EXPECT_HR(curves(L"Add", side, lines_).Result(), E_INVALIDARG);

  // The sketch takes its curves along.
  ASSERT_OK(sketch_(L"Delete").Result());
  EXPECT_HR(ring(L"Name").Result(), E_FAIL);
  EXPECT_HR(circle(L"Radius").Result(), E_FAIL);
  // Undoing the deletion revives the same objects: the circle held since the start of the test
  // answers its radius again.
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(circle(L"Radius").Number(), 1.0);
}

TEST_F(GeneratedCurves3DTest, ProjectionsFollowTheCurvesTheyLayOntoSurfaces) {
  const Late curves = sketch_(L"ProjectToSurfaceCurves");
  EXPECT_EQ(curves(L"Type").Integer(), kProjectToSurfaceCurvesObject);
  // Both lines are inputs. The first is projected, the second only lends its direction, (0, 1, 1),
  // and its place at x 10 has no effect on the results.
  const Late raised = lines_(L"AddByTwoPoints", At(0, 0, 5), At(3, 4, 5), false);
  const Late slant = lines_(L"AddByTwoPoints", At(10, 0, 0), At(10, 1, 1), false);

  // With the type and direction left empty, the projection runs along a direction, and none is
  // stored: reading Direction fails. The image of (3, 4, 5) is (3, 4, 0), straight down onto the
  // plane.
  const Late plain = curves(L"Add", WorkPlane(3), raised, CComVariant(), CComVariant());
  ASSERT_OK(plain.Result());
  EXPECT_EQ(plain(L"Type").Integer(), kProjectToSurfaceCurveObject);
  EXPECT_EQ(plain(L"ProjectionType").Integer(), kProjectAlongDirection);
  EXPECT_HR(plain(L"Direction").Result(), E_FAIL);
  EXPECT_THAT(Made(plain, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(3, 4, 0));

  // Moving along (0, 1, 1) until z is 0 takes 5 off both y and z: (0, 0, 5) lands on (0, -5, 0)
  // and (3, 4, 5) on (3, -1, 0).
  const Late along = curves(L"Add", WorkPlane(3), raised, kProjectAlongDirection, slant);
  ASSERT_OK(along.Result());
  EXPECT_TRUE(IsSameObject(along(L"Direction").Object(), slant.Object()));
  EXPECT_THAT(Made(along, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(0, -5, 0));
  EXPECT_THAT(Made(along, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(3, -1, 0));
  EXPECT_EQ(along(L"Curves")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(along(L"Surfaces")(L"Item", 1).Object(), WorkPlane(3).Object()));

  // The image follows its curve.
  ASSERT_OK(raised(L"EndSketchPoint")(L"MoveTo", At(6, 8, 5)).Result());
  // The moved end (6, 8, 5) lands on (6, 3, 0) by the same shift. The edit was made to the input
  // line alone, so this shows that the image is recomputed from it.
  EXPECT_THAT(Made(along, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(6, 3, 0));
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(Made(along, 1)(L"EndSketchPoint")(L"Geometry"), IsPoint(3, -1, 0));

  // Nearest points on a plane lie straight below, so the image keeps the line's length, hypot(3,
  // 4) = 5. This type uses no direction, and so Direction can be neither read nor set.
  const Late nearest = curves(L"Add", WorkPlane(3), raised, kProjectToNearestPoint, CComVariant());
  ASSERT_OK(nearest.Result());
  EXPECT_DOUBLE_EQ(Made(nearest, 1)(L"Length").Number(), 5.0);
  EXPECT_HR(nearest(L"Direction").Result(), E_FAIL);
  EXPECT_HR(nearest.Put(L"Direction", slant), E_FAIL);
  // Changing the type moves the start from (0, -5, 0) to (0, 0, 0). Undo must bring back the
  // stored direction together with the type.
  ASSERT_OK(along.Put(L"ProjectionType", kProjectToNearestPoint));
  EXPECT_THAT(Made(along, 1)(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 0, 0));
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(along(L"Direction").Object(), slant.Object()));

  // A circle goes exactly where each of its points goes.
  const Late circle =
      sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 5),
                                  CComVariant(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p), 2.0);
  // The circle's plane is parallel to the target, so a slanted projection only shifts it: the
  // centre (0, 0, 5) goes to (0, -5, 0) and the radius stays 2. The Undo below removes this curve
  // again, which the later count of 3 depends on.
  const Late shifted = curves(L"Add", WorkPlane(3), circle, kProjectAlongDirection, slant);
  ASSERT_OK(shifted.Result());
  const auto* ring = NodeOf<RDxCurve3>(Made(shifted, 1).Object());
  ASSERT_TRUE(ring);
  for (const ZmGePoint3d& point : ring->AllocZmGeCurve3d()->samplePoints(24)) {
    EXPECT_NEAR(point.distanceTo(ZmGePoint3d(0, -5, 0)), 2.0, 1e-9);
  }
  EXPECT_TRUE(Made(shifted, 1)(L"Closed").Flag());
  ASSERT_OK(part_->Undo());

  // Wrapping onto a plane and a type that is no whole number are both refused with E_FAIL, and
  // neither adds a curve.
  EXPECT_HR(curves(L"Add", WorkPlane(3), raised, kProjectByWrapping, CComVariant()).Result(),
            E_FAIL);
  EXPECT_HR(curves(L"Add", WorkPlane(3), raised, 2.5, CComVariant()).Result(), E_FAIL);
  EXPECT_EQ(curves(L"Count").Integer(), 3);

  // Names are matched without regard to case. A string is always taken as a name here, so "2"
  // finds nothing, while a number of another integer type, such as a short, still counts as a
  // position.
  ASSERT_OK(along.Put(L"Name", L"Shadow"));
  EXPECT_TRUE(IsSameObject(curves(L"Item", L"SHADOW").Object(), along.Object()));
  EXPECT_HR(curves(L"Item", L"2").Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(curves(L"Item", static_cast<short>(2)).Object(), along.Object()));

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(along.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kProjectToSurfaceCurveProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), along.Object()));
  // Unlike the made geometry, the inputs are answered through the proxy as the native objects of
  // the part, not as proxies of them.
  EXPECT_TRUE(IsSameObject(proxy(L"Curves")(L"Item", 1).Object(), raised.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"Direction").Object(), slant.Object()));

  CComQIPtr<ProjectToSurfaceCurve> typed(along.Object());
  ASSERT_TRUE(typed);
  CComPtr<IDispatch> reserved = WorkPlane(1).Object();
  EXPECT_HR(typed->Redefine(WorkPlane(3).Object(), raised.Object(), CComVariant(), CComVariant(),
                            nullptr),
            E_INVALIDARG);
  ASSERT_OK(typed->Redefine(WorkPlane(3).Object(), raised.Object(),
                            CComVariant(kProjectToNearestPoint), CComVariant(), &reserved));
  EXPECT_FALSE(reserved);
}

TEST_F(GeneratedCurves3DTest, ProjectionOntoACylinderStaysOnIt) {
  const Late curves = sketch_(L"ProjectToSurfaceCurves");
  const CComPtr<IDispatch> side = CylinderSide(0, 0);
  // The line passes outside the cylinder at x 3. The nearest point lies straight towards the axis
  // and keeps its height, so the end (3, 1, 1.5) goes to about (0.949, 0.316, 1.5).
  const Late outside = lines_(L"AddByTwoPoints", At(3, -1, 0.5), At(3, 1, 1.5), false);
  const Late laid = curves(L"Add", side, outside, kProjectToNearestPoint, CComVariant());
  ASSERT_OK(laid.Result());
  const Late image = Made(laid, 1);
  EXPECT_EQ(image(L"Type").Integer(), kSketchFixedSpline3DObject);
  for (const wchar_t* end : {L"StartSketchPoint", L"EndSketchPoint"}) {
    const Late at = image(end)(L"Geometry");
    EXPECT_NEAR(std::hypot(at(L"X").Number(), at(L"Y").Number()), 1.0, 1e-9);
  }
  EXPECT_NEAR(image(L"EndSketchPoint")(L"Geometry")(L"Z").Number(), 1.5, 1e-9);
}

TEST_F(GeneratedCurves3DTest, OnFaceCurvesRunThroughTheirPointsOnOneFace) {
  const Late curves = sketch_(L"OnFaceCurves");
  EXPECT_EQ(curves(L"Type").Integer(), kOnFaceCurvesObject);
  const RDxBody* block = AddBlock(part_, 4, 2, 3);
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]);
  const Late points = sketch_(L"SketchPoints3D");
  // All three points lie at z 3, the height of the block's top, and within its 4 by 2 outline. The
  // curve is refused if a point is off the face, as is checked further down.
  const Late first = points(L"Add", At(1, 1, 3));
  const Late second = points(L"Add", At(2, 1.5, 3));
  const Late third = points(L"Add", At(3, 0.5, 3));
  const Late given = Collection({first.Value(), second.Value(), third.Value()});

  const Late curve = curves(L"Add", top, given);
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Type").Integer(), kOnFaceCurveObject);
  EXPECT_EQ(curve(L"InputPointCount").Integer(), 3);
  // The curve refers to the given sketch points themselves and makes no copies: the second input
  // and the end point are the objects that were passed in.
  EXPECT_TRUE(IsSameObject(curve(L"InputPoint", 2).Object(), second.Object()));
  EXPECT_TRUE(IsSameObject(curve(L"EndSketchPoint").Object(), third.Object()));
  // Positions run from 1 to 3, so the first value on either side of the range is tried.
  for (LONG index : {0, 4}) {
    EXPECT_HR(curve(L"InputPoint", index).Result(), E_INVALIDARG);
  }
  const Late spline = Made(curve, 1);
  EXPECT_THAT(spline(L"StartSketchPoint")(L"Geometry"), IsPoint(1, 1, 3));
  EXPECT_THAT(spline(L"EndSketchPoint")(L"Geometry"), IsPoint(3, 0.5, 3));
  const Late box = spline(L"RangeBox");
  // The lowest and highest z are both 3, which shows that the spline lies in the face between its
  // points and not just at them.
  EXPECT_NEAR(box(L"MinPoint")(L"Z").Number(), 3.0, 1e-7);
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 3.0, 1e-7);
  const Late faces = curve(L"Faces");
  EXPECT_EQ(faces(L"Count").Integer(), 1);
  EXPECT_EQ(faces(L"Name", 1).Text(), L"Face1");
  EXPECT_TRUE(IsSameObject(faces(L"Item", L"Face1").Object(), top));
  EXPECT_EQ(curve(L"SketchStatus").Integer(), 0xCA01);
  // The relations of what the curve relates, each once; the curve itself is none of them.
  EXPECT_EQ(curve(L"Constraints")(L"Count").Integer(), 0);
  const Late lying = sketch_(L"GeometricConstraints3D")(L"AddOnFace", first, top);
  ASSERT_OK(lying.Result());
  // The constraint names only the first point and the face, yet the curve lists it because that
  // point is one of its inputs.
  ASSERT_EQ(curve(L"Constraints")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(curve(L"Constraints")(L"Item", 1).Object(), lying.Object()));
  ASSERT_OK(part_->Undo());

  EXPECT_FALSE(curve(L"Periodic").Flag());
  ASSERT_OK(curve.Put(L"Periodic", false));
  // A short is accepted as a flag. Closing the curve shows in the remade spline as well, and one
  // Undo opens it again.
  ASSERT_OK(curve.Put(L"Periodic", static_cast<short>(1)));
  EXPECT_TRUE(curve(L"Periodic").Flag());
  EXPECT_TRUE(Made(curve, 1)(L"Closed").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(curve(L"Periodic").Flag());

  // A point off the face gives no curve.
  const Late off = points(L"Add", At(1, 1, 4));
  // The two refusals differ. A point at z 4 is a valid argument that yields no curve, hence
  // E_FAIL; a list with a single point is an invalid argument. The curve that was to be redefined
  // stays in place.
  EXPECT_HR(curves(L"Add", top, Collection({first.Value(), off.Value()})).Result(), E_FAIL);
  EXPECT_HR(curve(L"Redefine", top, Collection({first.Value()})).Result(), E_INVALIDARG);
  EXPECT_EQ(curves(L"Count").Integer(), 1);

  const Late two = curves(L"Add", top, Collection({first.Value(), third.Value()}));
  ASSERT_OK(two.Result());
  // Two points are enough for an open curve but not for a periodic one, while the curve through
  // three points could be closed.
  EXPECT_HR(two.Put(L"Periodic", true), E_FAIL);

  // On a cylinder the curve keeps to its radius.
  const CComPtr<IDispatch> side = CylinderSide(10, 0);
  const Late onSide =
      Collection({points(L"Add", At(11, 0, 0.5)).Value(), points(L"Add", At(10, 1, 1)).Value(),
                  points(L"Add", At(9, 0, 1.5)).Value()});
  // The points lie a quarter turn apart around the axis at x 10 and rise by 0.5 each time. A
  // spline drawn freely through them would leave the surface between them, so samples are checked
  // along the whole length, within 1e-4 of the radius.
  const Late wound = curves(L"Add", side, onSide);
  ASSERT_OK(wound.Result());
  const auto* woundShape = NodeOf<RDxCurve3>(Made(wound, 1).Object());
  ASSERT_TRUE(woundShape);
  for (const ZmGePoint3d& point : woundShape->AllocZmGeCurve3d()->samplePoints(20)) {
    EXPECT_NEAR(std::hypot(point.x - 10, point.y), 1.0, 1e-4);
  }

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(curve.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kOnFaceCurveProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), curve.Object()));
  // Through the proxy the input points too are answered in the assembly's space: (1, 1, 3) is seen
  // at (11, 1, 3).
  EXPECT_THAT(proxy(L"InputPoint", 1)(L"Geometry"), IsPoint(11, 1, 3));
  // The native curve must not answer the proxy's interface, since clients tell the two apart by
  // asking for it.
  EXPECT_FALSE(CComQIPtr<OnFaceCurveProxy>(curve.Object()));
}

}  // namespace

namespace {

// Lines of the sketch are held to straight edges, curves that touch an edge are tangent to it;
// the edges come back as they were named, and nothing moves.
TEST_F(GeneratedCurves3DTest, RelationsNameEdgesOfBodies) {
  const RDxBody* block = AddBlock(part_, 4, 2, 3);
  CComPtr<IDispatch> straight;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block)) {
    // The curve of an edge is checked for null before its kind is asked. The first straight edge
    // will do, because the checks below do not depend on its direction.
    if (edge.Curve() && edge.Curve()->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
      straight = ObjectOf<IDispatch>(part_, edge);
      break;
    }
  }
  ASSERT_TRUE(straight);
  const Late constraints = sketch_(L"GeometricConstraints3D");
  const Late line = lines_(L"AddByTwoPoints", At(0, 0, 5), At(1, 1, 5), false);
  // The line is diagonal, and the two relations to one edge contradict each other. Both are
  // accepted and the end point stays at (1, 1, 5), so the test covers which entities are recorded
  // and not a solution of the constraints.
  for (const wchar_t* add : {L"AddParallel", L"AddPerpendicular"}) {
    SCOPED_TRACE(add);
    const Late kept = constraints(add, line, straight);
    ASSERT_OK(kept.Result());
    EXPECT_TRUE(IsSameObject(kept(L"Entity1").Object(), line.Object()));
    EXPECT_TRUE(IsSameObject(kept(L"Entity2").Object(), straight));
  }
  EXPECT_EQ(line(L"Constraints")(L"Count").Integer(), 2);
  EXPECT_THAT(line(L"EndSketchPoint")(L"Geometry"), IsPoint(1, 1, 5));

  // The rim of a cylinder of radius 1 at (10, 0), from z 0 to 2: round, so nothing is parallel to
  // it; a line from a point on it is tangent to it, one that does not reach it is not.
  const RDxBody* cylinder = AddSolid(
      part_, MIxMakeCylinder(ZmGePlane(ZmGePoint3d(10, 0, 0), ZmGeVector3d(0, 0, 1)), 1, 2));
  CComPtr<IDispatch> rim;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
    // The cylinder has a circle at each end, and the height of the start point picks the one at z
    // 2.
    if (edge.Curve() && edge.Curve()->isKindOf(ZmGeEntityKind::kCircArc3d) &&
        std::abs(edge.Curve()->startPoint().z - 2) < 1e-9) {
      rim = ObjectOf<IDispatch>(part_, edge);
    }
  }
  ASSERT_TRUE(rim);
  EXPECT_HR(constraints(L"AddParallel", line, rim).Result(), E_INVALIDARG);
  // The line starts at (11, 0, 2), a point of the rim, and runs along Y, which is the tangent
  // there. The diagonal line used earlier meets no point of the rim and is refused.
  const Late touching = lines_(L"AddByTwoPoints", At(11, 0, 2), At(11, 3, 2), false);
  const Late tangent = constraints(L"AddTangent", touching, rim);
  ASSERT_OK(tangent.Result());
  EXPECT_TRUE(IsSameObject(tangent(L"Entity1").Object(), touching.Object()));
  EXPECT_HR(constraints(L"AddTangent", line, rim).Result(), E_INVALIDARG);
  EXPECT_EQ(constraints(L"Count").Integer(), 3);

  // Only the tangent constraint goes: the refused calls before it left no step on the undo stack.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(constraints(L"Count").Integer(), 2);
}

TEST_F(GeneratedCurves3DTest, RelationsNamePlanarFacesOfBodies) {
  const RDxBody* block = AddBlock(part_, 4, 2, 3);
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]);
  // The point is 2 above the top at z 3 on purpose. It is put on the face below without being
  // moved, and the distance measured afterwards is still 5 - 3 = 2.
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(1, 1, 5));

  const Late lying = sketch_(L"GeometricConstraints3D")(L"AddOnFace", point, top);
  ASSERT_OK(lying.Result());
  EXPECT_TRUE(IsSameObject(lying(L"Entity2").Object(), top));
  EXPECT_TRUE(IsSameObject(lying(L"Entity1").Object(), point.Object()));

  const Late line = lines_(L"AddByTwoPoints", At(0, 0, 0), At(1, 0, 0), false);
  for (const wchar_t* add : {L"AddParallel", L"AddPerpendicular"}) {
    const Late kept = sketch_(L"GeometricConstraints3D")(add, line, top);
    ASSERT_OK(kept.Result());
    EXPECT_TRUE(IsSameObject(kept(L"Entity2").Object(), top));
  }

  const Late dimensions = sketch_(L"DimensionConstraints3D");
  // The dimension measures from the point straight to the plane of the face. Its text stands
  // halfway between the point at z 5 and its foot at z 3, hence z 4.
  const Late height = dimensions(L"AddPointAndPlaneDistance", point, top);
  ASSERT_OK(height.Result());
  EXPECT_DOUBLE_EQ(height(L"Parameter")(L"Value").Number(), 2.0);
  EXPECT_THAT(height(L"TextPoint"), IsPoint(1, 1, 4));

  ASSERT_OK(part_->Undo());
  EXPECT_HR(height(L"Parameter").Result(), E_FAIL);

  // A round side has no single plane, so both the relation and the distance are refused as invalid
  // arguments.
  const CComPtr<IDispatch> side = CylinderSide(10, 0);
  EXPECT_HR(sketch_(L"GeometricConstraints3D")(L"AddOnFace", point, side).Result(), E_INVALIDARG);
  EXPECT_HR(dimensions(L"AddPointAndPlaneDistance", point, side).Result(), E_INVALIDARG);
}

}  // namespace

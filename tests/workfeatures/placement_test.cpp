/*
 * Checks where work features end up when they are placed on the origin features, on each other, on
 * sketches and on solids, and how they react when their inputs change. Three helpers compare the
 * kind and the computed geometry of a plane, an axis or a point with values worked out by hand.
 * Other tests cover refusals, with their codes and texts, and redefinition, including cycles and
 * undo. Calls are bound late for the most part, so a failed call is held as a result that can be
 * inspected afterwards.
 */
#include <cmath>

#include "modelquery/primitives.h"
#include "support/refusals.h"
#include "support/solids.h"
#include "workfeatures/work_feature_test.h"

namespace {

// Places work features on the origin, on each other and on solids.
class PlacementTest : public WorkFeatureTest {
 protected:
  // What a refusal says after the member's name.
  static std::wstring ReasonOf(const Late& refused) {
    const std::wstring& text = refused.Description();
    // Where the text holds no " failed", find gives npos, which min cuts down to the length, so
    // the reason comes out empty instead of substr throwing. "WorkPlane.SetFixed failed: x" gives
    // " failed: x", which can be compared between members of different names.
    return text.substr(std::min(text.find(L" failed"), text.size()));
  }

  template <class Handle>
  Late PartOf(const RDxBody* body, std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<Handle>(body).at(index)));
  }

  Late RoundFaceOf(const std::optional<MIxShape>& shape) const {
    const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(AddSolid(part_, shape));
    // Takes the first round face, so the shape passed in must have one.
    return Late(ObjectOf<IDispatch>(part_, *std::ranges::find_if(faces, &MIxFACE::RoundSurface)));
  }

  // The point may be anywhere on the plane, but the normal must also point the right way, since it
  // is compared as a unit vector. A failed ASSERT_OK leaves this helper and not the calling test,
  // which goes on with its next case.
  static void ExpectPlane(const Late& plane, LONG type, ZmGePoint3d through, ZmGeVector3d normal) {
    SCOPED_TRACE(type);
    ASSERT_OK(plane.Result());
    EXPECT_EQ(plane(L"DefinitionType").Integer(), type);
    const ZmGePlane& actual = NodeOf<RDxPlane>(plane.Object())->GetPlane();
    EXPECT_THAT(actual.normal(), IsPoint(normal.normalized()));
    EXPECT_NEAR(actual.heightOf(through), 0, kTestTolerance);
  }

  // The direction needs only to be parallel to the expected one, and its length does not matter.
  static void ExpectAxis(const Late& axis, LONG type, ZmGePoint3d through, ZmGeVector3d direction) {
    SCOPED_TRACE(type);
    ASSERT_OK(axis.Result());
    EXPECT_EQ(axis(L"DefinitionType").Integer(), type);
    const ZmGeLine3d& actual = NodeOf<RDxLine3>(axis.Object())->GetLine3();
    EXPECT_TRUE(actual.direction().isParallelTo(direction));
    EXPECT_NEAR(actual.distanceTo(through), 0, kTestTolerance);
  }

  static void ExpectPoint(const Late& point, LONG type, ZmGePoint3d position) {
    SCOPED_TRACE(type);
    ASSERT_OK(point.Result());
    EXPECT_EQ(point(L"DefinitionType").Integer(), type);
    EXPECT_THAT(PositionOf(point), IsPoint(position));
  }
};

TEST_F(PlacementTest, PlanesOnWorkFeatures) {
  const Late corner = FixedPoint(0, 0, 3);
  // Units are mixed on purpose: 2 cm + 10 mm is 3 cm, which puts the plane at z = 3.
  const Late lid = OffsetPlane(xy_, L"2 cm + 10 mm");

  ExpectPlane(lid, kPlaneAndOffsetWorkPlane, {0, 0, 3}, {0, 0, 1});
  // A negative offset moves the plane against its normal but does not flip the normal.
  ExpectPlane(OffsetPlane(xz_, -2), kPlaneAndOffsetWorkPlane, {0, -2, 0}, {0, 1, 0});
  ExpectPlane(planes_(L"AddByThreePoints", FixedPoint(3, 0, 0), FixedPoint(0, 3, 0), corner),
              kThreePointsWorkPlane, {1, 1, 1}, {1, 1, 1});
  // The normal is the first direction crossed with the second: z × x = y.
  ExpectPlane(planes_(L"AddByTwoLines", zAxis_, xAxis_), kTwoLinesWorkPlane, {}, {0, 1, 0});
  // Parallel lines have no cross product to use, so the normal comes from the first direction and
  // the step between the lines: (1, 0, 0) × (0, 1, 1) = (0, -1, 1). The reversed second line does
  // not turn it round.
  ExpectPlane(planes_(L"AddByTwoLines", xAxis_, FixedAxis(At(0, 1, 1), Along(-1, 0, 0))),
              kTwoLinesWorkPlane, {}, {0, -1, 1});
  ExpectPlane(planes_(L"AddByNormalToLine", zAxis_, corner), kNormalToCurveWorkPlane, {5, 5, 3},
              {0, 0, 1});
  ExpectPlane(planes_(L"AddByPlaneAndPoint", xy_, corner), kPlaneAndPointWorkPlane, {5, 5, 3},
              {0, 0, 1});
  // Turning the normal (0, 0, 1) by 45 degrees about the x axis gives (0, -1, 1) before scaling.
  ExpectPlane(planes_(L"AddByLinePlaneAndAngle", xAxis_, xy_, kPi / 4), kLinePlaneAndAngleWorkPlane,
              {}, {0, -1, 1});
  // Parallel planes give the plane midway: between z = 0 and z = 3 that is z = 1.5.
  ExpectPlane(planes_(L"AddByTwoPlanes", xy_, lid), kTwoPlanesWorkPlane, {0, 0, 1.5}, {0, 0, 1});
  // Crossing planes have two bisectors, x = y and x = -y. Without a point the first is taken. The
  // Ex member below gets (4, -3, 0), which lies about 0.7 from x = -y and about 4.9 from x = y,
  // and so selects the other one.
  ExpectPlane(planes_(L"AddByTwoPlanes", yz_, xz_), kTwoPlanesWorkPlane, {}, {1, -1, 0});
  ExpectPlane(planes_(L"AddByTwoPlanesEx", yz_, xz_, At(4, -3, 0)), kTwoPlanesWorkPlane, {},
              {1, 1, 0});
  // The y direction need not be square to the x direction: (0, 2, 0) × (0, 1, 1) = (2, 0, 0),
  // which gives the normal (1, 0, 0).
  ExpectPlane(planes_(L"AddFixed", At(1, 2, 3), Along(0, 2, 0), Along(0, 1, 1)), kFixedWorkPlane,
              {1, 2, 3}, {1, 0, 0});
}

TEST_F(PlacementTest, AxesAndPointsOnWorkFeatures) {
  const Late point = FixedPoint(1, 2, 3);
  const Late slope = axes_(L"AddByTwoPoints", origin_, point);

  ExpectAxis(slope, kTwoPointsWorkAxis, {}, {1, 2, 3});
  // The axis is the line dropped onto the plane, so (1, 2, 3) loses its z part.
  ExpectAxis(axes_(L"AddByLineAndPlane", slope, xy_), kLineAndPlaneWorkAxis, {}, {1, 2, 0});
  ExpectAxis(axes_(L"AddByPointAndPlane", point, yz_), kNormalToSurfaceWorkAxis, {0, 2, 3},
             {1, 0, 0});
  // The axis passes through the point and meets the line at a right angle, here at (0, 0, 3).
  ExpectAxis(axes_(L"AddByLineAndPoint", zAxis_, point), kLineAndPointWorkAxis, {0, 0, 3},
             {1, 2, 0});
  ExpectAxis(FixedAxis(At(1, 0, 0), Along(0, 5, 0)), kFixedWorkAxis, {1, 0, 0}, {0, 1, 0});
  ExpectPoint(point, kFixedWorkPoint, {1, 2, 3});
  // The slope runs through (t, 2t, 3t). It meets the upright line at t = 2, giving (2, 4, 6), and
  // the plane x = 3 below at t = 3, giving (3, 6, 9).
  ExpectPoint(points_(L"AddByTwoLines", slope, FixedAxis(At(2, 4, 0), Along(0, 0, 1))),
              kTwoLinesWorkPoint, {2, 4, 6});
  ExpectPoint(points_(L"AddByCurveAndEntity", slope, OffsetPlane(yz_, 3)), kCurveAndEntityWorkPoint,
              {3, 6, 9});
}

TEST_F(PlacementTest, OnTheFacesEdgesAndVerticesOfABlock) {
  RDxBody* block = AddBlock(part_, 4, 2, 1);
  const Late top = PartOf<MIxFACE>(block, 1);
  const MIxEDGE edge = PartsOf<MIxEDGE>(block).front();
  const Late above = OffsetPlane(top, 1);
  const Late center = points_(L"AddByCentroid", top(L"EdgeLoops")(L"Item", 1));

  ExpectPlane(above, kPlaneAndOffsetWorkPlane, {0, 0, 2}, {0, 0, 1});
  ExpectPoint(center, kCentroidWorkPoint, {2, 1, 1});
  ExpectAxis(axes_(L"AddByLine", PartOf<MIxEDGE>(block, 0)), kLineWorkAxis,
             edge.Curve()->endPoint(), edge.Curve()->derivativeAt(0));
  ExpectPoint(points_(L"AddByMidPoint", PartOf<MIxEDGE>(block, 0)), kMidPointWorkPoint,
              edge.Curve()->midPoint());
  ExpectPoint(points_(L"AddByPoint", PartOf<MIxVERTEX>(block, 5)), kPointWorkPoint,
              *PartsOf<MIxVERTEX>(block)[5].Point());

  // The two edges lie opposite each other on the top face, so their common centroid is the middle
  // of the face, the same as for the whole loop.
  const Late edges = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", top(L"Edges")(L"Item", 1)).Result());
  ASSERT_OK(edges(L"Add", top(L"Edges")(L"Item", 3)).Result());
  ExpectPoint(points_(L"AddByCentroid", edges), kCentroidWorkPoint, {2, 1, 1});

  // The features must follow the faces of the new shape: the top rises to z = 5, so the plane 1
  // above it is at z = 6 and the centre moves to (6/2, 2/2, 5).
  part_.Edit([&] { block->SetShape(MIxMakeBlock({6, 2, 5})); });
  ExpectPlane(above, kPlaneAndOffsetWorkPlane, {0, 0, 6}, {0, 0, 1});
  ExpectPoint(center, kCentroidWorkPoint, {3, 1, 5});
}

TEST_F(PlacementTest, OnASketchAndFollowingIt) {
  const Late lid = OffsetPlane(xy_, 1);
  const Late sketch = Late(part_.Script())(L"Sketches")(L"Add", lid);
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Late(host_)(L"Point2d", 1, 0),
                                           Late(host_)(L"Point2d", 1, 2));
  const Late end = line(L"EndSketchPoint");
  const Late above = OffsetPlane(sketch, 1);
  const Late axis = axes_(L"AddByLine", line);
  const Late point = points_(L"AddByPoint", end);
  const Late across = planes_(L"AddByNormalToCurve", line, end);

  // The features already exist when their inputs move, so the checks below test following and not
  // creation. The sketch goes up to z = 5 with its plane, and the line now runs from (1, 0) to (3,
  // 2), which gives the direction (1, 1, 0).
  ASSERT_OK(lid(L"SetByPlaneAndOffset", xy_, 5).Result());
  ASSERT_OK(end(L"MoveTo", Late(host_)(L"Point2d", 3, 2)).Result());

  ExpectPlane(above, kPlaneAndOffsetWorkPlane, {0, 0, 6}, {0, 0, 1});
  ExpectAxis(axis, kLineWorkAxis, {1, 0, 5}, {1, 1, 0});
  ExpectPoint(point, kPointWorkPoint, {3, 2, 5});
  ExpectPlane(across, kNormalToCurveWorkPlane, {3, 2, 5}, {1, 1, 0});
  EXPECT_HR(axes_(L"AddByPointAndPlane", point, sketch).Result(), E_INVALIDARG);
  // The point lies in a sketch that rests on lid, so placing lid through it would close a cycle.
  EXPECT_HR(lid(L"SetByPlaneAndPoint", xy_, point).Result(), E_FAIL);
}

TEST_F(PlacementTest, OnACylinder) {
  const Late side = RoundFaceOf(MIxMakeCylinder({}, 2, 5));
  const Late rim = side(L"Edges")(L"Item", 1);
  const Late onSide = FixedPoint(0, 2, 0);
  const Late beside = FixedAxis(At(4, 0, 0), Along(0, 0, 1));

  ExpectAxis(axes_(L"AddByRevolvedFace", side), kRevolvedFaceWorkAxis, {}, {0, 0, 1});
  ExpectAxis(axes_(L"AddByAnalyticEdge", rim), kAnalyticEdgeWorkAxis, {}, {0, 0, 1});
  ExpectAxis(axes_(L"AddByNormalToSurface", side, onSide), kNormalToSurfaceWorkAxis, {}, {0, 1, 0});
  ExpectPlane(planes_(L"AddByPointAndTangent", onSide, side), kPointAndTangentWorkPlane, {0, 2, 0},
              {0, 1, 0});
  // The planes x = 2 and x = -2 both touch the cylinder. The near point selects the second, whose
  // normal points outwards.
  ExpectPlane(planes_(L"AddByPlaneAndTangent", yz_, side, At(-9, 0, 0)), kPlaneAndTangentWorkPlane,
              {-2, 0, 0}, {-1, 0, 0});
  // The line stands 4 from the cylinder's axis and the radius is 2, so a touching plane has a unit
  // normal with x part 2/4, that is (1, ±√3) before scaling. The near point with y = -2 selects
  // the minus sign.
  ExpectPlane(planes_(L"AddByLineAndTangent", beside, side, At(1, -2, 0)), kLineAndTangentWorkPlane,
              {4, 0, 0}, {1, -std::sqrt(3), 0});
  ExpectPoint(points_(L"AddByCurveAndEntity", xAxis_, side, At(9, 0, 0)), kCurveAndEntityWorkPoint,
              {2, 0, 0});

  // Read from the model, so the test does not depend on which of the two rims comes first.
  const double height = rim(L"StartVertex")(L"Point")(L"Z").Number();
  // At x = 1 the circle of radius 2 has y = ±√(4 - 1), and the near point selects the negative
  // one.
  ExpectPoint(points_(L"AddByCurveAndEntity", rim, OffsetPlane(yz_, 1), At(0, -9, 0)),
              kCurveAndEntityWorkPoint, {1, -std::sqrt(3), height});
  ExpectPoint(points_(L"AddByCentroid", rim), kCentroidWorkPoint, {0, 0, height});
  const Late across = planes_(L"AddByNormalToCurve", rim, onSide);
  // The circle may run either way round, so the plane is compared with x = 0 whatever the sense of
  // its normal.
  EXPECT_TRUE(NodeOf<RDxPlane>(across.Object())->GetPlane().isCoplanarTo(ZmGePlane({}, {1, 0, 0})));
}

TEST_F(PlacementTest, OnConesSpheresAndTori) {
  const Late cone = RoundFaceOf(MIxMakeFrustum({}, 2, 1, 1));
  const Late sphere = RoundFaceOf(MIxMakeSphere({1, 2, 3}, 2));
  const Late torus = RoundFaceOf(MIxMakeTorus(ZmGePlane({0, 0, 7}, {0, 0, 1}), 5, 1));

  // The cone narrows from radius 2 at z = 0 towards its apex at (0, 0, 2), which lies on the given
  // axis. Two planes through that axis touch the cone, and the near point selects x + z = 2.
  ExpectPlane(
      planes_(L"AddByLineAndTangent", FixedAxis(At(0, 0, 2), Along(0, 1, 0)), cone, At(2, 0, 0)),
      kLineAndTangentWorkPlane, {2, 0, 0}, {1, 0, 1});
  ExpectPoint(points_(L"AddBySphereCenterPoint", sphere), kSphereCenterPointWorkPoint, {1, 2, 3});
  // The planes that touch are z = 3 - 2 and z = 3 + 2; the near point selects the upper one.
  ExpectPlane(planes_(L"AddByPlaneAndTangent", xy_, sphere, At(0, 0, 9)), kPlaneAndTangentWorkPlane,
              {0, 0, 5}, {0, 0, 1});
  ExpectPoint(points_(L"AddByTorusCenterPoint", torus), kTorusCenterPointWorkPoint, {0, 0, 7});
  ExpectPlane(planes_(L"AddByTorusMidPlane", torus), kTorusMidPlaneWorkPlane, {0, 0, 7}, {0, 0, 1});
  // The line crosses the ring at x = ±4 and ±6, that is 5 ∓ 1 on each side, and 4 is the nearest
  // to the given 3.
  ExpectPoint(
      points_(L"AddByCurveAndEntity", FixedAxis(At(0, 0, 7), Along(1, 0, 0)), torus, At(3, 0, 7)),
      kCurveAndEntityWorkPoint, {4, 0, 7});
}

TEST_F(PlacementTest, WhatIsRefusedCreatesNothing) {
  const Late side = RoundFaceOf(MIxMakeCylinder({}, 2, 5));
  const Late rim = side(L"Edges")(L"Item", 1);
  const Late lid = OffsetPlane(xy_, 1);
  const Late near1 = FixedPoint(1, 1, 1);
  const Late near2 = FixedPoint(2, 2, 2);
  const Late skew = FixedAxis(At(0, 0, 1), Along(0, 1, 0));
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"WorkPlanes")(L"Item", 1);
  // Counted after all inputs exist, so that any node a refused call leaves behind shows up in the
  // last check.
  const std::size_t nodes = part_.Fragment().GetNodes().size();

  // The three points lie on one line.
  EXPECT_HR(planes_(L"AddByThreePoints", origin_, near1, near2).Result(), E_INVALIDARG);
  // The lines are neither parallel nor do they meet, so no plane holds both.
  EXPECT_HR(planes_(L"AddByTwoLines", xAxis_, skew).Result(), E_INVALIDARG);
  EXPECT_HR(planes_(L"AddByLinePlaneAndAngle", xAxis_, side, 1).Result(), E_INVALIDARG);
  EXPECT_HR(planes_(L"AddByNormalToCurve", origin_, near1).Result(), E_INVALIDARG);
  // The origin lies on the cylinder's axis, 2 away from the face that the plane should touch
  // there.
  EXPECT_HR(planes_(L"AddByPointAndTangent", origin_, side).Result(), E_INVALIDARG);
  // A line inside the cylinder lies in no plane that touches it.
  EXPECT_HR(planes_(L"AddByLineAndTangent", zAxis_, side, At(0, 0, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(planes_(L"AddByTorusMidPlane", side).Result(), E_INVALIDARG);
  EXPECT_HR(planes_(L"AddFixed", At(0, 0, 0), Along(1, 1, 0), Along(3, 3, 0)).Result(),
            E_INVALIDARG);
  EXPECT_HR(OffsetPlane(xy_, L"3 deg").Result(), E_INVALIDARG);
  EXPECT_HR(OffsetPlane(foreign, 1).Result(), E_INVALIDARG);
  EXPECT_HR(axes_(L"AddByTwoPlanes", xy_, lid).Result(), E_INVALIDARG);
  EXPECT_HR(axes_(L"AddByTwoPlanes", xy_, origin_).Result(), E_INVALIDARG);
  EXPECT_HR(axes_(L"AddByTwoPoints", origin_, xy_).Result(), E_FAIL);
  EXPECT_HR(axes_(L"AddByLine", xAxis_).Result(), E_FAIL);
  EXPECT_HR(axes_(L"AddByAnalyticEdge", side).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"AddByThreePlanes", xy_, yz_, side).Result(), E_FAIL);
  EXPECT_HR(points_(L"AddByCurveAndEntity", rim, side).Result(), E_FAIL);
  // The near point is an object argument, so a number fails as a type mismatch before any geometry
  // is looked at.
  EXPECT_HR(points_(L"AddByCurveAndEntity", xAxis_, yz_, 5).Result(), DISP_E_TYPEMISMATCH);
  EXPECT_HR(points_(L"AddByPoint", origin_).Result(), E_FAIL);
  // The rim is a closed circle.
  EXPECT_HR(points_(L"AddByMidPoint", rim).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"AddByCentroid", side).Result(), E_FAIL);
  // These three calls have valid inputs but no place for the result. They too must fail without
  // creating a feature.
  EXPECT_HR(
      axes_.As<WorkAxes>()->AddByTwoPlanes(xy_.Object(), yz_.Object(), VARIANT_FALSE, nullptr),
      E_INVALIDARG);
  EXPECT_HR(planes_.As<WorkPlanes>()->AddByPlaneAndOffset(xy_.Object(), CComVariant(1.0),
                                                          VARIANT_FALSE, nullptr),
            E_INVALIDARG);
  EXPECT_HR(points_.As<WorkPoints>()->AddByThreePlanes(xy_.Object(), yz_.Object(), xz_.Object(),
                                                       VARIANT_FALSE, nullptr),
            E_INVALIDARG);

  EXPECT_EQ(part_.Fragment().GetNodes().size(), nodes);
}

// A redefinition reads its arguments as the Add member of its kind does, and says the same of
// what is missing or refused, with its own code: E_FAIL for an object not given to a fixed plane
// or point or to a point by one object or two lines, and for a plane that the service cannot
// place through three points, two lines or a plane and a point.
TEST_F(PlacementTest, RedefinitionAnswersAsItsAddMember) {
  IDispatch* const none = nullptr;
  const Late plane = OffsetPlane(xy_, 1);
  const Late axis = axes_(L"AddFixed", At(0, 0, 0), Along(0, 0, 1));
  const Late point = FixedPoint(1, 2, 3);
  struct Case {
    const char* what;
    Late added;
    Late redefined;
    HRESULT code;
  };
  // Both calls of a case run while the array is filled, the Add member first; the loop afterwards
  // only reads the results kept. The redefinitions all act on the same three features, so each
  // must leave its feature usable for the next.
  const Case cases[] = {
      {"a plane through one point", planes_(L"AddByThreePoints", origin_, origin_, origin_),
       plane(L"SetByThreePoints", origin_, origin_, origin_), E_FAIL},
      {"a plane through one line twice", planes_(L"AddByTwoLines", xAxis_, xAxis_),
       plane(L"SetByTwoLines", xAxis_, xAxis_), E_FAIL},
      {"a plane fixed at nothing", planes_(L"AddFixed", none, Along(1, 0, 0), Along(0, 1, 0)),
       plane(L"SetFixed", none, Along(1, 0, 0), Along(0, 1, 0)), E_FAIL},
      {"an axis fixed at nothing", axes_(L"AddFixed", none, Along(0, 0, 1)),
       axis(L"SetFixed", none, Along(0, 0, 1)), E_INVALIDARG},
      {"a point fixed at nothing", points_(L"AddFixed", none), point(L"SetFixed", none), E_FAIL},
      {"a point at nothing", points_(L"AddByPoint", none), point(L"SetByPoint", none), E_FAIL},
      {"a point at the middle of nothing", points_(L"AddByMidPoint", none),
       point(L"SetByMidPoint", none), E_FAIL},
      {"a point of no two lines", points_(L"AddByTwoLines", none, xAxis_),
       point(L"SetByTwoLines", none, xAxis_), E_FAIL},
      {"a point of no three planes", points_(L"AddByThreePlanes", none, xy_, yz_),
       point(L"SetByThreePlanes", none, xy_, yz_), E_INVALIDARG},
      {"a point at the centre of no torus", points_(L"AddByTorusCenterPoint", none),
       point(L"SetByTorusCenterPoint", none), E_INVALIDARG},
      {"a point at the centre of no sphere", points_(L"AddBySphereCenterPoint", none),
       point(L"SetBySphereCenterPoint", none), E_INVALIDARG},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    // The code of the Add member is left open, because it may differ from that of the
    // redefinition; just the reason has to agree.
    EXPECT_TRUE(FAILED(given.added.Result()));
    EXPECT_HR(given.redefined.Result(), given.code);
    // Without this check two calls that give no reason at all would count as equal.
    EXPECT_FALSE(ReasonOf(given.redefined).empty());
    EXPECT_EQ(ReasonOf(given.redefined), ReasonOf(given.added));
  }
  // After all the refused redefinitions the point is still where it was first fixed.
  ExpectPoint(point, kFixedWorkPoint, {1, 2, 3});
}

// Each refusal names the argument, as the interface does, and says what is wrong with it, to a
// client that binds late and to one that binds early; the code stays what it was.
TEST_F(PlacementTest, RefusalsNameTheArgumentAndWhy) {
  IDispatch* const none = nullptr;
  const Late side = RoundFaceOf(MIxMakeCylinder({}, 2, 5));
  const Late plane = OffsetPlane(xy_, 1);
  const Late lid = OffsetPlane(xy_, 2);
  // Deleted while the test still holds it, for the case that expects "plane is deleted".
  ASSERT_OK(part_->DeleteWorkFeature(lid.Object()));
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"WorkPlanes")(L"Item", 1);
  const Late systems = Late(part_.Script())(L"UserCoordinateSystems");
  const Late definition = systems(L"CreateDefinition");
  // The definition accepts the same point twice without complaint; it is the Add call below that
  // finds that the points fix no system.
  EXPECT_OK(definition(L"SetThreePoints", origin_, origin_, FixedPoint(0, 1, 0)).Result());
  const Late fixed = FixedPoint(1, 2, 3)(L"Definition");
  constexpr std::wstring_view kPoint = L"(a work point, a vertex or a point of a sketch)";
  constexpr std::wstring_view kFlat = L"(a work plane, a planar sketch or a flat face)";
  // Each call is wrapped in a lambda, so it runs in ExpectRefusals and not while the table is
  // built. The lambdas refer to the locals above and must run while those exist. The first string
  // is the label of the case.
  const RefusalCase cases[] = {
      {"planes_('AddByThreePoints', origin_, none, origin_)",
       [&] { return planes_(L"AddByThreePoints", origin_, none, origin_); }, E_INVALIDARG,
       L"WorkPlanes.AddByThreePoints failed: point2 is not given"},
      {"plane('SetByLinePlaneAndAngle', xAxis_, none, 1)",
       [&] { return plane(L"SetByLinePlaneAndAngle", xAxis_, none, 1); }, E_INVALIDARG,
       L"WorkPlane.SetByLinePlaneAndAngle failed: plane is not given"},
      {"planes_('AddByTwoLines', xAxis_, xy_)",
       [&] { return planes_(L"AddByTwoLines", xAxis_, xy_); }, E_INVALIDARG,
       L"WorkPlanes.AddByTwoLines failed: line2 is of the wrong kind (a work axis, a straight "
       L"edge or a line of a sketch)"},
      {"OffsetPlane(foreign, 1)", [&] { return OffsetPlane(foreign, 1); }, E_INVALIDARG,
       L"WorkPlanes.AddByPlaneAndOffset failed: plane is of another document"},
      {"planes_('AddByPlaneAndPoint', lid, origin_)",
       [&] { return planes_(L"AddByPlaneAndPoint", lid, origin_); }, E_FAIL,
       L"WorkPlanes.AddByPlaneAndPoint failed: plane is deleted"},
      {"OffsetPlane(xy_, '3 deg')", [&] { return OffsetPlane(xy_, L"3 deg"); }, E_INVALIDARG,
       L"WorkPlanes.AddByPlaneAndOffset failed: offset is an angle where a length is due"},
      {"planes_('AddByThreePoints', origin_, origin_, origin_)",
       [&] { return planes_(L"AddByThreePoints", origin_, origin_, origin_); }, E_INVALIDARG,
       L"WorkPlanes.AddByThreePoints failed: its inputs fix no position for it"},
      {"plane.Assign('Name', '')", [&] { return plane.Assign(L"Name", L""); }, E_INVALIDARG,
       L"WorkPlane.Name failed: Name is empty"},
      {"plane.Assign('Name', 'XY Plane')", [&] { return plane.Assign(L"Name", L"XY Plane"); },
       E_INVALIDARG, L"WorkPlane.Name failed: Name \"XY Plane\" is another work feature's"},
      {"plane('SetFixed', At(0, 0, 0), Along(1, 0, 0), Along(2, 0, 0))",
       [&] { return plane(L"SetFixed", At(0, 0, 0), Along(1, 0, 0), Along(2, 0, 0)); },
       E_INVALIDARG,
       L"WorkPlane.SetFixed failed: yAxis is of the wrong kind (a vector across xAxis)"},
      {"plane('SetSize', At(0, 0, 0), none)", [&] { return plane(L"SetSize", At(0, 0, 0), none); },
       E_INVALIDARG, L"WorkPlane.SetSize failed: corner2 is not given"},
      {"plane('SetSize', At(1, 1, 0), At(1, 1, 0))",
       [&] { return plane(L"SetSize", At(1, 1, 0), At(1, 1, 0)); }, E_INVALIDARG,
       L"WorkPlane.SetSize failed: the two points leave nothing to draw"},
      {"axes_('AddByRevolvedFace', side('Edges')('Item', 1))",
       [&] { return axes_(L"AddByRevolvedFace", side(L"Edges")(L"Item", 1)); }, E_INVALIDARG,
       L"WorkAxes.AddByRevolvedFace failed: face is of the wrong kind (a face)"},
      {"systems('Add', definition)", [&] { return systems(L"Add", definition); }, E_INVALIDARG,
       L"UserCoordinateSystems.Add failed: the three points fix no coordinate system: two of "
       L"them coincide, or all three lie in line"},
      {"systems('Add', none)", [&] { return systems(L"Add", none); }, E_INVALIDARG,
       L"UserCoordinateSystems.Add failed: definition is not given"},
      {"planes_('AddByTorusMidPlane', xy_)", [&] { return planes_(L"AddByTorusMidPlane", xy_); },
       E_INVALIDARG,
       L"WorkPlanes.AddByTorusMidPlane failed: face is of the wrong kind (a curved face)"},
      {"axes_('AddByTwoPoints', origin_, xy_)",
       [&] { return axes_(L"AddByTwoPoints", origin_, xy_); }, E_FAIL,
       L"WorkAxes.AddByTwoPoints failed: point2 is of the wrong kind " + std::wstring(kPoint)},
      {"axes_('AddByLine', xAxis_)", [&] { return axes_(L"AddByLine", xAxis_); }, E_FAIL,
       L"WorkAxes.AddByLine failed: line is of the wrong kind (an edge or a line of a sketch)"},
      {"axes_('AddByTwoPlanes', xy_, side)", [&] { return axes_(L"AddByTwoPlanes", xy_, side); },
       E_INVALIDARG,
       L"WorkAxes.AddByTwoPlanes failed: plane2 is of the wrong kind " + std::wstring(kFlat)},
      {"points_('AddByThreePlanes', xy_, yz_, side)",
       [&] { return points_(L"AddByThreePlanes", xy_, yz_, side); }, E_FAIL,
       L"WorkPoints.AddByThreePlanes failed: plane3 is of the wrong kind " + std::wstring(kFlat)},
      {"points_('AddByCentroid', side)", [&] { return points_(L"AddByCentroid", side); }, E_FAIL,
       L"WorkPoints.AddByCentroid failed: entities is of the wrong kind (an edge, an edge loop or "
       L"a collection of edges)"},
      {"fixed('SetData', none)", [&] { return fixed(L"SetData", none); }, E_INVALIDARG,
       L"FixedWorkPointDef.SetData failed: point is not given"},
      {"definition('SetThreePoints', origin_, none, origin_)",
       [&] { return definition(L"SetThreePoints", origin_, none, origin_); }, E_INVALIDARG,
       L"UserCoordinateSystemDefinition.SetThreePoints failed: xPoint is not given"},
      {"definition('SetThreePoints', origin_, xy_, origin_)",
       [&] { return definition(L"SetThreePoints", origin_, xy_, origin_); }, E_INVALIDARG,
       L"UserCoordinateSystemDefinition.SetThreePoints failed: xPoint is of the wrong kind (an "
       L"edge, a vertex, a point of a sketch or a work point)"},
      {"points_('AddByCurveAndEntity', xAxis_, block)",
       [&] {
         const Late block = Late(part_.Script())(L"SketchBlockDefinitions")(L"Add", L"Block");
         return points_(L"AddByCurveAndEntity", xAxis_, block);
       },
       E_INVALIDARG,
       L"WorkPoints.AddByCurveAndEntity failed: entity is of the wrong kind (a work plane or a "
       L"face: a sketch gives the point no surface)"},
  };
  ExpectRefusals(cases);
  // An early bound call returns nothing but the code, so the text has to be fetched from the
  // thread's error information straight after it.
  const CComPtr<WorkPlanes> early = planes_.As<WorkPlanes>();
  CComPtr<WorkPlane> result;
  EXPECT_HR(early->AddByTwoLines(xAxis_.Object(), nullptr, VARIANT_FALSE, &result), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(), L"WorkPlanes.AddByTwoLines failed: line2 is not given");
}

TEST_F(PlacementTest, RedefiningKeepsTheFeatureAndRefusesCycles) {
  const Late lower = OffsetPlane(xy_, 1);
  const Late upper = OffsetPlane(lower, 1);
  const Late axis = axes_(L"AddByTwoPlanes", xz_, upper);
  const std::size_t nodes = part_.Fragment().GetNodes().size();

  // The change passes down the chain: lower goes to z = 5, upper to z = 6, and the axis where
  // upper meets the xz plane follows.
  ASSERT_OK(lower(L"SetByPlaneAndOffset", xy_, 5).Result());
  ExpectAxis(axis, kTwoPlanesWorkAxis, {0, 0, 6}, {1, 0, 0});
  // A redefinition keeps the nodes it has, so the count does not grow.
  EXPECT_EQ(part_.Fragment().GetNodes().size(), nodes);

  // The plane upper is itself placed on lower.
  EXPECT_HR(lower(L"SetByPlaneAndOffset", upper, 1).Result(), E_FAIL);
  // Two lines that are one place no plane: the Add member refuses them, the redefinition fails.
  EXPECT_HR(planes_(L"AddByTwoLines", xAxis_, xAxis_).Result(), E_INVALIDARG);
  EXPECT_HR(lower(L"SetByTwoLines", xAxis_, xAxis_).Result(), E_FAIL);
  // A point where a line is due is a wrong argument and keeps E_INVALIDARG, unlike the two equal
  // lines above.
  EXPECT_HR(lower(L"SetByTwoLines", xAxis_, origin_).Result(), E_INVALIDARG);
  EXPECT_HR(xy_(L"SetByPlaneAndOffset", yz_, 1).Result(), E_FAIL);
  // None of the refusals has moved lower from z = 5.
  ExpectPlane(lower, kPlaneAndOffsetWorkPlane, {0, 0, 5}, {0, 0, 1});

  // Now lower is the plane y = 0 and upper, 1 beside it, is y = 1. That is parallel to xz_, so the
  // axis has no line left and turns sick, and a sick axis is refused as an input.
  ASSERT_OK(lower(L"SetByPlaneAndPoint", xz_, origin_).Result());
  EXPECT_EQ(axis(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(points_(L"AddByCurveAndEntity", axis, yz_).Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(axis(L"HealthStatus").Integer(), kUpToDateHealth);
  // Applying the operation turns upper into a fixed plane at z = 6 that no longer depends on
  // lower. The redefinition that was refused as a cycle above is then allowed, and upper stays
  // where it is.
  ASSERT_OK(upper(L"ApplyDefinitionOperation").Result());
  ASSERT_OK(lower(L"SetByPlaneAndOffset", upper, 1).Result());
  ExpectPlane(upper, kFixedWorkPlane, {0, 0, 6}, {0, 0, 1});
}

}  // namespace

namespace {

// A feature that can no longer be placed keeps no geometry: its own getters fail, as they do
// for a feature on a face that is gone, until an undo places it again.
TEST_F(PlacementTest, AFeatureThatCannotBePlacedAnswersNoGeometry) {
  const Late corner = FixedPoint(0, 3, 0);
  const Late plane = planes_(L"AddByThreePoints", FixedPoint(3, 0, 0), origin_, corner);
  const Late end = FixedPoint(0, 0, 4);
  const Late axis = axes_(L"AddByTwoPoints", origin_, end);
  ASSERT_OK(plane.Result());
  ASSERT_OK(axis.Result());

  // Each case moves one input so that the feature loses its position: (6, 0, 0) lies in line with
  // (3, 0, 0) and the origin, and the end of the axis falls on its start.
  const struct {
    const char* what;
    Late feature;
    Late moved;
    Late to;
    const wchar_t* geometry;
  } cases[] = {
      {"a plane through points made collinear", plane, corner, At(6, 0, 0), L"Plane"},
      {"an axis through two points made one", axis, end, At(0, 0, 0), L"Line"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Read once beforehand, so that the later failure is known to come from the move.
    ASSERT_OK(each.feature(each.geometry).Result());
    ASSERT_OK(each.moved(L"SetFixed", each.to).Result());
    EXPECT_EQ(each.feature(L"HealthStatus").Integer(), kSickHealth);
    EXPECT_HR(each.feature(each.geometry).Result(), E_FAIL);
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(each.feature(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_OK(each.feature(each.geometry).Result());
    // Redo has to take the geometry away again, and the undo after it restores the part for the
    // next case and for the checks below the loop.
    ASSERT_OK(part_->Redo());
    EXPECT_HR(each.feature(each.geometry).Result(), E_FAIL);
    ASSERT_OK(part_->Undo());
  }
  // The restored features have their first geometry: the plane's origin is its first point, and
  // the axis runs from the origin towards (0, 0, 4).
  EXPECT_THAT(OriginOf(plane), IsPoint(3, 0, 0));
  EXPECT_THAT(axis(L"Line")(L"Direction"), IsPoint(0, 0, 1));
}

}  // namespace

/*
 * Checks what the Definition property of a work feature answers: its kind, the feature it belongs
 * to and the inputs it was placed from. Features are placed either through the Add members of the
 * script collections or straight from a group of geometry nodes, and one shared check then
 * compares the definition with the expected inputs. Later tests cover how long a definition stays
 * connected, how a fixed one moves its feature, and what is answered for construction inputs and
 * bare helper nodes.
 */
#include "compmodel/derived_components.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/work/point_definitions.h"
#include "idl/workfeatures/axis_definitions.h"
#include "idl/workfeatures/plane_definitions.h"
#include "idl/workfeatures/point_definitions.h"
#include "support/solids.h"
#include "workfeatures/definition_scene.h"
#include "workfeatures/work_feature_test.h"

namespace {

using enum RDxWorkFeatureType;

// Reads back how work features are placed.
class DefinitionTest : public WorkFeatureTest {
 protected:
  // Inputs are compared by identity, so an equal object at the same place does not pass.
  // Properties that a case does not list are not checked.
  static void ExpectDefinition(const PlacedFeature& placed) {
    SCOPED_TRACE(testing::Message() << std::hex << placed.objectType);
    const Late definition = placed.feature(L"Definition");
    EXPECT_EQ(definition(L"Type").Integer(), placed.objectType);
    EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), placed.feature.Object()));
    for (const auto& [property, input] : placed.inputs) {
      EXPECT_TRUE(IsSameObject(definition(property).Object(), input.Object())) << property;
    }
  }

  // Places an existing feature anew from bare nodes, without its Add and Set members, and hands
  // the same feature back so that calls can be chained. The feature starts out with another
  // placement, so the definition can match only if it is read from the new group.
  Late Grouped(const Late& feature, RDxWorkFeatureType type,
               const RDxGeometries3& geometries) const {
    PlaceByGroup(part_, NodeBehind(feature), type, geometries);
    return feature;
  }

  Late NewPlane() const { return OffsetPlane(xy_, 1); }
  Late NewAxis() const { return FixedAxis(At(0, 0, 0), Along(1, 1, 0)); }
  Late NewPoint() const { return FixedPoint(1, 1, 1); }
};

TEST_F(DefinitionTest, EveryKindAnswersWhatItWasAddedFrom) {
  for (const PlacedFeature& placed : MakeDefinitionScene().placed) {
    ExpectDefinition(placed);
  }
}

TEST_F(DefinitionTest, EveryGroupAnswersItsGeometries) {
  // Both points lie at (1, 1, 1), so swapping second and third would show only because objects,
  // not positions, are compared.
  const Late second = NewPoint();
  const Late third = NewPoint();
  const auto x = &NodeBehind(xAxis_), z = &NodeBehind(zAxis_);
  const auto yz = &NodeBehind(yz_), xz = &NodeBehind(xz_), xy = &NodeBehind(xy_);
  const auto p1 = &NodeBehind(origin_), p2 = &NodeBehind(second), p3 = &NodeBehind(third);

  // Where the inputs differ in kind, the group may list them in another order than the properties:
  // {xy, z} still answers zAxis_ as Curve and xy_ as Entity. Where they are alike, the order of
  // the group counts: {p3, p2, p1} makes third Point1 and origin_ Point3. All groups are placed
  // while the array is filled, before the first check runs.
  const PlacedFeature cases[] = {
      {Grouped(NewPoint(), kPointByCurveAndEntity, {xy, z}),
       kCurveAndEntityWorkPointDefObject,
       {{L"Curve", zAxis_}, {L"Entity", xy_}}},
      {Grouped(NewPoint(), kPointByThreePlanes, {yz, xz, xy}),
       kThreePlanesWorkPointDefObject,
       {{L"Plane1", yz_}, {L"Plane2", xz_}, {L"Plane3", xy_}}},
      {Grouped(NewPoint(), kPointByPoint, {p2}), kPointWorkPointDefObject, {{L"Point", second}}},
      {Grouped(NewPoint(), kPointByTwoLines, {z, x}),
       kTwoLinesWorkPointDefObject,
       {{L"Line1", zAxis_}, {L"Line2", xAxis_}}},
      {Grouped(NewAxis(), kAxisByLine, {x}), kLineWorkAxisDefObject, {{L"Line", xAxis_}}},
      {Grouped(NewAxis(), kAxisByTwoPlanes, {yz, xy}),
       kTwoPlanesWorkAxisDefObject,
       {{L"Plane1", yz_}, {L"Plane2", xy_}}},
      {Grouped(NewAxis(), kAxisByPointAndPlane, {p1, xy}),
       kNormalToSurfaceWorkAxisDefObject,
       {{L"Point", origin_}, {L"Face", xy_}}},
      {Grouped(NewAxis(), kAxisByLineAndPlane, {xy, x}),
       kLineAndPlaneWorkAxisDefObject,
       {{L"Line", xAxis_}, {L"Plane", xy_}}},
      {Grouped(NewAxis(), kAxisByTwoPoints, {p2, p1}),
       kTwoPointsWorkAxisDefObject,
       {{L"Point1", second}, {L"Point2", origin_}}},
      {Grouped(NewAxis(), kAxisByLineAndPoint, {p2, x}),
       kLineAndPointWorkAxisDefObject,
       {{L"Line", xAxis_}, {L"Point", second}}},
      {Grouped(NewPlane(), kPlaneByThreePoints, {p3, p2, p1}),
       kThreePointsWorkPlaneDefObject,
       {{L"Point1", third}, {L"Point2", second}, {L"Point3", origin_}}},
      {Grouped(NewPlane(), kPlaneByTwoLines, {x, z}),
       kTwoLinesWorkPlaneDefObject,
       {{L"Line1", xAxis_}, {L"Line2", zAxis_}}},
      {Grouped(NewPlane(), kPlaneByNormalToLine, {p2, z}),
       kNormalToCurveWorkPlaneDefObject,
       {{L"Curve", zAxis_}, {L"Point", second}}},
      {Grouped(NewPlane(), kPlaneByPlaneAndPoint, {p2, xy}),
       kPlaneAndPointWorkPlaneDefObject,
       {{L"Plane", xy_}, {L"Point", second}}},
      {Grouped(NewPlane(), kPlaneByLinePlaneAndAngle, {x, xy}),
       kLinePlaneAndAngleWorkPlaneDefObject,
       {{L"Line", xAxis_}, {L"Plane", xy_}}},
      {Grouped(NewPlane(), kPlaneByTwoPlanes, {xy, xz}),
       kTwoPlanesWorkPlaneDefObject,
       {{L"Plane1", xy_}, {L"Plane2", xz_}}},
  };
  std::ranges::for_each(cases, ExpectDefinition);

  // A single plane with no face to touch gives no definition, and a third geometry beside two
  // lines ends in E_FAIL instead of being ignored.
  EXPECT_HR(Grouped(NewPlane(), kPlaneByPlaneAndTangent, {xy})(L"Definition").Result(), E_FAIL);
  EXPECT_HR(Grouped(NewPlane(), kPlaneByTwoLines, {x, z, p1})(L"Definition")(L"Line1").Result(),
            E_FAIL);
}

TEST_F(DefinitionTest, MeasuresAreParametersAndNearPointsAreTransient) {
  const Late plane = OffsetPlane(xy_, 2.5);
  const Late offset = plane(L"Definition")(L"Offset");
  EXPECT_EQ(offset(L"Value").Number(), 2.5);
  // Offset is a live parameter: writing 4 to it moves the plane from z = 2.5 to z = 4.
  ASSERT_OK(offset.Put(L"Value", 4));
  EXPECT_THAT(OriginOf(plane), IsPoint(0, 0, 4));

  PlaceByGroup(part_, NodeBehind(plane), kPlaneByOffset, {&NodeBehind(xy_)},
               NodeOf<RDxReal>(offset.Object()));
  EXPECT_TRUE(IsSameObject(plane(L"Definition")(L"Offset").Object(), offset.Object()));

  const MIxFACE ball = PartsOf<MIxFACE>(AddSolid(part_, MIxMakeSphere({1, 2, 0}, 3))).front();
  const Late tangent =
      planes_(L"AddByPlaneAndTangent", xy_, ObjectOf<IDispatch>(part_, ball), At(0, 0, 7));
  EXPECT_THAT(tangent(L"Definition")(L"NearPoint").Object(), IsPoint(0, 0, 7));
  part_.Edit([&] {
    Grouped(tangent, kPlaneByLineAndTangent,
            {&NodeBehind(xAxis_), RDxGeometryOf<RDxFaceSurfaceId>(part_.Fragment(), ball)});
  });
  // The near point given as (0, 0, 7) is gone after the regrouping. The answer is now the top of
  // the ball, 3 above its centre (1, 2, 0), where the plane touched it before.
  EXPECT_THAT(tangent(L"Definition")(L"NearPoint").Object(), IsPoint(1, 2, 3));
}

TEST_F(DefinitionTest, OnlyAPlaneHandsOutPartOfItsData) {
  // The second entry is a point where a plane is due, so just the first input can be resolved. The
  // plane's definition still hands that one out while it fails; the axis definition in the same
  // state hands out nothing.
  const RDxGeometries3 broken = {&NodeBehind(xy_), &NodeBehind(origin_)};
  const Late plane = Grouped(NewPlane(), kPlaneByTwoPlanes, broken)(L"Definition");
  const Late axis = Grouped(NewAxis(), kAxisByTwoPlanes, broken)(L"Definition");
  const Late whole = axes_(L"AddByTwoPlanes", yz_, xz_)(L"Definition");
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;

  EXPECT_HR(plane.As<TwoPlanesWorkPlaneDef>()->GetData(&first, &second), E_FAIL);
  EXPECT_TRUE(IsSameObject(first, xy_.Object()));
  EXPECT_HR(axis.As<TwoPlanesWorkAxisDef>()->GetData(&first, &second), E_FAIL);
  EXPECT_FALSE(first);
  ASSERT_OK(whole.As<TwoPlanesWorkAxisDef>()->GetData(&first, &second));
  EXPECT_TRUE(IsSameObject(first, yz_.Object()) && IsSameObject(second, xz_.Object()));
}

TEST_F(DefinitionTest, IsKeptUntilTheFeatureIsPlacedAnew) {
  const Late plane = OffsetPlane(xy_, 1);
  const Late before = plane(L"Definition");
  EXPECT_TRUE(IsSameObject(plane(L"Definition").Object(), before.Object()));

  // A new placement cuts the old definition off: it still knows its kind but no longer reaches its
  // parent.
  ASSERT_OK(plane(L"SetByTwoLines", xAxis_, zAxis_).Result());
  EXPECT_EQ(before(L"Type").Integer(), kPlaneAndOffsetWorkPlaneDefObject);
  EXPECT_HR(before(L"Parent").Result(), E_FAIL);
  EXPECT_EQ(plane(L"Definition")(L"Type").Integer(), kTwoLinesWorkPlaneDefObject);

  // Undo gives the plane its former kind and input back, yet the old object stays cut off and a
  // fresh definition answers instead.
  ASSERT_OK(part_->Undo());
  EXPECT_HR(before(L"Plane").Result(), E_FAIL);
  ExpectDefinition({plane, kPlaneAndOffsetWorkPlaneDefObject, {{L"Plane", xy_}}});

  const Late point = NewPoint();
  const Late fixed = point(L"Definition");
  // Even a change of a plain property cuts the definition off.
  ASSERT_OK(point.Put(L"Adaptive", true));
  EXPECT_HR(fixed(L"Point").Result(), E_FAIL);

  const TestDocument assembly = NewAssembly();
  const auto proxy = ProxyOf<IDispatch>(plane.Object(), assembly.Place(part_));
  EXPECT_HR(Late(proxy)(L"Definition").Result(), E_NOTIMPL);
}

TEST_F(DefinitionTest, FixedOnesMoveTheirFeatureAndReportARefusal) {
  const Late plane =
      planes_(L"AddFixed", At(0, 0, 0), Along(1, 0, 0), Along(0, 1, 0))(L"Definition");
  // Directions read back as unit vectors: (0, 2, 0) becomes (0, 1, 0). The next call passes two
  // parallel directions, which span no plane, and must leave the origin at (1, 2, 3).
  ASSERT_OK(plane(L"SetData", At(1, 2, 3), Along(0, 2, 0), Along(0, 0, 1)).Result());
  EXPECT_HR(plane(L"SetData", At(0, 0, 0), Along(1, 0, 0), Along(2, 0, 0)).Result(), E_INVALIDARG);
  EXPECT_THAT(plane(L"Origin").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(plane(L"XAxis").Object(), IsPoint(0, 1, 0));
  EXPECT_THAT(plane(L"YAxis").Object(), IsPoint(0, 0, 1));

  const Late axis = NewAxis()(L"Definition");
  ASSERT_OK(axis(L"SetData", At(4, 5, 6), Along(0, 0, 3)).Result());
  EXPECT_THAT(axis(L"Point").Object(), IsPoint(4, 5, 6));
  EXPECT_THAT(axis(L"Direction").Object(), IsPoint(0, 0, 1));

  const TestDocument assembly = NewAssembly();
  const Late points = Late(assembly.Script())(L"WorkPoints");
  const Late point = points(L"AddFixed", At(0, 0, 0));
  ASSERT_OK(point(L"Definition")(L"SetData", At(7, 8, 9)).Result());
  EXPECT_THAT(PositionOf(point), IsPoint(7, 8, 9));
  EXPECT_EQ(point(L"Definition")(L"AssemblyConstraints")(L"Count").Integer(), 0);
  EXPECT_HR(points(L"Item", 1)(L"Definition")(L"SetData", At(7, 8, 9)).Result(), E_FAIL);
}

TEST_F(DefinitionTest, CentroidOfSeveralEdgesAnswersACollectionAndStandsForItsNode) {
  const std::vector<MIxEDGE> edges = PartsOf<MIxEDGE>(AddBlock(part_, 1, 2, 3));
  const Late given = Late(host_)(L"NewEdgeCollection");
  for (const MIxEDGE& edge : {edges[2], edges[0]}) {
    ASSERT_OK(given(L"Add", ObjectOf<IDispatch>(part_, edge)).Result());
  }
  const Late point = points_(L"AddByCentroid", given);
  const Late definition = point(L"Definition");

  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(definition(L"Edges")(L"Item", 1).Object(), given(L"Item", 1).Object()));
  // The definition stands for the centre node itself. Once the point is fixed, Edges answers
  // E_INVALIDARG, where the cut-off definitions above answer E_FAIL.
  EXPECT_TRUE(NodeOf<RDxLoopEdgesCenterPoint>(definition.Object()));
  ASSERT_OK(point(L"SetFixed", At(0, 0, 0)).Result());
  EXPECT_HR(definition(L"Edges").Result(), E_INVALIDARG);
}

TEST_F(DefinitionTest, ConstructionInputIsAnsweredUnlessItOnlyCopies) {
  // The trailing true asks for a construction feature. The hidden plane has a position of its own
  // and is answered as it is, but the hidden point merely repeats the vertex, so the vertex is
  // answered in its place.
  const Late hidden = planes_(L"AddByPlaneAndOffset", xy_, 1, true);
  const Late vertex(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(AddBlock(part_, 1, 2, 3))[0]));
  ExpectDefinition({planes_(L"AddByPlaneAndPoint", hidden, points_(L"AddByPoint", vertex, true)),
                    kPlaneAndPointWorkPlaneDefObject,
                    {{L"Plane", hidden}, {L"Point", vertex}}});

  const Late edge(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(AddBlock(part_, 4, 5, 6))[0]));
  // Neither of these repeats one input: the axis is where two planes meet and the centroid is
  // worked out from an edge. Both are therefore answered themselves.
  const Late axis = axes_(L"AddByTwoPlanes", xy_, yz_, true);
  const Late centroid = points_(L"AddByCentroid", edge, true);
  ExpectDefinition({planes_(L"AddByNormalToLine", axis, centroid),
                    kNormalToCurveWorkPlaneDefObject,
                    {{L"Curve", axis}, {L"Point", centroid}}});
}

TEST_F(DefinitionTest, HelperLeadsToWhatItCoincidesWithOrToNothing) {
  auto* loose = part_.Create<RDxLine3>();
  const Late line = Grouped(NewAxis(), kAxisByLine, {loose})(L"Definition");
  // The bare line coincides with nothing, which the getter reports as S_FALSE, a success code, and
  // not as an error.
  EXPECT_HR(Try(line.Object(), &LineWorkAxisDef::get_Line), S_FALSE);

  auto* helper = part_.Create<RDxPoint3>();
  part_.Edit([&] {
    auto* coincidence = part_.Fragment().Create<RDxCoincident3>(helper, &NodeBehind(origin_));
    // Turns the dependency around so that the helper follows the coincidence. The old direction is
    // removed first, since adding the new one beside it would make the two depend on each other.
    coincidence->RemoveDependency(helper);
    helper->AddDependency(coincidence);
  });
  ExpectDefinition({Grouped(NewPoint(), kPointByPoint, {helper}),
                    kPointWorkPointDefObject,
                    {{L"Point", origin_}}});
}

TEST_F(DefinitionTest, DerivedFeatureHasTheDefinitionOfItsSource) {
  const TestDocument derived = NewPart();
  auto* copy = derived.Create<RDxPlane>();
  const Late source = NewPlane();
  derived.Edit([&] {
    copy->SetWorkFlag(RDxWorkFlag::kWork, true);
    derived.Fragment().Create<RDxDerivedPartCopier>()->SetSourceOf(*copy, NodeBehind(source));
  });
  const Late definition = Late(derived.Wrap<IDispatch>(copy))(L"Definition");
  EXPECT_TRUE(IsSameObject(definition(L"Plane").Object(), xy_.Object()));
  EXPECT_EQ(definition(L"Offset")(L"Value").Number(), 1);
}

}  // namespace

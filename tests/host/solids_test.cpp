/*
 * Tests solids from their construction up to the objects that scripts see. Measures of primitives
 * and prisms are compared with closed formulas or with numerical sums. Further tests put shapes
 * into a part as bodies, walk over their faces, edges and vertices, and follow handles, proxies
 * and derived geometry through rebuilds, undo, deletion and closing. Several of them rely on the
 * order in which faces, edges and vertices are numbered, so a change of that order shows up here
 * as well.
 */
#include "support/solids.h"

#include <cmath>
#include <functional>

#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "apikit/topology_markers.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "dsgmodel/topology.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "paramcore/stop_node.h"
#include "support/host_test.h"

namespace {

// Makes a loop of a single curve, so the curve has to close on itself, as a full circle or ellipse
// does.
MIxProfileLoop LoopOf(const ZmGeCurve2d& curve) {
  MIxProfileLoop loop;
  loop.loop.append(curve);
  return loop;
}

// Sweeps the loops from the XY plane to the given height, downwards when it is negative. All loops
// bound one region, so a loop within another cuts a hole.
std::optional<MIxShape> Plate(std::vector<MIxProfileLoop> loops, double height) {
  return MIxMakePrism({ZmGePlane(), {loops}, 0, height});
}

using SolidsTest = PartTest;

TEST_F(SolidsTest, PrimitivesHaveTheirTextbookMeasures) {
  // The arc runs clockwise from (3, 0) through (0, -3) to (-3, 0), and the segment closes it. The
  // half disc thus lies below the X axis, which puts its center at y = -4 * 3 / (3π) = -4 / π.
  MIxProfileLoop halfDisc = LoopOf(ZmGeCircArc2d({}, 3, 0, -kPi));
  halfDisc.loop.append(ZmGeLineSeg2d({-3, 0}, {3, 0}));
  const struct {
    const char* name;
    std::optional<MIxShape> shape;
    // The area counts the whole surface. For the frustum with radii 4 and 1 and height 4, the
    // slant is 5, so the area is 16π + π + π * (4 + 1) * 5 = 42π.
    double volume, area;
    ZmGePoint3d center;
    double aboutZ;  // Over the volume.
  } cases[] = {
      {"cylinder", MIxMakeCylinder({}, 2, -5), 20 * kPi, 28 * kPi, {0, 0, -2.5}, 2},
      {"tube",
       Plate({LoopOf(ZmGeCircArc2d({}, 2)), LoopOf(ZmGeCircArc2d({}, 1))}, 2),
       6 * kPi,
       18 * kPi,
       {0, 0, 1},
       2.5},
      {"half disc", Plate({halfDisc}, 2), 9 * kPi, 15 * kPi + 12, {0, -4 / kPi, 1}, 4.5},
      {"sphere", MIxMakeSphere({0, 0, 1}, 3), 36 * kPi, 36 * kPi, {0, 0, 1}, 3.6},
      {"torus", MIxMakeTorus({}, 3, 1), 6 * kPi * kPi, 12 * kPi * kPi, {}, 9.75},
      {"frustum", MIxMakeFrustum({}, 4, 1, 4), 28 * kPi, 42 * kPi, {0, 0, 9 / 7.}, 0.3 * 1023 / 63},
  };
  for (const auto& solid : cases) {
    SCOPED_TRACE(solid.name);
    const MIxMoments& moments = solid.shape.value().VolumeMoments().value();
    EXPECT_NEAR(moments.total, solid.volume, kTestTolerance);
    EXPECT_NEAR(solid.shape->Area().value(), solid.area, kTestTolerance);
    EXPECT_THAT(moments.Center(), IsPoint(solid.center.x, solid.center.y, solid.center.z));
    // The integral of x² + y² is taken about the Z axis itself and not about the center of mass.
    // That is why the half disc has 3² / 2 = 4.5, like a full disc.
    EXPECT_NEAR((moments.second[0].x + moments.second[1].y) / moments.total, solid.aboutZ,
                kTestTolerance);
  }
}

// Two shapes are the same only when made of the very same numbers: one that a tolerance calls
// equal is not, since it cannot stand for the other wherever it is read.
TEST_F(SolidsTest, AShapeIsTheSameOnlyAsOneOfTheVeryNumbers) {
  const double a = 2;
  // The next double above 2 differs by about 4e-16, far less than a tolerance would notice.
  const double b = std::nextafter(a, 3.0);
  const auto plate = [](const ZmGeCurve2d& curve) { return Plate({LoopOf(curve)}, 1); };
  const struct {
    const char* name;
    // A function instead of a finished shape lets each row be built twice from the same number, so
    // equality is tested between independent results and not between copies.
    std::function<std::optional<MIxShape>(double)> make;
  } cases[] = {
      {"block",
       [](double x) {
         return MIxMakeBlock({x, 1, 1});
       }},
      {"cylinder", [](double r) { return MIxMakeCylinder({}, r, 1); }},
      {"frustum", [](double r) { return MIxMakeFrustum({}, 3, r, 1); }},
      {"sphere", [](double r) { return MIxMakeSphere({}, r); }},
      {"torus", [](double r) { return MIxMakeTorus({}, 5, r); }},
      {"disc", [&](double r) { return plate(ZmGeCircArc2d({}, r)); }},
      {"ellipse",
       [&](double r) { return plate(ZmGeEllipArc2d({}, ZmGeVector2d::kXAxis, 3, r, 0, kTwoPi)); }},
      {"moved block",
       [](double x) {
         return MIxMakeBlock({1, 1, 1})->RigidImage(ZmGeMatrix3d::translation({x, 0, 0}));
       }},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.name);
    const std::optional<MIxShape> shape = given.make(a);
    const std::optional<MIxShape> again = given.make(a);
    const std::optional<MIxShape> nearly = given.make(b);
    ASSERT_TRUE(shape && again && nearly);
    EXPECT_TRUE(shape->IsSameAs(*again));
    // Same shapes must have the same digest. Nothing is asked of the digest of the nearly equal
    // shape, since different shapes may share one.
    EXPECT_EQ(shape->Digest(), again->Digest());
    EXPECT_FALSE(shape->IsSameAs(*nearly));
    EXPECT_FALSE(nearly->IsSameAs(*shape));
  }
  // The rows are picked by position: 1 is the cylinder and 3 is the sphere. Rows put in before
  // them change what is compared.
  EXPECT_FALSE(cases[1].make(a)->IsSameAs(*cases[3].make(a)));
}

TEST_F(SolidsTest, EveryFlatFaceLooksOutwards) {
  // The outer loop runs clockwise and the hole counterclockwise, so the faces cannot get their
  // outward side from the usual sense of the loops.
  const MIxProfileLoop clockwise{ZmGeLoop2d::polygon({{-2, -2}, {-2, 2}, {2, 2}, {2, -2}})};
  const MIxProfileLoop hole{ZmGeLoop2d::polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})};
  for (const double height : {2, -2}) {
    std::vector<double> depths;
    for (const MIxFACE& face :
         PartsOf<MIxFACE>(AddSolid(part_, Plate({clockwise, hole}, height)))) {
      // The depth is how far the middle of the plate, which lies within the hole, is behind the
      // face. It is negative when the face looks towards that point.
      depths.push_back(-face.Plane()->heightOf({0, 0, height / 2}));
    }
    // The two ends come first, each 1 from the middle, then the four outer sides at 2, then the
    // walls of the hole. The wall at x = 1 looks towards the middle, hence -1.
    EXPECT_THAT(depths, testing::ElementsAre(1, 1, 2, 2, 2, 2, -1, -1, -1, -1));
  }
}

TEST_F(SolidsTest, AScriptWalksABlock) {
  const Late body = Late(part_.Script())(L"AddBlock", 2, 3, 4);
  EXPECT_EQ(body(L"Name").Text(), L"Solid1");
  EXPECT_EQ(body(L"Edges")(L"Count").Integer(), 12);
  EXPECT_EQ(body(L"Vertices")(L"Count").Integer(), 8);
  EXPECT_THAT(body(L"RangeBox")(L"MaxPoint").Object(), IsPoint(2, 3, 4));

  // Items count from 1, so this is the second face, the one at z = 4.
  const Late top = body(L"Faces")(L"Item", 2);
  const Late edge = top(L"EdgeLoops")(L"Item", 1)(L"Edges")(L"Item", 2);
  EXPECT_THAT(top(L"Geometry")(L"Normal").Object(), IsPoint(0, 0, 1));
  EXPECT_THAT(edge(L"StartVertex")(L"Point").Object(), IsPoint(2, 0, 4));
  EXPECT_THAT(edge(L"StopVertex")(L"Point").Object(), IsPoint(2, 3, 4));
  EXPECT_EQ(edge(L"Faces")(L"Count").Integer(), 2);
  // Reaching the face again through its edge must give the same object and not just an equal one,
  // so that a script can compare objects.
  EXPECT_TRUE(IsSameObject(edge(L"Faces")(L"Item", 1).Object(), top.Object()));
  EXPECT_TRUE(IsSameObject(top(L"SurfaceBody").Object(), body.Object()));
  EXPECT_TRUE(top.As<IKxFace>() && edge.As<IKxEdge>() && !top.As<IKxGeometryProxy>());

  ASSERT_OK(part_->Undo());
  // The undo takes the block away while the script still holds its face. Reads then fail, and
  // after the redo the same held object answers again with 2 * 3 = 6.
  EXPECT_HR(top(L"Area").Result(), E_FAIL);
  EXPECT_EQ(Late(part_.Script())(L"SurfaceBodies")(L"Count").Integer(), 0);
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(top(L"Area").Number(), 6);
  ASSERT_OK(part_->Close());
  EXPECT_HR(top(L"Edges").Result(), E_FAIL);
}

// A part's list of bodies held across its closing says so when read, whether it lists a body or
// none.
TEST_F(SolidsTest, APartsListOfBodiesSaysOnceClosedThatItsDocumentIs) {
  for (const bool block : {false, true}) {
    SCOPED_TRACE(block);
    const Late part = Late(host_.p)(L"NewPart");
    if (block) {
      ASSERT_OK(part(L"AddBlock", 1, 2, 3).Result());
    }
    const Late bodies = part(L"SurfaceBodies");
    EXPECT_EQ(bodies(L"Count").Integer(), block ? 1 : 0);
    ASSERT_OK(part(L"Close").Result());
    // All three reads are made before the first check, so each result has to carry its own
    // description. Item 1 of an empty list must also name the closed document, not a missing item.
    for (const Late& read : {bodies(L"Count"), bodies(L"Item", 1), bodies(L"_NewEnum")}) {
      EXPECT_HR(read.Result(), E_FAIL);
      EXPECT_TRUE(read.Description().ends_with(L"document is closed")) << read.Description();
    }
  }
}

TEST_F(SolidsTest, AddBlockRefusesWhatIsNoSolid) {
  // 1e300 is finite and positive, but too large for a block.
  for (const double size : {0.0, -1.0, 1e300, std::nan("")}) {
    EXPECT_HR(Try(part_.Script(), &HostDocument::AddBlock, size, 1, 1), E_INVALIDARG) << size;
  }
  // The sizes are good here and the document is not a part, so the code is E_FAIL and not
  // E_INVALIDARG.
  EXPECT_HR(Try(NewAssembly().Script(), &HostDocument::AddBlock, 1, 1, 1), E_FAIL);
}

TEST_F(SolidsTest, CurvedEntitiesTellTheirForm) {
  const auto ellipse = LoopOf(ZmGeEllipArc2d({1, 2}, ZmGeVector2d::kXAxis, 3, 2));
  const struct {
    std::optional<MIxShape> shape;
    SurfaceTypeEnum side;
    CurveTypeEnum rim;
  } cases[] = {{MIxMakeCylinder({}, 1, 1), kCylinderSurface, kCircleCurve},
               {MIxMakeFrustum({}, 2, 1, 1), kConeSurface, kCircleCurve},
               {Plate({ellipse}, 1), kEllipticalCylinderSurface, kEllipseCurve}};
  for (const auto& solid : cases) {
    // The two ends are numbered first, so the last face is the curved side.
    const MIxFACE side = PartsOf<MIxFACE>(AddSolid(part_, solid.shape)).back();
    const std::vector<MIxEDGE> rims = side.Related<MIxEDGE>();
    ASSERT_EQ(rims.size(), 2u);
    EXPECT_EQ(Get(ObjectOf<Face>(part_, side), &Face::get_SurfaceType), solid.side);
    EXPECT_EQ(Get(ObjectOf<Edge>(part_, rims[1]), &Edge::get_CurveType), solid.rim);
    // The second rim is the upper one, at the height of 1 that all three solids have.
    EXPECT_NEAR(rims[1].Center().value().z, 1, kTestTolerance);
  }
}

TEST_F(SolidsTest, AProxyIsPlacedByItsOccurrence) {
  // The second vertex of the block is (2, 0, 0), so the occurrence at x = 10 shows it at (12, 0,
  // 0).
  const auto corner = ObjectOf<Vertex>(part_, PartsOf<MIxVERTEX>(AddBlock(part_, 2, 3, 4))[1]);
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_, 10, 0, 0);
  const auto proxy = ProxyOf<Vertex>(corner, occurrence);

  EXPECT_EQ(Get(proxy, &Vertex::get_Type), 0x4002DA0);
  EXPECT_THAT(Late(proxy)(L"Point").Object(), IsPoint(12, 0, 0));
  // What is reached from a proxy is a proxy too, so that a walk stays in the space of the
  // assembly.
  EXPECT_TRUE(Late(proxy)(L"Edges")(L"Item", 1).As<IKxGeometryProxy>());
  EXPECT_TRUE(IsSameObject(GetAs<Vertex>(proxy, &IKxGeometryProxy::get_NativeObject), corner));
  ASSERT_OK(occurrence->Delete());
  EXPECT_HR(Late(proxy)(L"Point").Result(), E_FAIL);
}

TEST_F(SolidsTest, GeometryFollowsItsEntityThroughARebuild) {
  RDxBody* body = AddBlock(part_, 2, 3, 4);
  // The index counts from 0 here, so 1 is the face that a script gets as item 2.
  const MIxFACE top = PartsOf<MIxFACE>(body)[1];
  const MIxEDGE edge = top.Related<MIxEDGE>()[1];
  RDxPlane* plane = nullptr;
  RDxPoint3* middle = nullptr;
  part_.Edit([&] {
    plane = RDxGeometryOf<RDxFacePlaneId>(part_.Fragment(), top);
    middle = RDxGeometryOf<RDxEdgePointId>(part_.Fragment(), edge, 0.5);
  });

  // The new block has the same names for its elements, so both nodes find their entities again.
  // The edge now runs from (5, 0, 7) to (5, 6, 7), with its middle at (5, 3, 7).
  part_.Edit([&] { body->SetShape(MIxMakeBlock({5, 6, 7})); });
  EXPECT_THAT(plane->GetPlane().pointOnPlane(), IsPoint(0, 0, 7));
  EXPECT_THAT(middle->GetPoint(), IsPoint(5, 3, 7));

  part_.Edit([&] { body->SetShape(MIxMakeCylinder({}, 1, 1)); });
  // The cylinder still has a face by the top's name, so the plane lives on. It has no edge by the
  // old name, so the point turns sick and the edge handle becomes false.
  EXPECT_TRUE(plane->IsHealthy() && middle->IsSick() && !edge);
  const MIxFACE side = PartsOf<MIxFACE>(body).back();
  // A curved side has no plane, so the request fails inside the transaction, which passes the
  // failure on as its code.
  EXPECT_HR(
      body->Transact(L"Plane", [&] { RDxGeometryOf<RDxFacePlaneId>(part_.Fragment(), side); }),
      E_INVALIDARG);

  ASSERT_OK(body->Delete());
  EXPECT_TRUE(plane->IsSick());
}

TEST_F(SolidsTest, ANameCanMatchSeveralFaces) {
  RDxBody* body = AddBlock(part_, 1, 1, 1);
  RDxFace* node = nullptr;
  part_.Edit([&] {
    node = RDxGeometryOf<RDxFaceId, RDxFace>(part_.Fragment(), PartsOf<MIxFACE>(body)[0]);
    MIxShape split = *body->GetShape();
    // The added element copies the first face, name included, so the shape has two faces of one
    // name. The node made before the split must then give both, in the order of the shape.
    split.Add(*PartsOf<MIxFACE>(body)[0].Element());
    body->SetShape(split);
  });
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(body);
  EXPECT_EQ(node->GetEntities(), (std::vector<MIxENTITY>{faces.front(), faces.back()}));
  // The handles must differ despite the shared name, or a caller could not tell the two faces
  // apart.
  EXPECT_NE(faces.front(), faces.back());
}

TEST_F(SolidsTest, ABodyIsRolledBackWithItsFeature) {
  RDxFeature* feature = part_.Create<RDxFeature>();
  const NMxFeatureIds ids = {{feature->GetNodeId()}};
  // The prism's elements are named after the feature's node, so the feature has to exist before
  // its shape is made.
  RDxBody* body = AddSolid(part_, MIxMakePrism({{}, {{LoopOf(ZmGeCircArc2d({}, 1))}}, 0, 1, ids}));
  part_.Edit([&] {
    feature->ShowInBrowser();
    body->AddDependency(feature);
  });
  const MIxFACE face = PartsOf<MIxFACE>(body)[0];
  EXPECT_EQ(face.GetFeatureTag(), ids);

  // With the stop node before the feature, the feature is rolled back and the body that depends on
  // it goes too: its face is no longer valid and the part lists no solid.
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(*feature); });
  EXPECT_FALSE(face);
  EXPECT_TRUE(KxMetaCast<RDxPart>(&part_.Root())->GetSolidBodies().empty());
}

// A square off the twist centre, on a tilted plane, swept either way with a turn: its moments are
// those of its sections turned as they rise, summed by the midpoint rule, and its box is that of
// the corners' helices, sampled finely; the sides leave the area unknown.
TEST_F(SolidsTest, ATwistedPrismIsMeasuredAsItsSectionsTurn) {
  const ZmGePlane plane({1, 2, 3}, ZmGeVector3d(1, 1, 0), ZmGeVector3d(0, 1, 2));
  const MIxProfileLoop square{ZmGeLoop2d::polygon({{3, 1}, {5, 1}, {5, 2}, {3, 2}})};
  const ZmGePoint2d center(1, -1);
  constexpr double kTurn = 1.3;
  for (const double height : {4.0, -4.0}) {
    SCOPED_TRACE(height);
    const std::optional<MIxShape> shape =
        MIxMakePrism({plane, {{square}}, 0, height, {}, kTurn, center});
    ASSERT_TRUE(shape && shape->VolumeMoments());
    EXPECT_FALSE(shape->Area());
    // About the plane's normal, the turn goes the way of the sweep.
    const double turn = height > 0 ? kTurn : -kTurn;
    // Takes a point of the profile to where the sweep has carried it at a fraction from 0 to 1:
    // turned about the center by that part of the angle, then raised by that part of the height.
    const auto placed = [&](double u, double v, double fraction) {
      const double angle = turn * fraction;
      const ZmGeVector2d offset(u - center.x, v - center.y);
      const ZmGePoint2d turned(center.x + offset.x * std::cos(angle) - offset.y * std::sin(angle),
                               center.y + offset.x * std::sin(angle) + offset.y * std::cos(angle));
      return plane.offsetBy(height * fraction).planeToWorld() * ZmGeLift(turned);
    };
    constexpr int kSteps = 40;
    // The profile is 2 by 1, so a height of 4 gives cells of 0.05 * 0.025 * 0.1 = 0.000125, and
    // 64000 of them make 8. Turning the sections does not change the volume of a cell.
    const double cell = 2.0 / kSteps * (1.0 / kSteps) * (std::abs(height) / kSteps);
    MIxMoments summed;
    for (int along = 0; along < kSteps; ++along) {
      for (int across = 0; across < kSteps; ++across) {
        for (int up = 0; up < kSteps; ++up) {
          const ZmGeVector3d at = placed(3 + 2 * (along + 0.5) / kSteps,
                                         1 + (across + 0.5) / kSteps, (up + 0.5) / kSteps)
                                      .fromOrigin();
          // Each cell counts as a point mass at its middle and adds its volume, its first moment
          // and the rows of its second moment.
          summed += {cell, at * cell, {at * (at.x * cell), at * (at.y * cell), at * (at.z * cell)}};
        }
      }
    }
    const MIxMoments& exact = *shape->VolumeMoments();
    EXPECT_NEAR(exact.total, 2 * std::abs(height), kTestTolerance);
    const ZmGePoint3d middle = summed.Center();
    // The midpoint rule is only approximate with 40 steps, so the center and the second moments
    // get a wider tolerance than the exactly known volume.
    EXPECT_LT(exact.Center().distanceTo(middle), 1e-3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_LT((exact.second[row] - summed.second[row]).length(),
                1e-3 * exact.second[row].length())
          << row;
    }
    ZmGeBoundBlock3d sampled;
    constexpr int kSamples = 20000;
    // Each section is convex, so its corners reach furthest in each direction and their paths
    // alone decide the box.
    for (const ZmGePoint2d& corner :
         {ZmGePoint2d(3, 1), ZmGePoint2d(5, 1), ZmGePoint2d(5, 2), ZmGePoint2d(3, 2)}) {
      for (int step = 0; step <= kSamples; ++step) {
        sampled.add(placed(corner.x, corner.y, static_cast<double>(step) / kSamples));
      }
    }
    const ZmGeBoundBlock3d bounds = shape->Bounds();
    // The corner furthest from the center, (5, 2), turns at a radius of 5. Between samples it can
    // pass the nearest one by only about 3e-9, well within this limit.
    EXPECT_LT(bounds.minPoint.distanceTo(sampled.minPoint), 1e-6);
    EXPECT_LT(bounds.maxPoint.distanceTo(sampled.maxPoint), 1e-6);
  }
}

}  // namespace

/*
 * Follows a face move from its definition in memory to the finished feature and on to edits
 * through the live definition. A definition in memory takes nearly anything and is checked when
 * Add reads it, while a live definition checks each pick at once and edits the feature, which
 * works only when the end-of-features marker stands above that feature. While a move stands the
 * volume cannot be read; it returns when the move is removed. The second fixture runs the same
 * path on a part that already has a mirror and a combine.
 */
#include "dsgmodel/features/patterns/move_face.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/directions.h"
#include "features/face_features_test.h"
#include "features/feature_test.h"
#include "idl/features/patterns/move_face.h"
#include "idl/features/patterns/pattern_codes.h"
#include "support/refusals.h"

namespace {

// A part with the 4 x 4 x 2 block, its top T, its side F and the Z axis.
class MoveFaceTest : public FaceFeatureTest {
 protected:
  Late MoveFaces() const { return features_(L"MoveFaceFeatures"); }
  Late ZAxis() const { return Part()(L"WorkAxes")(L"Item", 3); }
  Late XyPlane() const { return Part()(L"WorkPlanes")(L"Item", 3); }
  // Adds a new fixed work point on each call. That is an edit of the part with an undo step of its
  // own, so tests that count undos have to count these too.
  Late WorkPoint(double x, double y, double z) const {
    return Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", x, y, z));
  }

  // A move of the top by 5 mm up the Z axis, made from a definition in memory.
  Late AddLift() const {
    const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
    // The length is text with its unit and is kept in centimetres: 5 mm reads back as 0.5.
    EXPECT_OK(definition(L"SetDirectionAndDistanceMove", L"5 mm", ZAxis(), false).Result());
    return MoveFaces()(L"Add", definition);
  }

  // Lets the feature's live definition edit it: the marker goes above it.
  void RollBack(const Late& feature) const {
    part_.Edit([&] { return Marker().MoveBefore(*FeatureBehind(feature)); });
  }
};

// The client's second road, steps 8 to 11.
TEST_F(MoveFaceTest, AFaceMoveIsMadeFromADefinitionAndLeavesTheBodyUnmeasured) {
  const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kMoveFaceDefinitionObject);
  // A new definition starts as a free move with its option flag on, before any setter has been
  // called.
  EXPECT_EQ(definition(L"GetMoveType").Integer(), kFreeMoveFace);
  EXPECT_TRUE(definition(L"GetOptionFlag").Flag());
  ASSERT_OK(definition(L"SetDirectionAndDistanceMove", L"5 mm", ZAxis(), false).Result());
  EXPECT_EQ(definition(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);

  const Late move = MoveFaces()(L"Add", definition);
  ASSERT_OK(move.Result());
  EXPECT_EQ(move(L"Type").Integer(), kMoveFaceFeatureObject);
  EXPECT_EQ(MoveFaces()(L"Type").Integer(), kMoveFaceFeaturesObject);
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(MoveFaces()(L"Item", 1).Object(), move.Object()));
  const Late live = move(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), move(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), move.Object()));
  const Late kind = live(L"GetMoveDefinition");
  EXPECT_EQ(kind(L"Type").Integer(), kDirectionAndDistanceMoveDefinitionObject);
  // The object for the kind of move is the same on each call and has the live definition as its
  // parent, so a client may hold on to it.
  EXPECT_TRUE(IsSameObject(kind.Object(), live(L"GetMoveDefinition").Object()));
  EXPECT_TRUE(IsSameObject(kind(L"Parent").Object(), live.Object()));
  EXPECT_NEAR(kind(L"GetDistance")(L"Value").Number(), 0.5, 1e-12);
  // The distance is the one dimension of this kind of move.
  EXPECT_EQ(move(L"FeatureDimensions")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(kind(L"GetDirection").Object(), ZAxis().Object()));
  EXPECT_FALSE(kind(L"GetReverse").Flag());
  EXPECT_EQ(live(L"GetFaces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"GetFaces")(L"Item", 1).Object(), Top().Object()));
  // The host moves no faces.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // It stands above the end-of-features marker, so it takes no new definition.
  EXPECT_HR(move.Put(L"Definition", definition), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", live), E_FAIL);

  // With all three flags false this removes the feature, and the volume of the block, 4 x 4 x 2 =
  // 32, can be read again.
  ASSERT_OK(move(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  // The live definition outlives its feature only as a handle: once the feature is gone, its calls
  // fail.
  EXPECT_HR(live(L"GetMoveType").Result(), E_FAIL);
}

TEST_F(MoveFaceTest, ADefinitionInMemoryKeepsWhatItIsGiven) {
  const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  EXPECT_HR(definition(L"Parent").Result(), S_OK);
  EXPECT_FALSE(definition(L"Parent").Object());
  // In memory there is no object for the kind of move, even though the type can be read: the call
  // succeeds and gives null.
  EXPECT_HR(definition(L"GetMoveDefinition").Result(), S_OK);
  EXPECT_FALSE(definition(L"GetMoveDefinition").Object());
  EXPECT_HR(definition(L"CopyDefinition").Result(), E_NOTIMPL);
  EXPECT_HR(MoveFaces()(L"CreateMoveFaceDefinition", static_cast<IDispatch*>(nullptr)).Result(),
            E_INVALIDARG);

  // A setter writes its move type before it fails.
  EXPECT_HR(definition(L"SetDirectionAndDistanceMove", L"5 deg", ZAxis(), false).Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
  // An axis is no transformation. Again the call fails and the type changes all the same, back to
  // a free move.
  EXPECT_HR(definition(L"SetFreeMove", ZAxis()).Result(), E_FAIL);
  EXPECT_EQ(definition(L"GetMoveType").Integer(), kFreeMoveFace);

  // A planar move that leaves the plane out keeps the one given before.
  ASSERT_OK(
      definition(L"SetPlanarMove", WorkPoint(0, 0, 2), WorkPoint(1, 0, 2), XyPlane()).Result());
  // The plane is left out here but was given in the call before, and the move made below still has
  // it.
  ASSERT_OK(definition(L"SetPlanarMove", WorkPoint(0, 0, 2), WorkPoint(1, 0, 2)).Result());
  EXPECT_EQ(definition(L"GetMoveType").Integer(), kPlanarMoveFace);
  // The flag is on by default, so it is turned off to show that Add carries it over to the
  // feature.
  ASSERT_OK(definition(L"SetOptionFlag", false).Result());
  EXPECT_FALSE(definition(L"GetOptionFlag").Flag());

  const Late move = MoveFaces()(L"Add", definition);
  ASSERT_OK(move.Result());
  const Late kind = move(L"Definition")(L"GetMoveDefinition");
  EXPECT_EQ(kind(L"Type").Integer(), kPlanarMoveDefinitionObject);
  EXPECT_TRUE(IsSameObject(kind(L"GetPlane").Object(), XyPlane().Object()));
  EXPECT_FALSE(move(L"Definition")(L"GetOptionFlag").Flag());
  // The definition is only read, so it can make a second move.
  ASSERT_OK(MoveFaces()(L"Add", definition).Result());
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 2);
}

TEST_F(MoveFaceTest, AddTakesEachFaceOnceAndRefusesWhatItCannotMake) {
  // The top is given twice and the side once; the feature keeps 2 faces, not 3.
  const Late twice = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top(), Top(), Side()}));
  const Late free = MoveFaces()(L"Add", twice);
  ASSERT_OK(free.Result());
  const Late live = free(L"Definition");
  EXPECT_EQ(live(L"GetFaces")(L"Count").Integer(), 2);
  EXPECT_EQ(live(L"GetMoveType").Integer(), kFreeMoveFace);
  const Late matrix = live(L"GetMoveDefinition")(L"GetTransformation");
  // No transformation was given, so the free move has the identity: 1 on the diagonal and no shift
  // in the fourth column.
  EXPECT_EQ(matrix(L"Cell", 1, 1).Number(), 1);
  EXPECT_EQ(matrix(L"Cell", 1, 4).Number(), 0);

  // A live definition, or a planar move that lacks a point, makes nothing.
  EXPECT_HR(MoveFaces()(L"Add", live).Result(), E_FAIL);
  const Late planar = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  // The setter accepts a null end point; the gap is noticed only when Add needs both points.
  ASSERT_OK(
      planar(L"SetPlanarMove", WorkPoint(0, 0, 2), static_cast<IDispatch*>(nullptr)).Result());
  EXPECT_HR(MoveFaces()(L"Add", planar).Result(), E_FAIL);
  // Faces that cannot be walked, or that belong to another part.
  const Late unwalked = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  // SetFaces on a definition in memory takes even the part itself. Add then tries to walk it as a
  // collection and refuses with E_INVALIDARG.
  ASSERT_OK(unwalked(L"SetFaces", Part()).Result());
  EXPECT_HR(MoveFaces()(L"Add", unwalked).Result(), E_INVALIDARG);
  const TestDocument other = NewPart();
  // A real face, but of another part. It is told apart from an object of the wrong kind: the code
  // is E_FAIL and not E_INVALIDARG.
  const Late otherFace(ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(AddBlock(other, 1, 1, 1))[0]).p);
  const Late foreign = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top(), otherFace}));
  EXPECT_HR(MoveFaces()(L"Add", foreign).Result(), E_FAIL);
  // Only the first free move was made; none of the refused calls left a feature behind.
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 1);

  // A free move does not become another kind, nor another kind a free move.
  RollBack(free);
  EXPECT_HR(free.Put(L"Definition", planar), E_FAIL);
  ExpectRefusals(
      {{"a planar move of a free move",
        [&] { return live(L"SetPlanarMove", WorkPoint(0, 0, 2), WorkPoint(1, 0, 2)); }, E_FAIL,
        L"MoveFaceDefinition.SetPlanarMove failed: the move is a free move, which "
        L"SetFreeMove alone edits"}});
}

TEST_F(MoveFaceTest, TheLiveDefinitionEditsTheMoveOnceTheMarkerIsAboveIt) {
  const Late move = AddLift();
  const Late live = move(L"Definition");
  const Late kind = live(L"GetMoveDefinition");
  // The object for the kind of move is bound by the same rule as the live definition: no edits
  // until the marker is above the feature.
  EXPECT_HR(kind(L"SetReverse", true).Result(), E_FAIL);
  RollBack(move);

  ASSERT_OK(kind(L"SetReverse", true).Result());
  EXPECT_TRUE(kind(L"GetReverse").Flag());
  // A flat face can serve as direction, and reading the direction gives back the face that was
  // picked.
  ASSERT_OK(kind(L"SetDirection", Side()).Result());
  EXPECT_TRUE(IsSameObject(kind(L"GetDirection").Object(), Side().Object()));
  // A straight edge gives the move the direction of the edge, and leads back to it.
  ASSERT_OK(kind(L"SetDirection", TopSideEdge()).Result());
  EXPECT_TRUE(IsSameObject(kind(L"GetDirection").Object(), TopSideEdge().Object()));
  // Looks at the state kept in the feature: the vector depends on the edge rather than being a
  // fixed direction. The absolute value is taken because the edge may run either way along y.
  const RDxVector3* along = FeatureBehind(move)->GetState(RDxMoveFace::kDirection);
  ASSERT_TRUE(along);
  EXPECT_TRUE(KxIsA<RDxStraightFaceEdgeDir>(along->Dependencies().front()));
  EXPECT_NEAR(std::abs(along->GetVector().y), 1, 1e-12);
  ASSERT_OK(kind(L"SetDirection", Side()).Result());
  // The move is of another kind than free, so the live definition refuses a free move. The option
  // flag cannot be changed on it either.
  EXPECT_HR(live(L"SetFreeMove", ZAxis()).Result(), E_FAIL);
  EXPECT_HR(live(L"SetOptionFlag", true).Result(), E_FAIL);

  // The faces: each once, and never none.
  ASSERT_OK(live(L"SetFaces", Faces({Side(), Side(), Top()})).Result());
  EXPECT_EQ(live(L"GetFaces")(L"Count").Integer(), 2);
  // An empty collection and a null one both fail and leave the two faces in place, since a move
  // needs at least one face.
  EXPECT_HR(live(L"SetFaces", Faces({})).Result(), E_FAIL);
  EXPECT_HR(live(L"SetFaces", static_cast<IDispatch*>(nullptr)).Result(), E_FAIL);

  // A planar move from the live definition; the kind object follows the move's type.
  ASSERT_OK(live(L"SetPlanarMove", WorkPoint(0, 0, 2), WorkPoint(0, 1, 2)).Result());
  const Late planar = live(L"GetMoveDefinition");
  EXPECT_EQ(planar(L"Type").Integer(), kPlanarMoveDefinitionObject);
  // The plane was left out and none had been given before, so there is none: success with a null
  // object.
  EXPECT_HR(planar(L"GetPlane").Result(), S_OK);
  EXPECT_FALSE(planar(L"GetPlane").Object());
  ASSERT_OK(planar(L"SetPlane", XyPlane()).Result());
  EXPECT_TRUE(IsSameObject(planar(L"GetPlane").Object(), XyPlane().Object()));
  // A vertex of the body serves as a point just as a work point does, and reading it gives back
  // that vertex.
  const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block_)[0]).p);
  ASSERT_OK(planar(L"SetFromPoint", corner).Result());
  EXPECT_TRUE(IsSameObject(planar(L"GetFromPoint").Object(), corner.Object()));
  const Late target = WorkPoint(0, 3, 2);
  ASSERT_OK(planar(L"SetToPoint", target).Result());
  EXPECT_TRUE(IsSameObject(planar(L"GetToPoint").Object(), target.Object()));
  // An axis has no single point, so it is refused.
  EXPECT_HR(planar(L"SetToPoint", ZAxis()).Result(), E_FAIL);

  // The copy is a definition in memory of the move as it is now.
  const Late copy = live(L"CopyDefinition");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"GetMoveType").Integer(), kPlanarMoveFace);
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"GetFaces")(L"Count").Integer(), 2);
  // The marker is still above the move, so a definition in memory is accepted here, unlike in the
  // test of the first move.
  ASSERT_OK(move.Put(L"Definition", copy));

  // Every edit is undone as any is: back to before the planar move, and the work point made after.
  for (int edit = 0; edit < 6; ++edit) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(live(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
}

// A point that the move keeps on an edge leads back to the end of the edge nearer to it: the end
// on a tie.
TEST_F(MoveFaceTest, APointOnAnEdgeLeadsBackToTheNearerEndOfTheEdge) {
  const MIxEDGE edge = PartsOf<MIxEDGE>(block_)[0];
  const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  // Begins with a vertex and a work point, so that the move is planar and has a start point for
  // the loop to replace.
  ASSERT_OK(definition(L"SetPlanarMove", Late(ObjectOf<IDispatch>(part_, edge.StartVertex()).p),
                       WorkPoint(0, 3, 2))
                .Result());
  const Late move = MoveFaces()(L"Add", definition);
  ASSERT_OK(move.Result());
  const Late planar = move(L"Definition")(L"GetMoveDefinition");
  // Only the first item has to name std::pair; the others take their type from it. A quarter along
  // gives the start of the edge, three quarters the end, and 0.5 is the tie.
  for (const auto& [fraction, nearer] :
       {std::pair{0.25, edge.StartVertex()}, {0.5, edge.EndVertex()}, {0.75, edge.EndVertex()}}) {
    part_.Edit([&] {
      // Writes the start point straight into the feature's state, as a point at a fraction of the
      // edge. The read below then has to find a vertex for a point that lies on none.
      FeatureBehind(move)->SetState(
          RDxMoveFace::kFromPoint, RDxGeometryOf<RDxEdgePointId>(part_.Fragment(), edge, fraction));
    });
    EXPECT_TRUE(IsSameObject(planar(L"GetFromPoint").Object(), ObjectOf<IDispatch>(part_, nearer)))
        << fraction;
  }
}

TEST_F(MoveFaceTest, AFreeMoveKeepsItsTransformation) {
  // Builds a matrix from an origin (x, 2, 3) and the unrotated x and y axes. The origin ends up in
  // the fourth column, so cell (1, 4) is x and cell (3, 4) is 3.
  const auto shift = [&](double x) {
    return Late(host_)(L"Matrix", Late(host_)(L"Point", x, 2, 3), Late(host_)(L"Vector", 1, 0, 0),
                       Late(host_)(L"Vector", 0, 1, 0));
  };
  const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
  ASSERT_OK(definition(L"SetFreeMove", shift(1)).Result());
  const Late move = MoveFaces()(L"Add", definition);
  ASSERT_OK(move.Result());
  const Late free = move(L"Definition")(L"GetMoveDefinition");
  EXPECT_EQ(free(L"Type").Integer(), kFreeMoveDefinitionObject);
  EXPECT_EQ(free(L"GetTransformation")(L"Cell", 1, 4).Number(), 1);
  EXPECT_EQ(free(L"GetTransformation")(L"Cell", 3, 4).Number(), 3);

  RollBack(move);
  // Replaces the whole transformation: the shift in x goes from 1 to 4 and does not add up to 5.
  ASSERT_OK(free(L"SetTransformation", shift(4)).Result());
  EXPECT_EQ(free(L"GetTransformation")(L"Cell", 1, 4).Number(), 4);
  EXPECT_EQ(move(L"Definition")(L"CopyDefinition")(L"GetMoveType").Integer(), kFreeMoveFace);
  // Items that are no objects of the model stop the faces at once.
  EXPECT_HR(move(L"Definition")(L"SetFaces", Collection({Late(host_)(L"Point", 0, 0, 0)})).Result(),
            E_INVALIDARG);
  EXPECT_EQ(move(L"Definition")(L"GetFaces")(L"Count").Integer(), 1);
}

TEST_F(MoveFaceTest, AFaceThatIsGoneListsNoFaces) {
  const Late move = AddLift();
  ASSERT_OK(move.Result());
  // A sphere has no flat top, so the face that the move refers to cannot be found any more.
  part_.Edit([&] { block_->SetShape(MIxMakeSphere({}, 1)); });
  const Late faces = move(L"Definition")(L"GetFaces");
  // The list of faces is then null and the call still succeeds, so a client has to test the object
  // before it counts.
  EXPECT_HR(faces.Result(), S_OK);
  EXPECT_FALSE(faces.Object());
}

// A part's move takes straight edges, flat faces and the work features of its own part alone.
TEST_F(MoveFaceTest, ALiveDefinitionSaysWhichPickItCannotTake) {
  const Late move = AddLift();
  // Needed so that the refusals below come from the picks and not from the marker.
  RollBack(move);
  const Late live = move(L"Definition");
  const TestDocument other = NewPart();
  const Late otherAxis = Late(other.Script())(L"WorkAxes")(L"Item", 3);
  const Late otherPoint = Late(other.Script())(L"WorkPoints")(L"Item", 1);
  const Late sketch = Part()(L"Sketches")(L"Add", XyPlane());
  // The circle of radius 1 about (10, 0) stands clear of the block. Its cylinder is there to
  // supply an edge of the right document that is not straight.
  sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(10, 0), 1.0);
  const Late pin = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late rim = pin(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1);
  // The code depends on what is wrong. A curved edge, or an object of another document, gives
  // E_INVALIDARG; an object that can never fill the role, such as a work point as direction or
  // plane, gives E_FAIL. The text names the argument in each case.
  ExpectRefusals({
      {"an edge that is not straight",
       [&] { return live(L"SetDirectionAndDistanceMove", 0.5, rim, false); }, E_INVALIDARG,
       L"MoveFaceDefinition.SetDirectionAndDistanceMove failed: direction is of the wrong kind (a "
       L"work axis, a straight edge or a flat face)"},
      {"a work axis of another part",
       [&] { return live(L"SetDirectionAndDistanceMove", 0.5, otherAxis, false); }, E_INVALIDARG,
       L"MoveFaceDefinition.SetDirectionAndDistanceMove failed: direction is of another document"},
      {"a work point of another part",
       [&] { return live(L"SetPlanarMove", WorkPoint(0, 0, 2), otherPoint); }, E_INVALIDARG,
       L"MoveFaceDefinition.SetPlanarMove failed: toPoint is of another document"},
      {"a work point as the plane",
       [&] { return live(L"SetPlanarMove", WorkPoint(0, 0, 2), WorkPoint(1, 0, 2), otherPoint); },
       E_FAIL,
       L"MoveFaceDefinition.SetPlanarMove failed: plane is of the wrong kind (a work plane or a "
       L"flat face)"},
      {"a work point as the direction",
       [&] { return live(L"SetDirectionAndDistanceMove", 0.5, WorkPoint(0, 0, 2), false); }, E_FAIL,
       L"MoveFaceDefinition.SetDirectionAndDistanceMove failed: direction is of the wrong kind (a "
       L"work axis, a straight edge or a flat face)"},
  });
}

TEST_F(MoveFaceTest, ThroughAnOccurrence) {
  const Late move = AddLift();
  const TestDocument assembly = NewAssembly();
  // The live definition can be read through the proxy and gives the same type, faces and distance
  // as it does on the feature.
  const Late proxy(ProxyOf<IDispatch>(move.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kMoveFaceFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), move.Object()));
  const Late live = proxy(L"Definition");
  EXPECT_EQ(live(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
  EXPECT_EQ(live(L"GetFaces")(L"Count").Integer(), 1);
  EXPECT_NEAR(live(L"GetMoveDefinition")(L"GetDistance")(L"Value").Number(), 0.5, 1e-12);
}

// A part with "Block", a new solid extruded 1 cm from the rectangle (1, 0)-(3, 1), mirrored in the
// YZ plane, and "Cube", another from (10, 0)-(11, 1), cut from the block by a combine that keeps
// it.
class MoveFaceRoadTest : public FeaturePartTest {
 protected:
  // The two solids are made while the fixture is constructed, where a fatal check cannot be used,
  // so their results are checked here before anything is built on them. The mirror comes before
  // the combine, so the cut is made on a block that already has its image.
  void SetUp() override {
    ASSERT_OK(block_.Result());
    ASSERT_OK(cube_.Result());
    ASSERT_OK(features_(L"MirrorFeatures")(L"Add", Collection({block_}), YzPlane(), VARIANT_FALSE,
                                           LONG{kIdenticalPatternCreation})
                  .Result());
    // The last argument keeps the cube as a body. It does not overlap the block, so the cut takes
    // nothing away.
    ASSERT_OK(features_(L"CombineFeatures")(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}),
                                            LONG{kCutOperation}, VARIANT_TRUE)
                  .Result());
  }

  Late MoveFaces() const { return features_(L"MoveFaceFeatures"); }
  Late YzPlane() const { return Part()(L"WorkPlanes")(L"Item", L"YZ Plane"); }
  Late ZAxis() const { return Part()(L"WorkAxes")(L"Item", 3); }
  // Takes the first body of a feature, which for these solids is the one the feature made.
  static Late BodyOf(const Late& feature) { return feature(L"SurfaceBodies")(L"Item", 1); }

  Late AddPrism(double x1, double y1, double x2, double y2) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x1, y1), Point2(x2, y2));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  // The cube's top face, in a face collection of its own.
  Late CubeTop() const {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    for (const MIxFACE& face : PartsOf<MIxFACE>(NodeOf<RDxBody>(BodyOf(cube_).Object()))) {
      const ZmGePlane* plane = face.Plane();
      // A face that is not flat has no plane and is passed over. The point (10.5, 0.5, 1) is the
      // middle of the cube's top, and the absolute value accepts a normal that points up or down.
      if (plane && plane->contains({10.5, 0.5, 1}) && std::abs(plane->normal().z) > 0.999) {
        EXPECT_OK(faces(L"Add", Late(ObjectOf<IDispatch>(part_, face).p)).Result());
      }
    }
    // Exactly one face has to match, or the move would be tested on the wrong faces.
    EXPECT_EQ(faces(L"Count").Integer(), 1);
    return faces;
  }

  const Late block_ = AddPrism(1, 0, 3, 1);
  const Late cube_ = AddPrism(10, 0, 11, 1);
};

// The second client's road, steps 8 to 11, after its mirror and its combine.
TEST_F(MoveFaceRoadTest, AMoveOfTheCubesTopLeavesThePartUnmeasuredUntilItIsTakenAway) {
  // Block 2, its image 2 and the kept cube 1 make 5, which shows that the cut changed nothing.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
  const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", CubeTop());
  ASSERT_OK(definition.Result());
  // The codes in this test are compared as plain numbers, so a change to the value of an
  // enumerator shows up here, although tests that use its name would still pass.
  EXPECT_EQ(definition(L"GetMoveType").Integer(), 0x16503);
  EXPECT_TRUE(definition(L"GetOptionFlag").Flag());
  ASSERT_HR(definition(L"SetDirectionAndDistanceMove", L"5 mm", ZAxis(), VARIANT_FALSE).Result(),
            S_OK);
  EXPECT_EQ(definition(L"GetMoveType").Integer(), 0x16501);

  const Late move = MoveFaces()(L"Add", definition);
  ASSERT_OK(move.Result());
  EXPECT_EQ(move(L"Type").Integer(), 0x5013F00);
  const Late kind = move(L"Definition")(L"GetMoveDefinition");
  EXPECT_EQ(kind(L"Type").Integer(), 0x501EC00);
  EXPECT_NEAR(kind(L"GetDistance")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // The move stands above the marker, so both a definition in memory and its own live one are
  // refused.
  EXPECT_HR(move.Put(L"Definition", definition), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", move(L"Definition")), E_FAIL);

  ASSERT_OK(move(L"ApplyThreeFlagOperation", false, false, false).Result());
  // Once the move is taken away, the volume is the same as before it was made.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
}

// A face moved farther than any part reaches says that the distance is out of its range.
TEST_F(MoveFaceTest, AMoveBeyondAnyPartSaysWhy) {
  const auto lift = [&](double distance) {
    const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces({Top()}));
    // The setter accepts the distance, which this check confirms, so the refusal expected below
    // comes from Add.
    EXPECT_OK(definition(L"SetDirectionAndDistanceMove", distance, ZAxis(), false).Result());
    return MoveFaces()(L"Add", definition);
  };
  ExpectRefusals({
      {"a face moved 1e308", [&] { return lift(1e308); }, E_FAIL,
       L"MoveFaceFeatures.Add failed: the distance is not a finite number"},
  });
}

}  // namespace

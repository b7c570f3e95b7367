#include <array>
#include <cmath>

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/patterns/move_face.h"
#include "idl/features/assembly/features.h"
#include "idl/features/patterns/move_face.h"
#include "idl/mass.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

constexpr double kTolerance = 1e-9;

bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// Where the first vertex of a face, an edge's start or a vertex lies, as the object shows it.
std::array<double, 3> PointOf(const Late& point) {
  return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
}
std::array<double, 3> FirstCornerOf(const Late& face) {
  return PointOf(face(L"Vertices")(L"Item", 1)(L"Point"));
}

// A part that holds one block of 4 by 4 by 2, placed as A at the origin and as B on top of it.
class AssemblyMoveFaceTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Features() const { return Assembly()(L"Features"); }
  Late MoveFaces() const { return Features()(L"MoveFaceFeatures"); }
  Late ZAxis() const { return Assembly()(L"WorkAxes")(L"Item", 3); }
  HRESULT VolumeResult() const { return Assembly()(L"MassProperties")(L"Volume").Result(); }

  // The face of the block whose outward normal is `z` along Z (1 the top, -1 the bottom).
  Late PartFace(int z) const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(block_)) {
      const ZmGePlane* plane = face.Plane();
      if (plane && std::abs(plane->normal().z - z) < 1e-9) {
        return Late(ObjectOf<IDispatch>(part_, face).p);
      }
    }
    ADD_FAILURE() << "no face of normal " << z;
    return Late(nullptr);
  }
  Late TopOf(const Late& occurrence) const {
    return occurrence(L"CreateGeometryProxy", PartFace(1));
  }
  Late BottomOf(const Late& occurrence) const {
    return occurrence(L"CreateGeometryProxy", PartFace(-1));
  }
  Late EdgeOf(const Late& occurrence, std::size_t index) const {
    return occurrence(L"CreateGeometryProxy",
                      Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block_)[index]).p));
  }
  Late VertexOf(const Late& occurrence, std::size_t index) const {
    return occurrence(L"CreateGeometryProxy",
                      Late(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block_)[index]).p));
  }
  Late Faces(std::initializer_list<Late> items) const {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    for (const Late& item : items) {
      EXPECT_OK(faces(L"Add", item).Result());
    }
    return faces;
  }
  // A lift of the faces by 5 mm up the assembly's Z axis.
  Late Lift(std::initializer_list<Late> faces) const {
    const Late definition = MoveFaces()(L"CreateMoveFaceDefinition", Faces(faces));
    EXPECT_OK(definition(L"SetDirectionAndDistanceMove", L"5 mm", ZAxis(), false).Result());
    return definition;
  }

  const TestDocument part_ = NewPart();
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
};

TEST_F(AssemblyMoveFaceTest, AMoveKeepsTheFacesOfItsOccurrencesEachOnce) {
  EXPECT_EQ(MoveFaces()(L"Type").Integer(), kMoveFaceFeaturesObject);
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 0);
  EXPECT_TRUE(Same(Features()(L"MoveFaceFeatures"), MoveFaces()));

  const Late move = MoveFaces()(L"Add", Lift({TopOf(b_), TopOf(b_), BottomOf(a_)}));
  ASSERT_OK(move.Result());
  EXPECT_EQ(move(L"Type").Integer(), kMoveFaceFeatureObject);
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(MoveFaces()(L"Item", 1), move));
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Features()(L"Item", 1), move));
  // Its participants are the occurrences of its faces, in their order.
  const Late participants = move(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), b_));
  EXPECT_TRUE(Same(participants(L"Item", 2), a_));

  // Its definition lists each face once, as its occurrence shows it, and reads the move.
  const Late live = move(L"Definition");
  EXPECT_TRUE(Same(live, move(L"Definition")));
  EXPECT_TRUE(Same(live(L"Parent"), move));
  const Late faces = live(L"GetFaces");
  ASSERT_EQ(faces(L"Count").Integer(), 2);
  EXPECT_NEAR(FirstCornerOf(faces(L"Item", 1))[2], 4, kTolerance);
  EXPECT_NEAR(FirstCornerOf(faces(L"Item", 2))[2], 0, kTolerance);
  EXPECT_EQ(live(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
  const Late kind = live(L"GetMoveDefinition");
  EXPECT_NEAR(kind(L"GetDistance")(L"Value").Number(), 0.5, kTolerance);
  EXPECT_TRUE(Same(kind(L"GetDirection"), ZAxis()));
  // What the move leaves of a body is not measured; the part is untouched.
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_NEAR(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 32, kTolerance);
  ASSERT_OK(move.Put(L"Suppressed", true));
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64, kTolerance);
  ASSERT_OK(move.Put(L"Suppressed", false));
  EXPECT_HR(VolumeResult(), E_FAIL);

  // Its live definition edits it, each edit one step back.
  ASSERT_OK(kind(L"SetReverse", true).Result());
  EXPECT_TRUE(kind(L"GetReverse").Flag());
  ASSERT_OK(live(L"SetFaces", Faces({TopOf(a_)})).Result());
  ASSERT_EQ(live(L"GetFaces")(L"Count").Integer(), 1);
  EXPECT_NEAR(FirstCornerOf(live(L"GetFaces")(L"Item", 1))[2], 2, kTolerance);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(live(L"GetFaces")(L"Count").Integer(), 2);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_FALSE(kind(L"GetReverse").Flag());
  ASSERT_OK(Assembly()(L"Undo").Result());
  ASSERT_OK(Assembly()(L"Undo").Result());
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 0);
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64, kTolerance);
}

TEST_F(AssemblyMoveFaceTest, EdgesVerticesAndFacesOfOccurrencesLeadTheMove) {
  // A straight edge of A for the direction comes back as A shows it.
  const Late along = MoveFaces()(L"CreateMoveFaceDefinition", Faces({TopOf(b_)}));
  ASSERT_OK(along(L"SetDirectionAndDistanceMove", 0.25, EdgeOf(a_, 0), false).Result());
  const Late alongMove = MoveFaces()(L"Add", along);
  ASSERT_OK(alongMove.Result());
  const Late direction = alongMove(L"Definition")(L"GetMoveDefinition")(L"GetDirection");
  ASSERT_OK(direction.Result());
  EXPECT_EQ(PointOf(direction(L"StartVertex")(L"Point")),
            PointOf(EdgeOf(a_, 0)(L"StartVertex")(L"Point")));
  EXPECT_EQ(alongMove(L"Participants")(L"Count").Integer(), 1);

  // A planar move from a vertex of A to one of B within B's top.
  const Late planar = MoveFaces()(L"CreateMoveFaceDefinition", Faces({TopOf(b_)}));
  ASSERT_OK(planar(L"SetPlanarMove", VertexOf(a_, 0), VertexOf(b_, 1), TopOf(b_)).Result());
  const Late planarMove = MoveFaces()(L"Add", planar);
  ASSERT_OK(planarMove.Result());
  const Late kind = planarMove(L"Definition")(L"GetMoveDefinition");
  EXPECT_EQ(kind(L"Type").Integer(), kPlanarMoveDefinitionObject);
  EXPECT_EQ(PointOf(kind(L"GetFromPoint")(L"Point")), PointOf(VertexOf(a_, 0)(L"Point")));
  EXPECT_EQ(PointOf(kind(L"GetToPoint")(L"Point")), PointOf(VertexOf(b_, 1)(L"Point")));
  EXPECT_NE(PointOf(VertexOf(a_, 0)(L"Point")), PointOf(VertexOf(b_, 0)(L"Point")));
  EXPECT_NEAR(FirstCornerOf(kind(L"GetPlane"))[2], 4, kTolerance);
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 2);
}

TEST_F(AssemblyMoveFaceTest, AddAndANewDefinitionRefuseWhatTheAssemblyCannotTake) {
  // A face of the part itself lies in another document; an assembly takes no free move.
  EXPECT_HR(MoveFaces()(L"Add", Lift({PartFace(1)})).Result(), E_FAIL);
  const Late free = MoveFaces()(L"CreateMoveFaceDefinition", Faces({TopOf(b_)}));
  const Late host(host_.p);
  ASSERT_OK(
      free(L"SetFreeMove", host(L"Matrix", host(L"Point", 1.0, 0.0, 0.0),
                                host(L"Vector", 1.0, 0.0, 0.0), host(L"Vector", 0.0, 1.0, 0.0)))
          .Result());
  EXPECT_HR(MoveFaces()(L"Add", free).Result(), E_FAIL);
  EXPECT_EQ(MoveFaces()(L"Count").Integer(), 0);

  const Late move = MoveFaces()(L"Add", Lift({TopOf(b_)}));
  ASSERT_OK(move.Result());
  // A new definition: the faces listed twice are taken once.
  ASSERT_OK(move.Put(L"Definition", Lift({TopOf(a_), TopOf(a_), BottomOf(b_)})));
  const Late faces = move(L"Definition")(L"GetFaces");
  ASSERT_EQ(faces(L"Count").Integer(), 2);
  EXPECT_NEAR(FirstCornerOf(faces(L"Item", 1))[2], 2, kTolerance);
  // No change into a free move, no other option, no live definition, no face of another document.
  EXPECT_HR(move.Put(L"Definition", free), E_FAIL);
  const Late otherOption = Lift({TopOf(b_)});
  ASSERT_OK(otherOption(L"SetOptionFlag", false).Result());
  EXPECT_HR(move.Put(L"Definition", otherOption), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", move(L"Definition")), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", Lift({PartFace(-1)})), E_FAIL);
  EXPECT_HR(move.Put(L"Definition", static_cast<IDispatch*>(nullptr)), E_INVALIDARG);
  ASSERT_EQ(move(L"Definition")(L"GetFaces")(L"Count").Integer(), 2);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_NEAR(FirstCornerOf(move(L"Definition")(L"GetFaces")(L"Item", 1))[2], 4, kTolerance);
}

// An assembly's move takes its own work features and what its occurrences show: a work axis seen
// through an occurrence, or a vertex of the part itself, is refused for what it is.
TEST_F(AssemblyMoveFaceTest, ALiveDefinitionSaysWhichPickItCannotTake) {
  const Late move = MoveFaces()(L"Add", Lift({TopOf(b_)}));
  ASSERT_OK(move.Result());
  const Late live = move(L"Definition");
  const Late partAxis = a_(L"CreateGeometryProxy", Late(part_.Script())(L"WorkAxes")(L"Item", 3));
  const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block_)[0]).p);
  ExpectRefusals({
      {"a work axis seen through an occurrence",
       [&] { return live(L"SetDirectionAndDistanceMove", 0.5, partAxis, false); }, E_INVALIDARG,
       L"MoveFaceDefinition.SetDirectionAndDistanceMove failed: direction is of the wrong kind (a "
       L"work axis of the assembly, or a straight edge or a flat face seen through an "
       L"occurrence)"},
      {"a vertex of the part itself",
       [&] { return live(L"SetPlanarMove", corner, VertexOf(b_, 1)); }, E_INVALIDARG,
       L"MoveFaceDefinition.SetPlanarMove failed: fromPoint is of the wrong kind (a work point of "
       L"the assembly, or a vertex seen through an occurrence)"},
  });
  EXPECT_EQ(live(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
}

TEST_F(AssemblyMoveFaceTest, ThroughAnOccurrence) {
  const Late move = MoveFaces()(L"Add", Lift({TopOf(b_)}));
  ASSERT_OK(move.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", move);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kMoveFaceFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), move));
  EXPECT_TRUE(Same(proxy(L"ContainingOccurrence"), placed));
  const Late live = proxy(L"Definition");
  EXPECT_TRUE(Same(live, proxy(L"Definition")));
  EXPECT_EQ(live(L"GetMoveType").Integer(), kDirectionAndDistanceMoveFace);
  ASSERT_EQ(live(L"GetFaces")(L"Count").Integer(), 1);
  const std::array<double, 3> inB = FirstCornerOf(TopOf(b_));
  EXPECT_EQ(FirstCornerOf(live(L"GetFaces")(L"Item", 1)),
            (std::array<double, 3>{inB[0] + 10, inB[1], inB[2]}));
  EXPECT_NEAR(live(L"GetMoveDefinition")(L"GetDistance")(L"Value").Number(), 0.5, kTolerance);
}

}  // namespace

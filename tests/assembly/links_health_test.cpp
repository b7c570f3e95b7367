#include <numbers>

#include "idl/assembly/constraints.h"
#include "idl/assembly/joints.h"
#include "idl/common.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/units.h"
#include "support/host_test.h"

namespace {

// A part "plate" of 4 by 4 extruded by its parameter "Height" of 2 cm, with a work plane 1 cm
// above its top face, placed in a centimetre assembly as A, grounded at the origin, and as B at
// (10, 0, 0). What the assembly makes stands on the plate through A and B.
class LinkHealthTest : public HostTest {
 protected:
  LinkHealthTest() {
    EXPECT_OK(Assembly()(L"UnitsOfMeasure").Put(L"LengthUnits", LONG{kCentimeterUnit}));
    EXPECT_OK(Late(a_.p).Put(L"Grounded", true));
  }

  Late Part() const { return Late(part_.Script()); }
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Constraints() const { return Assembly()(L"AssemblyConstraints"); }
  static Late Seen(const CComPtr<ComponentOccurrence>& occurrence, const Late& native) {
    return Late(occurrence.p)(L"CreateGeometryProxy", native);
  }
  Late Top() const { return plate_(L"GetFacesType1")(L"Item", LONG{1}); }
  LONG Health(const Late& node) const { return node(L"HealthStatus").Integer(); }

  Late AddPlate() const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                                     Late(host_)(L"Point2d", 4.0, 4.0))
                  .Result());
    return Part()(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"Height",
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  // The edit leaves the node as the health says, and the part's undo makes it up to date again.
  void ExpectAfterPartEdit(const Late& node, const wchar_t* height, LONG health) const {
    EXPECT_EQ(Health(node), kUpToDateHealth);
    ASSERT_OK(height_.Put(L"Expression", height));
    EXPECT_EQ(Health(node), health);
    ASSERT_OK(Part()(L"Undo").Result());
    EXPECT_EQ(Health(node), kUpToDateHealth);
  }

  const TestDocument part_ = NewPart();
  const Late height_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"2 cm", L"cm");
  const Late plate_ = AddPlate();
  const Late shelf_ = Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Top(), L"1 cm");
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> a_ = assembly_.Place(part_, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b_ = assembly_.Place(part_, 10, 0, 0);
};

// A relation on what is not computed in its part says so, and answers no geometry from before.
TEST_F(LinkHealthTest, ARelationOnAPlaneOfASickFeatureIsNotUpToDate) {
  ASSERT_OK(shelf_.Result());
  const Late flush = Constraints()(L"AddFlush", Seen(a_, shelf_), Seen(b_, shelf_), L"0 cm");
  ASSERT_OK(flush.Result());
  ASSERT_OK(flush(L"GeometryOne").Result());
  EXPECT_TRUE(flush(L"GeometryOne").Object());

  ASSERT_OK(height_.Put(L"Expression", L"0 cm"));
  EXPECT_NE(shelf_(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(Health(flush), kComatoseHealth);
  EXPECT_HR(flush(L"GeometryOne").Result(), E_FAIL);
  EXPECT_HR(flush(L"GeometryTwo").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Health(flush), kUpToDateHealth);
  EXPECT_OK(flush(L"GeometryOne").Result());
}

// A relation whose face is gone is sick, and fails its geometry as it fails its entity.
TEST_F(LinkHealthTest, ARelationWhoseFaceIsGoneFailsAlike) {
  const Late mate = Constraints()(L"AddMate", Seen(a_, Top()), Seen(b_, Top()), L"0 cm",
                                  LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity});
  ASSERT_OK(mate.Result());
  ASSERT_OK(plate_(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Health(mate), kSickHealth);
  EXPECT_TRUE(FAILED(mate(L"EntityOne").Result()));
  EXPECT_HR(mate(L"GeometryOne").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_OK(mate(L"GeometryOne").Result());
  EXPECT_OK(mate(L"EntityOne").Result());

  ASSERT_OK(part_.Script()->Close());
  EXPECT_EQ(Health(mate), kSickHealth);
  EXPECT_TRUE(FAILED(mate(L"GeometryOne").Result()));
}

// A cut that the assembly makes through a part whose body is not computed is not up to date.
TEST_F(LinkHealthTest, AnAssemblyCutThroughASickPartIsNotUpToDate) {
  const Late sketch = Assembly()(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", LONG{3}));
  ASSERT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 2.0, 2.0), 0.5)
                .Result());
  const Late bore = Assembly()(L"Features")(L"ExtrudeFeatures")(
      L"AddThroughAll", sketch(L"Profiles")(L"AddRegionProfile"), LONG{kDefaultExtentDirection},
      LONG{kCutOperation});
  ASSERT_OK(bore.Result());
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64 - std::numbers::pi / 2, 1e-6);
  ExpectAfterPartEdit(bore, L"0 cm", kComatoseHealth);
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64 - std::numbers::pi / 2, 1e-6);
}

// A pattern that follows an edge of a part stands on that edge: it is sick once the edge is gone,
// and once the part is closed.
TEST_F(LinkHealthTest, APatternAlongAPartsEdgeFollowsIt) {
  const Late parents = Late(host_)(L"NewCollection");
  ASSERT_OK(parents(L"Add", Late(b_.p)).Result());
  const Late edge = Seen(a_, Top()(L"Edges")(L"Item", LONG{1}));
  const Late pattern = Assembly()(L"OccurrencePatterns")(L"AddRectangularPattern", parents, edge,
                                                         true, L"5 cm", LONG{2});
  ASSERT_OK(pattern.Result());
  ExpectAfterPartEdit(pattern, L"0 cm", kComatoseHealth);
  ASSERT_OK(plate_(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Health(pattern), kSickHealth);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Health(pattern), kUpToDateHealth);
  ASSERT_OK(part_.Script()->Close());
  EXPECT_EQ(Health(pattern), kSickHealth);
}

// A mirror in a plane of a part stands on that plane.
TEST_F(LinkHealthTest, AMirrorInAPlaneOfASickFeatureIsNotUpToDate) {
  const Late list = Late(host_)(L"NewCollection");
  ASSERT_OK(list(L"Add", Late(b_.p)).Result());
  const Late mirrors = Assembly()(L"OccurrencePatterns")(L"OccurrenceMirrorPatterns");
  const Late mirror = mirrors(L"Add", mirrors(L"CreateDefinition", true, list, Seen(a_, shelf_)));
  ASSERT_OK(mirror.Result());
  ExpectAfterPartEdit(mirror, L"0 cm", kComatoseHealth);
}

// A joint given back a copy of its own definition goes on judging its origins where they are.
TEST_F(LinkHealthTest, AJointGivenBackItsOwnDefinitionIsStillJudged) {
  const auto centre = [&](const CComPtr<ComponentOccurrence>& occurrence) {
    return Assembly()(L"CreateGeometryIntent", Seen(occurrence, Top()), LONG{kCenterPointIntent});
  };
  const Late joints = Assembly()(L"AssemblyJoints");
  const Late joint = joints(L"Add", joints(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                                           centre(a_), centre(b_)));
  ASSERT_OK(joint.Result());
  EXPECT_EQ(Health(joint), kUpToDateHealth);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_OK(height_.Put(L"Expression", L"3 cm"));
    EXPECT_EQ(Health(joint), kNotSatisfiedHealth);
    ASSERT_OK(Part()(L"Undo").Result());
    EXPECT_EQ(Health(joint), kUpToDateHealth);
    ASSERT_OK(joint.Put(L"Definition", joint(L"Definition")(L"Copy")));
    EXPECT_EQ(Health(joint), kUpToDateHealth);
  }
}

}  // namespace

namespace {

// A sketch of the assembly on a part's face stands on that face.
TEST_F(LinkHealthTest, AnAssemblySketchOnAPartsFaceFollowsIt) {
  const Late sketch = Assembly()(L"Sketches")(L"Add", Seen(a_, Top()));
  ASSERT_OK(sketch.Result());
  ExpectAfterPartEdit(sketch, L"0 cm", kComatoseHealth);
  ASSERT_OK(plate_(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Health(sketch), kSickHealth);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Health(sketch), kUpToDateHealth);
}

}  // namespace

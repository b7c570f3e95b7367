/*
 * Tests user coordinate systems from creation to deletion: placed by a matrix or by three points,
 * moved by their parameters, refused, renamed, undone, seen through an assembly and used in sheet
 * metal. The fixture makes a system by filling a definition in memory and giving it to Add, and
 * ExpectAt then compares every member with one expected frame. A definition in memory takes some
 * values that only Add refuses, whereas the definition of a made system checks and applies a
 * change at once. The last test compares these two roads.
 */
#include "apikit/reference_key.h"
#include "basekit/part_representation.h"
#include "dsgmodel/work/ucs.h"
#include "idl/workfeatures/coordinate_systems.h"
#include "paramcore/stop_node.h"
#include "support/definition_roads.h"
#include "support/solids.h"
#include "support/transients.h"
#include "workfeatures/work_feature_test.h"

namespace {

// Adds user coordinate systems to a part.
class CoordinateSystemTest : public WorkFeatureTest {
 protected:
  // The put is checked with EXPECT because a gtest ASSERT cannot stand in a function that returns
  // a value. Whether Add succeeded is left to the caller, so tests of refusals can use this helper
  // too.
  Late AddAt(const ZmGeMatrix3d& transformation) const {
    const Late definition = systems_(L"CreateDefinition");
    EXPECT_OK(definition.Put(L"Transformation", Transient<IDispatch>(transformation)));
    return systems_(L"Add", definition);
  }

  // The first point gives the origin, the second the direction of X, and the third the side on
  // which Y lies; it need not be square to X.
  Late AddOn(const Late& origin, const Late& xPoint, const Late& yPoint) const {
    const Late definition = systems_(L"CreateDefinition");
    EXPECT_OK(definition(L"SetThreePoints", origin, xPoint, yPoint).Result());
    return systems_(L"Add", definition);
  }

  // The same frame must show in the matrix, the origin point, the axes and the planes. Each plane
  // is paired with the axis it is normal to, so index 1 checks YAxis and XZPlane against the
  // frame's Y, and the sign of the normal counts.
  static void ExpectAt(const Late& system, const ZmGeMatrix3d& frame) {
    EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(frame.origin()));
    EXPECT_THAT(PositionOf(system(L"Origin")), IsPoint(frame.origin()));
    const wchar_t* const axes[] = {L"XAxis", L"YAxis", L"ZAxis"};
    const wchar_t* const planes[] = {L"YZPlane", L"XZPlane", L"XYPlane"};
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_THAT(system(axes[axis])(L"Line")(L"Direction").Object(), IsPoint(frame.axis(axis)));
      EXPECT_THAT(system(planes[axis])(L"Plane")(L"Normal").Object(), IsPoint(frame.axis(axis)));
    }
  }

  const Late systems_ = Late(part_.Script())(L"UserCoordinateSystems");
};

TEST_F(CoordinateSystemTest, TransformationAndParametersMoveAllItsMembers) {
  const Late system = AddAt(ZmGeMatrix3d::translation({1, 2, 3}));
  EXPECT_EQ(system(L"Type").Integer(), kUserCoordinateSystemObject);
  EXPECT_EQ(system(L"Definition")(L"DefinitionType").Integer(), kTransformationCoordinateSystem);
  EXPECT_EQ(system(L"XOffset")(L"Value").Number(), 1);
  EXPECT_TRUE(system(L"XYPlane")(L"DependsOnBaseOrDwgGeometry").Flag());

  // The offset is absolute: 7 replaces the 3 of the translation and is not added to it. A quarter
  // turn about Z then takes X to (0, 1, 0) and Y to (-1, 0, 0).
  ASSERT_OK(system(L"ZOffset").Put(L"Value", 7));
  ASSERT_OK(system(L"ZAngle").Put(L"Value", kPi / 2));
  ExpectAt(system, {{1, 2, 7}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}});
  // No step set YAngle, yet the system is listed as its dependent.
  EXPECT_TRUE(IsSameObject(system(L"YAngle")(L"Dependents")(L"Item", 1).Object(), system.Object()));

  // The axes are swapped in a cycle, which keeps the frame right-handed: X cross Y is (0, 0, 1) x
  // (1, 0, 0) = (0, 1, 0), its Z.
  const ZmGeMatrix3d xAlongZ({4, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  for (const ZmGeMatrix3d& frame : {ZmGeMatrix3d::rotation(2.5, {1, -2, 3}, {4, 5, 6}), xAlongZ}) {
    ASSERT_OK(system.Put(L"Transformation", Transient<IDispatch>(frame)));
    ExpectAt(system, frame);
  }
  // What places nothing is refused as the definition's Transformation, by either road.
  for (const ZmGeMatrix3d& other : {ZmGeMatrix3d::scaling(2), ZmGeMatrix3d::scaling(1e308),
                                    ZmGeMatrix3d::reflection({}, {0, 0, 1})}) {
    // A scale, a huge scale and a mirror image all fail to be rigid. The square of 1e308 is beyond
    // the range of a double, so the refusal must hold even where a squared length becomes
    // infinite.
    const Late put = system.Assign(L"Transformation", Transient<IDispatch>(other));
    EXPECT_HR(put.Result(), E_INVALIDARG);
    EXPECT_EQ(put.Description(),
              L"UserCoordinateSystem.Transformation failed: Transformation is no rigid motion");
    // The definition in memory takes the same matrix without complaint, for AddAt expects its put
    // to succeed; the refusal comes from Add and carries the collection's name.
    const Late added = AddAt(other);
    EXPECT_HR(added.Result(), E_INVALIDARG);
    EXPECT_EQ(added.Description(),
              L"UserCoordinateSystems.Add failed: Transformation is no rigid motion");
  }
  // The refused calls left no trace: the system keeps the last frame it accepted, and no second
  // system was made.
  ExpectAt(system, xAlongZ);
  EXPECT_EQ(systems_(L"Count").Integer(), 1);
}

TEST_F(CoordinateSystemTest, ThreePointsAreKeptAndFollowed) {
  // A round edge can serve as a point and stands for its centre, which is why the origin is
  // expected at (0, 0, 0) and not on the rim.
  const Late rim(
      ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(AddSolid(part_, MIxMakeCylinder({}, 2, 5)))[0]));
  const Late onX = FixedPoint(0, 4, 0);
  // This point is off the Y axis on purpose. X runs along (0, 1, 0), so the part of (0, 1, 9)
  // along X is dropped and Y becomes (0, 0, 1); Z is X cross Y, (1, 0, 0).
  const Late onY = points_(L"AddFixed", At(0, 1, 9), /*construction=*/true);
  const Late system = AddOn(rim, onX, onY);
  const auto definition = system(L"Definition").As<UserCoordinateSystemDefinition>();
  ExpectAt(system, {{}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}});

  CComPtr<IDispatch> points[3];
  // The definition gives back the inputs themselves: the edge, not a point at its centre.
  ASSERT_OK(definition->GetThreePoints(&points[0], &points[1], &points[2]));
  EXPECT_TRUE(IsSameObject(points[0], rim.Object()) && IsSameObject(points[2], onY.Object()));
  EXPECT_EQ(Late(definition)(L"DefinitionType").Integer(), kThreePointsCoordinateSystem);

  // Moving the point to the other side of the origin turns X round. Y stays, so Z has to turn as
  // well to keep the frame right-handed.
  ASSERT_OK(onX(L"SetFixed", At(0, -4, 0)).Result());
  ExpectAt(system, {{}, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}});

  // Setting a matrix on the live definition lets go of the points: GetThreePoints still succeeds,
  // but the origin it gives is null.
  ASSERT_OK(definition->put_Transformation(Transient<Matrix>(ZmGeMatrix3d())));
  ASSERT_OK(definition->GetThreePoints(&points[0], &points[1], &points[2]));
  EXPECT_FALSE(points[0]);
  ExpectAt(system, {});
}

TEST_F(CoordinateSystemTest, UnfitPointsAreRefused) {
  const Late onX = FixedPoint(1, 0, 0);
  const Late onY = FixedPoint(0, 1, 0);
  const Late vertex(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(AddBlock(part_, 1, 2, 3))[0]));
  const TestDocument other = NewPart();
  // The third point, (5, 0, 0), is on the line through the origin and (1, 0, 0), so it gives no
  // direction for Y.
  EXPECT_HR(AddOn(origin_, onX, FixedPoint(5, 0, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(AddOn(Late(other.Script())(L"WorkPoints")(L"Item", 1), onX, onY).Result(),
            E_INVALIDARG);
  // A system brings three planes of its own, so a count of 3 shows that neither refused Add left
  // any behind.
  EXPECT_EQ(planes_(L"Count").Integer(), 3);

  // A plane is no point at all, so even the definition in memory refuses it, and at once. The
  // definition stays usable and is added next.
  const Late transient = systems_(L"CreateDefinition");
  EXPECT_HR(transient(L"SetThreePoints", origin_, onX, xy_).Result(), E_INVALIDARG);
  const Late system = systems_(L"Add", transient);
  const Late live = system(L"Definition");
  EXPECT_HR(live(L"SetThreePoints", origin_, onX, FixedPoint(0, 0, 1)).Result(), E_INVALIDARG);
  // The system's own origin would make the system depend on itself.
  EXPECT_HR(live(L"SetThreePoints", system(L"Origin"), onX, onY).Result(), E_INVALIDARG);
  EXPECT_HR(live(L"SetThreePoints", vertex, onX, onY).Result(), E_FAIL);
  // With the X and Y points exchanged, X is (0, 1, 0) and Y is (1, 0, 0), so Z points down: (0, 0,
  // -1).
  ASSERT_OK(live(L"SetThreePoints", origin_, onY, onX).Result());
  ExpectAt(system, {{}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}});

  // Once the stop node stands before the system, the system is out of the computed part of the
  // model, and the vertex refused above is accepted.
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(NodeBehind(system)); });
  EXPECT_EQ(system(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
  EXPECT_OK(live(L"SetThreePoints", vertex, onX, onY).Result());

  const TestDocument assembly = NewAssembly();
  EXPECT_HR(Late(assembly.Script())(L"UserCoordinateSystems")(L"Add", live).Result(), E_FAIL);
}

TEST_F(CoordinateSystemTest, IsNamedListedAndDeletedWithItsMembers) {
  EXPECT_HR(systems_(L"Item", 1).Result(), E_FAIL);
  const Late first = AddAt({});
  const Late second = AddAt({});
  ASSERT_OK(second.Put(L"Name", L"Tool"));
  // Names are compared without regard to case: "tool" clashes with "Tool", and "TOOL" finds it
  // below.
  EXPECT_HR(first.Put(L"Name", L"tool"), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(systems_(L"Item", L"TOOL").Object(), second.Object()));
  // Members take their names from the system, so the new name has reached its axes.
  EXPECT_TRUE(IsSameObject(axes_(L"Item", L"Tool: Z Axis").Object(), second(L"ZAxis").Object()));
  EXPECT_HR(systems_(L"Item", L"None").Result(), E_FAIL);
  ASSERT_OK(second(L"ApplyTwoFlagOperation", false, true).Result());
  EXPECT_THAT(NodeOf<RDxUCS>(second.Object())->GetMarks(), testing::ElementsAre(false, true));

  // A member can be neither flagged nor deleted by itself; that goes through its system.
  EXPECT_HR(second(L"XYPlane")(L"ApplyFlagOperation", true).Result(), E_FAIL);
  EXPECT_HR(part_->DeleteWorkFeature(second(L"Origin").Object()), E_FAIL);
  ASSERT_OK(part_->DeleteWorkFeature(second.Object()));
  EXPECT_HR(second(L"Origin").Result(), E_FAIL);
  // Three planes of the part and three of the first system remain, along with the six parameters
  // that place that system.
  EXPECT_EQ(planes_(L"Count").Integer(), 6);
  EXPECT_EQ(Late(part_.Script())(L"Parameters")(L"Count").Integer(), 6);
  // After the undo the old handle answers again, and so do its members.
  ASSERT_OK(part_->Undo());
  ExpectAt(second, {});
}

TEST_F(CoordinateSystemTest, ProxySeesItsMembersThroughTheOccurrence) {
  const Late system = AddAt(ZmGeMatrix3d::translation({1, 2, 3}));
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(system.Object(), assembly.Place(part_, 10, 0, 0)));

  EXPECT_EQ(proxy(L"Type").Integer(), kUserCoordinateSystemProxyObject);
  // The occurrence stands at x = 10, so the proxy's origin is at 1 + 10 = 11, while its
  // Transformation stays in the coordinates of the part.
  EXPECT_THAT(PositionOf(proxy(L"Origin")), IsPoint(11, 2, 3));
  EXPECT_THAT(proxy(L"Transformation")(L"Translation").Object(), IsPoint(1, 2, 3));
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), system.Object()));
  CComPtr<IKxReferenceKey> native;
  ASSERT_OK(As<IKxGeometryProxy>(proxy.Object())->get_NativeObject(KX_IID_AND_OUT(&native)));
  EXPECT_TRUE(IsSameObject(native, system.Object()));
  // A key taken from the proxy must lead back to the proxy when bound in the assembly, not to the
  // native system.
  EXPECT_TRUE(IsSameObject(assembly.Bind(KeyOf(proxy.Object())), proxy.Object()));

  // Visibility belongs to the proxy alone; hiding it leaves the system in the part visible.
  ASSERT_OK(proxy.Put(L"Visible", false));
  EXPECT_FALSE(proxy(L"Visible").Flag());
  EXPECT_TRUE(system(L"Visible").Flag());
}

// In a sheet-metal part the points must belong to the model in use: the folded one, or while the
// API works in the flat pattern, the flat one, whose definition their parents then are.
TEST(SheetMetalCoordinateSystemTest, PointsBelongToTheModelInUse) {
  const TestDocument part = NewSheetMetalPart();
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late points = Late(part.Script())(L"WorkPoints");
  const Late systems = Late(part.Script())(L"UserCoordinateSystems");
  const auto fixed = [&](double x, double y) {
    return points(L"AddFixed", host(L"Point", x, y, 0.0));
  };
  const Late definition = systems(L"CreateDefinition");
  ASSERT_OK(definition(L"SetThreePoints", points(L"Item", 1), fixed(1, 0), fixed(0, 1)).Result());
  const Late system = systems(L"Add", definition);
  ASSERT_OK(system.Result());
  EXPECT_EQ(systems(L"Count").Integer(), 1);

  // The model in use is set by a static call, so it must be set back before the steps that follow.
  // The Add in between uses EXPECT, which lets the reset run even if Add fails.
  UTxUtil::SetPartRepID(kFlatPatternRepID);
  EXPECT_OK(systems(L"Add", definition).Result());
  UTxUtil::SetPartRepID(kNoPartRepID);
  EXPECT_EQ(systems(L"Count").Integer(), 2);
  // A point of another part is of neither model.
  const TestDocument other = NewPart();
  const Late foreign = systems(L"CreateDefinition");
  // One foreign point among the three is enough, and it is Add that refuses it, not the definition
  // in memory.
  ASSERT_OK(foreign(L"SetThreePoints", Late(other.Script())(L"WorkPoints")(L"Item", 1), fixed(1, 0),
                    fixed(0, 1))
                .Result());
  EXPECT_HR(systems(L"Add", foreign).Result(), E_INVALIDARG);
}

}  // namespace

namespace {

// A user coordinate system's definition walked by both roads: a client's definition in memory
// and a made system's own (see support/definition_roads.h).
TEST_F(CoordinateSystemTest, BothRoadsOfItsDefinitionAgreeOrTheMadeSystemSaysSo) {
  const TestDocument other = NewPart();
  const std::vector<RoadKind> kinds = {
      {L"UserCoordinateSystemDefinition",
       [&] {
         const Late definition = systems_(L"CreateDefinition");
         EXPECT_OK(definition.Put(L"Transformation",
                                  Transient<IDispatch>(ZmGeMatrix3d::translation({1, 2, 3}))));
         return definition;
       },
       [&](const Late& definition) { return systems_(L"Add", definition); }},
  };
  // The walk is given the part, the collection, a plane of this part, and a plane and the document
  // of another part.
  const RoadsWalked walked =
      WalkBothRoads(kinds,
                    {Late(part_.Script()),
                     systems_,
                     CComVariant(Late(part_.Script())(L"WorkPlanes")(L"Item", 1).Object()),
                     {CComVariant(Late(other.Script())(L"WorkPlanes")(L"Item", 1).Object())},
                     CComVariant(Late(other.Script()).Object())},
                    {});
  // Guards against a walk that finds no difference because it compared next to nothing.
  EXPECT_GT(walked.cells, 2u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

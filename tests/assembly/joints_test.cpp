#include <numbers>

#include "assembly/joint_test.h"
#include "idl/assembly/constraints.h"
#include "idl/parameters/parameter.h"
#include "support/refusals.h"
#include "support/transients.h"

namespace {

// A joint of A's top face and B's bottom face, each at its centroid: (1, 1, 2) and (6, 1, 0).
class JointRoadTest : public JointTest {
 protected:
  Late Define(LONG type) const {
    return Joints()(L"CreateAssemblyJointDefinition", type, Centre(a_, kTop), Centre(b_, kBottom));
  }
};

TEST_F(JointRoadTest, ACylindricalJointMovesTheSecondOccurrenceToItsPosition) {
  const Late definition = Define(kCylindricalJointType);
  EXPECT_EQ(definition(L"Type").Integer(), kAssemblyJointDefinitionObject);
  EXPECT_EQ(definition(L"JointType").Integer(), kCylindricalJointType);
  EXPECT_THAT(definition(L"LinearPosition").Text(), testing::StartsWith(L"0"));
  EXPECT_THAT(definition(L"AngularPosition").Text(), testing::StartsWith(L"0"));
  EXPECT_HR(definition(L"Separation").Result(), E_FAIL);

  ASSERT_OK(definition.Put(L"LinearPosition", 2.0));
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  EXPECT_EQ(joint(L"Type").Integer(), kAssemblyJointObject);
  EXPECT_EQ(Joints()(L"Count").Integer(), 1);
  EXPECT_EQ(Document()(L"AssemblyConstraints")(L"Count").Integer(), 0);
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 4));
  const ZmGeMatrix3d placed = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(placed * ZmGePoint3d(1, 1, 0), IsPoint(1, 1, 4));
  EXPECT_THAT(OriginOf(a_), IsPoint(0, 0, 0));

  // The position is a parameter of the assembly, whose edit moves B again, and undo takes it back.
  const Late position = joint(L"Definition")(L"LinearPosition");
  EXPECT_NEAR(position(L"Value").Number(), 2, 1e-12);
  EXPECT_TRUE(IsSameObject(position.Object(),
                           Document()(L"Parameters")(L"Item", position(L"Name")).Object()));
  ASSERT_OK(position.Put(L"Expression", L"3 cm"));
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 5));
  ASSERT_OK(assembly_->Undo());
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 4));
  ASSERT_OK(assembly_->Undo());
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));
  EXPECT_EQ(Joints()(L"Count").Integer(), 0);
}

TEST_F(JointRoadTest, ACopyOutlivesItsDeletedJointWhichItCannotRedefine) {
  const Late definition = Define(kCylindricalJointType);
  ASSERT_OK(definition.Put(L"LinearPosition", 2.0));
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());

  const Late copy = joint(L"Definition")(L"Copy");
  EXPECT_EQ(copy(L"JointType").Integer(), kCylindricalJointType);
  EXPECT_HR(copy(L"Copy").Result(), E_NOTIMPL);
  EXPECT_HR(copy(L"Parent").Result(), E_NOTIMPL);
  EXPECT_TRUE(IsSameObject(joint(L"Definition")(L"Parent").Object(), joint.Object()));
  EXPECT_HR(joint.Put(L"Definition", joint(L"Definition")), E_FAIL);
  EXPECT_HR(Joints()(L"Add", joint(L"Definition")).Result(), E_FAIL);

  ASSERT_OK(joint(L"Delete").Result());
  EXPECT_EQ(Joints()(L"Count").Integer(), 0);
  EXPECT_HR(joint(L"Name").Result(), E_FAIL);
  EXPECT_EQ(joint(L"Type").Integer(), kAssemblyJointObject);
  // A deleted joint is not made anew.
  EXPECT_HR(joint.Put(L"Definition", copy), E_FAIL);
  EXPECT_EQ(Joints()(L"Count").Integer(), 0);

  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Joints()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Joints()(L"Item", 1).Object(), joint.Object()));
}

// Where B's part origin and X axis stand once each kind of joint holds, the separation 0 unless
// given: rigid and rotational fix everything, the others leave what they free where it was.
struct KindCase {
  LONG type;
  double separation;
  ZmGePoint3d origin;
  ZmGeVector3d xAxis;
};

class JointKindTest : public JointRoadTest, public testing::WithParamInterface<KindCase> {};

TEST_P(JointKindTest, MovesTheSecondOccurrenceTheLeastWay) {
  const KindCase& kind = GetParam();
  const Late definition = Define(kind.type);
  if (kind.type != kBallJointType) {
    ASSERT_OK(definition.Put(L"Separation", kind.separation));
  }
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  const ZmGeMatrix3d placed = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(placed.origin(), IsPoint(kind.origin));
  EXPECT_THAT(placed.xAxis(), IsPoint(kind.xAxis));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kUpToDateHealth);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JointKindTest,
                         testing::Values(KindCase{kRigidJointType, 1, {0, 0, 3}, {1, 0, 0}},
                                         KindCase{kRotationalJointType, 1, {0, 0, 3}, {1, 0, 0}},
                                         KindCase{kSliderJointType, 0, {5, 0, 2}, {1, 0, 0}},
                                         KindCase{kPlanarJointType, 0.5, {5, 0, 2.5}, {1, 0, 0}},
                                         KindCase{kBallJointType, 0, {0, 0, 2}, {1, 0, 0}}));

// A number is kept with the six decimals that it is printed with in the document's unit, and a
// text as it was given; the occurrence is placed at that value. A value with no finite number in
// the document's unit is refused.
TEST_F(JointRoadTest, ADefinitionKeepsWhatItIsGivenUnrounded) {
  const Late rigid = Define(kRigidJointType);
  const Late rotational = Define(kRotationalJointType);
  const struct {
    const Late& definition;
    const wchar_t* property;
    CComVariant given;
    const wchar_t* kept;
  } cases[] = {
      {rigid, L"Separation", CComVariant(1.23456789), L"12.345679 mm"},
      {rigid, L"Separation", CComVariant(L"1.23456789 cm"), L"1.23456789 cm"},
      {rotational, L"AngularPosition", CComVariant(0.5), L"28.647890 deg"},
  };
  for (const auto& [definition, property, given, kept] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(kept)));
    ASSERT_OK(definition.Put(property, given));
    EXPECT_EQ(definition(property).Text(), kept);
  }
  const Late joint = Joints()(L"Add", rigid);
  ASSERT_OK(joint.Result());
  EXPECT_NEAR(joint(L"Definition")(L"Separation")(L"Value").Number(), 1.23456789, 1e-12);
  EXPECT_NEAR(Get(b_, &IKxComponentOccurrence::GetTransform).origin().z, 2 + 1.23456789, 1e-12);

  for (const CComVariant& endless : {CComVariant(L"1E308 cm"), CComVariant(1e308)}) {
    const Late refused = rigid.Assign(L"Separation", endless);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_THAT(refused.Description(), testing::HasSubstr(L"failed: Separation is"));
  }
  EXPECT_EQ(rigid(L"Separation").Text(), L"1.23456789 cm");
}

TEST_F(JointRoadTest, PositionsTurnAndLimitsBoundWhatIsFree) {
  // A quarter turn about the shared Z axis, which stands at (1, 1).
  const Late rotational = Define(kRotationalJointType);
  ASSERT_OK(rotational.Put(L"AngularPosition", std::numbers::pi / 2));
  ASSERT_OK(Joints()(L"Add", rotational).Result());
  const ZmGeMatrix3d turned = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(turned.origin(), IsPoint(2, 0, 2));
  EXPECT_THAT(turned.xAxis(), IsPoint(0, 1, 0));
  ASSERT_OK(assembly_->Undo());

  // A slider is free along X, here from 0 to 3: B's centre at 5 is held back to 3.
  const Late slider = Define(kSliderJointType);
  ASSERT_OK(slider.Put(L"Separation", 0.0));
  ASSERT_OK(slider.Put(L"HasLinearStartLimit", true));
  ASSERT_OK(slider.Put(L"LinearStartLimit", 0.0));
  ASSERT_OK(slider.Put(L"HasLinearEndLimit", true));
  ASSERT_OK(slider.Put(L"LinearEndLimit", 3.0));
  const Late joint = Joints()(L"Add", slider);
  ASSERT_OK(joint.Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(3, 0, 2));
  EXPECT_TRUE(joint(L"Definition")(L"HasLinearEndLimit").Flag());
  EXPECT_NEAR(joint(L"Definition")(L"LinearEndLimit")(L"Value").Number(), 3, 1e-12);
  ASSERT_OK(assembly_->Undo());

  // A position outside the limits is refused.
  ASSERT_OK(slider.Put(L"LinearPosition", 11.0));
  EXPECT_HR(Joints()(L"Add", slider).Result(), E_FAIL);
  ASSERT_OK(slider.Put(L"LinearPosition", L"3.000000001 cm"));
  EXPECT_OK(Joints()(L"Add", slider).Result());
}

TEST_F(JointRoadTest, AnAlignmentTurnsTheFrameItsOriginHas) {
  // A's front face points along -Y, which becomes the X axis that B's X must follow.
  const Late definition = Define(kRigidJointType);
  EXPECT_HR(definition.Put(L"AlignmentOne", Face(b_, kFront)), E_FAIL);
  ASSERT_OK(definition.Put(L"AlignmentOne", Face(a_, kFront)));
  EXPECT_TRUE(IsSameObject(definition(L"AlignmentOne").Object(), Face(a_, kFront).Object()));
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  const ZmGeMatrix3d placed = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(placed.origin(), IsPoint(0, 2, 2));
  EXPECT_THAT(placed.xAxis(), IsPoint(0, -1, 0));
  EXPECT_TRUE(
      IsSameObject(joint(L"Definition")(L"AlignmentOne").Object(), Face(a_, kFront).Object()));
}

TEST_F(JointRoadTest, AnAlignmentKeepsThePointItWasGivenWhenTheJointIsRebuilt) {
  const Late definition = Define(kRigidJointType);
  const Late aligned = Document()(L"CreateGeometryIntent", Face(a_, kFront),
                                  Late(Transient<Point>(ZmGePoint3d(2, 0, 1)).p));
  ASSERT_OK(definition.Put(L"AlignmentOne", aligned));
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  const ZmGeMatrix3d placed = Get(b_, &IKxComponentOccurrence::GetTransform);

  const Late live = joint(L"Definition");
  const Late point = live(L"AlignmentOne")(L"Intent");
  EXPECT_NEAR(point(L"X").Number(), 2, 1e-12);
  EXPECT_NEAR(point(L"Z").Number(), 1, 1e-12);
  // An edit of the other origin rebuilds the joint from what the definition reads.
  ASSERT_OK(live(L"SetOriginTwoAsSimple").Result());
  const ZmGeMatrix3d rebuilt = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(rebuilt.origin(), IsPoint(placed.origin().x, placed.origin().y, placed.origin().z));
  EXPECT_THAT(rebuilt.xAxis(), IsPoint(placed.xAxis().x, placed.xAxis().y, placed.xAxis().z));
}

TEST_F(JointRoadTest, AnOriginOnAnEdgeKeepsThePointItWasGivenWhenTheJointIsRebuilt) {
  // A point a quarter of the way along one of A's top edges.
  MIxEDGE top;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block_)) {
    if (edge.StartVertex().Point()->z == 2 && edge.EndVertex().Point()->z == 2)
      top = edge;
  }
  ASSERT_TRUE(top);
  const ZmGePoint3d start = *top.StartVertex().Point();
  const ZmGePoint3d quarter = start + (*top.EndVertex().Point() - start) / 4;
  const Late edge(ProxyOf<IDispatch>(ObjectOf<IDispatch>(cube_, top), a_).p);
  const Late origin = Document()(L"CreateGeometryIntent", edge, Late(Transient<Point>(quarter).p));
  const Late joint = Joints()(L"Add", Joints()(L"CreateAssemblyJointDefinition", kRigidJointType,
                                               origin, Centre(b_, kBottom)));
  ASSERT_OK(joint.Result());
  const ZmGeMatrix3d placed = Get(b_, &IKxComponentOccurrence::GetTransform);

  const Late live = joint(L"Definition");
  EXPECT_NEAR(live(L"OriginOne")(L"Intent")(L"X").Number(), quarter.x, 1e-12);
  ASSERT_OK(live(L"SetOriginTwoAsSimple").Result());
  const ZmGeMatrix3d rebuilt = Get(b_, &IKxComponentOccurrence::GetTransform);
  EXPECT_THAT(rebuilt.origin(), IsPoint(placed.origin().x, placed.origin().y, placed.origin().z));
}

TEST_F(JointRoadTest, AJointMadeAnotherKindGetsTheValuesThatKindNeeds) {
  // A cylindrical joint has no separation, a rigid one no positions: each starts at zero.
  const Late joint = Joints()(L"Add", Define(kCylindricalJointType));
  ASSERT_OK(joint.Result());
  const Late live = joint(L"Definition");
  ASSERT_OK(live.Put(L"JointType", LONG{kRigidJointType}));
  EXPECT_EQ(live(L"JointType").Integer(), kRigidJointType);
  EXPECT_NEAR(live(L"Separation")(L"Value").Number(), 0, 1e-12);
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 2));

  const Late rigid = Joints()(L"Add", Joints()(L"CreateAssemblyJointDefinition", kRigidJointType,
                                               Centre(a_, kRight), Centre(b_, kLeft)));
  ASSERT_OK(rigid.Result());
  ASSERT_OK(rigid(L"Definition").Put(L"JointType", LONG{kCylindricalJointType}));
  EXPECT_NEAR(rigid(L"Definition")(L"LinearPosition")(L"Value").Number(), 0, 1e-12);
  EXPECT_NEAR(rigid(L"Definition")(L"AngularPosition")(L"Value").Number(), 0, 1e-12);
  EXPECT_OK(rigid(L"Definition")(L"Copy").Result());
}

TEST_F(JointRoadTest, AnAlignmentMayBeAnyFaceButASphere) {
  // A ball above the cube, in the same part: its face gives no direction.
  RDxBody* const ball = AddSolid(cube_, MIxMakeSphere({1, 1, 6}, 1));
  const auto native = ObjectOf<IDispatch>(cube_, PartsOf<MIxFACE>(ball).front());
  const Late sphere(ProxyOf<IDispatch>(native, a_).p);
  const Late definition = Define(kRigidJointType);
  EXPECT_HR(definition.Put(L"AlignmentOne", sphere), E_FAIL);
  EXPECT_HR(definition(L"AlignmentOne").Result(), E_FAIL);
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  EXPECT_HR(joint(L"Definition").Put(L"AlignmentOne", sphere), E_FAIL);
  EXPECT_OK(joint(L"Definition").Put(L"AlignmentOne", Face(a_, kFront)));
}

TEST_F(JointRoadTest, AJointThatDoesNotHoldSaysSoAndMovesNothing) {
  const Late first = Define(kRigidJointType);
  ASSERT_OK(Joints()(L"Add", first).Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 2));
  // A second joint on B: neither may move it, and the new one is told not to hold.
  const Late second = Joints()(L"CreateAssemblyJointDefinition", kRigidJointType,
                               Centre(a_, kRight), Centre(b_, kLeft));
  const Late joint = Joints()(L"Add", second);
  ASSERT_OK(joint.Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 2));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kNotSatisfiedHealth);
  ASSERT_OK(joint.Put(L"Suppressed", true));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kSuppressedHealth);
}

TEST_F(JointRoadTest, RefusesOriginsThatCannotServe) {
  EXPECT_HR(Joints()(L"CreateAssemblyJointDefinition", kRigidJointType, Centre(a_, kTop),
                     Centre(a_, kBottom))
                .Result(),
            E_FAIL);
  EXPECT_HR(Joints()(L"CreateAssemblyJointDefinition", kRigidJointType, Face(a_, kTop),
                     Centre(b_, kBottom))
                .Result(),
            E_FAIL);
  const Late definition = Define(kRigidJointType);
  EXPECT_HR(definition.Put(L"OriginTwo", Centre(a_, kBottom)), E_FAIL);
}

TEST_F(JointRoadTest, ATransientDefinitionKeepsItsTextsWhenAValueIsRefused) {
  const Late definition = Define(kSliderJointType);
  ASSERT_OK(definition.Put(L"LinearPosition", L"1.5 cm"));
  const std::wstring before = definition(L"LinearPosition").Text();
  EXPECT_HR(definition.Put(L"LinearPosition", L"nonsense +"), E_INVALIDARG);
  EXPECT_EQ(definition(L"LinearPosition").Text(), before);
  EXPECT_HR(definition.Put(L"AngularPosition", 1.0), E_FAIL);
  EXPECT_HR(definition(L"AngularPosition").Result(), E_FAIL);
  EXPECT_HR(definition(L"LinearStartLimit").Result(), E_FAIL);
  ASSERT_OK(definition.Put(L"HasLinearStartLimit", true));
  EXPECT_OK(definition(L"LinearStartLimit").Result());

  const Late rotational = Define(kRotationalJointType);
  ASSERT_OK(rotational.Put(L"HasAngularLimits", true));
  const std::wstring start = rotational(L"AngularStartLimit").Text();
  EXPECT_HR(rotational.Put(L"AngularStartLimit", L"3 cm"), E_FAIL);
  EXPECT_EQ(rotational(L"AngularStartLimit").Text(), start);
  // Limits a whole turn apart, and no more.
  ASSERT_OK(rotational.Put(L"AngularEndLimit", 2 * std::numbers::pi + 1e-9));
  EXPECT_OK(Joints()(L"Add", rotational).Result());
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(rotational.Put(L"AngularEndLimit", 7.0));
  const Late apart = Joints()(L"Add", rotational);
  EXPECT_HR(apart.Result(), E_FAIL);
  EXPECT_EQ(apart.Description(),
            L"AssemblyJoints.Add failed: the angular limits lie more than a whole turn apart");

  // A position outside its limits is refused, and the refusal says so.
  ASSERT_OK(definition.Put(L"HasLinearEndLimit", true));
  ASSERT_OK(definition.Put(L"LinearStartLimit", L"0 cm"));
  ASSERT_OK(definition.Put(L"LinearEndLimit", L"1 cm"));
  const Late outside = Joints()(L"Add", definition);
  EXPECT_HR(outside.Result(), E_FAIL);
  EXPECT_EQ(outside.Description(),
            L"AssemblyJoints.Add failed: LinearPosition is outside its "
            L"limits, from 0 cm to 1 cm");
}

TEST_F(JointRoadTest, ItemFindsByPositionAndByNameWithNumberedDuplicates) {
  const Late first = Joints()(L"Add", Define(kRigidJointType));
  const Late second = Joints()(L"Add", Joints()(L"CreateAssemblyJointDefinition", kRigidJointType,
                                                Centre(a_, kRight), Centre(b_, kLeft)));
  ASSERT_OK(first.Put(L"Name", L"Rigid"));
  ASSERT_OK(second.Put(L"Name", L"Rigid"));

  EXPECT_TRUE(IsSameObject(Joints()(L"Item", L"Rigid2").Object(), second.Object()));
  EXPECT_TRUE(IsSameObject(Joints()(L"Item", L"rigid").Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(Joints()(L"Item", 2).Object(), second.Object()));
  for (const wchar_t* missing : {L"Rigid1", L"Rigid 3", L"2", L""}) {
    EXPECT_HR(Joints()(L"Item", missing).Result(), E_INVALIDARG) << missing;
  }
  EXPECT_HR(Joints()(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(Joints()(L"Item", 3).Result(), E_INVALIDARG);

  // A VARIANT that cannot be copied gives the reason.
  VARIANT bad{};
  bad.vt = 0x7FFF;
  CComPtr<AssemblyJoint> found;
  const auto joints = Joints().As<AssemblyJoints>();
  EXPECT_HR(joints->get_Item(bad, &found), DISP_E_BADVARTYPE);
  EXPECT_FALSE(found);
}

TEST_F(JointRoadTest, AJointSeenThroughAnOccurrenceIsAProxy) {
  const Late joint = Joints()(L"Add", Define(kRigidJointType));
  ASSERT_OK(joint.Result());
  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> outer = top.Place(assembly_, 0, 0, 10);
  const auto proxy = ProxyOf<IDispatch>(joint.Object(), outer);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(Late(proxy)(L"Type").Integer(), kAssemblyJointProxyObject);
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"NativeObject").Object(), joint.Object()));
  EXPECT_TRUE(As<AssemblyJointProxy>(proxy));
  EXPECT_FALSE(As<AssemblyJointProxy>(joint.Object()));
  EXPECT_EQ(Late(proxy)(L"OccurrenceTwo")(L"Name").Text(), Late(b_)(L"Name").Text());
  EXPECT_TRUE(IsSameObject(joint(L"OccurrenceTwo").Object(), b_));
  EXPECT_TRUE(IsSameObject(joint(L"AffectedOccurrenceOne").Object(), a_));
}

}  // namespace

namespace {

TEST_F(JointTest, AGeometryIntentNamesAPlaceThatTheHostChecks) {
  const Late face = Face(a_, kTop);
  const Late centre = Document()(L"CreateGeometryIntent", face, LONG{kCenterPointIntent});
  EXPECT_TRUE(IsSameObject(centre(L"Geometry").Object(), face.Object()));
  EXPECT_EQ(centre(L"Intent").Integer(), kCenterPointIntent);
  EXPECT_EQ(Document()(L"CreateGeometryIntent", face)(L"Intent").Value().vt, VT_EMPTY);
  EXPECT_NEAR(Document()(L"CreateGeometryIntent", face, 0.25)(L"Intent").Number(), 0.25, 0);
  for (const CComVariant& wrong : {CComVariant(2.0), CComVariant(LONG{7}), CComVariant(L"x")}) {
    EXPECT_HR(Document()(L"CreateGeometryIntent", face, wrong).Result(), E_INVALIDARG);
  }
  EXPECT_HR(Document()(L"CreateGeometryIntent", Joints()).Result(), E_INVALIDARG);
}

TEST_F(JointTest, WhenTheSecondOccurrenceIsGroundedTheFirstMoves) {
  auto* b = NodeOf<RDxComponentInstance>(b_);
  ASSERT_TRUE(b);
  ASSERT_OK(b->Transact(L"Ground", [&] {
    b->SetGrounded(true);
    return S_OK;
  }));
  const Late definition = Joints()(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                                   Centre(a_, kTop), Centre(b_, kBottom));
  ASSERT_OK(Joints()(L"Add", definition).Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));
  EXPECT_THAT(OriginOf(a_), IsPoint(5, 0, -2));
  EXPECT_EQ(Joints()(L"Item", 1)(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(JointRoadTest, AConstraintAndAJointOnOneOccurrenceEachLeaveItWhereItIs) {
  // The mate alone on B seats B's left face against A's right face.
  const Late constraints = Document()(L"AssemblyConstraints");
  const Late mate = constraints(L"AddMate", Face(a_, kRight), Face(b_, kLeft), 0.0,
                                LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity});
  ASSERT_OK(mate.Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(2, 0, 0));

  // A joint on the same pair finds the mate acting on both: nothing moves, and it tells so.
  const Late joint = Joints()(L"Add", Define(kRigidJointType));
  ASSERT_OK(joint.Result());
  EXPECT_THAT(OriginOf(a_), IsPoint(0, 0, 0));
  EXPECT_THAT(OriginOf(b_), IsPoint(2, 0, 0));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kNotSatisfiedHealth);
  EXPECT_EQ(mate(L"HealthStatus").Integer(), kUpToDateHealth);

  // Once the mate is suppressed the joint alone acts, and a new value of it moves B.
  ASSERT_OK(mate.Put(L"Suppressed", true));
  ASSERT_OK(joint(L"Definition")(L"Separation").Put(L"Expression", L"1 cm"));
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 3));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(JointRoadTest, AJointHoldsBackAConstraintAndLetsItsOccurrenceBeMoved) {
  const Late definition = Define(kCylindricalJointType);
  ASSERT_OK(definition.Put(L"LinearPosition", 2.0));
  const Late joint = Joints()(L"Add", definition);
  ASSERT_OK(joint.Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 4));

  // A mate made afterwards finds the joint on B and moves nothing.
  const Late mate =
      Document()(L"AssemblyConstraints")(L"AddMate", Face(a_, kRight), Face(b_, kLeft), 0.0,
                                         LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity});
  ASSERT_OK(mate.Result());
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 4));
  EXPECT_EQ(mate(L"HealthStatus").Integer(), kNotSatisfiedHealth);

  // B moved by hand stays where it is put; the joint is judged as it stands.
  auto* b = NodeOf<RDxComponentInstance>(b_);
  ASSERT_TRUE(b);
  ASSERT_OK(b->Transact(L"Move", [&] {
    b->SetTransform(ZmGeMatrix3d::translation({7, 0, 0}));
    return S_OK;
  }));
  EXPECT_THAT(OriginOf(b_), IsPoint(7, 0, 0));
  EXPECT_EQ(joint(L"HealthStatus").Integer(), kNotSatisfiedHealth);
}

// A limit is set only while its switch is on, in memory and on a made joint; else it says so.
TEST_F(JointRoadTest, ALimitThatIsOffSaysSo) {
  const Late slider = Define(kSliderJointType);
  const Late rotational = Define(kRotationalJointType);
  ASSERT_OK(rotational.Put(L"HasAngularLimits", true));
  const Late made = Joints()(L"Add", rotational);
  ASSERT_OK(made.Result());
  const Late live = made(L"Definition");
  ASSERT_OK(live.Put(L"HasAngularLimits", false));
  ExpectRefusals({
      {"a start limit while it is off", [&] { return slider.Assign(L"LinearStartLimit", 1.0); },
       E_FAIL,
       L"AssemblyJointDefinition.LinearStartLimit failed: LinearStartLimit is not taken while "
       L"HasLinearStartLimit is off: set it first"},
      {"an end limit while it is off", [&] { return slider.Assign(L"LinearEndLimit", 1.0); },
       E_FAIL,
       L"AssemblyJointDefinition.LinearEndLimit failed: LinearEndLimit is not taken while "
       L"HasLinearEndLimit is off: set it first"},
      {"a made joint's limit while it is off", [&] { return live.Assign(L"AngularEndLimit", 1.0); },
       E_FAIL,
       L"AssemblyJointDefinition.AngularEndLimit failed: AngularEndLimit is not taken while "
       L"HasAngularLimits is off: set it first"},
  });
}

}  // namespace
namespace {

// A position of many turns places the occurrence as its part of a turn does, by both roads.
TEST_F(JointRoadTest, APositionOfManyTurnsTurnsAsItsRemainder) {
  const Late rotational = Define(kRotationalJointType);
  ASSERT_OK(rotational.Put(L"AngularPosition", LONG{-2147483647 - 1}));
  const Late joint = Joints()(L"Add", rotational);
  ASSERT_OK(joint.Result());
  const Late live = joint(L"Definition");
  for (const double turns : {1000.0, 1e8}) {
    SCOPED_TRACE(turns);
    ASSERT_OK(live.Put(L"AngularPosition", 2 * std::numbers::pi * turns + std::numbers::pi / 2));
    const ZmGeMatrix3d turned = Get(b_, &IKxComponentOccurrence::GetTransform);
    EXPECT_THAT(turned.origin(), IsPoint(2, 0, 2));
    EXPECT_THAT(turned.xAxis(), IsPoint(0, 1, 0));
  }
}

}  // namespace

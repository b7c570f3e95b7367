#include "assembly/joint_test.h"

namespace {

// A slider of A's top face and B's bottom face, each at its centroid, which lifts B onto A.
class LiveJointDefinitionTest : public JointTest {
 protected:
  void SetUp() override {
    const Late definition = Joints()(L"CreateAssemblyJointDefinition", LONG{kSliderJointType},
                                     Centre(a_, kTop), Centre(b_, kBottom));
    ASSERT_OK(definition.Put(L"Separation", 0.0));
    joint_ = Joints()(L"Add", definition).Object();
    ASSERT_TRUE(joint_);
    ASSERT_THAT(OriginOf(b_), IsPoint(5, 0, 2));
  }

  Late Joint() const { return Late(joint_); }
  Late Definition() const { return Joint()(L"Definition"); }

  CComPtr<IDispatch> joint_;
};

TEST_F(LiveJointDefinitionTest, ValuesEditTheJointAndMoveWhatItFrees) {
  EXPECT_TRUE(IsSameObject(Definition().Object(), Definition().Object()));
  EXPECT_EQ(Definition()(L"Type").Integer(), kAssemblyJointDefinitionObject);
  EXPECT_EQ(Definition()(L"JointType").Integer(), kSliderJointType);

  ASSERT_OK(Definition().Put(L"Separation", 1.0));
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 3));
  EXPECT_NEAR(Definition()(L"Separation")(L"Value").Number(), 1, 1e-12);
  ASSERT_OK(Definition().Put(L"LinearPosition", 1.0));
  EXPECT_THAT(OriginOf(b_), IsPoint(1, 0, 3));
  EXPECT_HR(Definition().Put(L"AngularPosition", 1.0), E_FAIL);
  EXPECT_HR(Definition()(L"AngularPosition").Result(), E_FAIL);

  // A limit starts at the position, and bounds it once moved.
  EXPECT_HR(Definition()(L"LinearEndLimit").Result(), E_FAIL);
  ASSERT_OK(Definition().Put(L"HasLinearEndLimit", true));
  EXPECT_TRUE(Definition()(L"HasLinearEndLimit").Flag());
  EXPECT_FALSE(Definition()(L"HasLinearStartLimit").Flag());
  EXPECT_NEAR(Definition()(L"LinearEndLimit")(L"Value").Number(), 1, 1e-12);
  ASSERT_OK(Definition().Put(L"LinearEndLimit", 0.5));
  EXPECT_THAT(OriginOf(b_), IsPoint(0.5, 0, 3));

  ASSERT_OK(Definition().Put(L"JointType", LONG{kRigidJointType}));
  EXPECT_EQ(Definition()(L"JointType").Integer(), kRigidJointType);
  EXPECT_THAT(OriginOf(b_), IsPoint(0, 0, 3));
  EXPECT_HR(Joint()(L"Locked").Result(), E_FAIL);
  EXPECT_HR(Definition()(L"LinearPosition").Result(), E_FAIL);
}

TEST_F(LiveJointDefinitionTest, OriginsAreGivenBackAsIntents) {
  const Late origin = Definition()(L"OriginOne");
  ASSERT_OK(origin.Result());
  EXPECT_TRUE(IsSameObject(origin(L"Geometry").Object(), Face(a_, kTop).Object()));
  EXPECT_THAT(Late(origin(L"Intent"))(L"X").Number(), testing::DoubleNear(1, 1e-12));
  EXPECT_THAT(Late(origin(L"Intent"))(L"Z").Number(), testing::DoubleNear(2, 1e-12));
  EXPECT_EQ(Definition()(L"OriginOneType").Integer(), kSimpleJointOrigin);
  EXPECT_EQ(Definition()(L"OriginTwoXOffset").Value().vt, VT_EMPTY);
  EXPECT_FALSE(Definition()(L"OriginTwoFaces").Object());

  // A new second origin on A itself is refused; one on B is taken.
  EXPECT_HR(Definition().Put(L"OriginTwo", Centre(a_, kBottom)), E_FAIL);
  ASSERT_OK(Definition().Put(L"OriginTwo", Centre(b_, kLeft)));
  EXPECT_TRUE(
      IsSameObject(Definition()(L"OriginTwo")(L"Geometry").Object(), Face(b_, kLeft).Object()));
}

TEST_F(LiveJointDefinitionTest, LocksFlagsAndSuppressionAreKeptApart) {
  ASSERT_OK(Joint().Put(L"Locked", true));
  EXPECT_TRUE(Joint()(L"Locked").Flag());
  EXPECT_FALSE(Joint()(L"Protected").Flag());
  ASSERT_OK(Joint().Put(L"ServiceFlag", true));
  EXPECT_TRUE(Joint()(L"ServiceFlag").Flag());
  ASSERT_OK(Joint().Put(L"Name", L"Rail"));
  EXPECT_TRUE(IsSameObject(Joints()(L"Item", L"RAIL").Object(), joint_));
  ASSERT_OK(Joint().Put(L"Suppressed", true));
  EXPECT_TRUE(Joint()(L"Suppressed").Flag());
  EXPECT_EQ(Joint()(L"HealthStatus").Integer(), kSuppressedHealth);
  ASSERT_OK(assembly_->Undo());
  EXPECT_FALSE(Joint()(L"Suppressed").Flag());
  const auto document = As<IKxComponentDocument>(assembly_.Script());
  EXPECT_TRUE(IsSameObject(Joint()(L"Parent").Object(),
                           Get(document, &IKxComponentDocument::GetComponentDefinition)));
}

TEST_F(LiveJointDefinitionTest, AnOriginOffsetFromItsPlaceIsNotJudged) {
  ASSERT_OK(Definition()(L"SetOriginOneAsOffset", 0.5, 0.25).Result());
  EXPECT_EQ(Definition()(L"OriginOneType").Integer(), kOffsetJointOrigin);
  EXPECT_NEAR(Definition()(L"OriginOneXOffset")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_EQ(Definition()(L"OriginOneXReference").Value().vt, VT_EMPTY);
  EXPECT_EQ(Joint()(L"HealthStatus").Integer(), kNotJudgedHealth);
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 2));
  ASSERT_OK(Definition()(L"SetOriginOneAsSimple").Result());
  EXPECT_EQ(Joint()(L"HealthStatus").Integer(), kUpToDateHealth);
}

}  // namespace

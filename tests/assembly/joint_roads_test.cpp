// A joint's definition walked by both roads: a client's definition in memory and a made joint's
// own (see support/definition_roads.h).

#include "assembly/joint_test.h"
#include "support/definition_roads.h"

namespace {

// A slider and a cylindrical joint of A's top face and B's bottom face, and a second assembly with
// the cube placed, whose intent on it and whose parameter are of another document.
class JointRoadsTest : public JointTest {
 protected:
  Late ForeignIntent() const {
    const Late face = Late(
        ProxyOf<IDispatch>(ObjectOf<IDispatch>(cube_, PartsOf<MIxFACE>(block_)[kTop]), elsewhere_)
            .p);
    return Late(other_.Script())(L"CreateGeometryIntent", face, LONG{kCenterPointIntent});
  }

  Late ForeignParameter() const {
    return Late(other_.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Far",
                                                                   L"1 cm", L"cm");
  }

  const TestDocument other_ = NewAssembly();
  const CComPtr<ComponentOccurrence> elsewhere_ = other_.Place(cube_, 0, 0, 0);
};

TEST_F(JointRoadsTest, BothRoadsAgreeOrTheMadeJointSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"AssemblyJointDefinition",
       [&] {
         return Joints()(L"CreateAssemblyJointDefinition", LONG{kSliderJointType}, Centre(a_, kTop),
                         Centre(b_, kBottom));
       },
       [&](const Late& definition) { return Joints()(L"Add", definition); }},
      {L"AssemblyJointDefinition",
       [&] {
         return Joints()(L"CreateAssemblyJointDefinition", LONG{kCylindricalJointType},
                         Centre(a_, kTop), Centre(b_, kBottom));
       },
       [&](const Late& definition) { return Joints()(L"Add", definition); }},
  };
  const std::string typeUnchecked =
      "both puts take the joint type without a test: the client's definition stores it, and Add "
      "refuses a code of no joint, as the made joint's put does at once when it rebuilds";
  const std::string originTested =
      "the client's definition tests an origin as a face or edge with a place, apart from the "
      "other origin's occurrence, and no more; Add refuses one of another document, as the made "
      "joint's put does at once when it rebuilds";
  const OwnDifferences ownDifferences = {
      {"AssemblyJointDefinition.JointType", {"0", "-1", "12345"}, typeUnchecked},
      {"AssemblyJointDefinition.OriginOne", {"an object of another document"}, originTested},
      {"AssemblyJointDefinition.OriginTwo", {"an object of another document"}, originTested},
  };
  const RoadsWalked walked = WalkBothRoads(
      kinds,
      {Document(),
       Joints(),
       CComVariant(Joints().Object()),
       {CComVariant(ForeignIntent().Object()), CComVariant(ForeignParameter().Object())},
       CComVariant(Late(other_.Script()).Object())},
      ownDifferences);
  EXPECT_GT(walked.cells, 100u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

// Diameters and radii of a hole's wall and of circular edges: from a definition in memory to
// values that follow the hole, and their definitions live and in memory.

#include <cmath>

#include "annosvc/dimension_service.h"
#include "annotations/gdt/holed_block_test.h"
#include "app/sketch_builder.h"
#include "dsgmodel/body.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/features/extents.h"
#include "idl/sketch/planar_sketch.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The diameters and radii of the holed block.
class RoundDimensionsTest : public HoledBlockTest {
 protected:
  Late Dimensions() const { return Annotations()(L"ModelDimensions"); }
  Late Diameters() const { return Dimensions()(L"DiameterModelDimensions"); }
  Late Radii() const { return Dimensions()(L"RadiusModelDimensions"); }

  // Gives the definition an object that is no point, as a careless early-bound client may.
  template <class Definition>
  static HRESULT PutLeaderStartOfAnotherKind(const Late& definition) {
    const CComQIPtr<Definition> typed(definition.Object());
    const CComPtr<Vector> vector = Transient<Vector>(ZmGeVector3d(1, 0, 0));
    return typed->put_LeaderStartPoint(reinterpret_cast<Point*>(vector.p));
  }
  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }

  Late AddDiameter() const {
    return Diameters()(
        L"Add", Diameters()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2)));
  }
};

TEST_F(RoundDimensionsTest, AHolesDiameterAndRadiusFollowItsSizeAndUndo) {
  ASSERT_OK(hole_.Result());
  const Late definition =
      Diameters()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2));
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kDiameterModelDimensionDefinitionObject);
  const Late diameter = Diameters()(L"Add", definition);
  ASSERT_OK(diameter.Result());
  EXPECT_EQ(diameter(L"Type").Integer(), kDiameterModelDimensionObject);
  EXPECT_EQ(Diameters()(L"Type").Integer(), kDiameterModelDimensionsObject);
  EXPECT_DOUBLE_EQ(diameter(L"ModelValue").Number(), 10);
  const Late radius =
      Radii()(L"Add", Radii()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(1, 0.5, 2)));
  ASSERT_OK(radius.Result());
  EXPECT_EQ(radius(L"Type").Integer(), kRadiusModelDimensionObject);
  EXPECT_EQ(Radii()(L"Type").Integer(), kRadiusModelDimensionsObject);
  EXPECT_DOUBLE_EQ(radius(L"ModelValue").Number(), 5);
  EXPECT_EQ(Dimensions()(L"Count").Integer(), 2);
  EXPECT_EQ(Diameters()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Radii()(L"Item", LONG{1}).Object(), radius.Object()));
  EXPECT_EQ(diameter(L"Definition")(L"Text")(L"PlainText").Text(), L"10.00");

  ASSERT_OK(hole_(L"HoleDiameter").Put(L"Expression", L"8 mm"));
  EXPECT_DOUBLE_EQ(diameter(L"ModelValue").Number(), 8);
  EXPECT_DOUBLE_EQ(radius(L"ModelValue").Number(), 4);
  EXPECT_EQ(radius(L"Definition")(L"Text")(L"PlainText").Text(), L"4.00");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(diameter(L"ModelValue").Number(), 10);

  // Without the block the wall is gone, and so is the value.
  ASSERT_OK(RDxFragment::DeleteNodes({solid_}));
  EXPECT_HR(diameter(L"ModelValue").Result(), E_FAIL);
  EXPECT_HR(radius(L"Definition")(L"Text")(L"PlainText").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(radius(L"ModelValue").Number(), 5);
}

TEST_F(RoundDimensionsTest, APlaneOrAStraightEdgeHasNoDiameter) {
  for (const Late& kind : {Diameters(), Radii()}) {
    EXPECT_HR(kind(L"Add", kind(L"CreateDefinition", Intent(Top()), PlaneOn(Top()), At(1, 1, 2)))
                  .Result(),
              E_FAIL);
    // Nor does a definition without intent.
    EXPECT_HR(kind(L"Add", kind(L"CreateDefinition", Late(static_cast<IDispatch*>(nullptr)),
                                PlaneOn(Top()), At(1, 1, 2)))
                  .Result(),
              E_FAIL);
    EXPECT_HR(kind(L"Add", kind(L"CreateDefinition", Intent(PartsOf<MIxEDGE>(solid_)[0]),
                                PlaneOn(Top()), At(1, 1, 2)))
                  .Result(),
              E_FAIL);
  }
  EXPECT_EQ(Dimensions()(L"Count").Integer(), 0);
}

TEST_F(RoundDimensionsTest, ATransientsTextFollowsTheLeaderStartUntilItIsPlaced) {
  const Late definition =
      Radii()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2));
  EXPECT_EQ(definition(L"Type").Integer(), kRadiusModelDimensionDefinitionObject);
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11901);
  EXPECT_FALSE(definition(L"ArrowheadsInside").Flag());
  EXPECT_FALSE(definition(L"Jogged").Flag());
  EXPECT_FALSE(definition(L"LeaderFromCenter").Flag());
  EXPECT_EQ(PointOf(definition(L"TextPosition")), ZmGePoint3d(3, 2.5, 2));
  ASSERT_OK(definition.Put(L"LeaderStartPoint", At(1, 1, 2)));
  EXPECT_EQ(PointOf(definition(L"TextPosition")), ZmGePoint3d(1, 1, 2));
  // A leader start that cannot be read changes nothing.
  EXPECT_HR(PutLeaderStartOfAnotherKind<RadiusModelDimensionDefinition>(definition), E_FAIL);
  EXPECT_HR(definition.Put(L"LeaderStartPoint", Late(static_cast<IDispatch*>(nullptr))),
            E_INVALIDARG);
  EXPECT_EQ(PointOf(definition(L"LeaderStartPoint")), ZmGePoint3d(1, 1, 2));
  EXPECT_EQ(PointOf(definition(L"TextPosition")), ZmGePoint3d(1, 1, 2));
  ASSERT_OK(definition.Put(L"TextPosition", At(0, 0, 2)));
  ASSERT_OK(definition.Put(L"LeaderStartPoint", At(2, 2, 2)));
  EXPECT_EQ(PointOf(definition(L"TextPosition")), ZmGePoint3d(0, 0, 2));
  EXPECT_HR(definition.Put(L"Intent", Late(static_cast<IDispatch*>(nullptr))), E_INVALIDARG);
  EXPECT_HR(definition(L"IsApplicableOnPlane", Late(static_cast<IDispatch*>(nullptr))).Result(),
            E_NOTIMPL);

  ASSERT_OK(definition.Put(L"Jogged", true));
  ASSERT_OK(definition(L"Tolerance")(L"SetToSymmetric", L"0.05").Result());
  // A refused setter keeps the request, its text too.
  EXPECT_HR(definition(L"Tolerance")(L"SetToLimits", LONG{kMaxTolerance}, 1.0, 1.0).Result(),
            E_INVALIDARG);
  const Late copy = definition(L"Copy");
  EXPECT_TRUE(copy(L"Jogged").Flag());
  EXPECT_TRUE(IsSameObject(copy(L"Intent").Object(), definition(L"Intent").Object()));
  EXPECT_EQ(PointOf(copy(L"LeaderStartPoint")), ZmGePoint3d(2, 2, 2));
  EXPECT_EQ(copy(L"Tolerance")(L"ToleranceType").Integer(), kSymmetricTolerance);
  EXPECT_HR(copy(L"Tolerance")(L"Upper").Result(), E_UNEXPECTED);
  const Late radius = Radii()(L"Add", copy);
  ASSERT_OK(radius.Result());
  EXPECT_EQ(radius(L"Definition")(L"Text")(L"PlainText").Text(), L"5.00 \u00B10.50");
  EXPECT_TRUE(radius(L"Definition")(L"Jogged").Flag());
  EXPECT_EQ(PointOf(radius(L"Definition")(L"TextPosition")), ZmGePoint3d(0, 0, 2));
  EXPECT_EQ(PointOf(radius(L"Definition")(L"LeaderStartPoint")), ZmGePoint3d(2, 2, 2));
}

TEST_F(RoundDimensionsTest, AMadeDiametersDefinitionReadsAndEditsItLive) {
  const Late diameter = AddDiameter();
  ASSERT_OK(diameter.Result());
  const Late definition = diameter(L"Definition");
  EXPECT_TRUE(IsSameObject(diameter(L"Definition").Object(), definition.Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kDiameterModelDimensionDefinitionObject);
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11901);
  EXPECT_EQ(PointOf(definition(L"LeaderStartPoint")), ZmGePoint3d(3, 2.5, 2));
  EXPECT_HR(definition(L"IsApplicableOnPlane", Late(static_cast<IDispatch*>(nullptr))).Result(),
            E_INVALIDARG);
  EXPECT_TRUE(definition(L"IsApplicableOnPlane", definition(L"AnnotationPlane")).Flag());

  ASSERT_OK(definition.Put(L"ArrowheadType", LONG{0x11903}));
  const auto* node = NodeOf<DUx3DDimension>(diameter.Object());
  EXPECT_EQ(node->GetState().firstArrowType, node->GetState().secondArrowType);
  ASSERT_OK(definition.Put(L"ArrowheadsInside", true));
  ASSERT_OK(definition.Put(L"LeaderFromCenter", true));
  // The leader's start is taken onto the plane of the top.
  ASSERT_OK(definition.Put(L"LeaderStartPoint", At(1, 1, 5)));
  EXPECT_EQ(PointOf(definition(L"LeaderStartPoint")), ZmGePoint3d(1, 1, 2));
  EXPECT_HR(PutLeaderStartOfAnotherKind<DiameterModelDimensionDefinition>(definition),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11903);
  EXPECT_TRUE(definition(L"ArrowheadsInside").Flag());
  EXPECT_TRUE(definition(L"LeaderFromCenter").Flag());
  // A second anchor leaves a diameter unmeasurable, so it is refused.
  const Late second = definition.Assign(L"Intent", Intent(Top()));
  EXPECT_HR(second.Result(), E_FAIL);
  EXPECT_EQ(second.Description(),
            L"DiameterModelDimensionDefinition.Intent failed: the dimension, with the anchor "
            L"added, gives no measure that this host can compute");
  const Late none = definition.Assign(L"Intent", Late(static_cast<IDispatch*>(nullptr)));
  EXPECT_HR(none.Result(), E_FAIL);
  EXPECT_EQ(none.Description(),
            L"DiameterModelDimensionDefinition.Intent failed: Intent is not given");
  EXPECT_DOUBLE_EQ(diameter(L"ModelValue").Number(), 10);

  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"ArrowheadType").Integer(), 0x11903);
  EXPECT_EQ(PointOf(copy(L"LeaderStartPoint")), ZmGePoint3d(1, 1, 2));
  EXPECT_FALSE(IsSameObject(copy(L"Intent").Object(), definition(L"Intent").Object()));
  ASSERT_OK(copy.Put(L"Precision", LONG{1}));
  ASSERT_OK(diameter.Put(L"Definition", copy));
  EXPECT_EQ(definition(L"Text")(L"PlainText").Text(), L"10.0");
  EXPECT_HR(diameter.Put(L"Definition",
                         Radii()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(1, 1, 2))),
            E_INVALIDARG);
  for (int undo = 0; undo < 5; ++undo)
    ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11901);
  EXPECT_FALSE(definition(L"LeaderFromCenter").Flag());
  EXPECT_EQ(PointOf(definition(L"LeaderStartPoint")), ZmGePoint3d(3, 2.5, 2));
}

// A dimension made to show a hole's own dimension is found from that one, and shows its parameter.
TEST_F(RoundDimensionsTest, ADimensionShowingAFeaturesDimensionIsFoundFromIt) {
  const Late shown = hole_(L"FeatureDimensions")(L"Item", LONG{1});
  ASSERT_OK(shown.Result());
  const Late definition =
      Diameters()(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2));
  ASSERT_OK(definition.Put(L"Parameter", shown(L"GetParameter")));
  EXPECT_HR(Dimensions()(L"GetModelDimensionFrom", shown).Result(), E_INVALIDARG);
  const Late diameter = Diameters()(L"Add", definition);
  ASSERT_OK(diameter.Result());
  EXPECT_TRUE(
      IsSameObject(Dimensions()(L"GetModelDimensionFrom", shown).Object(), diameter.Object()));
  EXPECT_TRUE(IsSameObject(diameter(L"Definition")(L"Parameter").Object(),
                           shown(L"GetParameter").Object()));
  // A copy is not driven by it, and the dimension made again from one still is.
  const Late copy = diameter(L"Definition")(L"Copy");
  EXPECT_EQ(copy(L"Parameter").Object(), nullptr);
  EXPECT_EQ(definition(L"Copy")(L"Parameter").Object(), nullptr);
  ASSERT_OK(diameter.Put(L"Definition", copy));
  EXPECT_TRUE(IsSameObject(diameter(L"Definition")(L"Parameter").Object(),
                           shown(L"GetParameter").Object()));
  EXPECT_EQ(Diameters()(L"Add", copy)(L"Definition")(L"Parameter").Object(), nullptr);
  EXPECT_TRUE(
      IsSameObject(Dimensions()(L"GetModelDimensionFrom", shown).Object(), diameter.Object()));
  // A parameter of another part drives none of this part's dimensions, by either kind: the
  // definition in memory stores it, and Add refuses it.
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"Elsewhere", L"1 cm", L"mm");
  ASSERT_OK(foreign.Result());
  for (const Late& kind : {Diameters(), Radii()}) {
    const Late own = kind(L"CreateDefinition", Intent(Wall()), PlaneOn(Top()), At(3, 2.5, 2));
    ASSERT_OK(own.Put(L"Parameter", foreign));
    EXPECT_TRUE(IsSameObject(own(L"Parameter").Object(), foreign.Object()));
    const LONG count = kind(L"Count").Integer();
    const Late refused = kind(L"Add", own);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_THAT(refused.Description(), testing::EndsWith(L" failed: Parameter is of another "
                                                         L"document"));
    EXPECT_EQ(kind(L"Count").Integer(), count);
  }
  // Neither a sketch's nor a feature's dimension.
  EXPECT_HR(Dimensions()(L"GetModelDimensionFrom", hole_).Result(), E_INVALIDARG);
  ASSERT_OK(diameter(L"Delete").Result());
  EXPECT_HR(Dimensions()(L"GetModelDimensionFrom", shown).Result(), E_INVALIDARG);
}

}  // namespace

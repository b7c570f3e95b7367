#include <cmath>
#include <numbers>

#include "features/feature_test.h"
#include "idl/collections.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/hem.h"
#include "idl/features/sheetmetal/styles.h"
#include "support/refusals.h"

namespace {

// What a client goes through, start to end, in a new sheet-metal part: its style of 1 mm sheet
// and bend radius under a linear unfold method of K-factor 0.44, and a sketch on the XY plane
// with a closed 10 by 5 cm rectangle, its corner at the origin.
class SheetMetalClientRoadTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Faces() const { return features_(L"FaceFeatures"); }
  Late Flanges() const { return features_(L"FlangeFeatures"); }
  Late Volume() const { return part_(L"MassProperties")(L"Volume"); }

  Late Sketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    return sketch;
  }

  // The face of the plate that lies at z = 0.1.
  Late TopFace(const Late& face) const {
    const Late faces = face(L"Faces");
    for (LONG f = 1; f <= faces(L"Count").Integer(); ++f) {
      const Late item = faces(L"Item", f);
      const Late points = item(L"Vertices");
      bool top = points(L"Count").Integer() > 0;
      for (LONG v = 1; v <= points(L"Count").Integer(); ++v) {
        top = top && std::abs(points(L"Item", v)(L"Point")(L"Z").Number() - 0.1) < 1e-9;
      }
      if (top) {
        return item;
      }
    }
    ADD_FAILURE() << "no top face";
    return Late(nullptr);
  }

  // An EdgeCollection of the edge of the plate's top that lies along x = `x`.
  Late TopEdgeAt(const Late& face, double x) const {
    const Late edges = TopFace(face)(L"Edges");
    for (LONG e = 1; e <= edges(L"Count").Integer(); ++e) {
      const Late edge = edges(L"Item", e);
      if (std::abs(edge(L"StartVertex")(L"Point")(L"X").Number() - x) < 1e-9 &&
          std::abs(edge(L"StopVertex")(L"Point")(L"X").Number() - x) < 1e-9) {
        const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
        EXPECT_OK(collection(L"Add", edge).Result());
        return collection;
      }
    }
    ADD_FAILURE() << "no top edge at x = " << x;
    return Late(nullptr);
  }

  // Steps 3 to 6 of the first road: the face and the flange on its edge at x = 10.
  Late AddFaceAndFlange() const {
    const Late face = Faces()(L"Add", Faces()(L"CreateFaceFeatureDefinition", profile_));
    EXPECT_OK(face.Result());
    const Late flange = Flanges()(
        L"Add", Flanges()(L"CreateFlangeDefinition", TopEdgeAt(face, 10), L"90 deg", 2.5));
    EXPECT_OK(flange.Result());
    return face;
  }

  void SetUp() override {
    const Late style = part_(L"ActiveSheetMetalStyle");
    ASSERT_EQ(style(L"Thickness").Text(), L"1 mm");
    ASSERT_EQ(style(L"BendRadius").Text(), L"1 mm");
    const Late method = part_(L"ActiveUnfoldMethod");
    ASSERT_EQ(method(L"UnfoldMethodType").Integer(), kLinearUnfoldMethod);
    ASSERT_EQ(method(L"KFactor").Text(), L"0.44");
  }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late sketch_ = Sketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
};

// A flange's height of the wrong measure is named among its arguments.
TEST_F(SheetMetalClientRoadTest, AFlangeHeightThatIsNoLengthIsNamed) {
  const Late face = Faces()(L"Add", Faces()(L"CreateFaceFeatureDefinition", profile_));
  ASSERT_OK(face.Result());
  ExpectRefusals({
      {"a height in degrees",
       [&] {
         return Flanges()(L"CreateFlangeDefinition", TopEdgeAt(face, 10), L"90 deg", L"5 deg");
       },
       E_INVALIDARG,
       L"FlangeFeatures.CreateFlangeDefinition failed: height is an angle where a length is due"},
  });
}

TEST_F(SheetMetalClientRoadTest, FaceFlangeFlatPatternRedefinitionAndDeletion) {
  // 1. The hub, still empty.
  ASSERT_TRUE(features_.As<SheetMetalFeatures>());
  EXPECT_EQ(features_(L"Type").Integer(), 0x5000400);
  EXPECT_EQ(Faces()(L"Count").Integer(), 0);

  // 2. The style's bend radius is set; a thickness of nothing, or of an angle, is refused.
  const Late style = part_(L"ActiveSheetMetalStyle");
  ASSERT_OK(style.Put(L"BendRadius", L"2 mm"));
  EXPECT_EQ(style(L"BendRadius").Text(), L"2 mm");
  EXPECT_EQ(style.Put(L"Thickness", L"0 mm"), E_INVALIDARG);
  EXPECT_EQ(style.Put(L"Thickness", L"30 deg"), E_INVALIDARG);
  EXPECT_EQ(style(L"Thickness").Text(), L"1 mm");

  // 3. A face definition of the profile starts the part's first body.
  const Late faceDefinition = Faces()(L"CreateFaceFeatureDefinition", profile_);
  ASSERT_OK(faceDefinition.Result());
  EXPECT_EQ(faceDefinition(L"Type").Integer(), 0x9002E00);
  EXPECT_EQ(faceDefinition(L"Operation").Integer(), 0x5005);
  EXPECT_EQ(faceDefinition(L"OffsetDirection").Integer(), 0x5201);

  // 4. The face: a plate 0.1 thick without a bend.
  const Late face = Faces()(L"Add", faceDefinition);
  ASSERT_OK(face.Result());
  EXPECT_EQ(face(L"Type").Integer(), 0x9001700);
  EXPECT_EQ(Faces()(L"Count").Integer(), 1);
  EXPECT_OK(face(L"Bend").Result());
  EXPECT_FALSE(face(L"Bend").Object());
  EXPECT_NEAR(Volume().Number(), 5, 1e-9);

  // 5. A flange definition on the top edge at x = 10 takes the style's radius.
  const Late definition = Flanges()(L"CreateFlangeDefinition", TopEdgeAt(face, 10), L"90 deg", 2.5);
  ASSERT_OK(definition.Result());
  const CComVariant radius = definition(L"BendRadius").Value();
  ASSERT_EQ(radius.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(radius.bstrVal), L"2 mm");
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12501);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), 0x510C);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), 0x510F);

  // 6. The flange: a bend of inner radius 0.2 and a wall of 2.5 along the 5 cm edge.
  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  EXPECT_EQ(flange(L"Type").Integer(), 0x9001900);
  EXPECT_TRUE(IsSameObject(flange.Object(), Flanges()(L"Item", 1).Object()));
  EXPECT_EQ(flange(L"Bend")(L"Type").Integer(), 0x9000A00);
  const double folded90 = 5 + std::numbers::pi / 2 * 0.25 * 0.1 * 5 + 2.5 * 0.1 * 5;
  EXPECT_NEAR(Volume().Number(), folded90, 1e-9);
  EXPECT_NEAR(Volume().Number(), 6.446350, 1e-6);

  // 7. The live definition answers parameters.
  const Late live = flange(L"Definition");
  const CComVariant angle = live(L"FlangeAngle").Value();
  ASSERT_EQ(angle.vt, VT_DISPATCH);
  EXPECT_NEAR(live(L"FlangeAngle")(L"Value").Number(), std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(live(L"EdgeSet", 1)(L"ExtentType").Integer(), 0x510F);

  // 8. The flat pattern develops the bend by the K-factor, in a features object of its own.
  const double flatLength = 10 + std::numbers::pi / 2 * (0.2 + 0.44 * 0.1) + 2.5;
  EXPECT_NEAR(flatLength, 12.883274, 1e-6);
  const Late flat = part_(L"FlatPattern");
  EXPECT_NEAR(flat(L"MassProperties")(L"Volume").Number(), flatLength * 5 * 0.1, 1e-9);
  EXPECT_NEAR(flat(L"MassProperties")(L"Volume").Number(), 6.441637, 1e-6);
  const Late flatFeatures = flat(L"PartFeatures");
  EXPECT_TRUE(flatFeatures.As<FlatPatternFeatures>());
  CComPtr<PartFeatures> refused;
  EXPECT_EQ(flatFeatures.Object()->QueryInterface(KX_IID_AND_OUT(&refused)), E_NOINTERFACE);
  EXPECT_EQ(flatFeatures(L"Type").Integer(), 0x501C000);
  EXPECT_EQ(flatFeatures(L"CosmeticBendFeatures")(L"Count").Integer(), 1);

  // 9. A copy of the live definition, at 45 degrees, redefines the flange in one edit.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy.Put(L"FlangeAngle", L"180 deg"), E_INVALIDARG);
  ASSERT_OK(copy.Put(L"FlangeAngle", L"45 deg"));
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_NEAR(live(L"FlangeAngle")(L"Value").Number(), std::numbers::pi / 4, 1e-12);
  const double folded45 = 5 + std::numbers::pi / 4 * 0.25 * 0.1 * 5 + 2.5 * 0.1 * 5;
  EXPECT_NEAR(Volume().Number(), folded45, 1e-9);
  EXPECT_NEAR(Volume().Number(), 6.348175, 1e-6);

  // 10. Undo gives the right angle back.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(live(L"FlangeAngle")(L"Value").Number(), std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(Volume().Number(), 6.446350, 1e-6);

  // 11. Name and suppression act on the flange; deletion leaves the held definition without it.
  ASSERT_OK(flange.Put(L"Name", L"F"));
  ASSERT_OK(flange.Put(L"Suppressed", true));
  EXPECT_TRUE(IsSameObject(Flanges()(L"Item", L"f").Object(), flange.Object()));
  EXPECT_EQ(flange(L"HealthStatus").Integer(), 0x2E08);
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  EXPECT_EQ(live(L"FlangeAngle").Result(), E_FAIL);
  EXPECT_NEAR(Volume().Number(), 5, 1e-9);
}

TEST_F(SheetMetalClientRoadTest, StylesUnfoldMethodsHemsUnfoldsAndRefolds) {
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"2 mm"));
  const Late face = AddFaceAndFlange();

  // 1. The part's styles: one, counted from 1, found by name.
  const Late styles = part_(L"SheetMetalStyles");
  EXPECT_EQ(styles(L"Type").Integer(), 0x9000300);
  EXPECT_EQ(styles(L"Count").Integer(), 1);
  EXPECT_EQ(styles(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(styles(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_EQ(styles(L"Item", L"None").Result(), E_FAIL);

  // 2. A copy of the active style, kept in the document only.
  const Late thin = styles(L"Add", part_(L"ActiveSheetMetalStyle"), L"Thin");
  ASSERT_OK(thin.Result());
  EXPECT_EQ(thin(L"StyleLocation").Integer(), 51202);
  EXPECT_FALSE(thin(L"InUse").Flag());
  EXPECT_EQ(styles(L"Count").Integer(), 2);
  EXPECT_EQ(styles(L"Add", thin, L"").Result(), E_FAIL);
  EXPECT_EQ(thin.Put(L"MinimumRemnant", L"0 mm"), S_OK);
  EXPECT_EQ(thin.Put(L"BendReliefWidth", L"0 mm"), E_INVALIDARG);

  // 3. A method of custom equations starts with none.
  const Late method = part_(L"UnfoldMethods")(L"AddCustomEquationUnfoldMethod", L"Eq");
  ASSERT_OK(method.Result());
  EXPECT_EQ(method(L"UnfoldMethodType").Integer(), 28675);
  EXPECT_EQ(method(L"EquationCount").Integer(), 0);

  // 4. An equation set and read back; an operator outside the list is refused.
  const auto equations = method.As<UnfoldMethod>();
  ASSERT_TRUE(equations);
  ASSERT_OK(equations->SetEquation(1, static_cast<UnfoldEquationTypeEnum>(81410),
                                   CComBSTR(L"<Angle> * <Thickness>"), CComBSTR(L"0"),
                                   static_cast<EquationOperatorEnum>(60419), CComBSTR(L"Angle"),
                                   CComBSTR(L"90"), static_cast<EquationOperatorEnum>(60421)));
  EXPECT_EQ(method(L"EquationCount").Integer(), 1);
  EXPECT_EQ(method(L"EquationType").Integer(), 81410);
  CComBSTR text, first, variable, last;
  EquationOperatorEnum firstOperator = {}, lastOperator = {};
  ASSERT_OK(
      equations->GetEquation(1, &text, &first, &firstOperator, &variable, &last, &lastOperator));
  EXPECT_EQ(text.View(), L"<Angle> * <Thickness>");
  EXPECT_EQ(first.View(), L"0");
  EXPECT_EQ(firstOperator, 60419);
  EXPECT_EQ(variable.View(), L"Angle");
  EXPECT_EQ(last.View(), L"90");
  EXPECT_EQ(lastOperator, 60421);
  EXPECT_EQ(equations->SetEquation(1, static_cast<UnfoldEquationTypeEnum>(81410),
                                   CComBSTR(L"<Angle> * <Thickness>"), CComBSTR(L"0"),
                                   static_cast<EquationOperatorEnum>(60423), CComBSTR(L"Angle"),
                                   CComBSTR(L"90"), static_cast<EquationOperatorEnum>(60421)),
            E_INVALIDARG);

  // 5. A hem definition on the top edge at x = 0: a single hem until a shape is set.
  const Late hems = features_(L"HemFeatures");
  const Late hemDefinition = hems(L"CreateHemDefinition", TopEdgeAt(face, 0));
  ASSERT_OK(hemDefinition.Result());
  EXPECT_EQ(hemDefinition(L"HemType").Integer(), 0x12601);
  EXPECT_EQ(hemDefinition(L"WidthExtentType").Integer(), 0x510F);
  EXPECT_TRUE(hemDefinition(L"DistanceNotReversed").Flag());
  EXPECT_EQ(hemDefinition(L"SetTeardropHem", 0.2, L"180 deg").Result(), E_INVALIDARG);
  EXPECT_EQ(hemDefinition(L"HemType").Integer(), 0x12601);
  ASSERT_OK(hemDefinition(L"SetRolledHem", 0.2, L"270 deg").Result());
  EXPECT_EQ(hemDefinition(L"HemType").Integer(), 0x12603);

  // 6. The hem, rolled, which shapes nothing.
  const Late hem = hems(L"Add", hemDefinition);
  ASSERT_OK(hem.Result());
  EXPECT_EQ(hem(L"Type").Integer(), 0x9000E00);
  const Late hemLive = hem(L"Definition");
  EXPECT_EQ(hemLive(L"HemType").Integer(), 0x12603);
  const Late rolled = hemLive(L"Definition");
  EXPECT_TRUE(rolled.As<RolledHemDefinition>());
  EXPECT_EQ(rolled(L"Radius").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(rolled(L"Radius")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(rolled(L"Angle").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(rolled(L"Angle")(L"Value").Number(), 3 * std::numbers::pi / 2, 1e-12);
  EXPECT_TRUE(IsSameObject(rolled(L"Parent").Object(), hemLive.Object()));
  EXPECT_EQ(Volume().Result(), E_FAIL);

  // 7. An unfold about the top face takes the flange's bend.
  const Late top = TopFace(face);
  const Late unfold = features_(L"UnfoldFeatures")(L"Add", top);
  ASSERT_OK(unfold.Result());
  EXPECT_EQ(unfold(L"Type").Integer(), 0x9005400);
  const Late bends = unfold(L"Bends");
  EXPECT_EQ(bends(L"Count").Integer(), 1);
  const Late bend = bends(L"Item", 1);
  EXPECT_EQ(bend(L"Type").Integer(), 0x9006000);
  EXPECT_EQ(bends(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(unfold(L"StationaryFace").Object(), top.Object()));

  // 8. A refold of that bend hands out the same object while it is held.
  const Late given = Late(host_.p)(L"NewCollection");
  ASSERT_OK(given(L"Add", bend).Result());
  const Late refold = features_(L"RefoldFeatures")(L"Add", top, given);
  ASSERT_OK(refold.Result());
  EXPECT_EQ(refold(L"Type").Integer(), 0x9005700);
  EXPECT_TRUE(IsSameObject(refold(L"Bends")(L"Item", 1).Object(), bend.Object()));
}

}  // namespace

#include "features/feature_test.h"

namespace {

// A part B beside the part A of the fixture: what B's collections are given of A is refused, and
// nothing is made in either part.
class ForeignInputsTest : public SketchedFeatureTest {
 protected:
  Late InB(const wchar_t* collection) const { return other_(L"PartFeatures")(collection); }
  LONG FeaturesOf(const Late& part) const { return part(L"PartFeatures")(L"Count").Integer(); }

  const TestDocument b_ = NewPart();
  const Late other_{b_.Script()};
  RDxBody* const bBlock_ = AddBlock(b_, 4, 2, 1);
  const Late bAxis_ = other_(L"WorkAxes")(L"Item", 3);
  const Late bSketch_ = other_(L"Sketches")(L"Add", other_(L"WorkPlanes")(L"Item", 3));
  const Late bLine_ = bSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  const Late bCircle_ = bSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 1), 0.5);
};

TEST_F(ForeignInputsTest, ProfilesPathsAndCurvesOfAnotherPartAreRefused) {
  const Late bPath = InB(L"SweepFeatures")(L"CreatePath", bLine_);
  ASSERT_OK(bPath.Result());
  const LONG inA = FeaturesOf(Part());
  const LONG inB = FeaturesOf(other_);
  const struct {
    const wchar_t* what;
    Late call;
  } cases[] = {
      {L"an extrusion",
       InB(L"ExtrudeFeatures")(L"AddByDistance", circleProfile_, 1.0, LONG{kDefaultExtentDirection},
                               LONG{kNewBodyOperation})},
      {L"an extrusion's definition",
       InB(L"ExtrudeFeatures")(L"CreateDefinition", circleProfile_, LONG{kNewBodyOperation})},
      {L"an emboss from its sketch",
       InB(L"EmbossFeatures")(L"AddKind3", circleProfile_, 0.1, LONG{kDefaultExtentDirection})},
      {L"an emboss from a face",
       InB(L"EmbossFeatures")(L"AddKind1", circleProfile_, 0.1, LONG{kDefaultExtentDirection})},
      {L"a revolution",
       InB(L"RevolveFeatures")(L"AddFullSweep", circleProfile_, bAxis_, LONG{kNewBodyOperation})},
      {L"a coil", InB(L"CoilFeatures")(L"AddCoil1", circleProfile_, bAxis_, 1.0, 2.0,
                                       LONG{kNewBodyOperation}, false, false)},
      {L"a sweep", InB(L"SweepFeatures")(L"Add", circleProfile_, bPath, LONG{kNewBodyOperation})},
      {L"a sweep along a path of A",
       InB(L"SweepFeatures")(L"Add", bSketch_(L"Profiles")(L"AddRegionProfile"),
                             features_(L"SweepFeatures")(L"CreatePath", line_),
                             LONG{kNewBodyOperation})},
      {L"a path", InB(L"SweepFeatures")(L"CreatePath", line_)},
      {L"a split along a path of A",
       InB(L"SplitFeatures")(L"AddWithFlag", features_(L"SweepFeatures")(L"CreatePath", line_),
                             false)},
      {L"a path of curves",
       other_(L"PartFeatures")(L"CreatePathFromEntities", Collection({line_}))},
      {L"a rib's curves",
       InB(L"RibFeatures")(L"CreateRibDefinition", Collection({line_}), false, false, 0.1)},
      {L"a loft", InB(L"LoftFeatures")(L"AddByDefinition",
                                       InB(L"LoftFeatures")(L"CreateLoftDefinition",
                                                            Collection({circleProfile_, profile_}),
                                                            LONG{kNewBodyOperation}))},
  };
  for (const auto& [what, call] : cases) {
    EXPECT_HR(call.Result(), E_INVALIDARG) << what;
  }
  EXPECT_EQ(FeaturesOf(Part()), inA);
  EXPECT_EQ(FeaturesOf(other_), inB);

  // An assembly's cut takes no profile of a part, even of one that it places.
  const TestDocument assembly = NewAssembly();
  assembly.Place(part_);
  const Late cuts = Late(assembly.Script())(L"Features")(L"ExtrudeFeatures");
  EXPECT_HR(cuts(L"AddByDistance", circleProfile_, 1.0, LONG{kDefaultExtentDirection},
                 LONG{kCutOperation})
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(cuts(L"Count").Integer(), 0);

  // A definition of B's own takes no profile of A, in memory or of a feature.
  const Late own = InB(L"ExtrudeFeatures")(
      L"CreateDefinition", bSketch_(L"Profiles")(L"AddRegionProfile"), LONG{kNewBodyOperation});
  ASSERT_OK(own.Result());
  EXPECT_HR(own(L"SetProfile", circleProfile_).Result(), E_INVALIDARG);
  ASSERT_OK(own(L"UseDistance", 1.0, LONG{kDefaultExtentDirection}).Result());
  const Late made = InB(L"ExtrudeFeatures")(L"Add", own);
  ASSERT_OK(made.Result());
  EXPECT_HR(made(L"Definition")(L"SetProfile", circleProfile_).Result(), E_INVALIDARG);
  EXPECT_EQ(FeaturesOf(Part()), inA);
}

}  // namespace

namespace {

// Two sheet-metal parts, each with a rectangle sketched on its XY plane and a line on its XZ plane.
class ForeignSheetInputsTest : public HostTest {
 protected:
  struct Sheet {
    TestDocument document;
    Late script;
    Late rectangle;
    Late rise;
  };
  Sheet MakeSheet() const {
    TestDocument document = NewSheetMetalPart();
    const Late script(document.Script());
    const Late planes = script(L"WorkPlanes");
    const Late sketch = script(L"Sketches")(L"Add", planes(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(4, 2));
    const Late side = script(L"Sketches")(L"Add", planes(L"Item", L"XZ Plane"));
    const Late rise = side(L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 1));
    return {document, script, sketch(L"Profiles")(L"AddRegionProfile"), rise};
  }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }

  const Sheet a_ = MakeSheet();
  const Sheet b_ = MakeSheet();
};

TEST_F(ForeignSheetInputsTest, ProfilesAndPathsOfAnotherPartAreRefused) {
  const Late features = b_.script(L"PartFeatures");
  const Late aPath = a_.script(L"PartFeatures")(L"CreatePath", a_.rise);
  ASSERT_OK(aPath.Result());
  const struct {
    const wchar_t* what;
    Late call;
  } cases[] = {
      {L"a face", features(L"FaceFeatures")(L"CreateFaceFeatureDefinition", a_.rectangle)},
      {L"a cut", features(L"CutFeatures")(L"CreateCutDefinition", a_.rectangle)},
      {L"a contour flange", features(L"ContourFlangeFeatures")(L"CreateContourFlangeDefinition",
                                                               aPath, CComVariant::Missing())},
      {L"a lofted flange",
       features(L"LoftedFlangeFeatures")(L"CreateLoftedFlangeDefinition", aPath, aPath)},
  };
  for (const auto& [what, call] : cases) {
    EXPECT_HR(call.Result(), E_INVALIDARG) << what;
  }

  const Late faces = features(L"FaceFeatures");
  const Late own = faces(L"CreateFaceFeatureDefinition", b_.rectangle);
  ASSERT_OK(own.Result());
  EXPECT_HR(own.Put(L"Profile", a_.rectangle), E_INVALIDARG);
  const Late face = faces(L"Add", own);
  ASSERT_OK(face.Result());
  EXPECT_HR(face(L"Definition").Put(L"Profile", a_.rectangle), E_INVALIDARG);
  EXPECT_EQ(a_.script(L"PartFeatures")(L"Count").Integer(), 0);
  EXPECT_EQ(features(L"Count").Integer(), 1);
}

}  // namespace

// The definitions of the part's features, walked by both roads (see support/definition_roads.h).

#include "support/definition_roads.h"
#include "features/feature_test.h"
#include "features/sheetmetal/corner_fixture.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/shell.h"
#include "idl/features/sketched/rib.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/swept/loft.h"
#include "idl/features/swept/sweep.h"

namespace {

// A part with a block, a profile on its base and a circle on its top, from which the kinds are
// made, and a second part, whose work plane is the object of another document.
class DefinitionRoadsTest : public SketchedFeatureTest {
 protected:
  Late Faces(const Late& face) const {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", face).Result());
    return faces;
  }
  Late Block() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p); }
  Late TopFace() const { return Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2); }
  Late Added(const wchar_t* collection, const wchar_t* member, const Late& definition) const {
    return features_(collection)(member, definition);
  }

  // A circle away from the block, and a line of another sketch along the Z axis to sweep it by.
  Late SweepSketch(LONG plane) const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", plane));
  }

  const TestDocument other_ = NewPart();
  const Late sweptSketch_ = SweepSketch(3);
  const Late sweptCircle_ = sweptSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  const Late sweptProfile_ = sweptSketch_(L"Profiles")(L"AddRegionProfile");
  const Late sweepPath_ = features_(L"SweepFeatures")(
      L"CreatePath", SweepSketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6)));
  const Late pin_ = Extrusions()(L"AddByDistance", circleProfile_, L"1 cm",
                                 LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
};

TEST_F(DefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"LoftDefinition",
       [&] {
         return features_(L"LoftFeatures")(L"CreateLoftDefinition",
                                           Collection({profile_, circleProfile_}),
                                           LONG{kNewBodyOperation});
       },
       [&](const Late& definition) {
         return Added(L"LoftFeatures", L"AddByDefinition", definition);
       }},
      {L"RectangularPatternFeatureDefinition",
       [&] {
         return features_(L"RectangularPatternFeatures")(
             L"CreateDefinition", Collection({pin_}), Part()(L"WorkAxes")(L"Item", 1), VARIANT_TRUE,
             LONG{2}, L"5 mm", LONG{kDefaultRectangularPatternSpacing});
       },
       [&](const Late& definition) {
         return Added(L"RectangularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"CircularPatternFeatureDefinition",
       [&] {
         return features_(L"CircularPatternFeatures")(L"CreateDefinition", Collection({pin_}),
                                                      Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                                                      LONG{3}, L"90 deg", VARIANT_TRUE);
       },
       [&](const Late& definition) {
         return Added(L"CircularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"MirrorFeatureDefinition",
       [&] {
         return features_(L"MirrorFeatures")(L"CreateDefinition", Collection({pin_}),
                                             Part()(L"WorkPlanes")(L"Item", 1),
                                             LONG{kIdenticalPatternCreation});
       },
       [&](const Late& definition) {
         return Added(L"MirrorFeatures", L"AddByDefinition", definition);
       }},
      {L"ShellDefinition",
       [&] {
         return features_(L"ShellFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                            LONG{kInsideShellDirection});
       },
       [&](const Late& definition) { return Added(L"ShellFeatures", L"Add", definition); }},
      {L"RibDefinition",
       [&] {
         const Late definition = features_(L"RibFeatures")(
             L"CreateRibDefinition", Collection({line_}), false, true, L"2 mm");
         EXPECT_OK(definition.Put(L"Body", Block()));
         EXPECT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
         return definition;
       },
       [&](const Late& definition) { return Added(L"RibFeatures", L"Add", definition); }},
      {L"ExtrudeDefinition",
       [&] {
         const Late definition =
             Extrusions()(L"CreateDefinition", circleProfile_, LONG{kNewBodyOperation});
         EXPECT_OK(definition(L"UseDistance", 1.0, LONG{kDefaultExtentDirection}).Result());
         return definition;
       },
       [&](const Late& definition) { return Extrusions()(L"Add", definition); }},
      {L"FaceOffsetDefinition",
       [&] {
         return features_(L"FaceOffsetFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                                 false, true, true, 0.1,
                                                 LONG{kOffsetApproximationType2});
       },
       [&](const Late& definition) {
         return features_(L"FaceOffsetFeatures")(L"Add", 0, definition);
       }},
      {L"SweepDefinition",
       [&] {
         return features_(L"SweepFeatures")(L"CreateSweepDefinition", LONG{kPathSweepDefinition},
                                            sweptProfile_, sweepPath_, LONG{kNewBodyOperation});
       },
       [&](const Late& definition) {
         return Added(L"SweepFeatures", L"AddByDefinition", definition);
       },
       L"SweepDefinition"},
  };
  const std::string freeEnd =
      "a free end takes no weight: the made loft's definition refuses one, while the client's "
      "holds it, and Add leaves it out of the free end that it makes";
  const std::string operationUnread =
      "Add does not look at the operation, which the client's definition holds unchecked and the "
      "made one refuses but for a join or a new body";
  const std::string pathSweepUnguided =
      "a sweep along a path alone has no guide: the client's definition holds one for another "
      "type of sweep, Add of a path sweep leaves it out, and the made path sweep refuses one";
  const OwnDifferences ownDifferences = {
      {"LoftDefinition.StartWeight", {"0", "Empty", "12345"}, freeEnd},
      {"LoftDefinition.EndWeight", {"0", "Empty", "12345"}, freeEnd},
      {"CircularPatternFeatureDefinition.Operation", {"0", "-1", "12345"}, operationUnread},
      {"MirrorFeatureDefinition.Operation", {"0", "-1", "12345"}, operationUnread},
      {"LoftDefinition.CentreLine",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.StartWeight",
       {"-1", "1e308", "\"\"", "an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.EndWeight",
       {"-1", "1e308", "\"\"", "an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneCount", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionOneEntity",
       {"an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneStartPoint",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneSpacing", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionTwoCount", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionTwoEntity",
       {"an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionTwoStartPoint",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionTwoSpacing", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"CircularPatternFeatureDefinition.Angle", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.OccurrenceCount", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.PointEntity",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"CircularPatternFeatureDefinition.RotationAxis",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"MirrorFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"MirrorFeatureDefinition.MirrorPlane", {"an object of another document"}, kCheckedAtAdd},
      {"ShellDefinition.ApproximationType", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RibDefinition.Angle", {}, kNotImplemented},
      {"RibDefinition.Thickness", {}, kNotImplemented},
      {"FaceOffsetDefinition.ApproximationType", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.GuideRail",
       {"an object of the wrong kind", "an object of another document"},
       pathSweepUnguided},
      {"SweepDefinition.GuideSurface", {"an object of another document"}, pathSweepUnguided},
      {"SweepDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.Orientation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.ScaleMode", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.SweepType", {}, kNotOffered},
      {"SweepDefinition.TaperAngle", {"1e308"}, kCheckedAtAdd},
      {"SweepDefinition.TwistAngle", {"1e308"}, kCheckedAtAdd},
  };
  const RoadsWalked walked =
      WalkBothRoads(kinds,
                    {Part(),
                     features_,
                     CComVariant(Part()(L"WorkPlanes")(L"Item", 1).Object()),
                     {CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object())}},
                    ownDifferences);
  EXPECT_GT(walked.cells, 150u);
  EXPECT_EQ(Listed(walked), "");
}

// The plate of a sheet-metal part, whose edges and a line across it the kinds are made of.
class SheetDefinitionRoadsTest : public SheetFaceTest {
 protected:
  Late Added(const wchar_t* collection, const Late& definition) const {
    return features_(collection)(L"Add", definition);
  }

  Late Sketch(const wchar_t* plane) const {
    return part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", plane));
  }
  // A rectangle beside the plate, of which a face is made.
  Late BesideProfile() const {
    const Late sketch = Sketch(L"XY Plane");
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(20, 5));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }
  // A rise at the plate's far end, then a step out: the path that a contour flange is pushed by.
  Late RisePath() const {
    const Late side = Sketch(L"XZ Plane");
    const Late rise = side(L"SketchLines")(L"AddByTwoPoints", Point2(10, 0), Point2(10, 1));
    side(L"SketchLines")(L"AddByTwoPoints", Point2(10, 1), Point2(11, 1));
    return features_(L"CreatePath", rise);
  }

  const TestDocument other_ = NewPart();
  const Late besideProfile_ = BesideProfile();
  const Late risePath_ = RisePath();
  const Late fold_ = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"))(
      L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 5));
};

TEST_F(SheetDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"FlangeDefinition",
       [&] {
         return features_(L"FlangeFeatures")(L"CreateFlangeDefinition",
                                             Edges({TopEdgeAt(10, 0, 10, 5)}), L"90 deg", L"1 cm");
       },
       [&](const Late& definition) { return Added(L"FlangeFeatures", definition); }},
      {L"HemDefinition",
       [&] {
         return features_(L"HemFeatures")(L"CreateHemDefinition", Edges({TopEdgeAt(0, 0, 0, 5)}));
       },
       [&](const Late& definition) { return Added(L"HemFeatures", definition); }},
      {L"FoldDefinition",
       [&] { return features_(L"FoldFeatures")(L"CreateFoldDefinition", fold_, L"90 deg"); },
       [&](const Late& definition) { return Added(L"FoldFeatures", definition); }},
      {L"FaceFeatureDefinition",
       [&] { return features_(L"FaceFeatures")(L"CreateFaceFeatureDefinition", besideProfile_); },
       [&](const Late& definition) { return Added(L"FaceFeatures", definition); }},
      {L"BendDefinition",
       [&] {
         return features_(L"BendFeatures")(L"CreateBendDefinition",
                                           Edges({TopEdgeAt(10, 0, 10, 5)}));
       },
       [&](const Late& definition) { return Added(L"BendFeatures", definition); }},
      {L"ContourFlangeDefinition",
       [&] {
         const Late definition = features_(L"ContourFlangeFeatures")(
             L"CreateContourFlangeDefinition", risePath_, CComVariant::Missing());
         EXPECT_OK(definition(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
         return definition;
       },
       [&](const Late& definition) { return Added(L"ContourFlangeFeatures", definition); }},
  };
  const OwnDifferences ownDifferences = {
      {"FlangeDefinition.BendPositionReference", {"an object of another document"}, kCheckedAtAdd},
      {"FoldDefinition.BendRadius", {}, kNotImplemented},
      {"FaceFeatureDefinition.OffsetDirection", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"FaceFeatureDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"BendDefinition.BendRadius", {}, kNotOffered},
      {"ContourFlangeDefinition.BendRadius", {}, kNotOffered},
      {"ContourFlangeDefinition.GapSize", {}, kNotOffered},
      {"ContourFlangeDefinition.Operation", {}, kNotOffered},
  };
  const RoadsWalked walked =
      WalkBothRoads(kinds,
                    {part_,
                     features_,
                     CComVariant(part_(L"WorkPlanes")(L"Item", 1).Object()),
                     {CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object())}},
                    ownDifferences);
  EXPECT_GT(walked.cells, 30u);
  EXPECT_EQ(Listed(walked), "");
}

// A corner seam of the two edges through the sheet at its front corners.
class CornerDefinitionRoadsTest : public SheetCornerTest {
 protected:
  const TestDocument other_ = NewPart();
};

TEST_F(CornerDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const Late corners = features_(L"CornerFeatures");
  const std::vector<RoadKind> kinds = {
      {L"CornerDefinition",
       [&] {
         return corners(L"CreateCornerDefinition", Edges({CornerEdge(), OtherCornerEdge()}), false);
       },
       [&](const Late& definition) { return corners(L"Add", definition); }},
  };
  const RoadsWalked walked = WalkBothRoads(
      kinds,
      {script_,
       features_,
       CComVariant(script_(L"WorkPlanes")(L"Item", 1).Object()),
       {CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object())}},
      {{"CornerDefinition.PercentOverlap",
        {"0"},
        "the client's definition takes an overlap only once its overlap type is one; the made "
        "corner keeps it for that type"}});
  EXPECT_GT(walked.cells, 10u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "features/feature_test.h"
#include "idl/features/placed/draft.h"
#include "idl/features/placed/shell.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "idl/features/swept/loft.h"
#include "idl/features/swept/sweep.h"
#include "modelquery/primitives.h"
#include "support/refusals.h"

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

// A's draft of faces of B names the faces, whatever else it is given.
TEST_F(ForeignInputsTest, ADraftOfFacesOfAnotherPartNamesThem) {
  const Late bFaces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(bFaces(L"Add", other_(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 1)).Result());
  ExpectRefusals({
      {"faces of B",
       [&] {
         return features_(L"FaceDraftFeatures")(L"AddByDirection", bFaces, L"1 deg", axis_, false);
       },
       E_INVALIDARG, L"FaceDraftFeatures.AddByDirection failed: faces is of another document"},
  });
}

TEST_F(ForeignInputsTest, ProfilesPathsAndCurvesOfAnotherPartAreRefused) {
  const Late bPath = InB(L"SweepFeatures")(L"CreatePath", bLine_);
  ASSERT_OK(bPath.Result());
  const Late aPath = features_(L"SweepFeatures")(L"CreatePath", line_);
  ASSERT_OK(aPath.Result());
  const Late bProfile = bSketch_(L"Profiles")(L"AddRegionProfile");
  // A work surface of A, and a draft of B's first face whose tool is A's path.
  part_.Edit([&] {
    RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
    feature->ShowInBrowser();
    part_.Fragment().Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)->AddDependency(feature);
  });
  const Late aSurface = Part()(L"WorkSurfaces")(L"Item", 1);
  ASSERT_OK(aSurface.Result());
  const Late bFaces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(bFaces(L"Add", other_(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 1)).Result());
  const Late draft = InB(L"FaceDraftFeatures")(L"CreateDefinition");
  ASSERT_OK(draft(L"SetToolDraft", bFaces, aPath, bAxis_, L"1 deg", true, CComVariant(),
                  LONG{kFaceDraftSubtype2}, CComVariant(), false, true)
                .Result());
  // B's lofts of its own sections, A's definition of a loft of A's, and a rail of A.
  const Late bSections = Collection({bProfile, other_(L"WorkPoints")(L"Item", 1)});
  const Late aDefinition = features_(L"LoftFeatures")(
      L"CreateLoftDefinition", Collection({circleProfile_, profile_}), LONG{kNewBodyOperation});
  ASSERT_OK(aDefinition.Result());
  const Late bDefinition =
      InB(L"LoftFeatures")(L"CreateLoftDefinition", bSections, LONG{kNewBodyOperation});
  const Late bLoft = InB(L"LoftFeatures")(L"AddByDefinition", bDefinition);
  ASSERT_OK(bLoft.Result());
  const Late aRails = Collection({circleProfile_});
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
      {L"a sweep's definition of a profile of A",
       InB(L"SweepFeatures")(L"CreateSweepDefinition", LONG{kPathSweepDefinition}, circleProfile_,
                             bPath, LONG{kNewBodyOperation})},
      {L"a sweep's definition along a path of A",
       InB(L"SweepFeatures")(L"CreateSweepDefinition", LONG{kPathSweepDefinition}, bProfile, aPath,
                             LONG{kNewBodyOperation})},
      {L"a sweep along a guide rail of A",
       InB(L"SweepFeatures")(L"AddUsingPathAndGuideRail", bProfile, bPath, aPath,
                             LONG{kNewBodyOperation}, LONG{kXSweepScaling})},
      {L"a path", InB(L"SweepFeatures")(L"CreatePath", line_)},
      {L"a split along a path of A", InB(L"SplitFeatures")(L"AddWithFlag", aPath, false)},
      {L"a split by a work plane of A",
       InB(L"SplitFeatures")(L"AddWithFlag", Part()(L"WorkPlanes")(L"Item", 3), false)},
      {L"a split by a work surface of A", InB(L"SplitFeatures")(L"AddWithFlag", aSurface, false)},
      {L"a draft to a path of A", InB(L"FaceDraftFeatures")(L"Add", draft)},
      {L"a ruled surface along a path of A",
       InB(L"RuledSurfaceFeatures")(
           L"Add",
           InB(L"RuledSurfaceFeatures")(L"CreateDefinition", LONG{kDirectionRuledSurfaceType},
                                        aPath, L"1 cm", bAxis_))},
      {L"a path of curves",
       other_(L"PartFeatures")(L"CreatePathFromEntities", Collection({line_}))},
      {L"a rib's curves",
       InB(L"RibFeatures")(L"CreateRibDefinition", Collection({line_}), false, false, 0.1)},
      {L"a loft's definition of sections of A",
       InB(L"LoftFeatures")(L"CreateLoftDefinition", Collection({circleProfile_, profile_}),
                            LONG{kNewBodyOperation})},
      {L"a loft of sections of A in one call",
       InB(L"LoftFeatures")(L"Add", Collection({circleProfile_, profile_}), LONG{kNewBodyOperation},
                            LONG{kFreeLoftCondition}, CComVariant(), CComVariant(),
                            LONG{kFreeLoftCondition}, CComVariant(), CComVariant(), false)},
      {L"a loft along a rail of A in one call",
       InB(L"LoftFeatures")(L"Add", bSections, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition},
                            CComVariant(), CComVariant(), LONG{kFreeLoftCondition}, CComVariant(),
                            CComVariant(), false, aRails)},
      {L"a loft of A's definition", InB(L"LoftFeatures")(L"AddByDefinition", aDefinition)},
      {L"a loft's rail of A", bDefinition(L"Rails")(L"Add", circleProfile_)},
      {L"a live loft's rail of A", bLoft(L"Rails")(L"Add", circleProfile_)},
  };
  for (const auto& [what, call] : cases) {
    EXPECT_HR(call.Result(), E_INVALIDARG) << what;
  }
  EXPECT_EQ(FeaturesOf(Part()), inA);
  EXPECT_EQ(FeaturesOf(other_), inB);
  // Nor are a loft of B and its definition given them.
  const auto revision = b_.Fragment().Database()->Revision();
  EXPECT_HR(bDefinition.Put(L"Sections", Collection({circleProfile_, profile_})), E_INVALIDARG);
  EXPECT_HR(bLoft(L"Definition").Put(L"Sections", Collection({circleProfile_, profile_})),
            E_INVALIDARG);
  EXPECT_HR(bLoft.Put(L"Definition", aDefinition), E_INVALIDARG);
  EXPECT_EQ(b_.Fragment().Database()->Revision(), revision);
  EXPECT_EQ(bDefinition(L"Rails")(L"Count").Integer(), 0);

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

// A shell of A given the faces of B's block hollows nothing in either part.
TEST_F(ForeignInputsTest, AShellOfFacesOfAnotherPartIsRefused) {
  const Late bFaces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(bFaces(L"Add", other_(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 1)).Result());
  const LONG inA = FeaturesOf(Part());
  const LONG inB = FeaturesOf(other_);
  const Late shells = features_(L"ShellFeatures");
  const Late definition =
      shells(L"CreateDefinition", CComVariant(), L"1 mm", LONG{kInsideShellDirection});
  ASSERT_OK(definition.Result());
  ASSERT_OK(definition.Put(L"InputFaces", bFaces));
  const Late refused = shells(L"Add", definition);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_THAT(refused.Description(), testing::HasSubstr(L"InputFaces is of another document"));
  EXPECT_EQ(FeaturesOf(Part()), inA);
  EXPECT_EQ(FeaturesOf(other_), inB);
}

// What A's chamfers, holes, mid-surfaces and face deletions are given of B is refused, naming the
// argument; nothing is made in either part.
TEST_F(ForeignInputsTest, ChamfersHolesMidSurfacesAndFaceDeletionsNameWhatIsOfAnotherPart) {
  const Late bBody = other_(L"SurfaceBodies")(L"Item", 1);
  const Late bEdges = Late(host_.p)(L"NewEdgeCollection");
  ASSERT_OK(bEdges(L"Add", bBody(L"Edges")(L"Item", 1)).Result());
  const Late bFaces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(bFaces(L"Add", bBody(L"Faces")(L"Item", 1)).Result());
  const Late bPoint = bSketch_(L"SketchPoints")(L"Add", Point2(1, 1));
  const LONG inA = FeaturesOf(Part());
  const LONG inB = FeaturesOf(other_);
  ExpectRefusals({
      {"a chamfer of B's edges",
       [&] {
         return features_(L"ChamferFeatures")(L"AddDistanceChamfer", bEdges, 0.1, false, false,
                                              false);
       },
       E_FAIL, L"ChamferFeatures.AddDistanceChamfer failed: edges is of another document"},
      {"a hole at B's point",
       [&] {
         return features_(L"HoleFeatures")(L"AddThroughAllHole1", Collection({bPoint}), L"1 mm",
                                           LONG{kDefaultExtentDirection});
       },
       E_INVALIDARG, L"HoleFeatures.AddThroughAllHole1 failed: placement is of another document"},
      {"a hole by B's placement",
       [&] {
         const Late placement =
             InB(L"HoleFeatures")(L"CreateSketchPlacement", Collection({bPoint}));
         return features_(L"HoleFeatures")(L"AddDistanceHole1", placement, 0.1, 0.1,
                                           LONG{kDefaultExtentDirection});
       },
       E_INVALIDARG, L"HoleFeatures.AddDistanceHole1 failed: placement is of another document"},
      {"a mid-surface of B's body",
       [&] { return features_(L"MidSurfaceFeatures")(L"Add", LONG{1}, Collection({bBody})); },
       E_FAIL, L"MidSurfaceFeatures.Add failed: bodies is of another document"},
      {"a face deletion of B's face",
       [&] { return features_(L"DeleteFaceFeatures")(L"Add", bFaces, false); }, E_INVALIDARG,
       L"DeleteFaceFeatures.Add failed: faces is of another document"},
  });
  EXPECT_EQ(FeaturesOf(Part()), inA);
  EXPECT_EQ(FeaturesOf(other_), inB);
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
  // An unfolding of B's face carries no sketch of A.
  const Late aSketches = Late(host_)(L"NewCollection");
  ASSERT_OK(aSketches(L"Add", a_.script(L"Sketches")(L"Item", 1)).Result());
  EXPECT_HR(
      features(L"UnfoldFeatures")(L"Add", face(L"Faces")(L"Item", 1), CComVariant(), aSketches)
          .Result(),
      E_INVALIDARG);
  EXPECT_EQ(a_.script(L"PartFeatures")(L"Count").Integer(), 0);
  EXPECT_EQ(features(L"Count").Integer(), 1);
}

// A flange of B given an edge of A's plate, by its definition in memory, bends nothing in either.
TEST_F(ForeignSheetInputsTest, AFlangeOfEdgesOfAnotherPartIsRefused) {
  const auto plate = [](const Sheet& sheet) {
    const Late faces = sheet.script(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add", faces(L"CreateFaceFeatureDefinition", sheet.rectangle));
  };
  ASSERT_OK(plate(a_).Result());
  ASSERT_OK(plate(b_).Result());
  const auto edgeOf = [](const Sheet& sheet) {
    return sheet.script(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1);
  };
  const Late aEdges = Late(host_.p)(L"NewEdgeCollection");
  ASSERT_OK(aEdges(L"Add", edgeOf(a_)).Result());
  const Late flanges = b_.script(L"PartFeatures")(L"FlangeFeatures");
  const Late definition = flanges(L"CreateFlangeDefinition", edgeOf(b_), L"90 deg", L"1 cm");
  ASSERT_OK(definition.Result());
  const HRESULT put = definition.Put(L"Edges", aEdges);
  if (SUCCEEDED(put)) {
    const Late refused = flanges(L"Add", definition);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_THAT(refused.Description(), testing::HasSubstr(L"Edges is of another document"));
  } else {
    EXPECT_HR(put, E_INVALIDARG);
  }
  EXPECT_EQ(a_.script(L"PartFeatures")(L"Count").Integer(), 1);
  EXPECT_EQ(b_.script(L"PartFeatures")(L"Count").Integer(), 1);
}

}  // namespace

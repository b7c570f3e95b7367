#include "idl/features/sheetmetal/unfold.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "features/feature_test.h"
#include "features/sheetmetal/unfold_scene.h"
#include "idl/features/sheetmetal/bend.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/unfolding.h"
#include "support/solids.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle whose model records two bends: one
// between its first two model faces and one between the next two.
class UnfoldTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Unfolds() const { return features_(L"UnfoldFeatures"); }
  Late Refolds() const { return features_(L"RefoldFeatures"); }
  // A face of the sheet, counted from 1.
  Late FaceAt(LONG index) const { return face_(L"Faces")(L"Item", index); }

  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  Late AddSketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddByTwoPoints", Point2(1, 1), Point2(3, 1));
    return sketch;
  }

  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late face_ = AddFace();
  const TestDocument document_{part_.As<HostDocument>()};
  MBxBendRecord* const first_ = SeedBend(document_, face_.Object(), 1, 2);
  MBxBendRecord* const second_ = SeedBend(document_, face_.Object(), 3, 4);
};

TEST_F(UnfoldTest, UnfoldFlattensEveryBendAboutItsFace) {
  EXPECT_EQ(Unfolds()(L"Type").Integer(), kUnfoldFeaturesObject);
  EXPECT_EQ(Refolds()(L"Type").Integer(), kRefoldFeaturesObject);
  // Bends left out, or given as nothing, are all of them.
  const Late unfold = Unfolds()(L"Add", FaceAt(1));
  ASSERT_OK(unfold.Result());
  EXPECT_EQ(unfold(L"Type").Integer(), kUnfoldFeatureObject);
  EXPECT_EQ(Unfolds()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Unfolds()(L"Item", 1).Object(), unfold.Object()));
  EXPECT_EQ(features_(L"Item", 2)(L"Type").Integer(), kUnfoldFeatureObject);
  EXPECT_EQ(Refolds()(L"Count").Integer(), 0);
  EXPECT_TRUE(IsSameObject(unfold(L"StationaryFace").Object(), FaceAt(1).Object()));

  const Late bends = unfold(L"Bends");
  EXPECT_EQ(bends(L"Type").Integer(), kBendsEnumeratorObject);
  EXPECT_EQ(bends(L"Count").Integer(), 2);
  EXPECT_EQ(bends(L"Item", 1)(L"Type").Integer(), kBendObject);
  EXPECT_EQ(bends(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(bends(L"Item", 3).Result(), E_INVALIDARG);
  // A position given by reference is followed.
  LONG second = 2;
  VARIANT byReference;
  byReference.vt = VT_BYREF | VT_I4;
  byReference.plVal = &second;
  CComPtr<Bend> bend;
  ASSERT_OK(As<BendsEnumerator>(bends.Object())->get_Item(byReference, &bend));
  EXPECT_TRUE(IsSameObject(bend, bends(L"Item", 2).Object()));
  // A face of the second bend finds it, and two enumerators hold the same bends.
  EXPECT_TRUE(IsSameObject(bends(L"Item", FaceAt(4)).Object(), bends(L"Item", 2).Object()));
  EXPECT_TRUE(IsSameObject(unfold(L"Bends")(L"Item", 1).Object(), bends(L"Item", 1).Object()));

  // Nothing carried, nothing copied; and it shapes nothing, so its body has no mass.
  EXPECT_OK(unfold(L"UnconsumedSketches").Result());
  EXPECT_FALSE(unfold(L"UnconsumedSketches").Object());
  EXPECT_FALSE(unfold(L"CopiedSketches").Object());
  EXPECT_EQ(part_(L"MassProperties")(L"Volume").Result(), E_FAIL);

  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Unfolds()(L"Count").Integer(), 0);
  EXPECT_NEAR(part_(L"MassProperties")(L"Volume").Number(), 5, 1e-9);
}

TEST_F(UnfoldTest, GivenBendsAreTakenAndRefoldedByTheSameObjects) {
  const Late all = Unfolds()(L"Add", FaceAt(1), CComVariant());
  ASSERT_OK(all.Result());
  EXPECT_EQ(all(L"Bends")(L"Count").Integer(), 2);
  const Late second = all(L"Bends")(L"Item", 2);
  const Late unfold = Unfolds()(L"Add", FaceAt(2), Collection({second}));
  ASSERT_EQ(unfold(L"Bends")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(unfold(L"Bends")(L"Item", 1).Object(), second.Object()));

  const Late refold = Refolds()(L"Add", FaceAt(1), Collection({second}));
  ASSERT_OK(refold.Result());
  EXPECT_EQ(refold(L"Type").Integer(), kRefoldFeatureObject);
  EXPECT_TRUE(IsSameObject(refold(L"Bends")(L"Item", 1).Object(), second.Object()));
  EXPECT_EQ(Refolds()(L"Count").Integer(), 1);
  EXPECT_EQ(Unfolds()(L"Count").Integer(), 2);

  // A new definition takes the other bend and the other face.
  const Late first = all(L"Bends")(L"Item", 1);
  ASSERT_OK(refold(L"SetDefinition", FaceAt(3), Collection({first})).Result());
  EXPECT_TRUE(IsSameObject(refold(L"Bends")(L"Item", 1).Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(refold(L"StationaryFace").Object(), FaceAt(3).Object()));
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(refold(L"Bends")(L"Item", 1).Object(), second.Object()));

  // Left out, a refold takes what is still flat; a bend folded back already cannot be taken.
  const Late rest = Refolds()(L"Add", FaceAt(1));
  ASSERT_EQ(rest(L"Bends")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(rest(L"Bends")(L"Item", 1).Object(), first.Object()));
  EXPECT_EQ(Refolds()(L"Add", FaceAt(1), Collection({second})).Result(), E_INVALIDARG);
}

TEST_F(UnfoldTest, CarriedSketchesAreCopiedAndGoWithTheirFeature) {
  const Late sketch = AddSketch();
  const LONG sketches = part_(L"Sketches")(L"Count").Integer();
  const Late unfold = Unfolds()(L"Add", FaceAt(1), CComVariant(), Collection({sketch}));
  ASSERT_OK(unfold.Result());
  const Late carried = unfold(L"UnconsumedSketches");
  ASSERT_EQ(carried(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(carried(L"Item", 1).Object(), sketch.Object()));
  const Late copy = unfold(L"CopiedSketches")(L"Item", 1);
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(IsSameObject(copy.Object(), sketch.Object()));
  EXPECT_EQ(copy(L"SketchLines")(L"Count").Integer(), 1);
  EXPECT_EQ(part_(L"Sketches")(L"Count").Integer(), sketches + 1);
  // The copy knows what it was copied from; the source has no source of its own.
  EXPECT_TRUE(IsSameObject(copy(L"SourceSketch").Object(), sketch.Object()));
  EXPECT_OK(sketch(L"SourceSketch").Result());
  EXPECT_FALSE(sketch(L"SourceSketch").Object());

  // Redefined without sketches, it keeps no copy; deleted, it takes its copies along.
  ASSERT_OK(unfold(L"SetDefinition", FaceAt(1)).Result());
  EXPECT_FALSE(unfold(L"CopiedSketches").Object());
  EXPECT_EQ(part_(L"Sketches")(L"Count").Integer(), sketches);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(unfold(L"CopiedSketches")(L"Count").Integer(), 1);
  ASSERT_OK(unfold(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Unfolds()(L"Count").Integer(), 0);
  EXPECT_EQ(part_(L"Sketches")(L"Count").Integer(), sketches);
  EXPECT_EQ(unfold(L"Bends").Result(), E_FAIL);
}

// Where the model also keeps an edge of the stored face, what stays is the face across that edge.
TEST_F(UnfoldTest, StationaryFaceIsAcrossTheStoredEdge) {
  const Late unfold = Unfolds()(L"Add", FaceAt(1));
  ASSERT_OK(unfold.Result());
  const auto* node = NodeOf<MBxUnBendFeature>(unfold.Object());
  const auto* face = NodeOf<MBxFaceFeature>(face_.Object());
  ASSERT_TRUE(node && node->GetFeature() && face && face->GetPlate());
  const RDxBody* body = face->GetPlate()->GetOutputBody();
  const MIxFACE stored = PartsOf<MIxFACE>(body).at(0);
  MIxEDGE edge;
  for (const MIxEDGE& candidate : PartsOf<MIxEDGE>(body)) {
    if (std::ranges::count(candidate.Related<MIxFACE>(), stored) != 0) {
      edge = candidate;
      break;
    }
  }
  const std::vector<MIxFACE> sides = edge.Related<MIxFACE>();
  ASSERT_EQ(sides.size(), 2U);
  const MIxFACE across = sides[0] == stored ? sides[1] : sides[0];
  document_.Edit([&] {
    node->GetFeature()->SetState(MBxUnfoldingStates::kStationaryEdge,
                                 RDxGeometryOf<RDxEdgeId, RDxEdge>(document_.Fragment(), edge));
  });
  EXPECT_TRUE(
      IsSameObject(unfold(L"StationaryFace").Object(), ObjectOf<IDispatch>(document_, across)));
}

// What a face argument must be, and what the bends must be.
TEST_F(UnfoldTest, RefusesWhatIsNoFaceOrNoBend) {
  const Late plane = part_(L"WorkPlanes")(L"Item", L"XY Plane");
  // An object that stands for no face is refused, not taken as nothing.
  EXPECT_EQ(Unfolds()(L"Add", plane).Result(), E_FAIL);
  EXPECT_EQ(Refolds()(L"Add", plane).Result(), E_FAIL);
  EXPECT_EQ(Unfolds()(L"Add", Late(host_)(L"NewCollection")).Result(), E_FAIL);
  // No face at all, nor a place for the result, is E_FAIL too; the result is cleared first.
  auto* kept = reinterpret_cast<RefoldFeature*>(1);
  const auto refolds = As<RefoldFeatures>(Refolds().Object());
  EXPECT_EQ(refolds->Add(nullptr, CComVariant(), CComVariant(), &kept), E_FAIL);
  EXPECT_FALSE(kept);
  EXPECT_EQ(refolds->Add(FaceAt(1).Object(), CComVariant(), CComVariant(), nullptr), E_FAIL);
  // A collection of what is no bend: the reader's answer, or E_FAIL from a new definition.
  EXPECT_EQ(Unfolds()(L"Add", FaceAt(1), Collection({FaceAt(2)})).Result(), E_INVALIDARG);
  EXPECT_EQ(Unfolds()(L"Add", FaceAt(1), CComVariant(), Collection({FaceAt(2)})).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Unfolds()(L"Count").Integer(), 0);

  const Late unfold = Unfolds()(L"Add", FaceAt(1));
  ASSERT_OK(unfold.Result());
  EXPECT_EQ(unfold(L"SetDefinition", plane).Result(), E_FAIL);
  EXPECT_EQ(unfold(L"SetDefinition", FaceAt(2), Collection({FaceAt(2)})).Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(unfold(L"StationaryFace").Object(), FaceAt(1).Object()));
  // A refold finds nothing flat to take before any unfold did, nor after its unfold is gone.
  ASSERT_OK(unfold(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Refolds()(L"Add", FaceAt(1), Collection({FaceAt(1)})).Result(), E_INVALIDARG);
}

TEST(UnfoldSceneTest, ShowsUnfoldsThroughTheOccurrence) {
  const Scene scene = UnfoldScene();
  const Late features = Late(scene.documents[0].Script())(L"PartFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[2]);
  const Late unfold(ProxyOf<IDispatch>(scene.objects[0], occurrence));
  EXPECT_TRUE(As<UnfoldFeatureProxy>(unfold.Object()));
  EXPECT_EQ(unfold(L"Type").Integer(), kUnfoldFeatureProxyObject);
  EXPECT_EQ(unfold(L"Bends")(L"Count").Integer(), 2);
  EXPECT_EQ(unfold(L"UnconsumedSketches")(L"Count").Integer(), 1);
  const Late refold(ProxyOf<IDispatch>(scene.objects[1], occurrence));
  EXPECT_EQ(refold(L"Type").Integer(), kRefoldFeatureProxyObject);
  EXPECT_EQ(refold(L"Bends")(L"Count").Integer(), 1);
  EXPECT_EQ(features(L"RefoldFeatures")(L"Count").Integer(), 1);
}

}  // namespace

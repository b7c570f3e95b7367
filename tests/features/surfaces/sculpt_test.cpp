/*
 * Calls the sculpt feature collection by member name, as a late-bound client does, and checks
 * values, error codes and undo. A surface object pairs a plane or sheet with a direction, a
 * collection carries such objects, and Add or AddWithBody turns them into a feature. A surface
 * object belongs to the client until then, so a bad direction is refused only at the hand-over. A
 * refused call is expected to leave the model as it was.
 */
#include "dsgmodel/features/surfaces/sculpt.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/sculpt.h"

namespace {

// A part with a 4 x 2 x 1 block and a sheet that a feature puts out, as a work surface.
class SculptTest : public SketchedFeatureTest {
 protected:
  // The feature has to exist before the body, which names it as its dependency. The sphere is not
  // solid, so it becomes the work surface that Sheet() fetches and adds nothing to the measured
  // volume.
  void SetUp() override {
    part_.Edit([&] {
      RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
      feature->ShowInBrowser();
      part_.Fragment()
          .Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)
          ->AddDependency(feature);
    });
  }

  Late Sculpts() const { return features_(L"SculptFeatures"); }
  Late Plane() const { return Part()(L"WorkPlanes")(L"Item", 1); }
  Late Sheet() const { return Part()(L"WorkSurfaces")(L"Item", 1); }
  Late Surface(const Late& limit, LONG direction) const {
    return Sculpts()(L"CreateSculptSurface", limit, direction);
  }

  // A sculpt limited by the first work plane and by the sheet.
  Late AddOfPlaneAndSheet() const {
    // The tests rely on this order: the plane is item 1 and the sheet item 2. No operation is
    // passed, and the feature then reads back as a join.
    return Sculpts()(L"Add",
                     Collection({Surface(Plane(), kDefaultExtentDirection),
                                 Surface(Sheet(), kSymmetricExtentDirection)}),
                     false);
  }
};

TEST_F(SculptTest, LimitsAreKeptInOrderAndTheAdditionUndone) {
  const Late sculpt = AddOfPlaneAndSheet();
  ASSERT_OK(sculpt.Result());
  EXPECT_EQ(sculpt(L"Type").Integer(), kSculptFeatureObject);
  EXPECT_EQ(Sculpts()(L"Type").Integer(), kSculptFeaturesObject);
  EXPECT_EQ(Sculpts()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Sculpts()(L"Item", 1).Object(), sculpt.Object()));
  EXPECT_FALSE(sculpt(L"PrimaryFlag").Flag());
  EXPECT_EQ(sculpt(L"Operation").Integer(), kJoinOperation);

  const Late surfaces = sculpt(L"Surfaces");
  ASSERT_EQ(surfaces(L"Count").Integer(), 2);
  const Late first = surfaces(L"Item", 1);
  EXPECT_EQ(first(L"Type").Integer(), kSculptSurfaceObject);
  EXPECT_EQ(first(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(IsSameObject(first(L"Surface").Object(), Plane().Object()));
  EXPECT_EQ(surfaces(L"Item", 2)(L"Direction").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(IsSameObject(surfaces(L"Item", 2)(L"Surface").Object(), Sheet().Object()));
  // It shapes nothing, so the block it joins cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // One undo takes back the whole addition. The handle outlives the feature but can no longer be
  // read, and the volume is the block's again: 4 x 2 x 1 = 8.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Sculpts()(L"Count").Integer(), 0);
  EXPECT_HR(sculpt(L"Surfaces").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
}

TEST_F(SculptTest, FlagOperationAndSurfacesAreEditedAndUndone) {
  const Late sculpt = AddOfPlaneAndSheet();
  ASSERT_OK(sculpt.Result());
  ASSERT_OK(sculpt.Put(L"Operation", LONG{kJoinOperation}));
  ASSERT_OK(sculpt.Put(L"PrimaryFlag", true));
  EXPECT_TRUE(sculpt(L"PrimaryFlag").Flag());
  // A cut takes the primary flag with it, which then cannot come back.
  ASSERT_OK(sculpt.Put(L"Operation", LONG{kCutOperation}));
  EXPECT_EQ(sculpt(L"Operation").Integer(), kCutOperation);
  EXPECT_FALSE(sculpt(L"PrimaryFlag").Flag());
  EXPECT_HR(sculpt.Put(L"PrimaryFlag", true), E_FAIL);
  ASSERT_OK(sculpt.Put(L"Surfaces", Collection({Surface(Sheet(), kReversedExtentDirection)})));
  const Late surfaces = sculpt(L"Surfaces");
  ASSERT_EQ(surfaces(L"Count").Integer(), 1);
  EXPECT_EQ(surfaces(L"Item", 1)(L"Direction").Integer(), kReversedExtentDirection);

  // The first undo restores the two surfaces, the second the join together with the primary flag,
  // which the cut had cleared in the same step. If the refused write of the flag counted as a
  // step, two undos would stop short at the cut.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sculpt(L"Operation").Integer(), kJoinOperation);
  EXPECT_TRUE(sculpt(L"PrimaryFlag").Flag());
  EXPECT_EQ(sculpt(L"Surfaces")(L"Count").Integer(), 2);
}

TEST_F(SculptTest, SurfacesAreValuesUntilHandedOver) {
  const Late surface = Surface(Plane(), kDefaultExtentDirection);
  ASSERT_OK(surface.Put(L"Direction", LONG{7}));
  EXPECT_EQ(surface(L"Direction").Integer(), 7);
  // Unlike the direction, the limit is checked at once, and a refused write keeps the plane that
  // was there.
  EXPECT_HR(surface.Put(L"Surface", sketch_), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(surface(L"Surface").Object(), Plane().Object()));
  ASSERT_OK(surface.Put(L"Surface", Sheet()));
  EXPECT_TRUE(IsSameObject(surface(L"Surface").Object(), Sheet().Object()));
  EXPECT_HR(Surface(axis_, kDefaultExtentDirection).Result(), E_INVALIDARG);

  // The host refuses the direction that the client stored.
  EXPECT_HR(Sculpts()(L"Add", Collection({surface}), false).Result(), E_FAIL);
  // A valid sculpt gives the refused values a second way in: the loop tries them in Add and then
  // as a replacement for its surfaces.
  const Late sculpt = AddOfPlaneAndSheet();
  const struct {
    const wchar_t* what;
    Late surfaces;
  } refused[] = {
      {L"a work plane itself", Collection({Plane()})},
      {L"no collection", sketch_},
      {L"a direction the host refuses", Collection({surface})},
  };
  for (const auto& [what, surfaces] : refused) {
    EXPECT_HR(Sculpts()(L"Add", surfaces, false).Result(), E_FAIL) << what;
    EXPECT_HR(sculpt.Put(L"Surfaces", surfaces), E_FAIL) << what;
  }
  EXPECT_EQ(Sculpts()(L"Count").Integer(), 1);
  EXPECT_EQ(sculpt(L"Surfaces")(L"Count").Integer(), 2);
}

TEST_F(SculptTest, AddWithBodyTakesTheBodyItChanges) {
  // The same collection goes into each call below, so an addition must not use it up.
  const Late limits = Collection({Surface(Plane(), kDefaultExtentDirection)});
  const Late block(ObjectOf<IDispatch>(part_, block_->GetEntity()).p);
  const Late cut = Sculpts()(L"AddWithBody", limits, LONG{kCutOperation}, block);
  ASSERT_OK(cut.Result());
  EXPECT_EQ(cut(L"Operation").Integer(), kCutOperation);
  EXPECT_EQ(FeatureBehind(cut)->GetAffectedBodies(), RDxBodies{block_});
  EXPECT_OK(Sculpts()(L"AddWithBody", limits, LONG{kJoinOperation}).Result());
  EXPECT_OK(Sculpts()(L"AddWithBody", limits, LONG{kJoinOperation}, CComVariant()).Result());
  // An object of the wrong kind gives E_INVALIDARG, while a real body of another part gives
  // E_FAIL.
  EXPECT_HR(Sculpts()(L"AddWithBody", limits, LONG{kJoinOperation}, Plane()).Result(),
            E_INVALIDARG);
  const TestDocument other = NewPart();
  const RDxBody* foreign = AddBlock(other, 1, 1, 1);
  EXPECT_HR(Sculpts()(L"AddWithBody", limits, LONG{kJoinOperation},
                      Late(ObjectOf<IDispatch>(other, foreign->GetEntity()).p))
                .Result(),
            E_FAIL);
  // The cut and the two joins without a body make 3; the two refusals add nothing.
  EXPECT_EQ(Sculpts()(L"Count").Integer(), 3);
}

TEST_F(SculptTest, ItsSheetsCanStandUnderItInTheBrowser) {
  const Late sculpt = AddOfPlaneAndSheet();
  EXPECT_FALSE(sculpt(L"HasBrowserChildren").Flag());
  ASSERT_OK(sculpt(L"SetChildrenFlag", true).Result());
  EXPECT_TRUE(sculpt(L"HasBrowserChildren").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(sculpt(L"HasBrowserChildren").Flag());
}

TEST_F(SculptTest, ThroughAnOccurrence) {
  const Late sculpt = AddOfPlaneAndSheet();
  const TestDocument assembly = NewAssembly();
  // The proxy stands for the sculpt in the placed part: it has a type of its own but reads the
  // same two surfaces.
  const Late proxy(ProxyOf<IDispatch>(sculpt.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kSculptFeatureProxyObject);
  EXPECT_EQ(proxy(L"Surfaces")(L"Count").Integer(), 2);
}

}  // namespace

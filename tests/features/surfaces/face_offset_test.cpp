#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "features/feature_test.h"
#include "features/surfaces/surface_offsets_scene.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/surfaces/mid_surface.h"
#include "paramcore/parameters/real.h"
#include "support/solids.h"

namespace {

// A 2 x 3 x 4 block, and a face offset of its top.
class FaceOffsetTest : public FeatureTest {
 protected:
  Late Offsets() const { return features_(L"FaceOffsetFeatures"); }
  Late FaceOf(const RDxBody* body, int index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(body)[index]));
  }
  Late Faces(std::initializer_list<Late> faces) const { return Collection(faces); }
  std::vector<MIxFACE> FacesKept() const {
    return offset_->GetState(RDxFaceOffsetStates::kFaces)->GetFaces();
  }

  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
  RDxFeature* const offset_ = SeedFaceOffset(part_, {PartsOf<MIxFACE>(block_)[1]}, 0.5);
  const Late feature_ = Offsets()(L"Item", 1);
};

TEST_F(FaceOffsetTest, IsListedAndSeenThroughAnOccurrence) {
  ASSERT_OK(feature_.Result());
  EXPECT_EQ(feature_(L"Type").Integer(), kFaceOffsetFeatureObject);
  EXPECT_EQ(Offsets()(L"Type").Integer(), kFaceOffsetFeaturesObject);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);
  EXPECT_EQ(FeatureBehind(feature_), offset_);
  EXPECT_HR(Offsets()(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_EQ(feature_(L"ResultBodies")(L"Count").Integer(), 1);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(feature_.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kFaceOffsetFeatureProxyObject);
  EXPECT_EQ(proxy(L"ResultBodies")(L"Count").Integer(), 1);
}

TEST_F(FaceOffsetTest, HealthNeverSaysBeyondTheMarker) {
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(feature_(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(feature_.Put(L"Suppressed", true));
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kSuppressedHealth);
}

TEST_F(FaceOffsetTest, EditKeepsEveryInputAndUndoes) {
  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 2), FaceOf(block_, 3)}), L"2 mm", true, false,
                     true, 0.01, 2)
                .Result());
  EXPECT_EQ(FacesKept(), (std::vector{PartsOf<MIxFACE>(block_)[2], PartsOf<MIxFACE>(block_)[3]}));
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kDistance)->GetValue(), 0.2, 1e-12);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kReverse), true);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kAutomaticFaceChain), false);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 2);
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kTolerance)->GetValue(), 0.01, 1e-12);

  ASSERT_OK(
      feature_(L"Edit", Faces({FaceOf(block_, 4)}), 1.5, false, false, false, L"0.2", 0).Result());
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kDistance)->GetValue(), 1.5, 1e-12);
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kTolerance)->GetValue(), 0.2, 1e-12);

  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(FacesKept(), std::vector{PartsOf<MIxFACE>(block_)[1]});
}

// A refused input leaves the offset as it was: faces gathered before it are not sent.
TEST_F(FaceOffsetTest, EditRefusesWhatItCannotReadWithoutAnEdit) {
  const TestDocument other = NewPart();
  const Late foreign(ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(AddBlock(other, 1, 1, 1))[0]));
  const struct {
    const wchar_t* what;
    Late faces;
    CComVariant distance;
    CComVariant tolerance;
    HRESULT expected;
  } cases[] = {
      {L"a face of another part", Faces({FaceOf(block_, 2), foreign}), 1.0, 0.1, E_FAIL},
      {L"a work plane", Faces({FaceOf(block_, 2), Part()(L"WorkPlanes")(L"Item", 1)}), 1.0, 0.1,
       E_INVALIDARG},
      {L"no faces", Faces({}), 1.0, 0.1, E_INVALIDARG},
      {L"a tolerance that is no number", Faces({FaceOf(block_, 2)}), 1.0, L"wide",
       DISP_E_TYPEMISMATCH},
  };
  for (const auto& [what, faces, distance, tolerance, expected] : cases) {
    EXPECT_HR(feature_(L"Edit", faces, distance, false, false, false, tolerance, 0).Result(),
              expected)
        << what;
    EXPECT_EQ(FacesKept(), std::vector{PartsOf<MIxFACE>(block_)[1]}) << what;
  }
  EXPECT_HR(feature_(L"Edit", static_cast<IDispatch*>(nullptr), 1.0, false, false, false, 0.1, 0)
                .Result(),
            E_INVALIDARG);
}

TEST_F(FaceOffsetTest, ResultsAreUnknownAndDefinitionsWait) {
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  part_.Edit([&] { offset_->SetHealth(RDxHealth::kSick); });
  EXPECT_HR(feature_(L"ResultBodies").Result(), E_FAIL);

  const CComPtr<FaceOffsetFeature> feature = feature_.As<FaceOffsetFeature>();
  FaceOffsetDefinition* definition = nullptr;
  EXPECT_HR(feature->get_Definition(&definition), kNotYetAvailable);
  EXPECT_FALSE(definition);
  const CComPtr<FaceOffsetFeatures> offsets = Offsets().As<FaceOffsetFeatures>();
  CComPtr<FaceOffsetFeature> made;
  EXPECT_HR(offsets->Add(0, definition, &made), E_INVALIDARG);
  EXPECT_HR(offsets->CreateDefinition(nullptr, CComVariant(1.0), VARIANT_FALSE, VARIANT_FALSE,
                                      VARIANT_FALSE, CComVariant(0.1), 0, &definition),
            kNotYetAvailable);
}

// A 1 x 4 x 4 plate and a thinner one, and a mid-surface of the first.
class MidSurfaceTest : public FeatureTest {
 protected:
  Late MidSurfaces() const { return features_(L"MidSurfaceFeatures"); }
  Late BodyOf(const RDxBody* body) const {
    return Late(ObjectOf<IDispatch>(part_, body->GetEntity()));
  }
  RDxBodies Inputs() const {
    return midSurface_->GetState(RDxMidSurfaceStates::kInputs)->GetBodies();
  }

  RDxBody* const plate_ = AddBlock(part_, 1, 4, 4);
  RDxBody* const thinner_ = AddBlock(part_, 0.5, 4, 4);
  RDxFeature* const midSurface_ = SeedMidSurface(part_, {plate_});
  const Late feature_ = MidSurfaces()(L"Item", 1);
};

TEST_F(MidSurfaceTest, ReadsItsBodiesAndIsSeenThroughAnOccurrence) {
  ASSERT_OK(feature_.Result());
  EXPECT_EQ(feature_(L"Type").Integer(), kMidSurfaceFeatureObject);
  EXPECT_EQ(MidSurfaces()(L"Type").Integer(), kMidSurfaceFeaturesObject);
  EXPECT_EQ(MidSurfaces()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(feature_(L"InputBodies")(L"Item", 1).Object(), BodyOf(plate_).Object()));
  EXPECT_EQ(feature_(L"ResultBodies")(L"Count").Integer(), 1);

  part_.Edit([&] { midSurface_->SetHealth(RDxHealth::kSick); });
  EXPECT_EQ(feature_(L"InputBodies")(L"Count").Integer(), 1);
  EXPECT_HR(feature_(L"ResultBodies").Result(), E_FAIL);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(feature_.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kMidSurfaceFeatureProxyObject);
}

TEST_F(MidSurfaceTest, SetInputBodiesChecksEveryItemFirst) {
  const Late face(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(thinner_)[0]));
  EXPECT_HR(feature_(L"SetInputBodies", Collection({})).Result(), E_INVALIDARG);
  EXPECT_HR(feature_(L"SetInputBodies", Collection({BodyOf(thinner_), face})).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Inputs(), RDxBodies{plate_});

  ASSERT_OK(feature_(L"SetInputBodies", Collection({BodyOf(thinner_), BodyOf(plate_)})).Result());
  EXPECT_EQ(Inputs(), (RDxBodies{thinner_, plate_}));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Inputs(), RDxBodies{plate_});
}

TEST_F(MidSurfaceTest, ThicknessesAndAddWait) {
  EXPECT_HR(feature_(L"Thicknesses").Result(), kNotYetAvailable);
  EXPECT_HR(MidSurfaces()(L"Add", LONG{0}, Collection({BodyOf(thinner_)})).Result(),
            kNotYetAvailable);
  EXPECT_EQ(MidSurfaces()(L"Count").Integer(), 1);
}

}  // namespace

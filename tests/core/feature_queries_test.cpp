// What the private factory tells of faces and bodies.

#include "core/factory_test.h"
#include "dsgmodel/feature.h"
#include "idl/collections.h"
#include "sketch/sketch_test.h"

namespace {

// A prism over one sketch triangle, built by a feature, beside a block that no feature built.
class FeatureQueriesTest : public SketchTest {
 protected:
  FeatureQueriesTest() {
    MIxProfileLoop outline;
    for (const CComPtr<SketchLine>& line : lines_) {
      auto* curve = NodeOf<RDxCurve2>(line);
      outline.loop.append(curve->AllocZmGeCurve2d());
      outline.curveIds.push_back(curve->GetNodeId());
      part_.Edit([&] { feature_->AddDependency(curve); });
    }
    prism_ = AddSolid(part_, MIxMakePrism({{}, {{outline}}, 0, 1, {{feature_->GetNodeId()}}}));
    part_.Edit([&] { prism_->AddDependency(feature_); });
    faces_ = PartsOf<MIxFACE>(prism_);
  }

  const CComPtr<PvtFactory> factory_ = part_.Factory();
  const CComPtr<SketchLine> lines_[3] = {AddLine(0, 0, 4, 0), AddLine(4, 0, 4, 3),
                                         AddLine(4, 3, 0, 0)};
  RDxFeature* const feature_ = part_.Create<RDxFeature>();
  RDxBody* const block_ = AddBlock(part_, 1, 1, 1);
  const MIxFACE plainFace_ = PartsOf<MIxFACE>(block_)[0];
  RDxBody* prism_ = nullptr;
  std::vector<MIxFACE> faces_;
};

TEST_F(FeatureQueriesTest, FaceLeadsToItsFeatureAndASideToItsCurve) {
  RDxFeature* feature = nullptr;
  ASSERT_OK(factory_->GetFeatureOfFace(&faces_[0], &feature));
  EXPECT_EQ(feature, feature_);
  EXPECT_HR(factory_->GetFeatureOfFace(&plainFace_, &feature), E_FAIL);
  const MIxFACE none;
  EXPECT_HR(factory_->GetFeatureOfFace(&none, &feature), E_INVALIDARG);

  const auto progenitor = &PvtFactory::GetProgenitorCurveOfLateralFace;
  EXPECT_TRUE(IsSameObject(Get(factory_, progenitor, &faces_[3]), lines_[1]));
  EXPECT_HR(Try(factory_, progenitor, &faces_[0]), E_FAIL);

  const TestDocument reduced(KxDocumentType::kPart, KxHostMode::kReduced);
  EXPECT_OK(reduced.Factory()->GetFeatureOfFace(&faces_[0], &feature));
  EXPECT_EQ(feature, nullptr);
  EXPECT_HR(Try(reduced.Factory(), progenitor, &faces_[3]), E_NOTIMPL);
}

TEST_F(FeatureQueriesTest, BodyIsNamedInItsOwnPartOnly) {
  const MIxBODY body = prism_->GetEntity();
  EXPECT_EQ(Get(factory_, &PvtFactory::GetResultBodyName, &body), L"Solid2");
  EXPECT_HR(Try(NewAssembly().Factory(), &PvtFactory::GetResultBodyName, &body), S_FALSE);
  EXPECT_HR(Try(NewPart().Factory(), &PvtFactory::GetResultBodyName, &body), S_FALSE);
}

TEST_F(FeatureQueriesTest, BodyWithoutAnActiveFeatureHasNoResultFeature) {
  PartFeature* feature = nullptr;
  const MIxBODY plain = block_->GetEntity();
  EXPECT_HR(factory_->GetResultFeatureOfBody(&plain, &feature), S_FALSE);
  EXPECT_EQ(CountOf(Get(factory_, &PvtFactory::GetFaceFeatureIdStack, &plainFace_)), 0);

  const MIxBODY built = prism_->GetEntity();
  EXPECT_HR(NewPart().Factory()->GetResultFeatureOfBody(&built, &feature), E_INVALIDARG);
  part_.Edit([&] { feature_->SetSuppressed(true); });
  EXPECT_HR(factory_->GetResultFeatureOfBody(&built, &feature), E_FAIL);
}

}  // namespace

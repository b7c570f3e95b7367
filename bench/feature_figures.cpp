// What an extrusion costs to add in a large part, over what it costs in a small one.

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/features/part_features.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "measure.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewExtrusions = 100;
constexpr int kManyExtrusions = 2'000;
constexpr int kTimedExtrusions = 50;

// A part of separate plates, each with its own sketch, extrusion and solid.
class PlatePart {
 public:
  explicit PlatePart(int count) {
    Check(CKxApplication::Start(host_));
    Check(builder_.Document().GetPrivateFactory(&factory_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    Check(CComQIPtr<PartFeatures>(hub)->get_ExtrudeFeatures(&extrusions_));
    while (count_ < count) {
      Add();
    }
  }

  void Add() {
    CComPtr<PlanarSketch> sketch;
    Check(factory_->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<Point2d> corner, opposite;
    Check(host_->Point2d(3 * count_, 0, &corner));
    Check(host_->Point2d(3 * count_ + 2, 1, &opposite));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(lines->AddAsTwoPointRectangle(corner, opposite, &sides));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<ExtrudeFeature> extrusion;
    Check(extrusions_->AddByDistance(profile, CComVariant(0.5), kDefaultExtentDirection,
                                     kNewBodyOperation, CComVariant(), &extrusion));
    ++count_;
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  CComPtr<CKxApplication> host_;
  CComPtr<_IKxCalvoraPvtFactory> factory_;
  CComPtr<ExtrudeFeatures> extrusions_;
  int count_ = 0;
};

double AddGrowth() {
  const auto secondsAmong = [](int count) {
    PlatePart part(count);
    return SecondsEach(kTimedExtrusions, [&] { part.Add(); });
  };
  return secondsAmong(kManyExtrusions) / secondsAmong(kFewExtrusions);
}

}  // namespace

Figures FeatureFigures() {
  return {{"feature_add_growth", AddGrowth}};
}

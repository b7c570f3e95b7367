// What a client feature costs to make in a part of many client features, and what each of its
// elements costs to reach while walking a large feature, over the same in small ones.

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/features/client/client_features.h"
#include "idl/features/part_features.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/workfeatures/work_planes.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewFeatures = 100;
constexpr int kManyFeatures = 2'000;
constexpr int kTimedFeatures = 50;
constexpr LONG kFewPlanes = 50;
constexpr LONG kManyPlanes = 1'000;
constexpr int kTimedWalks = 3;

// A part of separate blocks, each extruded from a rectangle of its own sketch.
class BlocksPart {
 public:
  BlocksPart() {
    Check(CKxApplication::Start(host_));
    Check(builder_.Document().GetPrivateFactory(&factory_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    features_ = CComQIPtr<PartFeatures>(hub);
    Check(features_->get_ExtrudeFeatures(&extrusions_));
    Check(features_->get_ClientFeatures(&clients_));
  }

  CComPtr<ExtrudeFeature> AddBlock() {
    CComPtr<PlanarSketch> sketch;
    Check(factory_->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(lines->AddAsTwoPointRectangle(Point(3 * blocks_ + 1, 0), Point(3 * blocks_ + 2, 1),
                                        &sides));
    ++blocks_;
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<ExtrudeFeature> extrusion;
    Check(extrusions_->AddByDistance(profile, CComVariant(0.5), kDefaultExtentDirection,
                                     kNewBodyOperation, CComVariant(), &extrusion));
    return extrusion;
  }

  // A client feature over the one node.
  CComPtr<ClientFeature> Group(IDispatch* node) {
    CComPtr<ClientFeatureDefinition> definition;
    Check(clients_->CreateDefinition(CComBSTR(L"Kit"), CComVariant(node), CComVariant(),
                                     CComVariant(), &definition));
    CComPtr<ClientFeature> kit;
    Check(clients_->Add(definition, CComBSTR(L"bench"), &kit));
    return kit;
  }

  // A client feature over work planes of the XY plane, one after the other.
  CComPtr<ClientFeature> GroupPlanes(LONG count) {
    CComPtr<IDispatch> planes;
    Check(part_->get_WorkPlanes(&planes));
    const CComQIPtr<WorkPlanes> workPlanes(planes);
    CComPtr<WorkPlane> base;
    Check(workPlanes->get_Item(CComVariant(LONG{3}), &base));
    CComPtr<WorkPlane> first;
    CComPtr<WorkPlane> last;
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<WorkPlane> plane;
      Check(
          workPlanes->AddByPlaneAndOffset(base, CComVariant(double(index)), VARIANT_FALSE, &plane));
      (index == 1 ? first : last) = plane;
    }
    CComPtr<ClientFeatureDefinition> definition;
    Check(clients_->CreateDefinition(CComBSTR(L"Planes"), CComVariant(first.p), CComVariant(last.p),
                                     CComVariant(), &definition));
    CComPtr<ClientFeature> kit;
    Check(clients_->Add(definition, CComBSTR(L"bench"), &kit));
    return kit;
  }

 private:
  CComPtr<Point2d> Point(double x, double y) const {
    CComPtr<Point2d> point;
    Check(host_->Point2d(x, y, &point));
    return point;
  }

  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  CComPtr<CKxApplication> host_;
  CComPtr<_IKxCalvoraPvtFactory> factory_;
  CComPtr<PartFeatures> features_;
  CComPtr<ExtrudeFeatures> extrusions_;
  CComPtr<ClientFeatures> clients_;
  int blocks_ = 0;
};

double AddGrowth() {
  const auto secondsAmong = [](int count) {
    BlocksPart part;
    for (int made = 0; made < count; ++made) {
      part.Group(part.AddBlock());
    }
    std::vector<CComPtr<ExtrudeFeature>> loose;
    for (int made = 0; made < kTimedFeatures; ++made) {
      loose.push_back(part.AddBlock());
    }
    std::size_t next = 0;
    return SecondsEach(kTimedFeatures, [&] { part.Group(loose[next++]); });
  };
  return secondsAmong(kManyFeatures) / secondsAmong(kFewFeatures);
}

void WalkElements(ClientFeature& kit) {
  CComPtr<ClientFeatureDefinition> definition;
  Check(kit.get_Definition(&definition));
  CComPtr<ClientFeatureElements> elements;
  Check(definition->get_ClientFeatureElements(&elements));
  LONG count = 0;
  Check(elements->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ClientFeatureElement> element;
    Check(elements->get_Item(index, &element));
  }
}

double ItemGrowth() {
  const auto secondsPerItem = [](LONG count) {
    BlocksPart part;
    const CComPtr<ClientFeature> kit = part.GroupPlanes(count);
    WalkElements(*kit);
    return SecondsEach(kTimedWalks, [&] { WalkElements(*kit); }) / count;
  };
  return secondsPerItem(kManyPlanes) / secondsPerItem(kFewPlanes);
}

}  // namespace

Figures ClientFeatureFigures() {
  return {{"client_feature_add_growth", AddGrowth}, {"client_element_item_growth", ItemGrowth}};
}

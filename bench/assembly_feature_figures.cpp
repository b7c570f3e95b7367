// What a cut costs to add across two placed blocks in an assembly that has many features, and
// what counting the assembly's features costs for each of them, over the same with few.

#include "figures.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "idl/features/assembly/features.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/sketch/sketch.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "measure.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewFeatures = 100;
constexpr int kManyFeatures = 2'000;
constexpr int kTimedCuts = 50;
constexpr int kTimedCounts = 20;
constexpr int kRow = 50;          // Circles in a row of the sketch.
constexpr double kPitch = 0.07;   // Between the centres of circles, in centimetres.
constexpr double kRadius = 0.02;  // Of each circle.
constexpr double kMargin = 0.2;   // From the blocks' edge to the first centre.

// Two blocks of 4 by 4 by 2, one on the other, and a sketch on the assembly's XY plane; each cut
// runs through both from a small circle of its own there.
class CutBlocks {
 public:
  CutBlocks() {
    Check(CKxApplication::Start(host_));
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(4, 4, 2, &block));
    CComPtr<ComponentOccurrence> placed;
    Check(assembly_->Place(part_, 0, 0, 0, &placed));
    placed.Release();
    Check(assembly_->Place(part_, 0, 0, 2, &placed));
    CComPtr<IDispatch> hub;
    Check(assembly_->get_Features(&hub));
    features_ = CComQIPtr<Features>(hub);
    Check(features_->get_ExtrudeFeatures(&extrusions_));
    CComPtr<IDispatch> planes;
    CComPtr<WorkPlane> plane;
    Check(assembly_->get_WorkPlanes(&planes));
    Check(CComQIPtr<WorkPlanes>(planes)->get_Item(CComVariant(3), &plane));
    CComPtr<IDispatch> sketches;
    CComPtr<PlanarSketch> sketch;
    Check(assembly_->get_Sketches(&sketches));
    Check(CComQIPtr<PlanarSketches>(sketches)->Add(plane, VARIANT_FALSE, &sketch));
    Check(sketch->get_SketchCircles(&circles_));
    Check(sketch->get_Profiles(&profiles_));
  }

  // A cut through all from the next circle.
  void Add() {
    const int index = made_++;
    CComPtr<Point2d> center;
    Check(host_->Point2d(kMargin + kPitch * (index % kRow), kMargin + kPitch * (index / kRow),
                         &center));
    CComPtr<SketchCircle> circle;
    Check(circles_->AddByCenterRadius(center, kRadius, &circle));
    CComPtr<ObjectCollection> curves;
    Check(host_->NewCollection(&curves));
    Check(curves->Add(circle));
    CComPtr<Profile> profile;
    Check(profiles_->AddRegionProfileFromEntities(VARIANT_FALSE, CComVariant(curves.p),
                                                  CComVariant(), &profile));
    CComPtr<ExtrudeFeature> cut;
    Check(extrusions_->AddThroughAll(profile, kDefaultExtentDirection, kCutOperation, CComVariant(),
                                     &cut));
  }

  void Fill(int count) {
    while (made_ < count)
      Add();
  }

  Features& Hub() const { return *features_; }

 private:
  CComPtr<CKxApplication> host_;
  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<HostDocument> assembly_ = NewAssembly();
  CComPtr<Features> features_;
  CComPtr<ExtrudeFeatures> extrusions_;
  CComPtr<SketchCircles> circles_;
  CComPtr<Profiles> profiles_;
  int made_ = 0;
};

double AddGrowth() {
  const auto secondsAmong = [](int count) {
    CutBlocks blocks;
    blocks.Fill(count);
    return SecondsEach(kTimedCuts, [&] { blocks.Add(); });
  };
  return secondsAmong(kManyFeatures) / secondsAmong(kFewFeatures);
}

// The hub lists and orders the features anew on every call.
double CountGrowth() {
  const auto secondsEachAmong = [](int count) {
    CutBlocks blocks;
    blocks.Fill(count);
    return SecondsEach(kTimedCounts,
                       [&] {
                         LONG counted = 0;
                         Check(blocks.Hub().get_Count(&counted));
                       }) /
           count;
  };
  return secondsEachAmong(kManyFeatures) / secondsEachAmong(kFewFeatures);
}

}  // namespace

Figures AssemblyFeatureFigures() {
  return {{"assembly_feature_add_growth", AddGrowth},
          {"assembly_features_count_growth", CountGrowth}};
}

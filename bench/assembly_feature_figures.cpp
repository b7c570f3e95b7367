// What a cut costs to add across two placed blocks in an assembly that has many features, what
// counting the assembly's features costs for each of them, what one cut costs for each of the
// occurrences that it meets, and what counting a cut's participants costs for each of them, each
// over the same with few.

#include <memory>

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
#include "script.h"

namespace {

constexpr int kFewFeatures = 100;
constexpr int kManyFeatures = 2'000;
constexpr int kTimedCuts = 50;
constexpr int kTimedCounts = 20;
constexpr int kRow = 50;          // Circles in a row of the sketch.
constexpr double kPitch = 0.07;   // Between the centres of circles, in centimetres.
constexpr double kRadius = 0.02;  // Of each circle.
constexpr double kMargin = 0.2;   // From the blocks' edge to the first centre.

CComPtr<PlanarSketch> SketchOnXyPlane(HostDocument& assembly) {
  CComPtr<IDispatch> planes;
  CComPtr<WorkPlane> plane;
  Check(assembly.get_WorkPlanes(&planes));
  Check(CComQIPtr<WorkPlanes>(planes)->get_Item(CComVariant(3), &plane));
  CComPtr<IDispatch> sketches;
  CComPtr<PlanarSketch> sketch;
  Check(assembly.get_Sketches(&sketches));
  Check(CComQIPtr<PlanarSketches>(sketches)->Add(plane, VARIANT_FALSE, &sketch));
  return sketch;
}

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
    const CComPtr<PlanarSketch> sketch = SketchOnXyPlane(*assembly_);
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

constexpr int kFewOccurrences = 100;
constexpr int kManyOccurrences = 2'000;
constexpr int kColumns = 50;      // Occurrences in a row.
constexpr double kSpacing = 1.0;  // Between the corners of neighbouring blocks, in centimetres.
constexpr double kSide = 0.5;     // Of each cubic block.
constexpr double kBoreRadius = 0.1;

// Small blocks placed in rows, and a sketch on the assembly's XY plane with a circle over the
// middle of each; one profile of all the circles makes one cut through all of them.
class BlocksInRows {
 public:
  explicit BlocksInRows(int count) {
    Check(CKxApplication::Start(host_));
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(kSide, kSide, kSide, &block));
    const CComPtr<PlanarSketch> sketch = SketchOnXyPlane(*assembly_);
    CComPtr<SketchCircles> circles;
    Check(sketch->get_SketchCircles(&circles));
    for (int index = 0; index < count; ++index) {
      const double x = kSpacing * (index % kColumns);
      const double y = kSpacing * (index / kColumns);
      CComPtr<ComponentOccurrence> placed;
      Check(assembly_->Place(part_, x, y, 0, &placed));
      CComPtr<Point2d> center;
      Check(host_->Point2d(x + kSide / 2, y + kSide / 2, &center));
      CComPtr<SketchCircle> circle;
      Check(circles->AddByCenterRadius(center, kBoreRadius, &circle));
    }
    CComPtr<Profiles> profiles;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile_));
    CComPtr<IDispatch> hub;
    Check(assembly_->get_Features(&hub));
    Check(CComQIPtr<Features>(hub)->get_ExtrudeFeatures(&extrusions_));
  }

  double SecondsOfCut() {
    return Seconds([&] {
      CComPtr<ExtrudeFeature> cut;
      Check(extrusions_->AddThroughAll(profile_, kDefaultExtentDirection, kCutOperation,
                                       CComVariant(), &cut));
    });
  }

 private:
  CComPtr<CKxApplication> host_;
  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<HostDocument> assembly_ = NewAssembly();
  CComPtr<Profile> profile_;
  CComPtr<ExtrudeFeatures> extrusions_;
};

// The tool and the regions of its profile are made once for the cut, not once for each
// occurrence that it may meet.
double CutParticipantsGrowth() {
  const auto secondsEachAmong = [](int count) {
    BlocksInRows blocks(count);
    return blocks.SecondsOfCut() / count;
  };
  return secondsEachAmong(kManyOccurrences) / secondsEachAmong(kFewOccurrences);
}

constexpr int kFewParticipants = 300;
constexpr int kManyParticipants = 3'000;
constexpr int kTimedReads = 20;

// The same rows of blocks and circles as a script makes them, and one cut through all of them:
//
//   Set cut = assembly.Features.ExtrudeFeatures.AddThroughAll(profile, kDefaultDirection, kCut)
//   n = cut.Participants.Count
class ScriptedCutOfRows {
 public:
  explicit ScriptedCutOfRows(int count) {
    part_(L"AddBlock", kSide, kSide, kSide);
    const Script sketch = SketchOnXYPlane(assembly_);
    const Script circles = sketch(L"SketchCircles");
    for (int index = 0; index < count; ++index) {
      const double x = kSpacing * (index % kColumns);
      const double y = kSpacing * (index / kColumns);
      assembly_(L"Place", part_, x, y, 0.0);
      circles(L"AddByCenterRadius", host_(L"Point2d", x + kSide / 2, y + kSide / 2), kBoreRadius);
    }
    const Script profile = sketch(L"Profiles")(L"AddRegionProfile");
    cut_ = std::make_unique<Script>(assembly_(L"Features")(L"ExtrudeFeatures")(
        L"AddThroughAll", profile, LONG{kDefaultExtentDirection}, LONG{kCutOperation}));
  }

  double Count() const { return (*cut_)(L"Participants")(L"Count").Number(); }

 private:
  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script part_ = host_(L"NewPart");
  const Script assembly_ = host_(L"NewAssembly");
  std::unique_ptr<Script> cut_;
};

// Counting a cut's participants costs what each of them costs, not what each costs against all
// the others.
double ParticipantsCountGrowth() {
  const auto secondsEachAmong = [](int count) {
    const ScriptedCutOfRows rows(count);
    Check(rows.Count() == count ? S_OK : E_FAIL);
    return SecondsEach(kTimedReads, [&] { rows.Count(); }) / count;
  };
  return secondsEachAmong(kManyParticipants) / secondsEachAmong(kFewParticipants);
}

}  // namespace

Figures AssemblyFeatureFigures() {
  return {{"assembly_feature_add_growth", AddGrowth},
          {"assembly_features_count_growth", CountGrowth},
          {"assembly_cut_participants_growth", CutParticipantsGrowth},
          {"participants_count_growth", ParticipantsCountGrowth}};
}

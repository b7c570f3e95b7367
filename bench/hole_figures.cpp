// What a hole costs to add to a plate that has many, what the plate's volume costs to read again
// once its thickness changes, and what a thread costs to add on the wall of one of its holes, each
// over the same with few holes.

#include <utility>
#include <vector>

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/point2.h"
#include "featsvc/feature_creator.h"
#include "featsvc/placed/hole_operations.h"
#include "figures.h"
#include "idl/enumerators.h"
#include "idl/features/part_features.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/mass.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/topology.h"
#include "measure.h"
#include "paramcore/parameters/param_util.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewHoles = 100;
constexpr int kManyHoles = 2'000;
constexpr int kFewAddedHoles = 500;
constexpr int kManyAddedHoles = 5'000;
constexpr int kTimedHoles = 50;
constexpr int kTimedEdits = 5;
constexpr int kFewThreadedHoles = 100;
constexpr int kManyThreadedHoles = 1'000;
constexpr int kTimedThreads = 20;
constexpr int kRow = 100;           // Sketch points in a row.
constexpr double kPitch = 0.2;      // Between sketch points, in centimetres.
constexpr double kSide = 21;        // Of the square plate.
constexpr double kThickness = 0.5;  // Below the sketch plane, so that its top stays there.

// A square plate extruded down from the XY plane, with a sketch of points on its top face, each
// of which a hole of 1 mm drilled through all may take.
class DrilledPlate {
 public:
  explicit DrilledPlate(int points) {
    Check(CKxApplication::Start(host_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    CComPtr<ExtrudeFeatures> extrusions;
    Check(CComQIPtr<PartFeatures>(hub)->get_ExtrudeFeatures(&extrusions));
    CComPtr<_IKxCalvoraPvtFactory> factory;
    Check(builder_.Document().GetPrivateFactory(&factory));
    CComPtr<PlanarSketch> sketch;
    Check(factory->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(lines->AddAsTwoPointRectangle(Point(0, 0), Point(kSide, kSide), &sides));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<ExtrudeFeature> extrusion;
    Check(extrusions->AddByDistance(profile, CComVariant(kThickness), kReversedExtentDirection,
                                    kNewBodyOperation, CComVariant(), &extrusion));
    features_ = CComQIPtr<PartFeatures>(hub);
    auto* part = KxMetaCast<RDxPart>(builder_.Fragment().GetContainer());
    plate_ = part->GetAllFeatures().front();
    RDxPlanarSketch* centers = KxSeedPlanarSketch(builder_);
    builder_.Edit([&] {
      for (int number = 0; number < points; ++number) {
        const ZmGePoint2d position(kPitch * (1 + number % kRow), kPitch * (1 + number / kRow));
        points_.emplace_back(centers->Add<RDxPoint2>(position));
      }
    });
  }

  void Fill(int count) {
    while (holes_ < count) {
      Add();
    }
  }

  void Add() {
    KxHoleInputs inputs;
    inputs.placement.points = {points_.at(holes_++)};
    inputs.diameter.number = 0.1;
    RDxFeature* hole = nullptr;
    Check(Holes().CreateHole(builder_.Fragment(), inputs, hole));
  }

  double ThickenAndMeasure() {
    thickness_ += 0.01;
    builder_.Edit([&] {
      return RDxParamUtil::SetParameter(*plate_->GetState(RDxLinearExtentStates::kDistance),
                                        RDxParameterInput(thickness_));
    });
    CComPtr<IDispatch> properties;
    Check(part_->get_MassProperties(&properties));
    double volume = 0;
    Check(CComQIPtr<MassProperties>(properties)->get_Volume(&volume));
    return volume;
  }

  // The wall of the last hole made and one of its edges, as a script finds them.
  std::pair<CComPtr<Face>, CComPtr<Edge>> LastWall() const {
    CComPtr<HoleFeatures> holes;
    Check(features_->get_HoleFeatures(&holes));
    CComPtr<HoleFeature> hole;
    Check(holes->get_Item(CComVariant(holes_), &hole));
    CComPtr<Faces> faces;
    Check(hole->get_FacesOfKind2(&faces));
    CComPtr<Face> wall;
    Check(faces->get_Item(1, &wall));
    CComPtr<Edges> edges;
    Check(wall->get_Edges(&edges));
    CComPtr<Edge> edge;
    Check(edges->get_Item(1, &edge));
    return {wall, edge};
  }

  // A hole, then a thread on its wall that starts at one of its edges.
  void AddThreadedHole() {
    Add();
    const auto [wall, edge] = LastWall();
    AddThread(wall, edge);
  }

  void AddThread(Face* wall, Edge* edge) {
    CComPtr<ThreadFeatures> threads;
    Check(features_->get_ThreadFeatures(&threads));
    if (!threadInfo_) {
      Check(threads->CreateThreadInfoFromTable(VARIANT_TRUE, VARIANT_TRUE, CComBSTR(L"M"),
                                               CComBSTR(L"M10x1.5"), CComBSTR(L"6H"),
                                               &threadInfo_));
    }
    CComPtr<ThreadFeature> thread;
    Check(threads->Add(wall, edge, threadInfo_, VARIANT_FALSE, VARIANT_TRUE, CComVariant(),
                       CComVariant(), &thread));
  }

 private:
  IKxHoleOperations& Holes() const {
    return builder_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Holes();
  }

  CComPtr<Point2d> Point(double x, double y) const {
    CComPtr<Point2d> point;
    Check(host_->Point2d(x, y, &point));
    return point;
  }

  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  CComPtr<CKxApplication> host_;
  CComPtr<PartFeatures> features_;
  CComPtr<ThreadInfo> threadInfo_;
  RDxFeature* plate_ = nullptr;
  std::vector<RDxIPoint2> points_;
  int holes_ = 0;
  double thickness_ = kThickness;
};

// The same plate as a script makes and drills it, each member called by its name.
class ScriptedPlate {
 public:
  explicit ScriptedPlate(int points) {
    const Script sketch = SketchOnXYPlane(part_);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point(0, 0), Point(kSide, kSide));
    part_(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), kThickness,
        LONG{kReversedExtentDirection}, LONG{kNewBodyOperation});
    const Script centers = SketchOnXYPlane(part_)(L"SketchPoints");
    for (int number = 0; number < points; ++number) {
      const Script position = Point(kPitch * (1 + number % kRow), kPitch * (1 + number / kRow));
      points_.push_back(centers(L"Add", position));
    }
  }

  void Fill(int count) {
    while (holes_ < count) {
      Add();
    }
  }

  // Set points = host.NewCollection
  // points.Add centers.Item(n)
  // Set holes = part.PartFeatures.HoleFeatures
  // holes.AddThroughAllHole1 holes.CreateSketchPlacement(points), "1 mm", kDefaultDirection
  void Add() {
    const Script points = host_(L"NewCollection");
    points(L"Add", points_.at(holes_++));
    const Script holes = part_(L"PartFeatures")(L"HoleFeatures");
    holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", points), L"1 mm",
          LONG{kDefaultExtentDirection});
  }

 private:
  Script Point(double x, double y) const { return host_(L"Point2d", x, y); }

  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script part_ = host_(L"NewPart");
  std::vector<Script> points_;
  int holes_ = 0;
};

// A hole through all, as a script adds it, costs what it touches however many holes the plate
// has. It stays under 3.
double AddGrowth() {
  const auto secondsAmong = [](int count) {
    ScriptedPlate plate(count + kTimedHoles);
    plate.Fill(count);
    return SecondsEach(kTimedHoles, [&] { plate.Add(); });
  };
  return secondsAmong(kManyAddedHoles) / secondsAmong(kFewAddedHoles);
}

double MassGrowth() {
  const auto secondsAmong = [](int count) {
    DrilledPlate plate(count);
    plate.Fill(count);
    plate.ThickenAndMeasure();
    return SecondsEach(kTimedEdits, [&] { plate.ThickenAndMeasure(); });
  };
  return secondsAmong(kManyHoles) / secondsAmong(kFewHoles);
}

// A thread on the wall of each hole, as a script adds it: the hole made, its wall taken and the
// thread started at one of its edges, each round costing what it touches however many holes the
// plate has. It stays under 3.
double ThreadAddGrowth() {
  const auto secondsAmong = [](int count) {
    DrilledPlate plate(count + kTimedThreads);
    for (int made = 0; made < count; ++made)
      plate.AddThreadedHole();
    return SecondsEach(kTimedThreads, [&] { plate.AddThreadedHole(); });
  };
  return secondsAmong(kManyThreadedHoles) / secondsAmong(kFewThreadedHoles);
}

}  // namespace

Figures HoleFigures() {
  return {{"hole_add_growth", AddGrowth},
          {"hole_mass_growth", MassGrowth},
          {"thread_add_growth", ThreadAddGrowth}};
}

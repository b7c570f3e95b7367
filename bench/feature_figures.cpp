// What an extrusion, or a revolution, costs to add in a large part, over what it costs in a small
// one; and so for a sketch on a work plane fetched afresh, and for a feature's rename.

#include <memory>
#include <optional>
#include <string>

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/features/part_features.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/sketched/revolve.h"
#include "idl/geometry.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/workfeatures/work_planes.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "script.h"

namespace {

constexpr int kFewExtrusions = 100;
constexpr int kManyExtrusions = 2'000;
constexpr int kTimedExtrusions = 50;
constexpr int kTimedEdits = 20;
constexpr int kFewBodies = 200;
constexpr int kManyBodies = 2'000;
constexpr int kTimedBodies = 20;
constexpr int kFewUndoneBodies = 300;
constexpr int kManyUndoneBodies = 3'000;
constexpr int kTimedUndos = 10;

// A part of separate solids, each with its own sketch of a rectangle, feature and solid.
class SolidsPart {
 public:
  SolidsPart() {
    Check(CKxApplication::Start(host_));
    Check(builder_.Document().GetPrivateFactory(&factory_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    features_ = CComQIPtr<PartFeatures>(hub);
  }
  virtual ~SolidsPart() = default;

  void Fill(int count) {
    while (count_ < count) {
      Add();
    }
  }
  void Add() {
    CComPtr<PlanarSketch> sketch;
    Check(factory_->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchLines> lines;
    Check(sketch->get_SketchLines(&lines));
    CComPtr<SketchEntitiesEnumerator> sides;
    Check(
        lines->AddAsTwoPointRectangle(Point(3 * count_ + 1, 0), Point(3 * count_ + 2, 1), &sides));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    Check(profiles->AddRegionProfile(&profile));
    AddFeature(*lines, *profile);
    ++count_;
  }

  // A sketch on a plane that is fetched for it by name, as scripts write it.
  void AddSketchOnFreshPlane() { NewSketchOnXYPlane(*part_); }

  // Names the first feature afresh.
  void RenameFeature() {
    if (!renamed_)
      Check(features_->get_Item(CComVariant(LONG{1}), &renamed_));
    const std::wstring name = L"Renamed" + std::to_wstring(++renames_);
    Check(renamed_->put_Name(CComBSTR(name.c_str())));
  }

 protected:
  virtual void AddFeature(SketchLines& lines, Profile& profile) = 0;

  CComPtr<Point2d> Point(double x, double y) const {
    CComPtr<Point2d> point;
    Check(host_->Point2d(x, y, &point));
    return point;
  }
  int Count() const { return count_; }

  CComPtr<PartFeatures> features_;

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  CComPtr<CKxApplication> host_;
  CComPtr<_IKxCalvoraPvtFactory> factory_;
  int count_ = 0;
  CComPtr<PartFeature> renamed_;
  int renames_ = 0;
};

// Each rectangle extruded.
class PlatePart final : public SolidsPart {
 public:
  PlatePart() { Check(features_->get_ExtrudeFeatures(&extrusions_)); }

 private:
  void AddFeature(SketchLines&, Profile& profile) override {
    CComPtr<ExtrudeFeature> extrusion;
    Check(extrusions_->AddByDistance(&profile, CComVariant(0.5), kDefaultExtentDirection,
                                     kNewBodyOperation, CComVariant(), &extrusion));
  }

  CComPtr<ExtrudeFeatures> extrusions_;
};

// Each rectangle turned all the way round a line of its sketch beside it.
class RingPart final : public SolidsPart {
 public:
  RingPart() { Check(features_->get_RevolveFeatures(&revolutions_)); }

 private:
  void AddFeature(SketchLines& lines, Profile& profile) override {
    CComPtr<SketchLine> axis;
    Check(lines.AddByTwoPoints(Point(3 * Count(), 0), Point(3 * Count(), 1), &axis));
    CComPtr<RevolveFeature> revolution;
    Check(revolutions_->AddFullSweep(&profile, axis, kNewBodyOperation, &revolution));
  }

  CComPtr<RevolveFeatures> revolutions_;
};

template <class Part>
double AddGrowth() {
  const auto secondsAmong = [](int count) {
    Part part;
    part.Fill(count);
    return SecondsEach(kTimedExtrusions, [&] { part.Add(); });
  };
  return secondsAmong(kManyExtrusions) / secondsAmong(kFewExtrusions);
}

// Compares an edit in a large part with the same in a small one. Filling the large part takes far
// longer than all that is timed in it, so it is filled once for every run of every figure.
class EditGrowth {
 public:
  double Of(void (SolidsPart::*edit)()) {
    if (!large_) {
      large_.emplace();
      large_->Fill(kManyExtrusions);
    }
    PlatePart smallPart;
    smallPart.Fill(kFewExtrusions);
    // The first edit fetches what the others keep, and is not timed.
    const auto secondsIn = [edit](SolidsPart& part) {
      (part.*edit)();
      return SecondsEach(kTimedEdits, [&] { (part.*edit)(); });
    };
    return secondsIn(*large_) / secondsIn(smallPart);
  }

 private:
  std::optional<PlatePart> large_;
};

// A part of separate solids as a script makes them, each by an extrusion of its own sketch as a
// new body, the part's volume read after each.
class ScriptedSolids {
 public:
  // Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
  // sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(x, 0), host.Point2d(x + 1, 1)
  // part.PartFeatures.ExtrudeFeatures.AddByDistance sketch.Profiles.AddRegionProfile(), 0.5, _
  //                                                 kDefaultDirection, kNewBody
  void Add() {
    const Script sketch = SketchOnXYPlane(part_);
    const double x = 3.0 * count_++;
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point(x, 0), Point(x + 1, 1));
    part_(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 0.5,
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  // volume = part.MassProperties.Volume
  double Volume() const { return part_(L"MassProperties")(L"Volume").Number(); }

  // count = part.PartFeatures.Count
  double FeatureCount() const { return part_(L"PartFeatures")(L"Count").Number(); }

  // part.Undo, and part.Redo
  void Undo() const { part_(L"Undo"); }
  void Redo() const { part_(L"Redo"); }

 private:
  Script Point(double x, double y) const { return host_(L"Point2d", x, y); }

  const Script host_ = ScriptHost(ScriptArguments::kByValue);
  const Script part_ = host_(L"NewPart");
  int count_ = 0;
};

// The read after a new body costs what the new body does, whatever the part's others: they have
// not changed. It stays under 3.
double BodyVolumeGrowth() {
  const auto secondsAmong = [](int count) {
    ScriptedSolids part;
    double seconds = 0;
    for (int made = 0; made < count + kTimedBodies; ++made) {
      part.Add();
      const double read = Seconds([&] { part.Volume(); });
      if (made >= count)
        seconds += read;
    }
    return seconds / kTimedBodies;
  };
  return secondsAmong(kManyBodies) / secondsAmong(kFewBodies);
}

// The first read after an undo, and after the redo that follows it, of the last body added costs
// what the undo and the redo touch, whatever the part's other bodies: they have not changed. Each
// stays under 3.
double UndoReadGrowth(double (ScriptedSolids::*read)() const) {
  const auto secondsAmong = [read](int count) {
    ScriptedSolids part;
    for (int made = 0; made < count; ++made)
      part.Add();
    (part.*read)();
    return SecondsEach(kTimedUndos, [&] {
      part.Undo();
      (part.*read)();
      part.Redo();
      (part.*read)();
    });
  };
  return secondsAmong(kManyUndoneBodies) / secondsAmong(kFewUndoneBodies);
}

}  // namespace

Figures FeatureFigures() {
  const auto growth = std::make_shared<EditGrowth>();
  return {
      {"feature_add_growth", AddGrowth<PlatePart>},
      {"revolve_add_growth", AddGrowth<RingPart>},
      {"fresh_plane_sketch_growth",
       [growth] { return growth->Of(&SolidsPart::AddSketchOnFreshPlane); }},
      {"feature_rename_growth", [growth] { return growth->Of(&SolidsPart::RenameFeature); }},
      {"body_volume_growth", BodyVolumeGrowth},
      {"undo_volume_growth", [] { return UndoReadGrowth(&ScriptedSolids::Volume); }},
      {"undo_count_growth", [] { return UndoReadGrowth(&ScriptedSolids::FeatureCount); }},
  };
}

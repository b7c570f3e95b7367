// What a rectangular pattern of a pin costs to grow to a count and to measure, per occurrence, and
// what each element's motion costs to read, with many occurrences over the same with few.

#include "app/model_builder.h"
#include "app/sketch_builder.h"
#include "figures.h"
#include "idl/features/part_features.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/sketched/extrude.h"
#include "idl/geometry.h"
#include "idl/mass.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/profiles.h"
#include "idl/workfeatures/work_axes.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr LONG kFewPins = 100;
constexpr LONG kManyPins = 2'000;
constexpr int kTimedEdits = 3;
constexpr double kRadius = 0.5;
constexpr double kSpacing = 4 * kRadius;  // Twice the diameter, so that the pins stand apart.

// A pin extruded from a circle of a sketch on the XY plane, copied along the X axis.
class PatternedPin {
 public:
  // Builds the pin first and then the pattern over it, since each step takes the object made by
  // the one before: circle, profile, extrusion, collection, pattern. All of this is setup that the
  // growth functions leave out of their timings.
  explicit PatternedPin(LONG count) : count_(count) {
    Check(CKxApplication::Start(host_));
    CComPtr<IDispatch> hub;
    Check(part_->get_PartFeatures(&hub));
    const CComQIPtr<PartFeatures> features(hub);
    CComPtr<ExtrudeFeatures> extrusions;
    Check(features->get_ExtrudeFeatures(&extrusions));
    CComPtr<_IKxCalvoraPvtFactory> factory;
    Check(builder_.Document().GetPrivateFactory(&factory));
    CComPtr<PlanarSketch> sketch;
    // The seeded sketch comes back as a reference, which the document's private factory turns into
    // the interface used from here on.
    Check(factory->GetObjectFromRef(KxSeedPlanarSketch(builder_), KX_IID_AND_OUT(&sketch)));
    CComPtr<SketchCircles> circles;
    Check(sketch->get_SketchCircles(&circles));
    CComPtr<Point2d> center;
    Check(host_->Point2d(0, 0, &center));
    CComPtr<SketchCircle> circle;
    Check(circles->AddByCenterRadius(center, kRadius, &circle));
    CComPtr<Profiles> profiles;
    CComPtr<Profile> profile;
    Check(sketch->get_Profiles(&profiles));
    // The region is taken from the sketch's curves, so the circle has to be there already.
    Check(profiles->AddRegionProfile(&profile));
    CComPtr<ExtrudeFeature> pin;
    Check(extrusions->AddByDistance(profile, CComVariant(2.0), kDefaultExtentDirection,
                                    kNewBodyOperation, CComVariant(), &pin));

    CComPtr<IDispatch> axes;
    Check(part_->get_WorkAxes(&axes));
    CComPtr<WorkAxis> xAxis;
    // The axis is taken by position, so the pins run along X only while the first work axis is the
    // X axis.
    Check(CComQIPtr<WorkAxes>(axes)->get_Item(CComVariant(LONG{1}), &xAxis));
    CComPtr<ObjectCollection> patterned;
    Check(host_->NewCollection(&patterned));
    Check(patterned->Add(pin));
    CComPtr<RectangularPatternFeatures> patterns;
    Check(features->get_RectangularPatternFeatures(&patterns));
    // The second direction has no axis and a count of one, so the result is a single row of count
    // pins, 2 apart for a radius of 0.5.
    Check(patterns->Add(patterned, xAxis, VARIANT_TRUE, CComVariant(count), CComVariant(kSpacing),
                        kDefaultRectangularPatternSpacing, CComVariant(), CComVariant(),
                        VARIANT_TRUE, CComVariant(LONG{1}), CComVariant(kSpacing),
                        kDefaultRectangularPatternSpacing, CComVariant(), kIdenticalPatternCreation,
                        kIdenticalPatternOrientation, &pattern_));
    // The count parameter and the element collection are kept, so that the timed calls don't pay
    // for fetching them.
    Check(pattern_->get_DirectionOneCount(&countParameter_));
    Check(pattern_->get_PatternElements(&elements_));
  }

  // Sets the count to the other of two neighbouring numbers, and reads the volume.
  double RecountAndMeasure() {
    // Flipping before the write makes every call a real change. For a count of 100 the calls write
    // 99, 100, 99 and so on.
    grown_ = !grown_;
    const CComBSTR expression(std::to_wstring(grown_ ? count_ : count_ - 1).c_str());
    Check(countParameter_->put_Expression(expression));
    CComPtr<IDispatch> properties;
    Check(part_->get_MassProperties(&properties));
    // The volume is read within the same call, so that work the host puts off until it is asked
    // for a result is counted too.
    double volume = 0;
    Check(CComQIPtr<MassProperties>(properties)->get_Volume(&volume));
    return volume;
  }

  // Reads the motion of every element.
  void ReadTransforms() {
    LONG elements = 0;
    Check(elements_->get_Count(&elements));
    // Items are numbered from one, so the last index equals the count.
    for (LONG index = 1; index <= elements; ++index) {
      CComPtr<FeaturePatternElement> element;
      Check(elements_->get_Item(index, &element));
      CComPtr<Matrix> transform;
      Check(element->get_Transform(&transform));
    }
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  const KxModelBuilder builder_{part_};
  const LONG count_;
  CComPtr<CKxApplication> host_;
  CComPtr<RectangularPatternFeature> pattern_;
  CComPtr<Parameter> countParameter_;
  CComPtr<FeaturePatternElements> elements_;
  // Starts true because the constructor makes the pattern with the full count; starting false
  // would make the first recount write the number already set.
  bool grown_ = true;
};

// The cost is divided by the pin count, so a total that rises in proportion to the pins gives
// about 1, and one that rises with their square gives about 20, as 2,000 is 20 times 100.
double OccurrenceGrowth() {
  const auto secondsPerOccurrence = [](LONG count) {
    PatternedPin pin(count);
    // One untimed recount takes the first-time costs and leaves the pattern one short, so the
    // three timed ones write count, count - 1 and count.
    pin.RecountAndMeasure();
    return SecondsEach(kTimedEdits, [&] { pin.RecountAndMeasure(); }) / count;
  };
  return secondsPerOccurrence(kManyPins) / secondsPerOccurrence(kFewPins);
}

double ElementGrowth() {
  const auto secondsPerElement = [](LONG count) {
    PatternedPin pin(count);
    // The first pass is left out of the timing, so the figure is for reading elements that have
    // been read before.
    pin.ReadTransforms();
    return SecondsEach(kTimedEdits, [&] { pin.ReadTransforms(); }) / count;
  };
  return secondsPerElement(kManyPins) / secondsPerElement(kFewPins);
}

}  // namespace

// The functions are listed by name and not called here, so no part is built until a figure is
// asked for.
Figures PatternFigures() {
  return {{"pattern_occurrence_growth", OccurrenceGrowth},
          {"pattern_element_growth", ElementGrowth}};
}

#pragma once

#include "app/sketch_builder.h"
#include "dsgmodel/feature.h"
#include "idl/features/extents.h"
#include "idl/features/part_features.h"
#include "idl/sketch/planar_sketch.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "support/host_test.h"
#include "support/solids.h"

// A new part, reached as a script reaches it.
class FeaturePartTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Extrusions() const { return features_(L"ExtrudeFeatures"); }
  Late Mass() const { return Part()(L"MassProperties"); }

  // The hub, as the private factory hands it out.
  CComPtr<PartFeatures> Hub() const {
    return part_.Collection<PartFeatures>(&_IKxCalvoraPvtFactory::GetPartFeatures);
  }

  // The node behind a client's feature.
  static RDxFeature* FeatureBehind(const Late& feature) {
    return NodeOf<RDxFeature>(feature.Object());
  }

  RDxStopNode& Marker() const { return *part_.Fragment().GetStopNode(); }

  // A new ObjectCollection of the items, or a FaceCollection.
  Late Collection(std::initializer_list<Late> items, const wchar_t* kind = L"NewCollection") const {
    const Late collection = Late(host_.p)(kind);
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  Late FacesOf(std::initializer_list<Late> items) const {
    return Collection(items, L"NewFaceCollection");
  }

  // An extrusion 3 high of a four by two outline closed on the right by a half circle of radius
  // 1. Along its top, the back line, the arc and the front line run on smoothly.
  Late AddRoundEndedBlock() const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    const Late lines = sketch(L"SketchLines");
    lines(L"AddByTwoPoints", Point2(4, 0), Point2(0, 0));
    lines(L"AddByTwoPoints", Point2(0, 0), Point2(0, 2));
    lines(L"AddByTwoPoints", Point2(0, 2), Point2(4, 2));
    sketch(L"SketchArcs")(L"AddByThreePoints", Point2(4, 2), Point2(5, 1), Point2(4, 0));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 3.0,
                        kDefaultExtentDirection, kNewBodyOperation);
  }

  // A feature that puts out a sheet of its own, which clients see as a work surface.
  void AddSheetFeature() const {
    part_.Edit([&] {
      RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
      feature->ShowInBrowser();
      part_.Fragment()
          .Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)
          ->AddDependency(feature);
    });
  }

  const Late features_ = Part()(L"PartFeatures");
};

// A part with a sketch on the XY plane whose lines close a 4 by 2 rectangle, the profile of that
// rectangle and a work axis along Z.
class FeatureTest : public FeaturePartTest {
 protected:
  // A new-body extrusion of the profile, made as a client makes it.
  Late AddExtrusion(const wchar_t* distance = L"2 cm") const {
    const Late definition = Extrusions()(L"CreateDefinition", profile_, LONG{kNewBodyOperation});
    EXPECT_OK(definition(L"UseDistance", distance, LONG{kDefaultExtentDirection}).Result());
    return Extrusions()(L"Add", definition);
  }

  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  const Late lines_ =
      sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(4, 2));
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = Part()(L"WorkAxes")(L"Item", 3);
};

// A test over a part that holds two extrusions, "Extrusion1" of 2 cm and "Extrusion2" of 1 cm.
class TwoExtrusionsTest : public FeatureTest {
 protected:
  void SetUp() override {
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
  }

  const Late first_ = AddExtrusion(L"2 cm");
  const Late second_ = AddExtrusion(L"1 cm");
};

// Beside what a feature test has, a 4 x 2 x 1 block, a sketch on its top holding a circle and a
// line, and the closed profile of the circle.
class SketchedFeatureTest : public FeatureTest {
 protected:
  Late Coils() const { return features_(L"CoilFeatures"); }
  Late Embosses() const { return features_(L"EmbossFeatures"); }
  Late Decals() const { return features_(L"DecalFeatures"); }

  // A closed profile of another sketch of the part.
  Late OtherProfile() const {
    const Late other(part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_)));
    EXPECT_OK(other(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 0), 0.25).Result());
    return other(L"Profiles")(L"AddRegionProfile");
  }

  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
  const Late topSketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 1})))};
  const Late circle_ = topSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 1), 0.5);
  const Late line_ = topSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 3), Point2(4, 3));
  const Late circleProfile_ = topSketch_(L"Profiles")(L"AddRegionProfile");
};

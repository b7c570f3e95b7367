#pragma once

#include "app/sketch_builder.h"
#include "dsgmodel/feature.h"
#include "idl/features/part_features.h"
#include "idl/sketch/planar_sketch.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "support/host_test.h"
#include "support/solids.h"

// What a member answers while the area that it needs is not there.
inline constexpr HRESULT kNotYetAvailable = static_cast<HRESULT>(0x80040FFF);

// A new part with a sketch on the XY plane whose lines close a 4 by 2 rectangle, the profile of
// that rectangle and a work axis along Z, as a script has them.
class FeatureTest : public PartTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }

  // The hub, as the private factory hands it out.
  CComPtr<PartFeatures> Hub() const {
    return part_.Collection<PartFeatures>(&_IKxCalvoraPvtFactory::GetPartFeatures);
  }

  // A new-body extrusion of the profile, made as a client makes it. Null when the kind is not
  // there to make it.
  Late AddExtrusion(const wchar_t* distance = L"2 cm") const {
    const Late extrusions = features_(L"ExtrudeFeatures");
    const Late definition = extrusions(L"CreateDefinition", profile_, LONG{kNewBodyOperation});
    EXPECT_OK(definition(L"UseDistance", distance, LONG{0x5201}).Result());
    return extrusions(L"Add", definition);
  }

  // Whether extrusions can be made in this build; the tests that need them are skipped otherwise.
  bool CanExtrude() const { return features_(L"ExtrudeFeatures").Result() != kNotYetAvailable; }

  // The node behind a client's feature.
  static RDxFeature* FeatureBehind(const Late& feature) {
    return NodeOf<RDxFeature>(feature.Object());
  }

  RDxStopNode& Marker() const { return *part_.Fragment().GetStopNode(); }

  const Late features_ = Late(part_.Script())(L"PartFeatures");
  const Late sketch_ =
      Late(part_.Script())(L"Sketches")(L"Add", Late(part_.Script())(L"WorkPlanes")(L"Item", 3));
  const Late lines_ =
      sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(4, 2));
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = Late(part_.Script())(L"WorkAxes")(L"Item", 3);
};

// A test over a part that holds two extrusions, "Extrusion1" and "Extrusion2".
class TwoExtrusionsTest : public FeatureTest {
 protected:
  void SetUp() override {
    if (!CanExtrude()) {
      GTEST_SKIP() << "This build makes no extrusions yet.";
    }
    first_ = AddExtrusion(L"2 cm");
    second_ = AddExtrusion(L"1 cm");
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
  }

  Late first_ = Late(static_cast<IDispatch*>(nullptr));
  Late second_ = Late(static_cast<IDispatch*>(nullptr));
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

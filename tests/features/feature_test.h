#pragma once

#include "idl/features/part_features.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "support/host_test.h"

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

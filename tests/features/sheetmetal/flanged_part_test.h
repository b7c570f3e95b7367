#pragma once

#include <cmath>

#include "features/feature_test.h"

// A new sheet-metal part of 1 mm sheet bent at 2 mm, with a face of a 10 by 5 cm rectangle on the
// XY plane whose corner is at the origin: a plate 0.1 thick, whose top edges take flanges.
class FlangedPartTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Flanges() const { return features_(L"FlangeFeatures"); }

  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  // The edge of the face's top, at z = 0.1, that lies along x = `x`.
  Late TopEdge(double x) const {
    const auto at = [](double value, double expected) { return std::abs(value - expected) < 1e-6; };
    const Late faces = face_(L"Faces");
    for (LONG f = 1; f <= faces(L"Count").Integer(); ++f) {
      const Late edges = faces(L"Item", f)(L"Edges");
      for (LONG e = 1; e <= edges(L"Count").Integer(); ++e) {
        const Late edge = edges(L"Item", e);
        const Late start = edge(L"StartVertex")(L"Point");
        const Late stop = edge(L"StopVertex")(L"Point");
        if (at(start(L"X").Number(), x) && at(stop(L"X").Number(), x) &&
            at(start(L"Z").Number(), 0.1) && at(stop(L"Z").Number(), 0.1)) {
          return edge;
        }
      }
    }
    ADD_FAILURE() << "no top edge at x = " << x;
    return Late(nullptr);
  }

  // The volume of the face with flanges of that angle on edges of that length, of that flat
  // height.
  static double Folded(double angle, double length, double height = 2.5) {
    constexpr double kThickness = 0.1;
    constexpr double kRadius = 0.2;
    return 5 + angle * (kRadius + kThickness / 2) * kThickness * length +
           height * kThickness * length;
  }

  void SetUp() override { ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"2 mm")); }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late face_ = AddFace();
};

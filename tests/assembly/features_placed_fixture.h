#pragma once

#include <cmath>
#include <numbers>

#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/mass.h"
#include "support/host_test.h"
#include "support/late.h"

inline constexpr double kVolumeTolerance = 1e-6;

inline bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// The volume that a hole of radius r takes out to the depth d, with a drill point of the full
// angle beyond it.
inline double HoleVolume(double radius, double depth, double pointAngle = 0) {
  const double point = pointAngle > 0 ? radius / std::tan(pointAngle / 2) : 0;
  return std::numbers::pi * radius * radius * (depth + point / 3);
}

// A part that holds one block of 4 by 4 by 2, placed as A 4 below the origin and as B on top of
// it; a sketch of the assembly on its XY plane, on the top of B, holds the point Q at (1, 1). A
// hole drills into the sketch, against its normal.
class AssemblyPlacedFeatureTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Features() const { return Assembly()(L"Features"); }
  Late Holes() const { return Features()(L"HoleFeatures"); }
  double Volume() const { return Assembly()(L"MassProperties")(L"Volume").Number(); }
  HRESULT VolumeResult() const { return Assembly()(L"MassProperties")(L"Volume").Result(); }

  Late Sketch(const Late& plane) const { return Assembly()(L"Sketches")(L"Add", plane); }
  Late Point(const Late& sketch, double x, double y) const {
    return sketch(L"SketchPoints")(L"Add", Late(host_.p)(L"Point2d", x, y));
  }
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  Late ThroughHole() const {
    return Holes()(L"AddThroughAllHole1", Holes()(L"CreateSketchPlacement", Collection({q_})),
                   L"10 mm", LONG{kDefaultExtentDirection});
  }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, -4)};
  const Late b_{assembly_.Place(part_, 0, 0, -2)};
  const Late top_ = Sketch(Assembly()(L"WorkPlanes")(L"Item", 3));
  const Late q_ = Point(top_, 1, 1);
};

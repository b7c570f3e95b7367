#pragma once

#include "support/host_test.h"
#include "support/late.h"

// A part that holds one block of 4 by 4 by 2, placed in an assembly as A at the origin and as B on
// top of it, for the features that the assembly makes across them.
class AssemblyBlocksTest : public HostTest {
 protected:
  static bool Same(const Late& first, const Late& second) {
    return IsSameObject(first.Object(), second.Object());
  }

  Late Assembly() const { return Late(assembly_.Script()); }
  Late Features() const { return Assembly()(L"Features"); }
  Late Sketch(LONG plane) const {
    return Assembly()(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", plane));
  }
  Late Point(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  HRESULT VolumeResult() const { return Assembly()(L"MassProperties")(L"Volume").Result(); }
  double Volume() const { return Assembly()(L"MassProperties")(L"Volume").Number(); }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
};

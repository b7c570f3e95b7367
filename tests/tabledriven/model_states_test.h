#pragma once

#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/tabledriven/model_states.h"
#include "support/host_test.h"

// A part as a client makes it: user parameter `Len` of 20 mm, extrusion "Base" of a 2 cm by 3 cm
// rectangle by `Len`, and extrusion "Boss" of 1 cm^3, a body apart. Its one state is the master.
class ModelStatesTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
  Late States() const { return Part()(L"ModelStates"); }
  Late Table() const { return States()(L"ModelStateTable"); }
  Late Volume() const { return Part()(L"MassProperties")(L"Volume"); }
  double Length() const { return length_(L"Value").Number(); }

  Late AddBox(double x, double y, double dx, double dy, const wchar_t* height,
              const wchar_t* name) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point(x, y), Point(x + dx, y + dy));
    const Late box = Part()(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
    EXPECT_OK(box.Put(L"Name", name));
    return box;
  }

  // A second state, "Long", with a column for `Len` and one for "Boss".
  Late AddLongState() const {
    const Late state = States()(L"Add", L"Long");
    EXPECT_OK(Table()(L"Columns")(L"Add", length_, LONG{0}).Result());
    EXPECT_OK(Table()(L"Columns")(L"Add", boss_, LONG{0}).Result());
    return state;
  }

  Late Point(double x, double y) const { return Late(host_)(L"Point2d", x, y); }

  const Late length_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Len", L"20 mm", L"mm");
  const Late base_ = AddBox(0, 0, 2, 3, L"Len", L"Base");
  const Late boss_ = AddBox(10, 10, 1, 1, L"1 cm", L"Boss");
};

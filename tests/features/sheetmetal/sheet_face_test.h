#pragma once

#include <cmath>

#include "dsgmodel/body.h"
#include "features/feature_test.h"
#include "sheetmodel/parent_features.h"

// A new sheet-metal part whose style makes sheet of 1 mm, with a face of a closed 10 by 5 cm
// rectangle on the XY plane, its corner at the origin: a plate 0.1 thick on top of the plane.
class SheetFaceTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Mass() const { return part_(L"MassProperties"); }

  // The edge of the plate's top, whatever its thickness, from (x, y0) to (x, y1), or from (x0, y)
  // to (x1, y).
  Late TopEdgeAt(double x0, double y0, double x1, double y1) const {
    const RDxBody* body = NodeOf<MBxFaceFeature>(face_.Object())->GetPlate()->GetStartedBody();
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(body)) {
      const ZmGePoint3d* start = edge.StartVertex().Point();
      const ZmGePoint3d* end = edge.EndVertex().Point();
      if (edge.IsLinear() && start && end && IsAt(*start, *end, x0, y0, x1, y1)) {
        return Late(ObjectOf<IDispatch>(document_, edge).p);
      }
    }
    ADD_FAILURE() << "no such edge";
    return Late(static_cast<IDispatch*>(nullptr));
  }

  // A host EdgeCollection of the items.
  Late Edges(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  const TestDocument document_ = NewSheetMetalPart();
  const Late part_ = Late(document_.Script());
  const Late features_ = part_(L"PartFeatures");
  const Late sketch_ = Sketch();
  const Late face_ = AddFace();

 private:
  static bool IsAt(const ZmGePoint3d& start, const ZmGePoint3d& end, double x0, double y0,
                   double x1, double y1) {
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const auto at = [&](const ZmGePoint3d& point, double x, double y) {
      return same(point.x, x) && same(point.y, y) && point.z > 0.01;
    };
    return (at(start, x0, y0) && at(end, x1, y1)) || (at(start, x1, y1) && at(end, x0, y0));
  }

  Late Sketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    return sketch;
  }

  Late AddFace() const {
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch_(L"Profiles")(L"AddRegionProfile")));
  }
};

#pragma once

#include <cmath>
#include <vector>

#include "dsgmodel/body.h"
#include "features/feature_test.h"
#include "sheetmodel/parent_features.h"
#include "support/solids.h"

// A new sheet-metal part, whose style makes sheet of 1 mm, with a face of a 10 by 5 cm rectangle
// with its corner at the origin; its body's edges are at hand.
class SheetCornerTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Mass() const { return script_(L"MassProperties"); }

  Late AddFace() const {
    const Late sketch = script_(L"Sketches")(L"Add", script_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  RDxBody* Body() const {
    const auto* group = NodeOf<MBxBaseFlangeFeature>(face_.Object());
    const RDxFeature* plate = group ? group->GetPlate() : NodeOf<RDxFeature>(face_.Object());
    return plate ? plate->GetStartedBody() : nullptr;
  }

  // The straight edges of the sheet that run from (x0, y0, z0) to (x1, y1, z1), either way.
  Late EdgeAt(double x0, double y0, double z0, double x1, double y1, double z1) const {
    const auto at = [](const ZmGePoint3d* point, double x, double y, double z) {
      return point && std::abs(point->x - x) < 1e-9 && std::abs(point->y - y) < 1e-9 &&
             std::abs(point->z - z) < 1e-9;
    };
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(Body())) {
      const ZmGePoint3d* a = edge.StartVertex().Point();
      const ZmGePoint3d* b = edge.EndVertex().Point();
      if ((at(a, x0, y0, z0) && at(b, x1, y1, z1)) || (at(b, x0, y0, z0) && at(a, x1, y1, z1))) {
        return Late(ObjectOf<IDispatch>(part_, edge).p);
      }
    }
    ADD_FAILURE() << "no such edge";
    return Late(static_cast<IDispatch*>(nullptr));
  }
  // The edges through the sheet at the corners (0, 0) and (10, 0); the edge of the top side along
  // y = 0, and the top face.
  Late CornerEdge() const { return EdgeAt(0, 0, 0, 0, 0, 0.1); }
  Late OtherCornerEdge() const { return EdgeAt(10, 0, 0, 10, 0, 0.1); }
  Late TopFrontEdge() const { return EdgeAt(0, 0, 0.1, 10, 0, 0.1); }
  Late TopFace() const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(Body())) {
      if (face.Plane() && std::abs(face.Plane()->pointOnPlane().z - 0.1) < 1e-9 &&
          std::abs(std::abs(face.Plane()->normal().z) - 1) < 1e-9) {
        return Late(ObjectOf<IDispatch>(part_, face).p);
      }
    }
    ADD_FAILURE() << "no top face";
    return Late(static_cast<IDispatch*>(nullptr));
  }
  // The face of the sheet's edge at y = 0.
  Late FrontFace() const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(Body())) {
      if (face.Plane() && std::abs(std::abs(face.Plane()->normal().y) - 1) < 1e-9 &&
          std::abs(face.Plane()->pointOnPlane().y) < 1e-9) {
        return Late(ObjectOf<IDispatch>(part_, face).p);
      }
    }
    ADD_FAILURE() << "no front face";
    return Late(static_cast<IDispatch*>(nullptr));
  }

  Late Edges(std::initializer_list<Late> items) const {
    const Late edges = Late(host_.p)(L"NewEdgeCollection");
    for (const Late& item : items) {
      EXPECT_OK(edges(L"Add", item).Result());
    }
    return edges;
  }

  const TestDocument part_ = NewSheetMetalPart();
  const Late script_{part_.Script()};
  const Late features_ = script_(L"PartFeatures");
  const Late face_ = AddFace();
};

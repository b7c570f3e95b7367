#include "relations/patterns_scene.h"

#include "apikit/object_collection.h"
#include "app/sketch_builder.h"
#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/line2.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"

namespace {

CComPtr<IDispatch> CollectionOf(const CComPtr<IDispatch>& item) {
  return As<IDispatch>(KxNew<CKxObjectCollection>(KxObjectList{As<IUnknown>(item)}));
}

}  // namespace

Scene SketchPatternsScene() {
  const TestDocument part = NewPart();
  RDxPlanarSketch* node = KxSeedPlanarSketch(part);
  RDxArc2* circle = nullptr;
  RDxLine2* line = nullptr;
  RDxPoint2* center = nullptr;
  part.Edit([&] {
    circle = node->Add<RDxArc2>(node->AddCurvePoint({6, 0}), 1.0);
    line = node->Add<RDxLine2>(node->AddCurvePoint({0, 0}), node->AddCurvePoint({4, 0}));
    center = node->Add<RDxPoint2>(ZmGePoint2d(0, 5));
  });
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(node);
  const auto parents = CollectionOf(part.Wrap<IDispatch>(circle));

  const Late circular = Late(sketch)(L"SketchCircularPatterns");
  const Late circularDefinition =
      circular(L"CreateDefinition", parents, part.Wrap<IDispatch>(center), true, 3);
  EXPECT_OK(circular(L"Add", circularDefinition).Result());
  const Late rectangular = Late(sketch)(L"SketchRectangularPatterns");
  const Late rectangularDefinition = rectangular(
      L"CreateDefinition", parents, part.Wrap<IDispatch>(line), 2, true, false, L"3 cm");
  EXPECT_OK(rectangular(L"Add", rectangularDefinition).Result());
  EXPECT_OK(circularDefinition(L"BoundarySetting").Result());

  return {{part},
          {sketch, circularDefinition.Object(), rectangularDefinition.Object(),
           circularDefinition(L"BoundarySetting").Object(), parents}};
}

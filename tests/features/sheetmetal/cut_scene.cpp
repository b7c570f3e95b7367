/*
 * Draws each rectangle in a sketch of its own on the XY plane, makes a 4 by 2 cm face from the
 * first, and from three smaller ones a cut, an unadded definition and a cut across bends.
 */
#include "features/sheetmetal/cut_scene.h"

#include "support/late.h"
#include "support/test_document.h"

Scene CutScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late plane = script(L"WorkPlanes")(L"Item", L"XY Plane");
  // A new sketch for every call keeps each region profile down to its one rectangle.
  const auto profile = [&](double x0, double y0, double x1, double y1) {
    const Late sketch = script(L"Sketches")(L"Add", plane);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", x0, y0),
                           host(L"Point2d", x1, y1));
    return sketch(L"Profiles")(L"AddRegionProfile");
  };
  const Late features = script(L"PartFeatures");
  const Late faces = features(L"FaceFeatures");
  faces(L"Add", faces(L"CreateFaceFeatureDefinition", profile(0, 0, 4, 2)));
  const Late cuts = features(L"CutFeatures");
  const Late cut = cuts(L"Add", cuts(L"CreateCutDefinition", profile(1, 0.5, 2, 1)));
  const Late definition = cuts(L"CreateCutDefinition", profile(2.5, 0.5, 3, 1));
  const Late acrossBends = cuts(L"CreateCutDefinition", profile(3.2, 0.5, 3.6, 1));
  // The extent must be set before the add, because the live definition of a cut refuses such
  // changes.
  EXPECT_OK(acrossBends(L"SetCutAcrossBendsExtent", 0.05).Result());
  const Late across = cuts(L"Add", acrossBends);
  EXPECT_OK(across.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Tests pick these by index: the cut is 0, the occurrence 2 and the across-bends extent 3.
  return {{part, assembly},
          {cut.Object().p, definition.Object().p, occurrence.p,
           across(L"Definition")(L"Extent").Object().p}};
}

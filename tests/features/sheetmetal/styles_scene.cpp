/*
 * Fills a new sheet-metal part with styles and unfold methods, then builds a face that uses them,
 * and returns the part alone. The face has to be made before it can take the style or lend one of
 * its faces to the A-side.
 */
#include "features/sheetmetal/styles_scene.h"

#include "idl/features/sheetmetal/styles.h"
#include "support/late.h"
#include "support/test_document.h"

Scene StylesScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late styles = script(L"SheetMetalStyles");
  const Late thick = styles(L"Add", script(L"ActiveSheetMetalStyle"), L"Thick");
  thick.Put(L"Thickness", L"2 mm");
  // Saved while the style still has the unfold method of its source, so the change of method
  // further on sets the document's style apart from the library's.
  thick(L"SaveToGlobal");
  const Late methods = script(L"UnfoldMethods");
  methods(L"AddLinearUnfoldMethod", L"Soft", L"0.3");
  const Late equations = methods(L"AddCustomEquationUnfoldMethod", L"Equations");
  // The bounds and their operators read as 0 < Angle <= 90.
  equations.As<UnfoldMethod>()->SetEquation(
      1, kBendAllowanceEquation, CComBSTR(L"<Angle> * <Thickness>"), CComBSTR(L"0"),
      kLessThanOperator, CComBSTR(L"Angle"), CComBSTR(L"90"), kLessOrEqualOperator);
  thick.Put(L"UnfoldMethod", equations);
  // One that no style uses, found last, so that a style is offered a method other than its own.
  methods(L"AddLinearUnfoldMethod", L"Firm", L"0.45");

  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  face(L"Definition").Put(L"SheetMetalStyle", thick);
  script(L"ASideDefinitions")(L"Add", face(L"Faces")(L"Item", 1));
  return {{part}};
}

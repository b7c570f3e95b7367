/*
 * Builds a sheet-metal part with one lofted flange between a line on the XY plane and one on the
 * XZ plane, places the part in an assembly, and hands back both documents with the objects to look
 * at.
 */
#include "features/sheetmetal/lofted_flange_scene.h"

#include "support/late.h"
#include "support/test_document.h"

Scene LoftedFlangeScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late lower = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late upper = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const Late features = script(L"PartFeatures");
  const Late one =
      features(L"CreatePath", lower(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                                    host(L"Point2d", 4.0, 0.0)));
  const Late two =
      features(L"CreatePath", upper(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 2.0),
                                                    host(L"Point2d", 4.0, 2.0)));
  const Late flanges = features(L"LoftedFlangeFeatures");
  flanges(L"Add", flanges(L"CreateLoftedFlangeDefinition", one, two));
  // Not passed to Add, so it stays a client's definition beside the one that made the flange.
  const Late definition = flanges(L"CreateLoftedFlangeDefinition", one, two);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Positions matter: a test reads the part as documents[0] and the occurrence as objects[1].
  return {{part, assembly}, {definition.Object().p, occurrence.p}};
}

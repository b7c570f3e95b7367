#include "assembly/patterns_scene.h"

#include "idl/assembly/patterns.h"
#include "support/late.h"
#include "support/solids.h"

Scene PatternsScene() {
  const TestDocument part = NewPart();
  AddBlock(part, 1, 1, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> bolt = assembly.Place(part, 4, 0, 0);
  const Late document(assembly.Script());
  const Late components = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(components(L"Add", Late(bolt)).Result());
  const Late axes = document(L"WorkAxes");
  const Late patterns = document(L"OccurrencePatterns");
  const Late circular =
      patterns(L"AddCircularPattern", components, axes(L"Item", L"Z Axis"), true, L"90 deg", 3);
  const Late rectangular = patterns(L"AddRectangularPattern", components, axes(L"Item", L"X Axis"),
                                    true, 3.0, 2, axes(L"Item", L"Y Axis"), true, 4.0, 2);
  EXPECT_OK(circular.Result());
  EXPECT_OK(rectangular.Result());

  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> seen = top.Place(assembly, 0, 0, 10);
  const auto proxy = [&](const Late& object) {
    return Late(seen)(L"CreateGeometryProxy", object).Object();
  };
  const Late element = circular(L"OccurrencePatternElements")(L"Item", 2);
  return {{part, assembly, top},
          {circular.Object().p, rectangular.Object().p, element.Object().p, proxy(circular).p,
           proxy(rectangular).p, proxy(element).p}};
}

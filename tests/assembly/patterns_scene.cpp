/*
 * Builds three assemblies with patterns in them and hands back, for each, its documents and a list
 * of pattern objects. They go the same way: parts, an assembly with placements, the patterns, and
 * last a top assembly that holds the first at (0, 0, 10). The proxies are made through that
 * placement, so the top assembly has to come before them and after the patterns they show.
 */
#include "assembly/patterns_scene.h"

#include "idl/assembly/patterns.h"
#include "idl/assembly/qbind.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "support/late.h"
#include "support/solids.h"

// Both patterns take the same collection with the one bolt: a circular pattern of three at quarter
// turns, and a rectangular one of two columns by two rows.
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
  // Element 2 is the first real copy; element 1 stands where the bolt itself does.
  const Late element = circular(L"OccurrencePatternElements")(L"Item", 2);
  // The three objects come first, then the same three as seen from the top assembly.
  return {{part, assembly, top},
          {circular.Object().p, rectangular.Object().p, element.Object().p, proxy(circular).p,
           proxy(rectangular).p, proxy(element).p}};
}

// The order follows from what each step needs: the pin's sketch and profile, the extrusion, the
// feature that repeats it, the placement of the plate, and then the pattern, which is given the
// feature as seen through that placement.
Scene FeatureBasedPatternsScene() {
  const TestDocument part = NewPart();
  AddBlock(part, 1, 1, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> bolt = assembly.Place(part, 4, 0, 0);
  const Late patterns = Late(assembly.Script())(L"OccurrencePatterns");
  const Late components = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(components(L"Add", Late(bolt)).Result());
  // A plate whose pin a circular pattern feature repeats, which a third pattern follows.
  const TestDocument plate = NewPart();
  const Late host = Late(RunningHost().p);
  const Late plateScript(plate.Script());
  const Late sketch =
      plateScript(L"Sketches")(L"Add", plateScript(L"WorkPlanes")(L"Item", L"XY Plane"));
  EXPECT_OK(
      sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 5.0, 0.0), 0.5).Result());
  const Late features = plateScript(L"PartFeatures");
  const Late pins = host(L"NewCollection");
  // Kept under a name because it is used twice, for the extrusion and for the connection half
  // below.
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  EXPECT_OK(pins(L"Add", features(L"ExtrudeFeatures")(L"AddByDistance", profile, L"2 cm",
                                                      LONG{kDefaultExtentDirection},
                                                      LONG{kNewBodyOperation}))
                .Result());
  // A connection half on the pin's circle, so that the plate's halves are tried where its
  // profile's entities are at hand.
  const Late halves(
      plate.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions));
  EXPECT_OK(halves(L"AddInsertDefinition", profile(L"Item", 1)(L"Item", 1), true, 0).Result());
  const Late circularFeatures = features(L"CircularPatternFeatures");
  const Late feature = circularFeatures(
      L"AddByDefinition",
      circularFeatures(L"CreateDefinition", pins, plateScript(L"WorkAxes")(L"Item", 3),
                       VARIANT_TRUE, LONG{3}, L"360 deg", VARIANT_TRUE));
  // The plate must stand in the assembly before its feature can be handed over, since the proxy is
  // made by this occurrence.
  const CComPtr<ComponentOccurrence> platePlaced = assembly.Place(plate, 10, 0, 0);
  const Late followed = patterns(L"AddFeatureBasedPattern", components,
                                 Late(platePlaced)(L"CreateGeometryProxy", feature));
  EXPECT_OK(followed.Result());

  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> seen = top.Place(assembly, 0, 0, 10);
  const Late proxy = Late(seen)(L"CreateGeometryProxy", followed);
  return {{part, plate, assembly, top}, {followed.Object().p, proxy.Object().p}};
}

Scene MirrorPatternsScene() {
  const TestDocument cube = NewPart();
  AddBlock(cube, 2, 2, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(cube, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(cube, 5, 0, 0);
  const Late document(assembly.Script());
  const Late mirrors = document(L"OccurrencePatterns")(L"OccurrenceMirrorPatterns");
  const Late plane = document(L"WorkPlanes")(L"Item", L"YZ Plane");
  const auto define = [&](const CComPtr<ComponentOccurrence>& source) {
    const Late components = Late(RunningHost())(L"NewCollection");
    EXPECT_OK(components(L"Add", Late(source)).Result());
    return mirrors(L"CreateDefinition", true, components, plane);
  };
  const Late pattern = mirrors(L"Add", define(b));
  EXPECT_OK(pattern.Result());
  // The definition for B has become a pattern; this one for A is never added, so the scene also
  // has a definition with no pattern behind it.
  const Late spare = define(a);
  const Late component = spare(L"MirrorComponents")(L"Item", 1);

  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> seen = top.Place(assembly, 0, 0, 10);
  const Late proxy = Late(seen)(L"CreateGeometryProxy", pattern);
  // Both kinds of definition are listed, the pattern's own and the free one, and with the free one
  // its component and that component's list of children.
  return {{cube, assembly, top},
          {pattern.Object().p, pattern(L"Definition").Object().p, spare.Object().p,
           component.Object().p, component(L"ChildComponents").Object().p, proxy.Object().p}};
}

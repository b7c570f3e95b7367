/*
 * Builds the scene through late-bound calls: a circle sketched on the XY plane is extruded into a
 * pin, the pin goes into a collection, and a definition made from that collection is handed to
 * AddByDefinition. The definition passed in and the one read back from the finished pattern are
 * both returned, beside the pattern and the occurrence. The part is placed in the assembly once
 * its features are there.
 */
#include "features/patterns/circular/circular_scene.h"

#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/circular.h"
#include "support/late.h"
#include "support/results.h"

Scene CircularPatternScene() {
  const TestDocument part = NewPart();
  const Late host = Late(RunningHost().p);
  const Late script = Late(part.Script());
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  EXPECT_OK(
      sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 5.0, 0.0), 0.5).Result());
  const Late features = script(L"PartFeatures");
  const Late pin =
      features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                   L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  EXPECT_OK(pin.Result());
  const Late pins = host(L"NewCollection");
  EXPECT_OK(pins(L"Add", pin).Result());
  const Late patterns = features(L"CircularPatternFeatures");
  // The pin's centre is 5 from the origin and its radius 0.5, so turning it about the Z axis
  // carries it to new places, not onto itself.
  const Late definition = patterns(L"CreateDefinition", pins, script(L"WorkAxes")(L"Item", 3),
                                   VARIANT_TRUE, LONG{4}, L"360 deg", VARIANT_TRUE);
  EXPECT_OK(definition.Result());
  const Late pattern = patterns(L"AddByDefinition", definition);
  EXPECT_OK(pattern.Result());
  const Late live = pattern(L"Definition");
  EXPECT_OK(live.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 20, 0, 0);
  return {{part, assembly},
          {occurrence, definition.As<IUnknown>(), live.As<IUnknown>(), pattern.As<IUnknown>()}};
}

/*
 * Builds a pin, copies it in a 3 by 2 grid and widens one step of the first direction, then sets
 * up a second definition that stays in memory with an irregular item of its own. The scene returns
 * the part, the assembly it is placed in, and the live and in-memory definitions, each followed by
 * its item.
 */
#include "features/patterns/rectangular_pattern_scene.h"

#include "idl/features/extents.h"
#include "idl/features/patterns/rectangular.h"
#include "platform/atl/com_safe_array.h"
#include "support/late.h"
#include "support/results.h"

namespace {

// Packs the indices into a variant that holds an array of LONG. Detach passes the array to the
// variant, which then frees it; the type has to be set by hand because the fields are filled
// directly.
CComVariant Indices(std::initializer_list<LONG> indices) {
  CComSafeArray<LONG> array;
  EXPECT_OK(array.Assign(std::vector<LONG>(indices)));
  CComVariant held;
  held.vt = VT_ARRAY | VT_I4;
  held.parray = array.Detach();
  return held;
}

}  // namespace

Scene RectangularPatternScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", 3));
  EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 5, 0), 0.5).Result());
  const Late features = script(L"PartFeatures");
  const Late pin =
      features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                   L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late patterned = host(L"NewCollection");
  EXPECT_OK(patterned(L"Add", pin).Result());
  const Late axes = script(L"WorkAxes");
  const Late patterns = features(L"RectangularPatternFeatures");
  // Three along the X axis 2 cm apart, times two along the Y axis 3 cm apart, gives six elements.
  const Late pattern =
      patterns(L"Add", patterned, axes(L"Item", 1), VARIANT_TRUE, LONG{3}, L"2 cm",
               LONG{kDefaultRectangularPatternSpacing}, CComVariant(), axes(L"Item", 2).Value(),
               VARIANT_TRUE, LONG{2}, L"3 cm", LONG{kDefaultRectangularPatternSpacing},
               CComVariant(), LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  EXPECT_OK(pattern.Result());
  const Late live = pattern(L"Definition");
  // The step into element 2 of the first direction grows from 2 cm to 3 cm. Index 2 is the lowest
  // that can be given, since the first element has no step before it.
  const Late item = live(L"DirectionOneIrregularDistributionSet")(L"Add", Indices({2}), L"3 cm");
  EXPECT_OK(item.Result());

  // This definition is not added to the part, so no feature comes of it. Its count of 4 leaves
  // room for the irregular step into element 3 below.
  const Late definition = patterns(L"CreateDefinition", patterned, axes(L"Item", 1), VARIANT_TRUE,
                                   LONG{4}, L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  const Late transientItem =
      definition(L"DirectionOneIrregularDistributionSet")(L"Add", Indices({3}), L"5 mm");
  EXPECT_OK(transientItem.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 10);
  return {{part, assembly},
          {occurrence, live.As<IUnknown>(), item.As<IUnknown>(), definition.As<IUnknown>(),
           transientItem.As<IUnknown>()}};
}

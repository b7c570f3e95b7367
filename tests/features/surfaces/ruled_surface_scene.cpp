/*
 * Builds a part with a block and two ruled surfaces, one along a work axis from an edge and face
 * pair and one from a path over a sketch line. The first definition, its pairs and the pair are
 * returned beside the part, so the scene also covers objects that exist apart from a feature.
 */
#include "features/surfaces/ruled_surface_scene.h"

#include "idl/features/surfaces/ruled_surface.h"
#include "support/late.h"
#include "support/solids.h"

Scene RuledSurfaceScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const RDxBody* block = AddBlock(part, 2, 3, 4);
  const Late surfaces = script(L"PartFeatures")(L"RuledSurfaceFeatures");
  const Late pairs = surfaces(L"CreateEdgeFacePairs");
  const Late pair = pairs(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxEDGE>(block)[0]),
                          ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[0]));
  // This is how COM marks an optional argument as left out.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  const Late definition = surfaces(L"CreateDefinition", LONG{kDirectionRuledSurfaceType}, pairs,
                                   L"1 cm", script(L"WorkAxes")(L"Item", 3));
  surfaces(L"Add", definition);

  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                           host(L"Point2d", 1.0, 1.0));
  // This type takes no direction, so that argument is left out, whereas the direction type above
  // is given the third work axis.
  surfaces(L"Add", surfaces(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType},
                            script(L"PartFeatures")(L"CreatePath", line), L"2 cm", missing));
  return {{part}, {definition.As<IUnknown>(), pairs.As<IUnknown>(), pair.As<IUnknown>()}};
}

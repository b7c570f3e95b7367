/*
 * Builds a part and an assembly through late-bound calls and hands back both documents with the
 * objects under test. The order matters: sketch geometry comes first, then a definition built from
 * it, then the rib, whose own definition gives the boss sets.
 */
#include "features/sketched/rib_scene.h"

#include "app/sketch_builder.h"
#include "idl/features/sketched/rib.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

Scene RibScene() {
  const TestDocument part = NewPart();
  RDxBody* block = AddBlock(part, 4, 2, 1);
  // The translation by 1 in z puts the sketch plane at the height of the 4 by 2 by 1 block.
  const Late sketch(
      part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, ZmGeMatrix3d::translation({0, 0, 1}))));
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Transient<Point2d>(ZmGePoint2d(0, 3)),
                                           Transient<Point2d>(ZmGePoint2d(4, 3)));
  const Late point = sketch(L"SketchPoints")(L"Add", Transient<Point2d>(ZmGePoint2d(1, 3)));
  const Late host(RunningHost().p);
  const Late curves = host(L"NewCollection");
  curves(L"Add", line);
  const Late points = host(L"NewCollection");
  points(L"Add", point);

  const Late ribs = Late(part.Script())(L"PartFeatures")(L"RibFeatures");
  const Late definition = ribs(L"CreateRibDefinition", curves, false, true, L"2 mm");
  EXPECT_OK(definition.Put(L"Body", Late(ObjectOf<IDispatch>(part, block->GetEntity()).p)));
  EXPECT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
  const Late rib = ribs(L"Add", definition);
  // The boss sets come from the added rib's definition, since one made by CreateRibDefinition
  // answers BossSets with E_NOTIMPL.
  const Late live = rib(L"Definition");
  const Late sets = live(L"BossSets");
  const Late set = sets(L"Add", points, CComVariant(), L"3 mm", L"1 mm", L"10 deg");
  EXPECT_OK(set.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {occurrence, definition.As<IUnknown>(), live.As<IUnknown>(), sets.As<IUnknown>(),
           set.As<IUnknown>(), points.As<IUnknown>()}};
}

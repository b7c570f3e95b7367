/*
 * Builds two documents for tests to read: a part with one slot made at two sketch points, and an
 * assembly that holds an occurrence of that part. The slot calls run late-bound in the order
 * placement, definition, Add. Bare lengths are in centimetres, so 0.5 by "20 mm" is 5 mm by 20 mm.
 */
#include "features/placed/slots_scene.h"

#include "app/sketch_builder.h"
#include "idl/components.h"
#include "idl/features/extents.h"
#include "idl/features/placed/slots.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

Scene SlotsScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  AddBlock(part, 4, 4, 2);
  const Late sketch{
      part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late points = host(L"NewCollection");
  points(L"Add", sketch(L"SketchPoints")(L"Add", host(L"Point2d", 1.0, 1.0)));
  points(L"Add", sketch(L"SketchPoints")(L"Add", host(L"Point2d", 3.0, 1.0)));
  const CComVariant missing = CComVariant::Missing();

  const Late slots = script(L"PartFeatures")(L"SlotFeatures");
  const Late atPoints = slots(L"CreateSketchSlotPlacementDefinition", points, LONG{kSlotAlignment2},
                              missing, L"10 deg", true);
  // The placement maker does not examine the kind of its hole, so a work axis will do; no
  // definition is made over this placement.
  const Late atHole = slots(L"CreateHoleSlotPlacementDefinition", script(L"WorkAxes")(L"Item", 1),
                            missing, missing, missing, missing);
  const Late counterbored = slots(L"CreateSlotDefinition", atPoints, LONG{kSlotEndFillet2}, 0.5,
                                  L"20 mm", missing, missing);
  counterbored(L"SetCounterbore", L"8 mm", 0.2);
  counterbored(L"SetDistanceExtent", 1.0, LONG{kDefaultExtentDirection},
               LONG{kAngledSlotDrillPoint}, L"120 deg");
  const Late plain =
      slots(L"CreateSlotDefinition", atPoints, LONG{kSlotEndFillet1}, 0.4, 1.5, missing, missing);
  // Of the two definitions just the plain one becomes a slot, so the part counts one.
  slots(L"Add", plain);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Readers index by position: the part is document 0, the occurrence object 4.
  return {{part, assembly},
          {atPoints.Object(), atHole.Object(), counterbored.Object(), plain.Object(), occurrence}};
}

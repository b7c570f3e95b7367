/*
 * Makes a part whose datum has one point target on top of a block, using the GDT service directly,
 * then reads the result back through the late-bound interface. The returned scene holds both
 * documents and pointers to the targets collection, the target, an in-memory copy of the targets'
 * definition and the target's proxy in an assembly.
 */
#include "annotations/gdt/datum_targets_scene.h"

#include "annosvc/gdt_service.h"
#include "dsgmodel/geometry3.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"

Scene DatumTargetsScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late host = Late(RunningHost());
  EXPECT_OK(document(L"AddBlock", 4.0, 4.0, 4.0).Result());
  const Late point = document(L"WorkPoints")(L"AddFixed", host(L"Point", 1.0, 1.0, 4.0));
  UCx3daDatumTargetUtil util;
  util.placement.plane = ZmGePlane({0, 0, 4}, {1, 0, 0}, {0, 1, 0});
  KxAnchorRecord anchor;
  anchor.point = {1, 1, 4};
  anchor.geometry = NodeOf<RDxPoint3>(point.Object());
  util.placement.anchor = anchor;
  util.placement.textPosition = ZmGePoint3d(1, 6, 4);
  DUx3daDatumCollector* datum = nullptr;
  EXPECT_OK(KxGetInterface<IKxGdtService>(&part.Database())
                ->CreateDatumTargets(part.Root(), L"", {util}, datum));
  // The part is new, so the datum just made is the first in the collection.
  const Late targets = document(L"ModelAnnotations")(L"Datums")(L"Item", LONG{1})(L"DatumTargets");
  const Late target = targets(L"Item", LONG{1});
  EXPECT_OK(target.Result());
  const Late copy = targets(L"Definition")(L"Copy");
  EXPECT_OK(copy.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(ModelObjectOf(target.Object()), occurrence);
  return {{part, assembly}, {targets.Object().p, target.Object().p, copy.Object().p, proxy.p}};
}

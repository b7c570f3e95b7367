/*
 * Builds parts with work features through the scripting interface, adds an assembly where one is
 * wanted, and returns the documents as a scene.
 */
#include "workfeatures/work_feature_scene.h"

#include "idl/workfeatures/work_points.h"
#include "modelquery/primitives.h"
#include "support/host_test.h"
#include "support/solids.h"

Scene WorkFeatureScene() {
  const Late host(RunningHost());
  const TestDocument part = NewPart();
  const TestDocument assembly = NewAssembly();
  AddSolid(part, MIxMakeCylinder({}, 2, 5));

  const Late planes = Late(part.Script())(L"WorkPlanes");
  // Item 3 is the XY plane, so the lid lies at z = 2.5. The axis made next, where the lid meets
  // the XZ plane, runs along x at that height.
  const Late lid = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 2.5);
  const Late axes = Late(part.Script())(L"WorkAxes");
  EXPECT_OK(axes(L"AddByTwoPlanes", planes(L"Item", 2), lid).Result());
  const Late points = Late(part.Script())(L"WorkPoints");
  EXPECT_OK(points(L"AddFixed", host(L"Point", 1, 2, 3)).Result());

  assembly.Place(part, 10, 0, 0);
  EXPECT_OK(Late(assembly.Script())(L"WorkPoints")(L"AddFixed", host(L"Point", 0, 0, 1)).Result());
  return {{part, assembly}, {Get(part.Factory(), &_IKxCalvoraPvtFactory::GetWorkPointsEnumerator)}};
}

Scene FreeWorkPlaneScene() {
  const Late host(RunningHost());
  const TestDocument part = NewPart();
  const Late planes = Late(part.Script())(L"WorkPlanes");
  // Point and both directions are given outright, so no plane here takes an origin plane as input.
  for (const double height : {1.0, 2.0, 4.0}) {
    EXPECT_OK(planes(L"AddFixed", host(L"Point", 0, 0, height), host(L"Vector", 1, 0, 0),
                     host(L"Vector", 0, 1, 0))
                  .Result());
  }
  return {{part}};
}

#include "assembly/joints_scene.h"

#include "idl/assembly/joints.h"
#include "idl/geometry_intent.h"
#include "support/late.h"
#include "support/solids.h"

Scene JointsScene() {
  const TestDocument cube = NewPart();
  RDxBody* block = AddBlock(cube, 2, 2, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(cube, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(cube, 5, 0, 0);
  const auto face = [&](const CComPtr<ComponentOccurrence>& occurrence, int index) {
    const auto native = ObjectOf<IDispatch>(cube, PartsOf<MIxFACE>(block)[index]);
    return Late(assembly.Script())(L"CreateGeometryIntent",
                                   Late(ProxyOf<IDispatch>(native, occurrence).p),
                                   LONG{kCenterPointIntent});
  };
  const Late joints = Late(assembly.Script())(L"AssemblyJoints");
  const Late definition =
      joints(L"CreateAssemblyJointDefinition", LONG{kCylindricalJointType}, face(a, 1), face(b, 0));
  EXPECT_OK(definition.Put(L"LinearPosition", 2.0));
  EXPECT_OK(joints(L"Add", definition).Result());
  const Late spare =
      joints(L"CreateAssemblyJointDefinition", LONG{kSliderJointType}, face(a, 3), face(b, 5));
  return {{cube, assembly}, {spare.Object().p, definition.Object().p}};
}

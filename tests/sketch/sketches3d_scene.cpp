#include "sketch/sketches3d_scene.h"

#include "support/host_test.h"

Scene Sketches3DScene() {
  const TestDocument part = NewPart();
  const Late sketches = Late(part.Script())(L"Sketches3D");
  const Late route = sketches(L"Add");
  EXPECT_OK(route.Put(L"Name", L"Route"));
  EXPECT_OK(sketches(L"Add").Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  const CComPtr<IDispatch> proxy = ProxyOf<IDispatch>(route.Object(), occurrence);
  return {{part, assembly}, {proxy.p}};
}

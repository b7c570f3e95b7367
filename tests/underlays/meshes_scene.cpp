#include "underlays/meshes_scene.h"

#include "meshsvc/seed.h"
#include "support/late.h"

Scene MeshesScene() {
  const TestDocument part = NewPart();
  RDxMeshFolder* folder = KxSeedMeshFolder(part, L"Scan meshes");
  RDxMeshFeature* feature = KxSeedMeshFeature(part, *folder, L"Floor", L"floor.obj");
  RDxMeshBody* body = KxSeedMeshBody(part, *feature, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                                     {{0, 1, 2}, {0, 2, 3}}, 1, 2);
  const Late sets = Late(part.Script())(L"MeshFeatureSets");
  const Late set = sets(L"Item", LONG{1});
  const Late floor = set(L"Item", LONG{1});
  const Late entities = floor(L"Entities");
  const Late entity = entities(L"Item", LONG{1});
  const Late data = entity(L"CreateMeshDataObject");
  EXPECT_OK(data.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> setProxy = part.Wrap<IDispatch>(folder, occurrence);
  const CComPtr<IDispatch> featureProxy = part.Wrap<IDispatch>(feature, occurrence);
  const CComPtr<IDispatch> entityProxy = part.Wrap<IDispatch>(body, occurrence);
  return {{part, assembly},
          {sets.Object().p, set.Object().p, floor.Object().p, entities.Object().p,
           entity.Object().p, data.Object().p, setProxy.p, featureProxy.p, entityProxy.p}};
}

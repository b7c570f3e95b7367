/*
 * Builds a part with one mesh folder, feature and body, places the part in an assembly, and
 * returns both documents with a list of dispatch objects taken from them. The list starts with
 * nine objects, reached by walking the script object model and by wrapping the model objects for
 * the occurrence. Seven picks on declared surfaces and six on the flat body follow, so it ends
 * with 22 entries.
 */
#include "underlays/meshes_scene.h"

#include <tuple>

#include "meshsvc/seed.h"
#include "objpaths/pathed_object.h"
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

  Scene scene = {{part, assembly},
                 {sets.Object().p, set.Object().p, floor.Object().p, entities.Object().p,
                  entity.Object().p, data.Object().p, setProxy.p, featureProxy.p, entityProxy.p}};
  // Faces of the curved surfaces that are declared for a bent body.
  RDxMeshBody* bent = KxSeedMeshBody(part, *feature, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}},
                                     {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}});
  // A second body of the same mesh, because {0, 1}, {0, 2} and {1, 2} each have a surface on the
  // first body already and take one of another kind here.
  RDxMeshBody* bentAgain =
      KxSeedMeshBody(part, *feature, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}},
                     {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}});
  ZmGeNurbSurfaceDefinition grid;
  grid.degreeU = grid.degreeV = 1;
  grid.poleCountU = grid.poleCountV = 2;
  // The V index runs fastest, so the first two poles share the first U position. A knot vector
  // needs poles + degree + 1 entries, here 2 + 1 + 1 = 4.
  grid.poles = {{0, 0, 0}, {0, 4, 0}, {4, 0, 1}, {4, 4, 2}};
  grid.knotsU = grid.knotsV = {0, 0, 1, 1};
  const std::tuple<RDxMeshBody*, std::vector<std::uint32_t>, ZmGeCurvedSurface> declared[] = {
      {bent, {0, 1}, ZmGeCylinder{{1, 2, 3}, ZmGeVector3d::kXAxis, 2}},
      {bent, {0, 2}, ZmGeSphere{{0, 0, 1}, 3}},
      {bent, {1, 2}, ZmGeTorus{{0, 0, 1}, ZmGeVector3d::kZAxis, 5, 1}},
      {bent, {0, 1, 2}, ZmGeCone{{0, 0, 1}, ZmGeVector3d::kZAxis, 2, 0.5}},
      {bentAgain,
       {0, 1},
       ZmGeEllipCylinder{{1, 2, 3}, ZmGeVector3d::kZAxis, ZmGeVector3d::kXAxis, 3, 2}},
      {bentAgain,
       {0, 2},
       ZmGeEllipCone{{0, 0, 1}, ZmGeVector3d::kZAxis, ZmGeVector3d::kYAxis, 4, 1, 0.25}},
      {bentAgain, {1, 2}, ZmGeNurbSurface{grid}},
  };
  // The surface is declared first, so that the pick on the same facets has it to follow.
  for (const auto& [on, facets, surface] : declared) {
    KxSeedMeshSurface(part, *on, facets, surface);
    const FBxPathedObject pathed(RDxMeshFBxObject(on, {facets, {1, 1, 0}, 0.01}, 0x5029400));
    CComPtr<IDispatch> picked;
    EXPECT_OK(part.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&picked)));
    scene.objects.emplace_back(picked.p);
  }
  for (const LONG type : {0x5029400, 0x5029500, 0x5029600}) {
    const FBxPathedObject pathed(RDxMeshFBxObject(body, {{0, 1}, {1, 1, 0}, 0.01}, type));
    CComPtr<IDispatch> picked;
    EXPECT_OK(part.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&picked)));
    scene.objects.emplace_back(picked.p);
    // Each type adds two objects: the pick itself and the pick seen through the occurrence.
    scene.objects.emplace_back(ProxyOf<IDispatch>(picked, occurrence.p).p);
  }
  return scene;
}

/*
 * Builds mesh content in a part from the outside in: a folder, a feature shown under it, a body
 * that depends on the feature, then curves and surfaces declared on the body's facets. Each step
 * is an edit of its own and needs the object that an earlier step returned. Refused geometry
 * reaches KxModelBuilder::Check as E_INVALIDARG.
 */
#include "meshsvc/seed.h"

RDxMeshFolder* KxSeedMeshFolder(const KxModelBuilder& part, const std::wstring& name) {
  RDxMeshFolder* folder = nullptr;
  part.Edit([&] {
    folder = part.Fragment().Create<RDxMeshFolder>();
    folder->SetName(name);
    folder->ShowInBrowser();
  });
  return folder;
}

RDxMeshFeature* KxSeedMeshFeature(const KxModelBuilder& part, RDxMeshFolder& folder,
                                  const std::wstring& name, const std::wstring& source) {
  RDxMeshFeature* feature = nullptr;
  part.Edit([&] {
    feature = part.Fragment().Create<RDxMeshFeature>();
    feature->SetName(name);
    feature->SetSource(source);
    // Showing the feature under the folder is what makes it the folder's browser child, which is
    // how folder-wide edits find it.
    feature->ShowInBrowser(&folder);
  });
  return feature;
}

RDxMeshBody* KxSeedMeshBody(const KxModelBuilder& part, RDxMeshFeature& feature,
                            std::vector<ZmGePoint3d> vertices,
                            std::vector<RDxMeshTriangle> triangles, LONG firstState,
                            LONG secondState) {
  RDxMeshBody* body = nullptr;
  part.Edit([&] {
    body = part.Fragment().Create<RDxMeshBody>();
    // Ties the body to its feature, so that deleting the feature takes the body along.
    body->AddDependency(&feature);
    KxModelBuilder::Check(body->SetMesh(std::move(vertices), std::move(triangles)) ? S_OK
                                                                                   : E_INVALIDARG);
    body->SetStates(firstState, secondState);
  });
  return body;
}

void KxSeedMeshCurve(const KxModelBuilder& part, RDxMeshBody& body,
                     std::vector<std::uint32_t> facets, const ZmGeCurve3d& curve) {
  part.Edit([&] {
    KxModelBuilder::Check(body.DeclareCurve(std::move(facets), curve) ? S_OK : E_INVALIDARG);
  });
}

// The line form is kept apart from the curve form because the two are read back by different
// calls, GetDeclaredLine and GetDeclaredCurve.
void KxSeedMeshCurve(const KxModelBuilder& part, RDxMeshBody& body,
                     std::vector<std::uint32_t> facets, const ZmGeLine3d& line) {
  part.Edit([&] {
    KxModelBuilder::Check(body.DeclareCurve(std::move(facets), line) ? S_OK : E_INVALIDARG);
  });
}

void KxSeedMeshSurface(const KxModelBuilder& part, RDxMeshBody& body,
                       std::vector<std::uint32_t> facets, const ZmGeCurvedSurface& surface) {
  part.Edit([&] {
    KxModelBuilder::Check(body.DeclareSurface(std::move(facets), surface) ? S_OK : E_INVALIDARG);
  });
}

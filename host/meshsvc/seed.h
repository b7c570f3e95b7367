#pragma once

#include <string>
#include <vector>

#include "app/model_builder.h"
#include "compmodel/underlays.h"
#include "dsgmodel/mesh.h"
#include "platform/export.h"

// Meshes have no creating call: they come from files that the host cannot read, so a part is
// seeded with their folders, features and bodies as a file would have given them.

// A folder shown last above the part's stop node.
KX_HOST_API RDxMeshFolder* KxSeedMeshFolder(const KxModelBuilder& part, const std::wstring& name);

// A mesh feature shown under the folder, taken from `source`.
KX_HOST_API RDxMeshFeature* KxSeedMeshFeature(const KxModelBuilder& part, RDxMeshFolder& folder,
                                              const std::wstring& name,
                                              const std::wstring& source = L"");

// A body of the feature, with the host's two states of it, each from 0 to 3.
KX_HOST_API RDxMeshBody* KxSeedMeshBody(const KxModelBuilder& part, RDxMeshFeature& feature,
                                        std::vector<ZmGePoint3d> vertices,
                                        std::vector<RDxMeshTriangle> triangles, LONG firstState = 0,
                                        LONG secondState = 0);

// Declares that the facets of the body follow the curve, in the body's space.
KX_HOST_API void KxSeedMeshCurve(const KxModelBuilder& part, RDxMeshBody& body,
                                 std::vector<std::uint32_t> facets, const ZmGeCurve3d& curve);
KX_HOST_API void KxSeedMeshCurve(const KxModelBuilder& part, RDxMeshBody& body,
                                 std::vector<std::uint32_t> facets, const ZmGeLine3d& line);

// Declares that the facets of the body follow the surface, in the body's space.
KX_HOST_API void KxSeedMeshSurface(const KxModelBuilder& part, RDxMeshBody& body,
                                   std::vector<std::uint32_t> facets,
                                   const ZmGeCurvedSurface& surface);

#pragma once

#include <vector>

#include "geomlib/vector.h"
#include "platform/com.h"

class RDxMeshBody;

// The unit normal of each facet, by the turn of its corners; E_FAIL for a facet of no area.
HRESULT KxGetFacetNormals(const RDxMeshBody& body, std::vector<ZmGeVector3d>& normals);

// The unit normal at each vertex: the mean of its facets' normals. E_FAIL where that is none.
HRESULT KxGetVertexNormals(const RDxMeshBody& body, std::vector<ZmGeVector3d>& normals);

// The host's object of a body's mesh data, which reads the body on every call and fails once it
// is gone.
HRESULT KxMakeMeshData(RDxMeshBody& body, REFIID iid, void** result);

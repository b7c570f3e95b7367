#pragma once

#include <vector>

#include "features/swept/path/path_loops.h"
#include "modelquery/entity.h"

class RDxPlane;
class RDxProfile;

// Readers of what clients give to sweeps.

// The path of a sweep or its guide rail: a path whose curves lie in sketches that features may
// still use. E_FAIL for anything else.
HRESULT KxReadSweepPath(IUnknown* object, KxPathLoop& path);

// The closed profile of a sketch. E_FAIL for an object that stands for nothing; E_INVALIDARG for
// one that is no closed profile.
HRESULT KxReadSweepProfile(IUnknown* object, RDxProfile*& profile);

// What guides a sweep by surfaces: a work plane, or else faces.
struct KxGuideSurface {
  RDxPlane* plane = nullptr;
  std::vector<MIxFACE> faces;
};

// A work plane; a face, or a collection or list of faces, each with the faces tangent-connected to
// it (before it) and none twice. A collection without items gives no faces. E_INVALIDARG for an
// item of a collection that is no face; E_FAIL for anything else that is neither.
HRESULT KxResolveSweepInputs(IUnknown* object, KxGuideSurface& surface);

#pragma once

#include <cstdint>
#include <vector>

#include "geomlib/plane.h"
#include "platform/com.h"

class CCalvoraPvtFactory;

// A plane that an annotation could lie on, and its place in the plane finder's list.
struct KxAnnotationPlaneCandidate {
  ZmGePlane plane;
  int64_t id = 0;
};

namespace Kx3daUtil {

// The kind code of an annotation by the type that clients see, and whether it is a dimension
// whose qualifier judges the planes; false for a type of no listed kind.
bool GetAnnotationKindOfType(LONG type, LONG& kind, bool& qualified);

// The planes on which an annotation of the type could lie on the geometry, each a geometry
// intent or an object; the second and third may be null. Appends the planes that are neither
// equal nor coplanar to one already in `candidates`.
HRESULT GetCandidateAnnotationPlanes(CCalvoraPvtFactory* factory, LONG type, IDispatch* first,
                                     IDispatch* second, IDispatch* third,
                                     std::vector<KxAnnotationPlaneCandidate>& candidates);

// The plane of a planar face, seen directly or through an occurrence, of a work plane or of a
// plane object. E_FAIL for a face that is not planar, E_INVALIDARG for any other object.
HRESULT GetPlaneOfObject(IDispatch* object, ZmGePlane& plane);

}  // namespace Kx3daUtil

#pragma once

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
struct AnnotationPlaneDefinition;
struct ModelAnnotation;

namespace Kx3daUtil {

// Where an identifier of the annotation stands, next to it on the plane: from the annotation's
// own point (a frame's leader root, a dimension's text, a note's leader point), away from it by
// a number of heights of the identifier's text that the kind gives. E_FAIL for an object that is
// no annotation of this library; E_NOTIMPL for a kind that has no such point.
HRESULT PlaceDatumIdentifierAtAnnotation(CCalvoraPvtFactory& factory,
                                         AnnotationPlaneDefinition* plane,
                                         ModelAnnotation* annotation, CComPtr<IDispatch>& position);

}  // namespace Kx3daUtil

#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class CKxModelAnnotationBase;
class DUx3daAnchorPoint;
class RDxNode;
struct IKxComponentOccurrence;

// Where an anchor of a made annotation sits, as clients name it.
namespace Kx3daUtil {

// The object that the anchor lies on, as `occurrence` sees it, and where on it: a fraction of
// the way along a curve, a point code, a point object, or empty for no particular point.
HRESULT GetAnchorGeometry(CCalvoraPvtFactory* factory, IKxComponentOccurrence* occurrence,
                          DUx3daAnchorPoint* anchor, IDispatch** geometry, VARIANT* intent);

// Where on its only geometry the anchor sits, by the point constraint that the anchor follows.
HRESULT GetDependencyIntent(CCalvoraPvtFactory* factory, DUx3daAnchorPoint& anchor,
                            RDxNode* dependency, bool workGeometry, VARIANT* intent);

// The occurrence through which the annotation's anchor is seen: the annotation's own context
// for an anchor in the annotation's document.
HRESULT GetAnchorOccurrence(CKxModelAnnotationBase* annotation, size_t index,
                            IKxComponentOccurrence** occurrence);

// The intent of the annotation's anchor at the index; nothing when it has no such anchor and
// one is not required.
HRESULT GetAnchorIntent(CKxModelAnnotationBase& annotation, size_t index, bool required,
                        IDispatch** intent);

}  // namespace Kx3daUtil

#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class CKxTransientAnnotationPlaneDefinition;
class RDxNode;
struct IKxComponentOccurrence;
struct KxAssociatedGeometry;
struct KxPlaneReferences;

// What a plane for annotations is taken from, and what its horizontal follows, as builders hand
// them to the host and plane definitions give them back.
namespace Kx3daUtil {

// The face or edge that a client's object stands for, through an occurrence too, or else its
// work geometry; E_INVALIDARG for an object that has no way back to the model.
HRESULT ReadReferencedGeometry(IDispatch* object, KxAssociatedGeometry& geometry);

// The planar entity and the horizontal's entity of a definition in memory; neither for a plane
// given as it is or proposed for an annotation.
HRESULT ReadPlaneReferences(CKxTransientAnnotationPlaneDefinition& plane,
                            KxPlaneReferences& references);

// The object of a plane's reference as the occurrence sees it: the face or edge found again by
// the stored name of its id, or the work geometry; nothing for no reference, or for a name that
// no longer matches.
HRESULT GetPlaneReferenceObject(CCalvoraPvtFactory& factory, RDxNode* reference,
                                IKxComponentOccurrence* occurrence, IDispatch** result);

}  // namespace Kx3daUtil

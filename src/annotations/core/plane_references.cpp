/*
 * Turns the objects that clients pass for an annotation plane into references to model geometry,
 * and a stored reference back into a client's object. Inward, each object is resolved through its
 * object support to a pathed object; outward, the way depends on whether the reference follows an
 * id.
 */
#include "annotations/core/plane_references.h"

#include "annomodel/planes.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/planes/plane_definitions.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "dsgmodel/brep_id.h"
#include "objpaths/pathed_object.h"

namespace Kx3daUtil {

HRESULT ReadReferencedGeometry(IDispatch* object, KxAssociatedGeometry& geometry) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  FBxPathedObject pathed;
  KX_TRY(support->GetPathedObject(&pathed));
  geometry = AssociatedGeometryOf(pathed);
  return S_OK;
}

HRESULT ReadPlaneReferences(CKxTransientAnnotationPlaneDefinition& plane,
                            KxPlaneReferences& references) {
  // Cleared before reading, so that a reused record keeps nothing of an earlier plane. If the
  // horizontal entity fails, the planar one is already filled in.
  references = KxPlaneReferences();
  CComPtr<IDispatch> planar;
  KX_TRY(plane.get_PlanarEntity(&planar));
  if (planar) {
    KX_TRY(ReadReferencedGeometry(planar, references.planar));
  }
  CComPtr<IDispatch> horizontal;
  KX_TRY(plane.get_HorizontalDirectionEntity(&horizontal));
  if (horizontal) {
    KX_TRY(ReadReferencedGeometry(horizontal, references.horizontal));
  }
  return S_OK;
}

HRESULT GetPlaneReferenceObject(CCalvoraPvtFactory& factory, RDxNode* reference,
                                IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!reference) {
    return S_OK;
  }
  const RDxBrepId* id = DUx3daFollowedId(reference);
  if (!id) {
    return factory.GetObjectFromRefInContext(reference, occurrence, KX_IID_AND_OUT(result));
  }
  CComPtr<IDispatch> object;
  // A failed match is not passed on: the caller gets S_OK with an empty result and must test the
  // pointer.
  if (FAILED(KxGetEntityObjectByName(id, factory, occurrence, &object))) {
    return S_OK;
  }
  *result = object.Detach();
  return S_OK;
}

}  // namespace Kx3daUtil

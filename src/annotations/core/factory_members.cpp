// What the host asks of the private factory about 3D annotations.

#include "annotations/core/hub.h"
#include "annotations/planes/annotation_planes.h"
#include "core/factory/private_factory.h"

// The out pointer is cleared before the hub is fetched, so a failure in KxGetModelAnnotations
// leaves the client with null; the local reference holds the hub until `iid` is answered.
HRESULT CCalvoraPvtFactory::GetModelAnnotations(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelAnnotations> annotations;
  KX_TRY(KxGetModelAnnotations(*this, annotations));
  return KxHandOut(annotations, iid, result);
}

HRESULT CCalvoraPvtFactory::GetAnnotationPlanes(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxAnnotationPlanes> planes;
  KX_TRY(KxGetAnnotationPlanes(*this, planes));
  return KxHandOut(planes, iid, result);
}

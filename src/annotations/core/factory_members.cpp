// What the host asks of the private factory about 3D annotations.

#include "annotations/core/hub.h"
#include "annotations/planes/annotation_planes.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetModelAnnotations(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelAnnotations> annotations = KxGetModelAnnotations(*this);
  KX_REQUIRE(annotations, E_FAIL);
  return KxHandOut(annotations, iid, result);
}

HRESULT CCalvoraPvtFactory::GetAnnotationPlanes(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxAnnotationPlanes> planes = KxGetAnnotationPlanes(*this);
  KX_REQUIRE(planes, E_FAIL);
  return KxHandOut(planes, iid, result);
}

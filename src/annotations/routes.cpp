// The 3D annotations' rows of the factory's routing tables.

#include "annotations/core/hub.h"
#include "annotations/core/waiting.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/areas.h"
#include "core/type_codes.h"

namespace annotation_routes {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT AnswerWithAnnotations(const KxObjectRequest& request) {
  const CComPtr<CKxModelAnnotations> annotations = KxGetModelAnnotations(request.factory);
  KX_REQUIRE(annotations, E_OUTOFMEMORY);
  return request.Answer(annotations);
}

HRESULT AnswerWithAnnotation(const KxObjectRequest& request) {
  auto* annotation = request.ObjectAs<DUx3DAnnotation>();
  const CComPtr<CKxModelAnnotations> annotations = KxGetModelAnnotations(request.factory);
  KX_REQUIRE(annotation && annotations, E_FAIL);
  return annotations->GetAnnotationObjectAs(annotation, request.context, request.iid,
                                            request.result);
}

HRESULT AwaitAnnotationPlanes(const KxObjectRequest&) {
  return KxNotYetAvailable(kAnnotationPlanes);
}

constexpr KxRoute kByReference[] = {
    {kModelAnnotations, AnswerWithAnnotations},
    {kAnnotation, AnswerWithAnnotation},
    {kAnnotationPlane, AwaitAnnotationPlanes, kDirectOnly},
};

}  // namespace annotation_routes

const KxAreaRoutes kAnnotationRoutes = {
    .byReference = annotation_routes::kByReference,
};

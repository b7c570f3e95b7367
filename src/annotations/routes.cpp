// The 3D annotations' rows of the factory's routing tables.

#include "annotations/core/hub.h"
#include "annotations/gdt/datums/datum_features.h"
#include "annotations/gdt/datums/model_datum.h"
#include "annotations/gdt/tolerance/datum_reference_frame.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "annotations/planes/annotation_planes.h"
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

HRESULT AnswerWithPlane(const KxObjectRequest& request) {
  auto* plane = request.ObjectAs<DUx3daOrientedPlaneConstraint>();
  const CComPtr<CKxAnnotationPlanes> planes = KxGetAnnotationPlanes(request.factory);
  KX_REQUIRE(plane && planes, E_FAIL);
  return planes->GetPlaneObject(plane, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatum(const KxObjectRequest& request) {
  const CComPtr<CKxModelAnnotations> annotations = KxGetModelAnnotations(request.factory);
  const CComPtr<CKxModelDatums> datums = annotations ? annotations->Datums() : nullptr;
  KX_REQUIRE(datums, E_FAIL);
  return datums->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatumFeature(const KxObjectRequest& request) {
  const CComPtr<CKxModelDatumFeaturesEnumerator> features =
      KxGetModelDatumFeatures(request.factory);
  KX_REQUIRE(features, E_FAIL);
  return features->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithToleranceFeatures(const KxObjectRequest& request) {
  const CComPtr<CKxModelToleranceFeatures> features = KxGetModelToleranceFeatures(request.factory);
  KX_REQUIRE(features, E_OUTOFMEMORY);
  return request.Answer(features);
}

HRESULT AnswerWithToleranceFeature(const KxObjectRequest& request) {
  const CComPtr<CKxModelToleranceFeatures> features = KxGetModelToleranceFeatures(request.factory);
  KX_REQUIRE(features, E_FAIL);
  return features->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatumReferenceFrames(const KxObjectRequest& request) {
  const CComPtr<CKxModelDatumReferenceFrames> frames =
      KxGetModelDatumReferenceFrames(request.factory);
  KX_REQUIRE(frames, E_OUTOFMEMORY);
  return request.Answer(frames);
}

HRESULT AnswerWithDatumReferenceFrame(const KxObjectRequest& request) {
  const CComPtr<CKxModelDatumReferenceFrames> frames =
      KxGetModelDatumReferenceFrames(request.factory);
  KX_REQUIRE(frames, E_FAIL);
  return frames->GetObjectAs(request.object, request.context, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kModelAnnotations, AnswerWithAnnotations},
    {kAnnotation, AnswerWithAnnotation},
    {kAnnotationPlane, AnswerWithPlane, kDirectOnly},
    {kDatum, AnswerWithDatum},
    {kDatumFeature, AnswerWithDatumFeature},
    {kToleranceFeature, AnswerWithToleranceFeature},
    {kToleranceFeatures, AnswerWithToleranceFeatures},
    {kDatumReferenceFrame, AnswerWithDatumReferenceFrame},
    {kDatumReferenceFrames, AnswerWithDatumReferenceFrames},
};

}  // namespace annotation_routes

const KxAreaRoutes kAnnotationRoutes = {
    .byReference = annotation_routes::kByReference,
};

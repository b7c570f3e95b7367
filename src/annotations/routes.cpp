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

// The answer is the collection itself, so request.object plays no part here. A failure to get the
// hub is returned before Answer is reached.
HRESULT AnswerWithAnnotations(const KxObjectRequest& request) {
  CComPtr<CKxModelAnnotations> annotations;
  KX_TRY(KxGetModelAnnotations(request.factory, annotations));
  return request.Answer(annotations);
}

HRESULT AnswerWithAnnotation(const KxObjectRequest& request) {
  // The cast comes before the hub is fetched, so a request for an object of another type ends with
  // E_FAIL and asks nothing of the hub. The hub then supplies the client's object for this
  // annotation.
  auto* annotation = request.ObjectAs<DUx3DAnnotation>();
  KX_REQUIRE(annotation, E_FAIL);
  CComPtr<CKxModelAnnotations> annotations;
  KX_TRY(KxGetModelAnnotations(request.factory, annotations));
  return annotations->GetAnnotationObjectAs(annotation, request.context, request.iid,
                                            request.result);
}

HRESULT AnswerWithPlane(const KxObjectRequest& request) {
  auto* plane = request.ObjectAs<DUx3daOrientedPlaneConstraint>();
  // As with annotations, an object of the wrong type is refused first; the lookup itself goes to
  // the planes collection, not to the annotations hub.
  KX_REQUIRE(plane, E_FAIL);
  CComPtr<CKxAnnotationPlanes> planes;
  KX_TRY(KxGetAnnotationPlanes(request.factory, planes));
  return planes->GetPlaneObject(plane, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatum(const KxObjectRequest& request) {
  CComPtr<CKxModelAnnotations> annotations;
  KX_TRY(KxGetModelAnnotations(request.factory, annotations));
  // Datums are reached through the annotations hub, and a null collection is reported as
  // E_OUTOFMEMORY. The object is passed on uncast, so judging its type is left to GetObjectAs.
  const CComPtr<CKxModelDatums> datums = annotations->Datums();
  KX_REQUIRE(datums, E_OUTOFMEMORY);
  return datums->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatumFeature(const KxObjectRequest& request) {
  CComPtr<CKxModelDatumFeaturesEnumerator> features;
  KX_TRY(KxGetModelDatumFeatures(request.factory, features));
  return features->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithToleranceFeatures(const KxObjectRequest& request) {
  CComPtr<CKxModelToleranceFeatures> features;
  KX_TRY(KxGetModelToleranceFeatures(request.factory, features));
  return request.Answer(features);
}

HRESULT AnswerWithToleranceFeature(const KxObjectRequest& request) {
  CComPtr<CKxModelToleranceFeatures> features;
  KX_TRY(KxGetModelToleranceFeatures(request.factory, features));
  return features->GetObjectAs(request.object, request.context, request.iid, request.result);
}

HRESULT AnswerWithDatumReferenceFrames(const KxObjectRequest& request) {
  CComPtr<CKxModelDatumReferenceFrames> frames;
  KX_TRY(KxGetModelDatumReferenceFrames(request.factory, frames));
  return request.Answer(frames);
}

HRESULT AnswerWithDatumReferenceFrame(const KxObjectRequest& request) {
  CComPtr<CKxModelDatumReferenceFrames> frames;
  KX_TRY(KxGetModelDatumReferenceFrames(request.factory, frames));
  return frames->GetObjectAs(request.object, request.context, request.iid, request.result);
}

// Codes in the singular go to handlers that look up request.object, codes in the plural to
// handlers that answer with a whole collection. All the handlers have the same signature, so the
// compiler does not notice two that are swapped. The plane row alone carries kDirectOnly.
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

// Only the by-reference table is named; other members of the aggregate take their default values.
// A new handler is reached from here only once it has a row in kByReference.
const KxAreaRoutes kAnnotationRoutes = {
    .byReference = annotation_routes::kByReference,
};

/*
 * Implements what annotation objects have in common: deletion, names, visibility, point output and
 * the links to composites and tolerance features. A typical method clears its outputs, resolves
 * the internal annotation with GetAnnotation and then asks that annotation, the annotation service
 * or the hub. The annotation is resolved anew in each call because it may be gone while a client
 * still holds this object. When the object is seen through an occurrence, that occurrence is
 * passed on to related objects, and computed points are moved into its space.
 */
#include "annotations/core/annotation_base.h"

#include <string>
#include <vector>

#include "annosvc/annotation_service.h"
#include "annotations/core/hub.h"
#include "annotations/core/internal_names.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/arguments/objects.h"
#include "core/arguments/safe_array.h"
#include "core/arguments/variants.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "core/model/annotation_view.h"
#include "core/stock_members.h"
#include "geomlib/matrix.h"
#include "idl/annotations/composite.h"
#include "idl/collections.h"
#include "platform/atl/com_bstr.h"

namespace {

// Flattens the points to x, y, z in turn: (1,2,3) and (4,5,6) become 1, 2, 3, 4, 5, 6.
std::vector<double> Coordinates(const std::vector<ZmGePoint3d>& points) {
  std::vector<double> coordinates;
  coordinates.reserve(points.size() * 3);
  for (const ZmGePoint3d& point : points) {
    coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
  }
  return coordinates;
}

// The count handed out is of points, not of numbers: two points give a count of 2 and an array of
// six doubles. The outputs are written only once the array exists, and Detach passes its ownership
// to the caller.
HRESULT HandOutPoints(const std::vector<ZmGePoint3d>& points, LONG* count, SAFEARRAY** array) {
  CKxDoubleSafeArray coordinates(Coordinates(points));
  SAFEARRAY* made = coordinates.GetArray();
  KX_REQUIRE(made, E_OUTOFMEMORY);
  *array = coordinates.Detach();
  *count = static_cast<LONG>(points.size());
  return S_OK;
}

std::wstring GuidText(const GUID& guid) {
  // A GUID in braces takes 38 characters and a terminator, so 40 is enough.
  OLECHAR text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

}  // namespace

CKxModelAnnotationBase::CKxModelAnnotationBase(CKxModelAnnotations& hub,
                                               DUx3DAnnotation* annotation,
                                               IKxComponentOccurrence* occurrence)
    : KxNodeObject(hub, annotation, occurrence) {}

// The hub was given to the base class as this object's owner, which is why the cast back to it
// holds.
CKxModelAnnotations& CKxModelAnnotationBase::Hub() const {
  return OwnerAs<CKxModelAnnotations>();
}

HRESULT CKxModelAnnotationBase::GetAnnotationService(IKxAnnotationService*& service) {
  // The service pointer is borrowed, so the methods that use it do not release it. A lookup that
  // succeeds but yields null is turned into E_FAIL, which spares callers a null check of their
  // own.
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  return service ? S_OK : E_FAIL;
}

HRESULT CKxModelAnnotationBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelAnnotationBase::get_Parent(IDispatch** result) {
  return Kx3daUtil::GetAnnotationParent(*Factory(), result);
}

// An annotation that is already gone has nothing left to delete.
HRESULT CKxModelAnnotationBase::Delete() {
  // Checked before the annotation is looked up, so without document support the call fails even
  // when there is nothing left to delete.
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  DUx3DAnnotation* annotation = nullptr;
  if (FAILED(GetAnnotation(annotation))) {
    return S_OK;
  }
  return Kx3daUtil::DeleteObjects(*Factory(), {annotation});
}

HRESULT CKxModelAnnotationBase::ComputePoints(std::vector<ZmGePoint3d>& leaderPoints,
                                              std::vector<ZmGePoint3d>& anchorPoints) {
  IKxAnnotationService* service = nullptr;
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotationService(service));
  KX_TRY(GetAnnotation(annotation));
  KX_TRY(service->ComputePointArrays(*annotation, leaderPoints, anchorPoints));
  // The service's points are used as they are outside a context. Through an occurrence both lists
  // get the same transform, so leader and anchor points stay aligned: a shift by (10,0,0) takes
  // (1,2,3) to (11,2,3).
  if (!InContext()) {
    return S_OK;
  }
  ZmGeMatrix3d transform;
  KX_TRY(GetContextTransform(transform));
  for (auto* points : {&leaderPoints, &anchorPoints}) {
    for (ZmGePoint3d& point : *points) {
      point.transformBy(transform);
    }
  }
  return S_OK;
}

// The host's points do not depend on what the client passes through.
HRESULT CKxModelAnnotationBase::ComputePointArray(LONG, LONG, LONG, LONG, LONG, LONG, LONG* count,
                                                  SAFEARRAY** points) {
  // Both outputs are cleared before anything can fail, so a client does not read stale values
  // after an error.
  KX_CLEAR_OUT(count);
  KX_CLEAR_OUT(points);
  std::vector<ZmGePoint3d> leaderPoints;
  std::vector<ZmGePoint3d> anchorPoints;
  KX_TRY(ComputePoints(leaderPoints, anchorPoints));
  // Only the leader points go out here; ComputeTwoPointArrays returns the anchor points as well.
  return HandOutPoints(leaderPoints, count, points);
}

HRESULT CKxModelAnnotationBase::ComputeTwoPointArrays(LONG, LONG* firstCount, LONG,
                                                      SAFEARRAY** firstPoints, LONG,
                                                      LONG* secondCount, LONG,
                                                      SAFEARRAY** secondPoints, LONG) {
  KX_CLEAR_OUT(firstCount);
  KX_CLEAR_OUT(firstPoints);
  KX_CLEAR_OUT(secondCount);
  KX_CLEAR_OUT(secondPoints);
  std::vector<ZmGePoint3d> leaderPoints;
  std::vector<ZmGePoint3d> anchorPoints;
  KX_TRY(ComputePoints(leaderPoints, anchorPoints));
  // The leader points form the first pair of outputs and the anchor points the second.
  KX_TRY(HandOutPoints(leaderPoints, firstCount, firstPoints));
  return HandOutPoints(anchorPoints, secondCount, secondPoints);
}

HRESULT CKxModelAnnotationBase::get_HealthStatus(LONG* status) {
  KX_CLEAR_OUT(status);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation, E_INVALIDARG));
  return KxGetNodeHealthStatus(*annotation, status);
}

// Seen through an occurrence, the annotation is shown or hidden there, and stays as it is in its
// part.
HRESULT CKxModelAnnotationBase::SetViewState(LONG visible) {
  DUx3DAnnotation* annotation = nullptr;
  // Showing or hiding an annotation that is gone counts as done, as deleting it does, whereas
  // reading its name or health is an error.
  if (FAILED(GetAnnotation(annotation))) {
    return S_OK;
  }
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_REQUIRE(document, E_FAIL);
  return KxSetObjectViewState(*document, Occurrence(), annotation, visible != 0);
}

HRESULT CKxModelAnnotationBase::SetViewStateInContext(VARIANT_BOOL visible) {
  // VARIANT_TRUE is -1, so the flag is mapped to 1 or 0 and not passed on as a number.
  return SetViewState(visible != VARIANT_FALSE ? 1 : 0);
}

// A browser label goes before the annotation's own name. A deleted annotation's name and health
// are asked of nothing, which is an invalid argument.
HRESULT CKxModelAnnotationBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation, E_INVALIDARG));
  std::wstring label;
  // A failed lookup and an empty label are treated alike, so a missing browser label does not make
  // the call fail.
  if (FAILED(KxGetBrowserName(annotation, label)) || label.empty()) {
    label = annotation->GetName();
  }
  return CopyToBstr(label, name);
}

HRESULT CKxModelAnnotationBase::put_Name(BSTR name) {
  // The name is checked before the annotation, so an empty name is reported as a bad argument even
  // when the annotation is gone.
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  DUx3DAnnotation* annotation = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotation(annotation, E_INVALIDARG));
  KX_TRY(GetAnnotationService(service));
  return service->RenameAnnotation(*annotation, std::wstring(BstrView(name)));
}

HRESULT CKxModelAnnotationBase::get_IsCompositeMember(VARIANT_BOOL* member) {
  KX_CLEAR_OUT(member);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  // Despite its name, IsCompositeMember returns a pointer to the owning composite, or null;
  // get_CompositeAnnotation relies on the same call to find that object.
  return KxGetFlag(annotation->IsCompositeMember() != nullptr, member);
}

HRESULT CKxModelAnnotationBase::get_CompositeAnnotation(ModelCompositeAnnotation** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  DUx3DAnnotation* composite = annotation->IsCompositeMember();
  // Belonging to no composite is not an error: the result stays null with S_OK. A composite that
  // is found is seen through the same occurrence as this member.
  return composite ? Hub().GetAnnotationObjectAs(composite, Occurrence(), KX_IID_AND_OUT(result))
                   : S_OK;
}

HRESULT CKxModelAnnotationBase::get_HasToleranceFeature(VARIANT_BOOL* has) {
  KX_CLEAR_OUT(has);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  return KxGetFlag(annotation->GetToleranceFeature() != nullptr, has);
}

HRESULT CKxModelAnnotationBase::get_ToleranceFeature(ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  return GetToleranceFeatureObject(annotation->GetToleranceFeature(), result);
}

HRESULT CKxModelAnnotationBase::get_TopToleranceFeature(ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  // Differs from get_ToleranceFeature only in asking for the top feature; the helper treats both
  // alike.
  return GetToleranceFeatureObject(annotation->GetTopFeature(), result);
}

// S_OK and null for none.
HRESULT CKxModelAnnotationBase::GetToleranceFeatureObject(DUx3daToleranceFeature* feature,
                                                          ModelToleranceFeature** result) {
  if (!feature) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  // The object comes from the document's feature collection and is not built here; the occurrence
  // goes along so that the feature appears in the annotation's context.
  CComPtr<CKxModelToleranceFeatures> features;
  KX_TRY(KxGetModelToleranceFeatures(*Factory(), features));
  return features->GetObjectAs(feature, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelAnnotationBase::get_InternalName(BSTR* name) {
  KX_CLEAR_OUT(name);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  const HRESULT copied = CopyToBstr(GuidText(annotation->GetPersistentId().GetGUID()), name);
  // Whatever the reason for a failed copy, the client sees E_OUTOFMEMORY.
  return FAILED(copied) ? E_OUTOFMEMORY : S_OK;
}

// Without the option, or with a name that is no GUID, the new id is drawn at random.
HRESULT CKxModelAnnotationBase::SetInternalName(VARIANT options, VARIANT name) {
  UTxGUID id;
  // The random id must come first: GetSuppliedInternalName may then replace it with the client's,
  // and drawing it afterwards would lose the supplied one.
  id.Randomize();
  Kx3daUtil::GetSuppliedInternalName(options, name, id);
  DUx3DAnnotation* annotation = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetAnnotation(annotation));
  KX_TRY(GetAnnotationService(service));
  return service->SetInternalName(*annotation, id);
}

HRESULT CKxModelAnnotationBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(GetAnnotation(annotation));
  // Passing null in place of this object's occurrence gives the annotation outside any assembly
  // context.
  return Hub().GetAnnotationObjectAs(annotation, nullptr, KX_IID_AND_OUT(result));
}

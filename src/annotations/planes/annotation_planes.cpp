/*
 * Lists the planes that annotations lie on and wraps each one as an automation object. The
 * collection reads the plane nodes from the root component's fragment and passes them to
 * GetPlaneObject, which keeps the wrappers in a cache keyed by plane and occurrence. A wrapper
 * holds no plane data of its own: calls that need the plane fetch it with GetPlane and stop if
 * that fails. For its native counterpart it goes back to the owning collection, and for the
 * annotations on it to the annotation hub.
 */
#include "annotations/planes/annotation_planes.h"

#include <string>
#include <vector>

#include "annomodel/annotations.h"
#include "annotations/core/hub.h"
#include "annotations/core/lookups.h"
#include "annotations/planes/plane_definitions.h"
#include "core/browser_name.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

namespace {

using CKxModelAnnotationsEnum =
    CKxNewEnumT<ModelAnnotationsEnumerator, ModelAnnotation, kModelAnnotationsEnumeratorObject>;

}  // namespace

HRESULT CKxAnnotationPlanes::GetPlaneObject(DUx3daOrientedPlaneConstraint* plane,
                                            IKxComponentOccurrence* occurrence, REFIID iid,
                                            void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(plane, E_INVALIDARG);
  // The key joins plane and occurrence, so a plane seen directly and the same plane seen through
  // an occurrence get separate wrappers, while a repeated request for one pair finds the cached
  // wrapper.
  const CComPtr<CKxAnnotationPlane> object =
      planes_.GetOrCreate({RSeFatTransactedRef(plane), occurrence}, *this, plane, occurrence);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, iid, result);
}

HRESULT CKxAnnotationPlanes::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

// An array, one of names among them, is no index.
HRESULT CKxAnnotationPlanes::get_Item(VARIANT index, AnnotationPlane** result) {
  KX_CLEAR_OUT(result);
  const VARIANT* value = &index;
  // An index can arrive wrapped in references to other VARIANTs, so the loop goes down to the
  // innermost one; a null reference ends it. Only the array test uses the unwrapped value, and the
  // base class receives the index as it was passed.
  while (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal) {
    value = value->pvarVal;
  }
  // VT_ARRAY is a flag bit, so the mask catches arrays of any element type, for example VT_ARRAY |
  // VT_BSTR.
  KX_REQUIRE((value->vt & VT_ARRAY) == 0, E_INVALIDARG);
  return KxCollection::get_Item(index, result);
}

HRESULT CKxAnnotationPlanes::ListItems(Entries& planes) {
  RDxComplexTemplate* component = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component && component->GetFragment(), E_FAIL);
  planes = component->GetFragment()->GetNodes().Items<DUx3daOrientedPlaneConstraint>();
  return S_OK;
}

HRESULT CKxAnnotationPlanes::WrapItem(DUx3daOrientedPlaneConstraint* const& plane,
                                      AnnotationPlane** result) {
  // The null occurrence means that listed planes are seen directly.
  return GetPlaneObject(plane, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxAnnotationPlanes::NamesOf(DUx3daOrientedPlaneConstraint* const& plane) {
  std::wstring label;
  // A browser name that cannot be read becomes an empty string, so the plane's own name is still
  // given.
  return {SUCCEEDED(KxGetBrowserName(plane, label)) ? label : std::wstring(), plane->GetName()};
}

CKxAnnotationPlane::CKxAnnotationPlane(CKxAnnotationPlanes& owner,
                                       DUx3daOrientedPlaneConstraint* plane,
                                       IKxComponentOccurrence* occurrence)
    : KxTwin(owner, plane, occurrence) {}

HRESULT CKxAnnotationPlane::GetAnnotationService(IKxAnnotationService*& service) {
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  // Borrowing can succeed and yet yield no service; turning null into E_FAIL lets callers
  // dereference the service after success.
  return service ? S_OK : E_FAIL;
}

HRESULT CKxAnnotationPlane::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxAnnotationPlane::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}

HRESULT CKxAnnotationPlane::get_Parent(IDispatch** result) {
  return Kx3daUtil::GetAnnotationParent(*Factory(), result);
}

HRESULT CKxAnnotationPlane::get_Definition(AnnotationPlaneDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* plane = nullptr;
  // The plane is not used further here: the lookup makes the call fail when there is no plane to
  // define.
  KX_TRY(GetPlane(plane));
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

// The annotations that lie on the plane, in the order they were made, as the plane is seen.
HRESULT CKxAnnotationPlane::get_Annotations(ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* plane = nullptr;
  KX_TRY(GetPlane(plane));
  CComPtr<CKxModelAnnotations> hub;
  KX_TRY(KxGetModelAnnotations(*Factory(), hub));
  std::vector<DUx3DAnnotation*> annotations;
  KX_TRY(hub->CollectAnnotations(annotations));
  std::vector<CComPtr<ModelAnnotation>> objects;
  for (DUx3DAnnotation* annotation : annotations) {
    if (annotation->GetAnnotationPlane() != plane) {
      continue;
    }
    CComPtr<ModelAnnotation> object;
    // Passing on this wrapper's occurrence gives the annotations the same view as the plane. One
    // annotation that cannot be wrapped fails the whole call, so a shortened list is not returned.
    KX_TRY(hub->GetAnnotationObjectAs(annotation, Occurrence(), KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxCreate<CKxModelAnnotationsEnum>(result, objects);
}

HRESULT CKxAnnotationPlane::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  DUx3daOrientedPlaneConstraint* plane = nullptr;
  KX_TRY(GetPlane(plane));
  return OwnerAs<CKxAnnotationPlanes>().GetPlaneObject(plane, nullptr, KX_IID_AND_OUT(result));
}

HRESULT KxGetAnnotationPlanes(CCalvoraPvtFactory& factory, CComPtr<CKxAnnotationPlanes>& kept) {
  return factory.PerRepresentation(kept);
}

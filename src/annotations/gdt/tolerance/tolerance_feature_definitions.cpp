#include "annotations/gdt/tolerance/tolerance_feature_definitions.h"

#include <algorithm>

#include "apikit/object_collection.h"
#include "core/enumerators/enumerator.h"
#include "idl/annotations/annotations.h"
#include "idl/collections.h"

namespace {

using CKxModelAnnotationsEnum =
    CKxNewEnumT<ModelAnnotationsEnumerator, ModelAnnotation, kModelAnnotationsEnumeratorObject>;

using CKxModelToleranceFeaturesEnum =
    CKxNewEnumT<ModelToleranceFeaturesEnumerator, ModelToleranceFeature,
                kModelToleranceFeaturesEnumeratorObject>;

// Objects are told apart by their identity, whichever interface a client passes.
bool IsSameObject(IUnknown* first, IUnknown* second) {
  return CComQIPtr<IUnknown>(first) == CComQIPtr<IUnknown>(second);
}

auto FindObject(std::vector<CComPtr<IDispatch>>& objects, IDispatch* object) {
  return std::ranges::find_if(
      objects, [object](const CComPtr<IDispatch>& held) { return IsSameObject(held, object); });
}

HRESULT AppendObject(std::vector<CComPtr<IDispatch>>& objects, IDispatch* object) {
  KX_REQUIRE(object, E_INVALIDARG);
  KX_REQUIRE(FindObject(objects, object) == objects.end(), E_FAIL);
  objects.emplace_back(object);
  return S_OK;
}

HRESULT RemoveObject(std::vector<CComPtr<IDispatch>>& objects, IDispatch* object) {
  KX_REQUIRE(object, E_INVALIDARG);
  const auto found = FindObject(objects, object);
  KX_REQUIRE(found != objects.end(), E_FAIL);
  objects.erase(found);
  return S_OK;
}

}  // namespace

HRESULT KxReadToleranceFeatureFaces(IDispatch* collection, std::vector<CComPtr<Face>>& faces) {
  faces.clear();
  const CComQIPtr<ObjectCollection> items(collection);
  KX_REQUIRE(items, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(items->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(items->get_Item(index, &item));
    const CComQIPtr<Face> face(item);
    KX_REQUIRE(face, E_FAIL);
    faces.emplace_back(face);
  }
  return S_OK;
}

HRESULT KxMakeToleranceFeaturesEnumerator(const std::vector<CComPtr<IDispatch>>& features,
                                          ModelToleranceFeaturesEnumerator** result) {
  return KxCreate<CKxModelToleranceFeaturesEnum>(result, features);
}

CKxTransientModelToleranceFeatureDefinition::CKxTransientModelToleranceFeatureDefinition(
    CCalvoraPvtFactory* factory, LONG type)
    : KxAutomation(factory), factory_(factory) {
  values_.type = type;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Parent(ModelToleranceFeature** result) {
  return KxGetNullObject(result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Annotations(
    ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxCreate<CKxModelAnnotationsEnum>(result, values_.annotations);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::AddAnnotation(IDispatch* annotation) {
  return AppendObject(values_.annotations, annotation);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::RemoveAnnotation(IDispatch* annotation) {
  return RemoveObject(values_.annotations, annotation);
}

// The copy takes the faces too, in their order, since `Add` reads them.
HRESULT CKxTransientModelToleranceFeatureDefinition::Copy(
    ModelToleranceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelToleranceFeatureDefinition> copy =
      KxNew<CKxTransientModelToleranceFeatureDefinition>(factory_, values_.type);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  copy->SetValues(values_);
  return KxHandOut(copy, result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Faces(FaceCollection** result) {
  KX_CLEAR_OUT(result);
  KxObjectList faces(values_.faces.begin(), values_.faces.end());
  const CComPtr<CKxFaceCollection> collection =
      KxNew<CKxFaceCollection>(KxCollectionContents(std::move(faces)));
  KX_REQUIRE(collection, E_OUTOFMEMORY);
  return KxHandOut(collection, result);
}

// An empty collection leaves the faces as they are; a refused one too.
HRESULT CKxTransientModelToleranceFeatureDefinition::put_Faces(IDispatch* faces) {
  KX_REQUIRE(faces, E_INVALIDARG);
  std::vector<CComPtr<Face>> read;
  KX_TRY(KxReadToleranceFeatureFaces(faces, read));
  if (!read.empty()) {
    values_.faces = std::move(read);
  }
  return S_OK;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_FeatureType(
    ToleranceFeatureTypeEnum* type) {
  return KxGetValue(static_cast<ToleranceFeatureTypeEnum>(values_.type), type);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::put_FeatureType(
    ToleranceFeatureTypeEnum type) {
  values_.type = type;
  return S_OK;
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_ChildFeatures(
    ModelToleranceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxMakeToleranceFeaturesEnumerator(values_.children, result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::AddChildFeature(IDispatch* feature) {
  return AppendObject(values_.children, feature);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::RemoveChildFeature(IDispatch* feature) {
  return RemoveObject(values_.children, feature);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::get_Datum(ModelDatum** result) {
  return KxHandOutOrNull(values_.datum, result);
}

HRESULT CKxTransientModelToleranceFeatureDefinition::put_Datum(ModelDatum* datum) {
  values_.datum = datum;
  return S_OK;
}

#include "annotations/gdt/dimensions/model_dimension.h"

#include "annosvc/dimension_service.h"
#include "annotations/core/waiting.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "apikit/early_return.h"
#include "core/not_yet_available.h"
#include "objstore/services.h"

HRESULT CKxModelDimensionBase::GetDimensionService(IKxDimensionService*& service) const {
  service = nullptr;
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  service = KxGetInterface<IKxDimensionService>(dimension);
  KX_REQUIRE(service, E_FAIL);
  return S_OK;
}

// The definitions of the other kinds come with their classes.
HRESULT CKxModelDimensionBase::get_Definition(ModelDimensionDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<KxObject> definition = definition_.Get();
  if (!definition) {
    DUx3DDimension* dimension = nullptr;
    KX_TRY(GetDimension(dimension));
    KX_REQUIRE(KxIsA<DUx3daLinDim>(dimension), KxNotYetAvailable(kDimensionsAndGdt));
    definition = definition_.GetOrCreate<CKxLinearModelDimensionDefinition>(*this);
    KX_REQUIRE(definition, E_OUTOFMEMORY);
  }
  return definition->QueryInterface(IidOf<ModelDimensionDefinition>(),
                                    reinterpret_cast<void**>(result));
}

// Redefining a made dimension comes with the dimension edit that replaces its anchors.
HRESULT CKxModelDimensionBase::put_Definition(ModelDimensionDefinition*) {
  return KxNotYetAvailable(kDimensionsAndGdt);
}

// Lengths in the style's unit, angles in radians.
HRESULT CKxModelDimensionBase::get_ModelValue(double* value) {
  KX_CLEAR_OUT(value);
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimensionService(service));
  return service->GetModelValue(*dimension, *value);
}

HRESULT CKxModelDimensionBase::ApplyListEdit() {
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimensionService(service));
  return service->Remeasure({dimension});
}

HRESULT KxMakeLinearDimensionObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                    IKxComponentOccurrence* occurrence,
                                    CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxLinearModelDimension>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}

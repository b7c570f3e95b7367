#include "annotations/gdt/dimensions/model_dimension.h"

#include "annosvc/dimension_service.h"
#include "annotations/core/waiting.h"
#include "annotations/gdt/dimensions/dimension_builder.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "apikit/early_return.h"
#include "core/factory/private_factory.h"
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

// Live or in memory, the definition must be of the dimension's kind; the definition handed out
// before reads the dimension as it is made again.
HRESULT CKxModelDimensionBase::put_Definition(ModelDimensionDefinition* definition) {
  DUx3DDimension* dimension = nullptr;
  KX_REQUIRE(SUCCEEDED(GetDimension(dimension)) && KxIsA<DUx3daLinDim>(dimension), E_NOTIMPL);
  CComPtr<LinearModelDimensionDefinition> linear;
  KX_REQUIRE(
      definition && SUCCEEDED(definition->QueryInterface(IidOf<LinearModelDimensionDefinition>(),
                                                         reinterpret_cast<void**>(&linear))),
      E_INVALIDARG);
  return Kx3daUtil::BuildLinearDimension(*Factory(), linear, dimension);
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

#include "annotations/gdt/dimensions/model_dimensions.h"

#include "annotations/core/waiting.h"
#include "annotations/gdt/dimensions/dimension_builder.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "core/not_yet_available.h"

HRESULT CKxLinearModelDimensions::Add(LinearModelDimensionDefinition* definition,
                                      LinearModelDimension** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  DUx3DDimension* dimension = nullptr;
  KX_TRY(Kx3daUtil::BuildLinearDimension(*Factory(), definition, dimension));
  KX_REQUIRE(dimension, E_FAIL);
  return Hub().GetAnnotationObjectAs(dimension, nullptr, KX_IID_AND_OUT(result));
}

// What a setter refuses is left at its default; the type is stored as given.
HRESULT CKxLinearModelDimensions::CreateDefinition(
    GeometryIntent* intentOne, GeometryIntent* intentTwo, AnnotationPlaneDefinition* plane,
    Point* textPosition, LinearDimensionTypeEnum type, LinearModelDimensionDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientLinearModelDimensionDefinition> definition =
      KxNew<CKxTransientLinearModelDimensionDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  definition->put_IntentOne(intentOne);
  definition->put_IntentTwo(intentTwo);
  definition->put_TextPosition(textPosition);
  definition->SetType(type);
  definition->put_AnnotationPlaneDefinition(plane);
  definition->InitializeFromStyle();
  return KxHandOut(definition, result);
}

HRESULT CKxModelDimensions::get_AngularModelDimensions(AngularModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDimensions::get_DiameterModelDimensions(DiameterModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDimensions::get_LinearModelDimensions(LinearModelDimensions** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxLinearModelDimensions> dimensions = Hub().LinearDimensions();
  KX_REQUIRE(dimensions, E_INVALIDARG);
  return KxHandOut(dimensions, result);
}

HRESULT CKxModelDimensions::get_RadiusModelDimensions(RadiusModelDimensions** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDimensions::GetModelDimensionFrom(IUnknown* dimension, ModelDimension** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(dimension, E_INVALIDARG);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

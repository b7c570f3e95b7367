#include "annotations/gdt/dimensions/model_dimensions.h"

#include "annotations/core/waiting.h"
#include "core/not_yet_available.h"

// Definitions come with the dimensions' definition classes.
HRESULT CKxLinearModelDimensions::Add(LinearModelDimensionDefinition* definition,
                                      LinearModelDimension** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxLinearModelDimensions::CreateDefinition(GeometryIntent*, GeometryIntent*,
                                                   AnnotationPlaneDefinition*, Point*,
                                                   LinearDimensionTypeEnum,
                                                   LinearModelDimensionDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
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

#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/gdt/model_dimensions.h"

// The linear dimensions of a part or an assembly.
class CKxLinearModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, LinearModelDimensions>,
                                    LinearModelDimension, kLinearModelDimensionObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kLinearModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(LinearModelDimensionDefinition* definition, LinearModelDimension** result) override;
  HRESULT CreateDefinition(GeometryIntent* intentOne, GeometryIntent* intentTwo,
                           AnnotationPlaneDefinition* plane, Point* textPosition,
                           LinearDimensionTypeEnum type,
                           LinearModelDimensionDefinition** result) override;
};

// The dimensions of every kind of a part or an assembly, and the collection of each kind.
class CKxModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelDimensions>, ModelDimension,
                                    kEveryDimensionSelector> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT get_AngularModelDimensions(AngularModelDimensions** result) override;
  HRESULT get_DiameterModelDimensions(DiameterModelDimensions** result) override;
  HRESULT get_LinearModelDimensions(LinearModelDimensions** result) override;
  HRESULT get_RadiusModelDimensions(RadiusModelDimensions** result) override;
  HRESULT GetModelDimensionFrom(IUnknown* dimension, ModelDimension** result) override;
};

/*
 * Declares the collections through which clients list and create model dimensions: one for each of
 * four kinds, and one over all kinds. Listing and item access come from KxAnnotationCollection,
 * which is given the item interface and a code that selects the items. The four kinds add a pair
 * of calls, CreateDefinition for a definition in memory and Add for the dimension made from it.
 * The collection over all kinds creates nothing; it leads to the other four and finds the model
 * dimension for a given source dimension.
 */
#pragma once

#include "annotations/core/hub.h"
#include "core/object_support.h"
#include "idl/annotations/gdt/model_dimensions.h"

// The linear dimensions of a part or an assembly.
class CKxLinearModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, LinearModelDimensions>,
                                    LinearModelDimension, kLinearModelDimensionObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  // The code of the collection itself, in the plural; the singular code in the base's arguments is
  // that of its items. The two must not be swapped.
  LONG TypeCode() const override { return kLinearModelDimensionsObject; }

  // Forwards to the shared base, so this class adds no behaviour of its own here; the same holds
  // for the other collections.
  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  // Needs a definition that is not null, and works through the linear builder.
  HRESULT Add(LinearModelDimensionDefinition* definition, LinearModelDimension** result) override;
  // Nothing is added to the model by this call. The type matters to this kind alone, so the other
  // CreateDefinition methods have no such argument.
  HRESULT CreateDefinition(GeometryIntent* intentOne, GeometryIntent* intentTwo,
                           AnnotationPlaneDefinition* plane, Point* textPosition,
                           LinearDimensionTypeEnum type,
                           LinearModelDimensionDefinition** result) override;
};

// The angles of a part or an assembly.
class CKxAngularModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, AngularModelDimensions>,
                                    AngularModelDimension, kAngularModelDimensionObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kAngularModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(AngularModelDimensionDefinition* definition, AngularModelDimension** result) override;
  // Takes a third intent, which the other kinds do not have.
  HRESULT CreateDefinition(GeometryIntent* intentOne, GeometryIntent* intentTwo,
                           GeometryIntent* intentThree, AnnotationPlaneDefinition* plane,
                           Point* textPosition, AngularModelDimensionDefinition** result) override;
};

// The diameters of a part or an assembly.
class CKxDiameterModelDimensions final
    : public KxAnnotationCollection<KxAutomation<XObjectSupport, DiameterModelDimensions>,
                                    DiameterModelDimension, kDiameterModelDimensionObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kDiameterModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(DiameterModelDimensionDefinition* definition,
              DiameterModelDimension** result) override;
  // One intent is enough for a round dimension, and the point places the start of the leader,
  // where the linear and angular kinds take a text position.
  HRESULT CreateDefinition(GeometryIntent* intent, AnnotationPlaneDefinition* plane,
                           Point* leaderStart, DiameterModelDimensionDefinition** result) override;
};

// The radii of a part or an assembly.
class CKxRadiusModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, RadiusModelDimensions>,
                                    RadiusModelDimension, kRadiusModelDimensionObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kRadiusModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(RadiusModelDimensionDefinition* definition, RadiusModelDimension** result) override;
  // Has the same shape as the diameter's and shares its implementation, so a change to one reaches
  // both.
  HRESULT CreateDefinition(GeometryIntent* intent, AnnotationPlaneDefinition* plane,
                           Point* leaderStart, RadiusModelDimensionDefinition** result) override;
};

// The dimensions of every kind of a part or an assembly, and the collection of each kind.
class CKxModelDimensions final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelDimensions>, ModelDimension,
                                    kEveryDimensionSelector> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  // This collection selects its items with kEveryDimensionSelector, which is no code of a single
  // kind, so its items can be of differing kinds.
  LONG TypeCode() const override { return kModelDimensionsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  // The four getters clear the out pointer and then ask the hub for the collection of the kind.
  HRESULT get_AngularModelDimensions(AngularModelDimensions** result) override;
  HRESULT get_DiameterModelDimensions(DiameterModelDimensions** result) override;
  HRESULT get_LinearModelDimensions(LinearModelDimensions** result) override;
  HRESULT get_RadiusModelDimensions(RadiusModelDimensions** result) override;
  // Accepts a sketch dimension constraint or a feature dimension; another object, or a source that
  // no model dimension shows, gives E_INVALIDARG.
  HRESULT GetModelDimensionFrom(IUnknown* dimension, ModelDimension** result) override;
};

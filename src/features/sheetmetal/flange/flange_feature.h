#pragma once

#include "features/base/feature_collection.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/flange/bend_position.h"
#include "features/sheetmetal/flange/flange_definition.h"
#include "idl/features/sheetmetal/flange.h"

// A flange of a sheet-metal part, seen directly or through an occurrence.
class CKxFlangeFeature final : public CKxSheetMetalFeature<FlangeFeature, FlangeFeatureProxy> {
 public:
  using CKxSheetMetalFeature::CKxSheetMetalFeature;

  LONG TypeCode() const override {
    return InContext() ? kFlangeFeatureProxyObject : kFlangeFeatureObject;
  }

  MBxFlangeFeature* FlangeNode() const { return NodeAs<MBxFlangeFeature>(); }

  HRESULT get_Bend(BendFeature** bend) override;
  HRESULT get_Definition(FlangeDefinition** definition) override;
  HRESULT put_Definition(FlangeDefinition* definition) override;
};

// The flanges of a sheet-metal part, and the way to make new ones.
class CKxFlangeFeatures final
    : public KxFeatureCollection<FlangeFeatures, FlangeFeature, MBxFlangeFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFlangeFeaturesObject; }

  HRESULT Add(FlangeDefinition* definition, FlangeFeature** result) override;
  HRESULT CreateFlangeDefinition(IDispatch* edges, VARIANT angleOrReference, VARIANT height,
                                 FlangeDefinition** result) override;
  HRESULT CreateFlangeDefinitionEx(IDispatch* edges, LONG kind, VARIANT angleOrReference,
                                   VARIANT side, VARIANT height, VARIANT reserved,
                                   FlangeDefinition** result) override;

 private:
  // A new definition of the edges, by an angle or by a reference.
  HRESULT MakeDefinition(IDispatch* edges, const VARIANT& angleOrReference, const VARIANT* height,
                         CComPtr<CKxTransientFlangeDefinition>& definition);
};

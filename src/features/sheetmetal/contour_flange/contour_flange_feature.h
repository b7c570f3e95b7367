#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/sheetmetal/contour_flange/contour_flange_definition.h"
#include "features/sheetmetal/feature_base.h"

// A contour flange of a sheet-metal part, seen directly or through an occurrence.
class CKxContourFlangeFeature final
    : public CKxSheetMetalFeature<ContourFlangeFeature, ContourFlangeFeatureProxy> {
 public:
  using CKxSheetMetalFeature::CKxSheetMetalFeature;

  LONG TypeCode() const override {
    return InContext() ? kContourFlangeFeatureProxyObject : kContourFlangeFeatureObject;
  }

  MBxContourFlangeFeature* ContourFlangeNode() const { return NodeAs<MBxContourFlangeFeature>(); }

  HRESULT get_Definition(ContourFlangeDefinition** definition) override;
  HRESULT put_Definition(ContourFlangeDefinition* definition) override;
  HRESULT get_Bend(BendFeature** bend) override;

 private:
  KxChild<CKxContourFlangeDefinition> definition_;
};

// The contour flanges of a sheet-metal part, and the way to make new ones.
class CKxContourFlangeFeatures final
    : public KxFeatureCollection<ContourFlangeFeatures, ContourFlangeFeature,
                                 MBxContourFlangeFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kContourFlangeFeaturesObject; }

  HRESULT Add(ContourFlangeDefinition* definition, ContourFlangeFeature** result) override;
  HRESULT CreateContourFlangeDefinition(IDispatch* path, VARIANT edges,
                                        ContourFlangeDefinition** result) override;
  HRESULT CreateContourFlangeDefinitionEx(IDispatch* path, VARIANT operation, VARIANT distanceFlag,
                                          VARIANT edges, VARIANT distanceExtentEdges,
                                          ContourFlangeDefinition** result) override;

 private:
  // The definition of a client's own for the path, with the part's choice of operation.
  HRESULT MakeDefinition(IDispatch* path, EdgeCollection* edges, LONG operation,
                         EdgeCollection* distanceExtentEdges, ContourFlangeDefinition** result);
};

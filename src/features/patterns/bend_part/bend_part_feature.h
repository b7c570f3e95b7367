#pragma once

#include "dsgmodel/features/patterns/bend_part/bend_part.h"
#include "featsvc/patterns/bend_part_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A body bent along a line of a sketch, seen directly or through an occurrence.
class CKxBendPartFeature final : public CKxPartFeature<BendPartFeature, BendPartFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kBendPartFeatureProxyObject : kBendPartFeatureObject;
  }

  HRESULT get_FirstOption(VARIANT_BOOL* option) override;
  HRESULT put_FirstOption(VARIANT_BOOL option) override;
  HRESULT get_BendLine(SketchLine** line) override;
  HRESULT put_BendLine(IDispatch* line) override;
  HRESULT get_SecondOption(VARIANT_BOOL* option) override;
  HRESULT put_SecondOption(VARIANT_BOOL option) override;
  HRESULT get_DefinitionType(LONG* type) override;
  HRESULT get_BendDirection(LONG* direction) override;
  HRESULT put_BendDirection(LONG direction) override;
  HRESULT get_FirstValue(Parameter** value) override;
  HRESULT get_SecondValue(Parameter** value) override;
  HRESULT SetInputs(IDispatch* line, LONG type, VARIANT first, VARIANT second, LONG direction,
                    VARIANT_BOOL firstOption, VARIANT body, VARIANT_BOOL secondOption) override;

 private:
  HRESULT ReadDefinitionType(LONG& type) const;
  HRESULT ReadDirection(LONG& direction) const;
  HRESULT ValueSlots(RDxStateSlot<RDxReal>& first, RDxStateSlot<RDxReal>& second) const;
};

// The bends of a part, and the way to make one.
class CKxBendPartFeatures final
    : public KxFeatureCollection<BendPartFeatures, BendPartFeature, RDxBend> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kBendPartFeaturesObject; }

  HRESULT Add(IDispatch* line, LONG type, VARIANT first, VARIANT second, LONG direction,
              VARIANT_BOOL firstOption, VARIANT body, VARIANT_BOOL secondOption,
              BendPartFeature** result) override;
};

// The inputs of a bend as a client gives them, read in their order. The line's failure to name its
// model object is returned; E_FAIL for a line with no way back to the model, E_INVALIDARG for a
// value that is neither a number nor a text.
HRESULT KxReadBendPartInputs(CCalvoraPvtFactory* factory, IDispatch* line, LONG type,
                             const VARIANT& first, const VARIANT& second, LONG direction,
                             VARIANT_BOOL firstOption, const VARIANT& body,
                             VARIANT_BOOL secondOption, KxBendPartRecord& record);

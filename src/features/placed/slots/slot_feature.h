#pragma once

#include "core/child.h"
#include "features/base/part_feature.h"
#include "idl/features/placed/slots.h"

class CKxSlotDefinition;

// A slot of a part, seen directly or through an occurrence: a feature of the hole template that
// has a length.
class CKxSlotFeature final : public CKxPartFeature<SlotFeature, SlotFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;
  ~CKxSlotFeature() override;

  LONG TypeCode() const override {
    return InContext() ? kSlotFeatureProxyObject : kSlotFeatureObject;
  }
  bool FitsFeature() const override;
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;

  HRESULT get_Definition(SlotDefinition** definition) override;
  HRESULT put_Definition(SlotDefinition* definition) override;

 private:
  KxChild<CKxSlotDefinition> definition_;
};

// Whether the feature is a slot: of the hole template, with a length.
bool KxIsSlotFeature(const RDxNode& node);

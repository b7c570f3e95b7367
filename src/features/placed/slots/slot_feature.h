#pragma once

#include "core/child.h"
#include "features/base/part_feature.h"
#include "features/placed/slots/slot_definition.h"
#include "idl/features/placed/slots.h"

class CKxSlotDefinition;

// What a slot of a part and one of an assembly read and edit alike; the member of each is a line
// over these.
struct KxSlotReading {
  static bool FitsFeature(const CKxPartFeatureBase& slot);
  static HRESULT GetExtentType(const CKxPartFeatureBase& slot, PartFeatureExtentEnum& kind);
  static HRESULT GetDefinition(CKxPartFeatureBase& slot, KxChild<CKxSlotDefinition>& kept,
                               SlotDefinition** definition);
  static HRESULT PutDefinition(CKxPartFeatureBase& slot, SlotDefinition* definition);
};

// The class of a slot over `Base`, the base of a part's features or of an assembly's: a feature
// of the hole template that has a length.
template <class Base>
class CKxSlotOf : public CKxPartFeature<SlotFeature, SlotFeatureProxy, Base> {
 public:
  using CKxSlotOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kSlotFeatureProxyObject : kSlotFeatureObject;
  }
  bool FitsFeature() const override { return KxSlotReading::FitsFeature(*this); }
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override {
    return KxSlotReading::GetExtentType(*this, kind);
  }

  HRESULT get_Definition(SlotDefinition** definition) override {
    return KxSlotReading::GetDefinition(*this, definition_, definition);
  }
  HRESULT put_Definition(SlotDefinition* definition) override {
    return KxSlotReading::PutDefinition(*this, definition);
  }

 private:
  KxChild<CKxSlotDefinition> definition_;
};

// A slot of a part, seen directly or through an occurrence.
class CKxSlotFeature final : public CKxSlotOf<CKxPartFeatureBase> {
 public:
  using CKxSlotOf::CKxSlotOf;
};

// Whether the feature is a slot: of the hole template, with a length.
bool KxIsSlotFeature(const RDxNode& node);

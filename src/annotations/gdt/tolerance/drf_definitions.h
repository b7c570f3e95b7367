#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/annotations/gdt/tolerance_features_serve.h"

// The six datums of a frame, in the order in which the host stores them: each of A, B and C
// followed by its co-datum.
enum KxDrfSlot : std::size_t {
  kDrfDatumA,
  kDrfCoDatumA,
  kDrfDatumB,
  kDrfCoDatumB,
  kDrfDatumC,
  kDrfCoDatumC,
};

// The name of the property of a frame's definition that sets the slot.
std::wstring_view KxDrfSlotName(KxDrfSlot slot);

// What both kinds of a frame's definition answer, slot by slot. Each kind says how a slot's
// datum and modifier are read and written.
class CKxModelDatumReferenceFrameDefinitionBase : public KxObject {
 public:
  using KxObject::KxObject;

  virtual HRESULT GetDatum(KxDrfSlot slot, ModelToleranceFeature** result) = 0;
  virtual HRESULT SetDatum(KxDrfSlot slot, ModelToleranceFeature* datum) = 0;
  virtual HRESULT GetModifier(KxDrfSlot slot, DatumModifierEnum* result) = 0;
  virtual HRESULT SetModifier(KxDrfSlot slot, DatumModifierEnum modifier) = 0;

  HRESULT get_DatumA(ModelToleranceFeature** result) { return GetDatum(kDrfDatumA, result); }
  HRESULT put_DatumA(ModelToleranceFeature* datum) { return SetDatum(kDrfDatumA, datum); }
  HRESULT get_DatumB(ModelToleranceFeature** result) { return GetDatum(kDrfDatumB, result); }
  HRESULT put_DatumB(ModelToleranceFeature* datum) { return SetDatum(kDrfDatumB, datum); }
  HRESULT get_DatumC(ModelToleranceFeature** result) { return GetDatum(kDrfDatumC, result); }
  HRESULT put_DatumC(ModelToleranceFeature* datum) { return SetDatum(kDrfDatumC, datum); }
  HRESULT get_CoDatumA(ModelToleranceFeature** result) { return GetDatum(kDrfCoDatumA, result); }
  HRESULT put_CoDatumA(ModelToleranceFeature* datum) { return SetDatum(kDrfCoDatumA, datum); }
  HRESULT get_CoDatumB(ModelToleranceFeature** result) { return GetDatum(kDrfCoDatumB, result); }
  HRESULT put_CoDatumB(ModelToleranceFeature* datum) { return SetDatum(kDrfCoDatumB, datum); }
  HRESULT get_CoDatumC(ModelToleranceFeature** result) { return GetDatum(kDrfCoDatumC, result); }
  HRESULT put_CoDatumC(ModelToleranceFeature* datum) { return SetDatum(kDrfCoDatumC, datum); }
  HRESULT put_ModifierA(DatumModifierEnum value) { return SetModifier(kDrfDatumA, value); }
  HRESULT get_ModifierA(DatumModifierEnum* value) { return GetModifier(kDrfDatumA, value); }
  HRESULT put_ModifierB(DatumModifierEnum value) { return SetModifier(kDrfDatumB, value); }
  HRESULT get_ModifierB(DatumModifierEnum* value) { return GetModifier(kDrfDatumB, value); }
  HRESULT put_ModifierC(DatumModifierEnum value) { return SetModifier(kDrfDatumC, value); }
  HRESULT get_ModifierC(DatumModifierEnum* value) { return GetModifier(kDrfDatumC, value); }
  HRESULT put_CoModifierA(DatumModifierEnum value) { return SetModifier(kDrfCoDatumA, value); }
  HRESULT get_CoModifierA(DatumModifierEnum* value) { return GetModifier(kDrfCoDatumA, value); }
  HRESULT put_CoModifierB(DatumModifierEnum value) { return SetModifier(kDrfCoDatumB, value); }
  HRESULT get_CoModifierB(DatumModifierEnum* value) { return GetModifier(kDrfCoDatumB, value); }
  HRESULT put_CoModifierC(DatumModifierEnum value) { return SetModifier(kDrfCoDatumC, value); }
  HRESULT get_CoModifierC(DatumModifierEnum* value) { return GetModifier(kDrfCoDatumC, value); }

 protected:
  // Fills a new definition through this one's getters and the copy's setters: datums A, B and
  // C go to its constructor, then the co-datums, then the six modifiers. The first failure is
  // returned.
  HRESULT CopyThroughMembers(IDispatch* ucs, ModelDatumReferenceFrameDefinition** result);
};

using KxDrfDefinitionServed = KxServe<
    ModelDatumReferenceFrameDefinition, CKxModelDatumReferenceFrameDefinitionBase,
    KxAutomation<CKxModelDatumReferenceFrameDefinitionBase, ModelDatumReferenceFrameDefinition>>;

// A datum reference frame that a client describes before it is made, or a copy of one. Its
// datums are tolerance features that carry datum features.
class CKxTransientModelDatumReferenceFrameDefinition final : public KxDrfDefinitionServed {
 public:
  CKxTransientModelDatumReferenceFrameDefinition(CCalvoraPvtFactory* factory, IDispatch* ucs,
                                                 ModelToleranceFeature* datumA,
                                                 ModelToleranceFeature* datumB,
                                                 ModelToleranceFeature* datumC);

  LONG TypeCode() const override { return kModelDatumReferenceFrameDefinitionObject; }
  CCalvoraPvtFactory* Factory() override { return factory_; }

  HRESULT GetDatum(KxDrfSlot slot, ModelToleranceFeature** result) override;
  HRESULT SetDatum(KxDrfSlot slot, ModelToleranceFeature* datum) override;
  HRESULT GetModifier(KxDrfSlot slot, DatumModifierEnum* result) override;
  HRESULT SetModifier(KxDrfSlot slot, DatumModifierEnum modifier) override;

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Parent(ModelDatumReferenceFrame** result) override;
  HRESULT Copy(ModelDatumReferenceFrameDefinition** result) override;
  HRESULT get_Ucs(Matrix** result) override;
  HRESULT put_Ucs(IDispatch* ucs) override;

 private:
  CCalvoraPvtFactory* factory_;
  CComPtr<IDispatch> ucs_;
  std::array<CComPtr<ModelToleranceFeature>, 6> datums_;
  std::array<LONG, 6> modifiers_;
};

class CKxModelDatumReferenceFrame;

// The definition of a made frame: every getter reads the frame, and every setter rewrites the
// whole frame in one call of the host, or fails before it.
class CKxModelDatumReferenceFrameDefinition final : public KxDrfDefinitionServed {
 public:
  explicit CKxModelDatumReferenceFrameDefinition(CKxModelDatumReferenceFrame& frame);

  LONG TypeCode() const override { return kModelDatumReferenceFrameDefinitionObject; }
  CKxModelDatumReferenceFrame& Frame() const;

  HRESULT GetDatum(KxDrfSlot slot, ModelToleranceFeature** result) override;
  HRESULT SetDatum(KxDrfSlot slot, ModelToleranceFeature* datum) override;
  HRESULT GetModifier(KxDrfSlot slot, DatumModifierEnum* result) override;
  HRESULT SetModifier(KxDrfSlot slot, DatumModifierEnum modifier) override;

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Parent(ModelDatumReferenceFrame** result) override;
  HRESULT Copy(ModelDatumReferenceFrameDefinition** result) override;
  HRESULT get_Ucs(Matrix** result) override;
  HRESULT put_Ucs(IDispatch* ucs) override;
};

/*
 * Implements the definition of a datum reference frame in two forms that share their slot members.
 * The transient form holds its datums, modifiers and coordinate system itself; the live form holds
 * none of them and goes to the frame on each call. A live setter reads the frame into a record,
 * changes one field and passes the record to Redefine, so each set is a separate edit of the
 * document. Copy gives a transient definition from either form, filled through GetDatum and
 * GetModifier.
 */
#include "annotations/gdt/tolerance/drf_definitions.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/tolerance/datum_reference_frame.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "annotations/gdt/tolerance/tolerance_lookups.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "core/explained_refusal.h"
#include "core/transient.h"
#include "idl/geometry.h"

// Slots come in pairs, a datum at the even index and its co-datum right after it, so slot 3 is
// CoDatumB. GetModifier of the live definition relies on this layout. The names serve as argument
// names in refusals; a slot past the end gives an empty one.
std::wstring_view KxDrfSlotName(KxDrfSlot slot) {
  constexpr std::wstring_view kNames[] = {L"DatumA",   L"CoDatumA", L"DatumB",
                                          L"CoDatumB", L"DatumC",   L"CoDatumC"};
  return slot < std::size(kNames) ? kNames[slot] : std::wstring_view();
}

namespace {

constexpr KxDrfSlot kDrfCoDatums[] = {kDrfCoDatumA, kDrfCoDatumB, kDrfCoDatumC};
constexpr KxDrfSlot kDrfModifierOrder[] = {kDrfDatumA,   kDrfDatumB,   kDrfDatumC,
                                           kDrfCoDatumA, kDrfCoDatumB, kDrfCoDatumC};

}  // namespace

HRESULT CKxModelDatumReferenceFrameDefinitionBase::CopyThroughMembers(
    IDispatch* ucs, ModelDatumReferenceFrameDefinition** result) {
  CComPtr<ModelToleranceFeature> datumA, datumB, datumC;
  KX_TRY(GetDatum(kDrfDatumA, &datumA));
  KX_TRY(GetDatum(kDrfDatumB, &datumB));
  KX_TRY(GetDatum(kDrfDatumC, &datumC));
  // The constructor stores the three main datums without the check that SetDatum makes; the
  // co-datums go through SetDatum below.
  const CComPtr<CKxTransientModelDatumReferenceFrameDefinition> copy =
      KxNew<CKxTransientModelDatumReferenceFrameDefinition>(Factory(), ucs, datumA, datumB, datumC);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  for (const KxDrfSlot slot : kDrfCoDatums) {
    CComPtr<ModelToleranceFeature> datum;
    KX_TRY(GetDatum(slot, &datum));
    KX_TRY(copy->SetDatum(slot, datum));
  }
  for (const KxDrfSlot slot : kDrfModifierOrder) {
    DatumModifierEnum modifier = kNoDatumModifier;
    // Both forms answer in DatumModifierEnum, the live one after converting, so the copy can store
    // the value as it comes.
    KX_TRY(GetModifier(slot, &modifier));
    KX_TRY(copy->SetModifier(slot, modifier));
  }
  return KxHandOut(copy, result);
}

CKxTransientModelDatumReferenceFrameDefinition::CKxTransientModelDatumReferenceFrameDefinition(
    CCalvoraPvtFactory* factory, IDispatch* ucs, ModelToleranceFeature* datumA,
    ModelToleranceFeature* datumB, ModelToleranceFeature* datumC)
    : KxDrfDefinitionServed(factory), factory_(factory), ucs_(ucs) {
  datums_[kDrfDatumA] = datumA;
  datums_[kDrfDatumB] = datumB;
  datums_[kDrfDatumC] = datumC;
  modifiers_.fill(kNoDatumModifier);
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::GetDatum(KxDrfSlot slot,
                                                                 ModelToleranceFeature** result) {
  KX_REQUIRE(result, E_FAIL);
  return KxHandOutOrNull(datums_[slot], result);
}

// Null clears the slot, datum A's too.
HRESULT CKxTransientModelDatumReferenceFrameDefinition::SetDatum(KxDrfSlot slot,
                                                                 ModelToleranceFeature* datum) {
  // Checked before the assignment, so a refused datum leaves the slot with what it had.
  KX_REQUIRE(SUCCEEDED(Kx3daUtil::CheckToleranceFeatureHasDatum(datum)),
             KxRefuseArgument(E_INVALIDARG, KxDrfSlotName(slot), KxArgumentFault::kWrongKind,
                              L"a tolerance feature that has a datum"));
  datums_[slot] = datum;
  return S_OK;
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::GetModifier(KxDrfSlot slot,
                                                                    DatumModifierEnum* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = static_cast<DatumModifierEnum>(modifiers_[slot]);
  return S_OK;
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::SetModifier(KxDrfSlot slot,
                                                                    DatumModifierEnum modifier) {
  // Stored as given and kept even while the slot has no datum, whereas the live definition reports
  // no modifier then.
  modifiers_[slot] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::get_ApplicationDispatch(
    IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::get_Parent(
    ModelDatumReferenceFrame** result) {
  // A transient definition belongs to no frame, so it has no parent to give.
  return KxGetNullObject(result);
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::Copy(
    ModelDatumReferenceFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  // The copy gets the same coordinate system object, not a new one, so a change made to that
  // object shows in both definitions. Every failure becomes E_FAIL.
  return SUCCEEDED(CopyThroughMembers(ucs_, result)) ? S_OK : E_FAIL;
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::get_Ucs(Matrix** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(ucs_, E_FAIL);
  // The coordinate system is held as a plain IDispatch, so whether it is a Matrix is found out
  // here, when it is read.
  return ucs_->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelDatumReferenceFrameDefinition::put_Ucs(IDispatch* ucs) {
  KX_REQUIRE(ucs, KxRefuseArgument(E_INVALIDARG, L"Ucs", KxArgumentFault::kNotGiven));
  ucs_ = ucs;
  return S_OK;
}

CKxModelDatumReferenceFrameDefinition::CKxModelDatumReferenceFrameDefinition(
    CKxModelDatumReferenceFrame& frame)
    : KxDrfDefinitionServed(frame) {}

CKxModelDatumReferenceFrame& CKxModelDatumReferenceFrameDefinition::Frame() const {
  return OwnerAs<CKxModelDatumReferenceFrame>();
}

// A slot's datum is the tolerance feature of its datum feature.
HRESULT CKxModelDatumReferenceFrameDefinition::GetDatum(KxDrfSlot slot,
                                                        ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3daDRF* frame = nullptr;
  KX_TRY(Frame().GetFrame(frame));
  const DUx3daDatumFeature* feature = frame->GetFeature(slot);
  DUx3daToleranceFeature* owner = feature ? feature->GetToleranceFeature() : nullptr;
  // An empty slot, or a datum feature without a tolerance feature, is a success with null.
  if (!owner) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<CKxModelToleranceFeatures> features;
  KX_TRY(KxGetModelToleranceFeatures(*Factory(), features));
  // The frame's own occurrence is passed on, so a frame seen through an occurrence gives its
  // datums in that same context, and one seen directly gives them directly.
  return features->GetObjectAs(owner, Frame().Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumReferenceFrameDefinition::SetDatum(KxDrfSlot slot,
                                                        ModelToleranceFeature* datum) {
  // A live frame must keep datum A, so clearing it is refused before the frame is read; the
  // transient definition lets it be cleared.
  KX_REQUIRE(datum || slot != kDrfDatumA,
             KxRefuseArgument(E_INVALIDARG, L"DatumA", KxArgumentFault::kNotGiven));
  KxDatumReferenceFrameRecord record;
  // The current frame is read in full because Redefine writes all datums, modifiers and the
  // matrix; an unread record would wipe the other slots.
  KX_TRY(Frame().ReadFrame(record));
  DUx3daDatumFeature* feature = nullptr;
  KX_TRY(KxRecode(KxNameTheArgument(Kx3daUtil::GetDatumFeatureOfToleranceFeature(datum, feature),
                                    KxDrfSlotName(slot)),
                  E_FAIL));
  record.features[slot] = feature;
  return Frame().Redefine(record);
}

// Without the datum of its place (A, B or C), a slot has no modifier.
HRESULT CKxModelDatumReferenceFrameDefinition::GetModifier(KxDrfSlot slot,
                                                           DatumModifierEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = kNoDatumModifier;
  DUx3daDRF* frame = nullptr;
  KX_TRY(Frame().GetFrame(frame));
  // Rounds the slot down to the even index of its pair: co-datum B is 3, and 3 - 3 % 2 = 2 is
  // datum B, while 2 stays 2. A co-datum's modifier thus depends on the main datum being there,
  // not on the co-datum.
  if (!frame->GetFeature(slot - slot % 2)) {
    return S_OK;
  }
  *result = static_cast<DatumModifierEnum>(Kx3daUtil::ToApiDatumModifier(frame->GetModifier(slot)));
  return S_OK;
}

HRESULT CKxModelDatumReferenceFrameDefinition::SetModifier(KxDrfSlot slot,
                                                           DatumModifierEnum modifier) {
  KxDatumReferenceFrameRecord record;
  KX_TRY(Frame().ReadFrame(record));
  // The record holds the model's values, so the API value is converted on the way in, the reverse
  // of GetModifier.
  record.modifiers[slot] = Kx3daUtil::ToInternalDatumModifier(modifier);
  return Frame().Redefine(record);
}

HRESULT CKxModelDatumReferenceFrameDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelDatumReferenceFrameDefinition::get_Parent(ModelDatumReferenceFrame** result) {
  KX_CLEAR_OUT(result);
  return Frame().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumReferenceFrameDefinition::Copy(ModelDatumReferenceFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<Matrix> ucs;
  // The matrix is made anew from the frame, so the copy does not follow later changes to the
  // frame.
  KX_TRY(get_Ucs(&ucs));
  return CopyThroughMembers(ucs, result);
}

HRESULT CKxModelDatumReferenceFrameDefinition::get_Ucs(Matrix** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DUx3daDRF* frame = nullptr;
  KX_TRY(Frame().GetFrame(frame));
  return KxMakeTransient(Factory(), frame->GetMatrix(), result);
}

HRESULT CKxModelDatumReferenceFrameDefinition::put_Ucs(IDispatch* ucs) {
  KX_REQUIRE(ucs, KxRefuseArgument(E_INVALIDARG, L"Ucs", KxArgumentFault::kNotGiven));
  KxDatumReferenceFrameRecord record;
  KX_TRY(Frame().ReadFrame(record));
  // Must come after ReadFrame, which fills the matrix too and would overwrite the new one. If the
  // argument cannot be read, Redefine is not reached and the frame is unchanged.
  KX_TRY(KxReadTransient(ucs, record.matrix));
  return Frame().Redefine(record);
}

/*
 * Creates datum reference frames and reads and rewrites them through one record of datums,
 * modifiers, matrix, label and client id. CreateDefinition builds a transient definition without
 * touching the document; Add turns a definition into a record and has the GD&T service make the
 * frame. On an existing frame, put_Definition and the setters of its live definition all end in
 * Redefine, which is the one place that writes the frame.
 */
#include "annotations/gdt/tolerance/datum_reference_frame.h"

#include <string>

#include "annosvc/gdt_service.h"
#include "annotations/gdt/tolerance/drf_definitions.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "annotations/gdt/tolerance/tolerance_lookups.h"
#include "apikit/argument_refusal.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"

namespace {

// A datum of a new frame's definition, which may be left out.
HRESULT ReadOptionalDrfDatum(const VARIANT& given, std::wstring_view argument,
                             CComPtr<ModelToleranceFeature>& datum) {
  // Cleared first, so an argument that is left out succeeds with a null datum, which leaves its
  // slot empty.
  datum.Release();
  if (KxIsMissing(given)) {
    return S_OK;
  }
  // The conversion works in place, so it is done on a copy and the caller's VARIANT stays as it
  // was.
  CComVariant copy;
  KX_TRY(KxCopyArgument(given, copy, argument));
  KX_REQUIRE(SUCCEEDED(copy.ChangeType(VT_DISPATCH)),
             KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongType,
                              L"a tolerance feature that has a datum"));
  // A VARIANT of type VT_DISPATCH can still carry a null pointer. That is refused, unlike an
  // argument that is left out.
  KX_REQUIRE(copy.pdispVal, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(SUCCEEDED(copy.pdispVal->QueryInterface(KX_IID_AND_OUT(&datum))) && datum,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  KX_REQUIRE(SUCCEEDED(Kx3daUtil::CheckToleranceFeatureHasDatum(datum)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a tolerance feature that has a datum"));
  return S_OK;
}

}  // namespace

HRESULT KxGetModelDatumReferenceFrames(CCalvoraPvtFactory& factory,
                                       CComPtr<CKxModelDatumReferenceFrames>& kept) {
  return factory.PerRepresentation(kept);
}

HRESULT CKxModelDatumReferenceFrame::ReadFrame(KxDatumReferenceFrameRecord& record) const {
  DUx3daDRF* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // A datum whose feature is gone counts as none, so that the frame can still be rewritten.
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    record.features[slot] = frame->GetFeature(slot);
  }
  // These are the model's own modifier values, not DatumModifierEnum, so they can go back to
  // Redefine without conversion.
  record.modifiers = frame->GetModifiers();
  record.matrix = frame->GetMatrix();
  // Takes GetGivenLabel, while get_Label answers with GetLabel; Redefine writes this same given
  // label back.
  record.label = frame->GetGivenLabel();
  record.clientId = frame->GetClientId();
  return S_OK;
}

HRESULT CKxModelDatumReferenceFrame::Redefine(const KxDatumReferenceFrameRecord& record) {
  DUx3daDRF* frame = nullptr;
  IKxGdtService* service = nullptr;
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  KX_TRY(GetFrame(frame));
  KX_TRY(GetGdtService(service));
  // Label and client id are taken from the frame whatever the record holds, so a definition passed
  // to put_Definition cannot change them. The copy is needed because the record is const.
  KxDatumReferenceFrameRecord kept = record;
  kept.label = frame->GetGivenLabel();
  kept.clientId = frame->GetClientId();
  const HRESULT redefined = service->RedefineDatumReferenceFrame(*frame, kept);
  // Any other success code, such as S_FALSE, is folded into S_OK.
  return FAILED(redefined) ? redefined : S_OK;
}

HRESULT CKxModelDatumReferenceFrame::get_CompanionObject(Companion** result) {
  return KxGetGdtCompanion(*this, result);
}

HRESULT CKxModelDatumReferenceFrame::get_ClientId(BSTR* id) {
  KX_CLEAR_OUT(id);
  DUx3daDRF* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // Whatever the copy fails with, the client sees E_OUTOFMEMORY.
  return SUCCEEDED(CopyToBstr(frame->GetClientId(), id)) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelDatumReferenceFrame::get_Definition(ModelDatumReferenceFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  // The frame is not resolved here, so the definition is handed out even when the node is gone;
  // its own members then report the failure.
  return KxHandOutMade(definition_.GetOrCreate<CKxModelDatumReferenceFrameDefinition>(*this),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumReferenceFrame::put_Definition(
    ModelDatumReferenceFrameDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KxDatumReferenceFrameRecord record;
  // The whole definition is read before anything is written, so a definition that cannot be read
  // leaves the frame as it was.
  KX_TRY(Kx3daUtil::ReadDatumReferenceFrameDefinition(definition, record));
  return Redefine(record);
}

HRESULT CKxModelDatumReferenceFrame::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxModelDatumReferenceFrame::Reserved2() {
  return KxNotImplemented();
}

HRESULT CKxModelDatumReferenceFrame::get_Label(BSTR* label) {
  KX_CLEAR_OUT(label);
  DUx3daDRF* frame = nullptr;
  KX_TRY(GetFrame(frame));
  return SUCCEEDED(CopyToBstr(frame->GetLabel(), label)) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelDatumReferenceFrames::Add(ModelDatumReferenceFrameDefinition* definition,
                                          VARIANT name, ModelDatumReferenceFrame** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  RDxComplexTemplate* component = nullptr;
  IKxGdtService* service = nullptr;
  // Service, definition and name are all settled before the create call, so a failure in one of
  // them leaves no frame behind.
  KX_TRY(KxGetGdtEditService(Factory(), component, service));
  KxDatumReferenceFrameRecord record;
  KX_TRY(Kx3daUtil::ReadDatumReferenceFrameDefinition(definition, record));
  std::wstring text;
  KX_TRY(KxReadGdtObjectName(name, text));
  DUx3daDRF* made = nullptr;
  KX_TRY(service->CreateDatumReferenceFrame(*component, record, text, made));
  // The service may report success without giving a frame, and GetObjectAs would answer
  // E_INVALIDARG for that null node; this makes it E_FAIL.
  KX_REQUIRE(made, E_FAIL);
  // Going through the collection's cache means that a later lookup of the same frame gives this
  // same object while a client holds it. The null occurrence means the frame is seen directly.
  return GetObjectAs(made, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumReferenceFrames::CreateDefinition(
    IDispatch* ucs, ModelToleranceFeature* datumA, VARIANT datumB, VARIANT datumC,
    ModelDatumReferenceFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(ucs, KxRefuseArgument(E_INVALIDARG, L"ucs", KxArgumentFault::kNotGiven));
  KX_REQUIRE(datumA, KxRefuseArgument(E_INVALIDARG, L"datumA", KxArgumentFault::kNotGiven));
  KX_REQUIRE(SUCCEEDED(Kx3daUtil::CheckToleranceFeatureHasDatum(datumA)),
             KxRefuseArgument(E_INVALIDARG, L"datumA", KxArgumentFault::kWrongKind,
                              L"a tolerance feature that has a datum"));
  CComPtr<ModelToleranceFeature> secondary, tertiary;
  KX_TRY(ReadOptionalDrfDatum(datumB, L"datumB", secondary));
  KX_TRY(ReadOptionalDrfDatum(datumC, L"datumC", tertiary));
  // Only the main datums are passed; co-datums and modifiers are set afterwards on the definition
  // itself.
  const CComPtr<CKxTransientModelDatumReferenceFrameDefinition> definition =
      KxNew<CKxTransientModelDatumReferenceFrameDefinition>(Factory(), ucs, datumA, secondary,
                                                            tertiary);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return KxHandOut(definition, result);
}

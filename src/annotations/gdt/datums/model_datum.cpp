/*
 * Answers a client's calls on one datum, for the most part by fetching the live collector through
 * GetDatum first, so that such a call fails once the datum is gone. The definition and the target
 * collection are child objects, made once and kept, while identifiers and composites are looked up
 * again on each call. Writing a definition replaces the datum's targets through the GD&T service.
 * Both composite properties rest on FindComposite, so they follow one rule.
 */
#include "annotations/gdt/datums/model_datum.h"

#include "annosvc/gdt_service.h"
#include "annotations/core/hub.h"
#include "annotations/gdt/datums/datum_definitions.h"
#include "annotations/gdt/datums/datum_target_builder.h"
#include "annotations/gdt/datums/datum_targets.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "idl/annotations/composite.h"
#include "idl/annotations/gdt/datums.h"

HRESULT CKxModelDatum::get_Definition(ModelDatumDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(definition_.GetOrCreate<CKxModelDatumDefinition>(*this),
                       KX_IID_AND_OUT(result));
}

// Only a definition in memory describes targets to make; the live one reads them anew after.
HRESULT CKxModelDatum::put_Definition(ModelDatumDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(dynamic_cast<CKxTransientModelDatumDefinition*>(KxObject::From(definition)),
             KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kWrongKind,
                              L"a definition in memory, as Copy or CreateDefinition makes"));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  std::vector<UCx3daDatumTargetUtil> utils;
  std::wstring label;
  RDxNode* geometry = nullptr;
  KX_TRY(Kx3daUtil::BuildDatumTarget(*Factory(), definition, utils, label, geometry));
  // A definition that yields no targets is accepted and leaves the datum's present targets as they
  // are, since the replacement below is not reached.
  if (utils.empty()) {
    return S_OK;
  }
  // The builder hands back one geometry node for the whole set; it travels on the first target, so
  // the list must not be empty here.
  utils.front().datumGeometry = geometry;
  DUx3daDatumCollector* datum = nullptr;
  IKxGdtService* service = nullptr;
  KX_TRY(GetDatum(datum));
  KX_TRY(GetGdtService(service));
  return service->ReplaceDatumTargets(*datum, utils);
}

HRESULT CKxModelDatum::get_DatumTargets(ModelDatumTargets** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumCollector* datum = nullptr;
  // The collector is not used further: the call is there to fail before a collection is handed out
  // for a datum that is gone.
  KX_TRY(GetDatum(datum));
  return KxHandOutMade(targets_.GetOrCreate<CKxModelDatumTargets>(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatum::get_HasDatumIdentifier(VARIANT_BOOL* has) {
  KX_CLEAR_OUT(has);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  return KxGetFlag(!datum->GetIdentifiers().empty(), has);
}

HRESULT CKxModelDatum::get_DatumIdentifier(ModelDatumIdentifier** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const std::vector<DUx3daDatumIdConstraint*> identifiers = datum->GetIdentifiers();
  // Having no identifier is a normal answer: the result stays null with S_OK, matching a false
  // HasDatumIdentifier.
  if (identifiers.empty()) {
    return S_OK;
  }
  return Collection().Hub().GetAnnotationObjectAs(identifiers.front(), Occurrence(),
                                                  KX_IID_AND_OUT(result));
}

// Only a member that the composite groups under another counts: a base stands for itself.
HRESULT CKxModelDatum::FindComposite(DUx3DAnnotation*& composite) const {
  composite = nullptr;
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const std::vector<DUx3daDatumIdConstraint*> identifiers = datum->GetIdentifiers();
  if (identifiers.empty()) {
    return S_OK;
  }
  DUx3daDatumIdConstraint* first = identifiers.front();
  const auto* group = KxMetaCast<DUx3DCompositeAnnotation>(first->IsCompositeMember());
  // The identifier must sit in a composite, must not be its base, and the composite must have
  // children. A datum whose first identifier is the base therefore gets null, and one whose first
  // identifier is a child gets the composite.
  if (group && group->GetBaseAnno() != first && !group->GetChildAnnos().empty()) {
    composite = const_cast<DUx3DCompositeAnnotation*>(group);
  }
  return S_OK;
}

HRESULT CKxModelDatum::get_IsCompositeMember(VARIANT_BOOL* member) {
  KX_CLEAR_OUT(member);
  DUx3DAnnotation* composite = nullptr;
  KX_TRY(FindComposite(composite));
  return KxGetFlag(composite != nullptr, member);
}

HRESULT CKxModelDatum::get_CompositeAnnotation(ModelCompositeAnnotation** result) {
  KX_CLEAR_OUT(result);
  DUx3DAnnotation* composite = nullptr;
  KX_TRY(FindComposite(composite));
  if (!composite) {
    return S_OK;
  }
  return Collection().Hub().GetAnnotationObjectAs(composite, Occurrence(), KX_IID_AND_OUT(result));
}

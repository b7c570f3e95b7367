/*
 * Presents the targets of one datum as a collection owned by that datum's automation object.
 * Listing, adding and deleting each fetch the datum collector anew through GetDatum and stop with
 * its error if that fails. Adding turns a transient definition into records with
 * BuildDatumTargetUtils and passes them to IKxGdtService, while wrapping and naming items is left
 * to the annotations hub.
 */
#include "annotations/gdt/datums/datum_targets.h"

#include <string>
#include <vector>

#include "annosvc/gdt_service.h"
#include "annotations/core/hub.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/datums/datum_target_builder.h"
#include "annotations/gdt/datums/datum_target_definitions.h"
#include "annotations/gdt/datums/model_datum.h"
#include "apikit/argument_refusal.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"

// The datum becomes the owner, which Datum() casts back; Hub() and GetDatum() reach everything
// else through it.
CKxModelDatumTargets::CKxModelDatumTargets(CKxModelDatum& datum)
    : KxCollection(static_cast<KxObject*>(&datum)) {}

CKxModelDatum& CKxModelDatumTargets::Datum() const {
  return OwnerAs<CKxModelDatum>();
}

CKxModelAnnotations& CKxModelDatumTargets::Hub() const {
  return Datum().Collection().Hub();
}

HRESULT CKxModelDatumTargets::GetDatum(DUx3daDatumCollector*& datum) const {
  return Datum().GetDatum(datum);
}

HRESULT CKxModelDatumTargets::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelDatumTargets::get_Definition(ModelDatumTargetsDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(result, E_INVALIDARG);
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// Only a definition in memory adds targets; they join the datum's, with its label.
HRESULT CKxModelDatumTargets::Add(ModelDatumTargetsDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  // The class is tested and not the interface: a live definition is refused, although the result
  // of its Copy passes.
  KX_REQUIRE(dynamic_cast<CKxTransientModelDatumTargetsDefinition*>(KxObject::From(definition)),
             E_INVALIDARG);
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<UCx3daDatumTargetUtil> utils;
  std::wstring label;
  // The builder also returns the definition's label, but only the records are passed on to the
  // service.
  KX_TRY(Kx3daUtil::BuildDatumTargetUtils(*Factory(), definition, utils, label));
  auto* service = KxGetInterface<IKxGdtService>(datum);
  KX_REQUIRE(service, E_FAIL);
  const HRESULT added = service->AddDatumTargets(*datum, utils);
  // Any success code of the service is reduced to S_OK.
  return FAILED(added) ? added : S_OK;
}

HRESULT CKxModelDatumTargets::Delete() {
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  // A separate vector, so deleting the targets cannot change the list being handed over.
  const std::vector<DUx3daDatumTargetConstraint*> targets = datum->GetTargets();
  // Having nothing to delete is a success, and needs no factory.
  if (targets.empty()) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return Kx3daUtil::DeleteObjects(*Factory(),
                                  std::vector<RDxNode*>(targets.begin(), targets.end()));
}

HRESULT CKxModelDatumTargets::ListItems(Entries& targets) {
  targets.clear();
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  for (DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    targets.push_back(target);
  }
  return S_OK;
}

HRESULT CKxModelDatumTargets::WrapItem(DUx3DAnnotation* const& target, ModelDatumTarget** result) {
  return Hub().GetAnnotationObjectAs(target, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxModelDatumTargets::NamesOf(DUx3DAnnotation* const& target) {
  return CKxModelAnnotations::NamesOfAnnotation(target);
}

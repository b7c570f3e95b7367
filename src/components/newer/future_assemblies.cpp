#include "components/newer/future_assemblies.h"

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "compmodel/newer_release.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "components/hub/reference_components.h"
#include "components/newer/future_collection.h"
#include "components/newer/future_parts.h"
#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "core/own_object.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/components.h"
#include "platform/atl/com_bstr.h"

namespace {

DerivedComponentOptionEnum InclusionOfOccurrenceState(USHORT state) {
  if (state == 0)
    return kDerivedIncludeMixed;
  return state == KxDerivedState::kExcluded ? kDerivedExcludeAll : kDerivedIncludeAll;
}

}  // namespace

CKxDerivedFutureAssemblyDefinition::CKxDerivedFutureAssemblyDefinition(
    CKxDerivedFutureAssemblyComponents& owner, std::wstring fileName)
    : KxFutureDefinitionOf<DerivedFutureAssemblyDefinition>(KxOwner(owner), std::move(fileName)) {}

CKxDerivedFutureAssemblyDefinition::CKxDerivedFutureAssemblyDefinition(
    CKxDerivedFutureAssemblyComponents& owner, RDxDerivedAssembly& derived)
    : KxFutureDefinitionOf<DerivedFutureAssemblyDefinition>(KxOwner(owner),
                                                            static_cast<RDxNode&>(derived)) {}

HRESULT CKxDerivedFutureAssemblyDefinition::get_Occurrences(
    DerivedFutureAssemblyOccurrences** result) {
  return KxCreate<CKxDerivedFutureAssemblyOccurrences>(result, *this);
}

CKxDerivedFutureAssemblyOccurrences::CKxDerivedFutureAssemblyOccurrences(
    CKxDerivedFutureAssemblyDefinition& definition)
    : KxAutomation(KxOwner(definition)), definition_(definition) {}

CKxDerivedFutureAssemblyOccurrences::CKxDerivedFutureAssemblyOccurrences(
    CKxDerivedFutureAssemblyOccurrence& parent)
    : KxAutomation(KxOwner(parent)), definition_(parent.Definition()), parent_(&parent) {}

// The top level is that of the file's first group, its assembly; below an occurrence, the
// occurrences that it groups.
HRESULT CKxDerivedFutureAssemblyOccurrences::GetEntries(
    const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>*& entries,
    unsigned& generation) {
  entries = nullptr;
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(definition_.GetData(data));
  KX_REQUIRE(data->root, E_FAIL);
  generation = data->generation;
  if (parent_) {
    CKxDerivedFutureEntityNode* entry = nullptr;
    KX_TRY(parent_->GetEntry(entry));
    entries = &entry->children;
  } else {
    entries = data->firstGroup ? &data->firstGroup->children : &data->top;
  }
  return S_OK;
}

HRESULT CKxDerivedFutureAssemblyOccurrences::GetOrCreateOccurrence(
    CKxDerivedFutureEntityNode& entry, unsigned generation,
    DerivedFutureAssemblyOccurrence** result) {
  const CComPtr<CKxDerivedFutureAssemblyOccurrence> occurrence =
      occurrences_.GetOrCreate({&entry, generation}, *this, entry, generation);
  KX_REQUIRE(occurrence, E_OUTOFMEMORY);
  return KxHandOut(occurrence, result);
}

HRESULT CKxDerivedFutureAssemblyOccurrences::get_Count(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>* entries = nullptr;
  unsigned generation = 0;
  KX_TRY(GetEntries(entries, generation));
  *count = static_cast<LONG>(entries->size());
  return S_OK;
}

// Names match exactly; a null name is refused as no name at all.
HRESULT CKxDerivedFutureAssemblyOccurrences::get_Item(VARIANT index,
                                                      DerivedFutureAssemblyOccurrence** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(index.vt != VT_BSTR || index.bstrVal, E_FAIL);
  const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>* entries = nullptr;
  unsigned generation = 0;
  KX_TRY(GetEntries(entries, generation));
  const KxItemLookup lookup(
      {.names = KxNameMatch::kExact}, entries->size(),
      [&](std::size_t position) -> KxItemNames { return {(*entries)[position]->name}; });
  std::size_t position = 0;
  KX_TRY(lookup.Find(index, position));
  return GetOrCreateOccurrence(*(*entries)[position], generation, result);
}

HRESULT CKxDerivedFutureAssemblyOccurrences::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>* entries = nullptr;
  unsigned generation = 0;
  KX_TRY(GetEntries(entries, generation));
  std::vector<CComVariant> items;
  for (const auto& entry : *entries) {
    CComPtr<DerivedFutureAssemblyOccurrence> occurrence;
    KX_TRY(GetOrCreateOccurrence(*entry, generation, &occurrence));
    items.emplace_back(CComQIPtr<IDispatch>(occurrence));
  }
  return KxMakeVariantEnumerator(items, result);
}

CKxDerivedFutureAssemblyOccurrence::CKxDerivedFutureAssemblyOccurrence(
    CKxDerivedFutureAssemblyOccurrences& owner, CKxDerivedFutureEntityNode& entry,
    unsigned generation)
    : KxAutomation(KxOwner(owner)), entry_(entry), generation_(generation) {}

CKxDerivedFutureAssemblyDefinition& CKxDerivedFutureAssemblyOccurrence::Definition() const {
  return OwnerAs<CKxDerivedFutureAssemblyOccurrences>().Definition();
}

HRESULT CKxDerivedFutureAssemblyOccurrence::GetEntry(CKxDerivedFutureEntityNode*& entry) const {
  entry = nullptr;
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(Definition().GetData(data));
  KX_TRY(KxRequireSameReading(*data, generation_, L"occurrence"));
  entry = &entry_;
  return S_OK;
}

HRESULT CKxDerivedFutureAssemblyOccurrence::get_SubOccurrences(
    DerivedFutureAssemblyOccurrences** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(below_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedFutureAssemblyOccurrence::get_GroupFlag(VARIANT_BOOL* group) {
  KX_REQUIRE(group, E_INVALIDARG);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetFlag(entry->group, group);
}

HRESULT CKxDerivedFutureAssemblyOccurrence::put_IncludeStatus(DerivedComponentOptionEnum status) {
  USHORT state = 0;
  KX_REQUIRE(KxGetStateOfInclusion(status, state),
             KxRefuseArgument(E_FAIL, L"IncludeStatus", KxArgumentFault::kUnknownCode,
                              L"0x6A01, 0x6A02 or 0x6A04"));
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  KX_REQUIRE(entry->node, E_FAIL);
  entry->SetState(state);
  return S_OK;
}

HRESULT CKxDerivedFutureAssemblyOccurrence::get_IncludeStatus(DerivedComponentOptionEnum* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  *status = InclusionOfOccurrenceState(entry->state);
  return S_OK;
}

HRESULT CKxDerivedFutureAssemblyOccurrence::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return CopyToBstr(entry->name, name);
}

HRESULT CKxDerivedFutureAssemblyComponentBase::GetPlainTwin(
    CComPtr<DerivedAssemblyComponent>& twin) {
  twin.Release();
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  const CComPtr<CKxDerivedAssemblyComponents> plain =
      Components().Hub().GetDerivedAssemblyComponents();
  KX_REQUIRE(plain, E_OUTOFMEMORY);
  return plain->GetComponentObject(derived, Occurrence(), KX_IID_AND_OUT(&twin));
}

// As that of a derived part: out of date is out of date, whatever the file's release.
HRESULT CKxDerivedFutureAssemblyComponentBase::GetHealthStatus(LONG* status) {
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  return KxGetValue(KxGetFutureHealth(*derived, *derived, true), status);
}

HRESULT CKxDerivedFutureAssemblyComponentBase::put_Definition(
    DerivedFutureAssemblyDefinition* definition) {
  auto* own = KxOwnObject<CKxDerivedFutureAssemblyDefinition>(definition);
  KX_REQUIRE(own, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kWrongKind,
                                   L"a definition that CreateDefinition made"));
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(derived->IsLinkLive(), E_FAIL);
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(Components().Hub().GetDerivedEditing(part, operations));
  KxFutureImport import;
  HRESULT applied = own->GetIncludeList(import, false);
  if (SUCCEEDED(applied)) {
    applied = operations->ApplyFutureAssemblyDefinition(*part, *derived, import);
  }
  return own->ExplainFailure(applied, L"Definition");
}

HRESULT CKxDerivedFutureAssemblyComponentBase::get_ReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return OnTwin([&](DerivedAssemblyComponent& twin) { return twin.get_ReferenceFeatures(result); });
}

// Any refusal of the host is E_FAIL.
HRESULT CKxDerivedFutureAssemblyComponentBase::put_Suppressed(VARIANT_BOOL suppressed) {
  CComPtr<DerivedAssemblyComponent> twin;
  KX_REQUIRE(SUCCEEDED(GetPlainTwin(twin)), E_FAIL);
  return FAILED(twin->put_Suppressed(suppressed)) ? E_FAIL : S_OK;
}

HRESULT CKxDerivedFutureAssemblyComponentBase::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_REQUIRE(suppressed, E_INVALIDARG);
  return OnTwin([&](DerivedAssemblyComponent& twin) { return twin.get_Suppressed(suppressed); });
}

HRESULT CKxDerivedFutureAssemblyComponentBase::put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
  return OnTwin(
      [&](DerivedAssemblyComponent& twin) { return twin.put_SuppressLinkToFile(suppressed); });
}

CKxReferenceComponents& CKxDerivedFutureAssemblyComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxDerivedFutureAssemblyComponents::GetPart(RDxPart*& part) {
  return KxGetPartOfComponents(Factory(), part);
}

// The derived assemblies that a newer-release file brought, whatever their link.
HRESULT CKxDerivedFutureAssemblyComponents::GetDerivedAssemblies(
    std::vector<RDxDerivedAssembly*>& assemblies) {
  return KxListFutureDerived(*this, &RDxFutureDerivedSynchronizer::GetDerivedAssembly, assemblies);
}

HRESULT CKxDerivedFutureAssemblyComponents::GetOrCreateComponent(
    RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
    CComPtr<CKxDerivedFutureAssemblyComponent>& component) {
  return KxGetFutureComponent(components_, *this, derived, occurrence, component);
}

HRESULT CKxDerivedFutureAssemblyComponents::GetComponentObject(RDxDerivedAssembly* derived,
                                                               IKxComponentOccurrence* occurrence,
                                                               REFIID iid, void** result) {
  return KxHandOutFutureComponent<CKxDerivedFutureAssemblyComponent>(*this, derived, occurrence,
                                                                     iid, result);
}

HRESULT CKxDerivedFutureAssemblyComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

HRESULT CKxDerivedFutureAssemblyComponents::get_Item(LONG index,
                                                     DerivedFutureAssemblyComponent** result) {
  KX_CLEAR_OUT(result);
  // Only the first is taken.
  KX_TRY(KxRequireItemIndex(index, 1, E_FAIL));
  return GetItem(index, result);
}

HRESULT CKxDerivedFutureAssemblyComponents::CreateDefinition(
    BSTR fullFileName, DerivedFutureAssemblyDefinition** result) {
  return KxCreateFutureDefinition<CKxDerivedFutureAssemblyDefinition>(*this, fullFileName, result);
}

HRESULT CKxDerivedFutureAssemblyComponents::Add(DerivedFutureAssemblyDefinition* definition,
                                                DerivedFutureAssemblyComponent** result) {
  return KxAddFutureComponent<CKxDerivedFutureAssemblyDefinition,
                              CKxDerivedFutureAssemblyComponent>(
      *this, definition, false, &IKxDerivedComponentOperations::CreateFutureDerivedAssembly,
      result);
}

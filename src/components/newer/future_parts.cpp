/*
 * Serves parts derived from newer-release files, both as single components and as the collection
 * that lists, wraps and adds them. A call on a component first resolves its node, then reads it,
 * edits it through operations taken from the hub, or passes to a twin, the ordinary derived part
 * component over the same node. A definition made by the collection goes either to its Add or to
 * an existing component's put_Definition. The free functions at the end hold the health rules and
 * the file check.
 */
#include "components/newer/future_parts.h"

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "compmodel/newer_release.h"
#include "components/base/file_names.h"
#include "components/derived/derived_part_components.h"
#include "components/derived/derived_part_definition.h"
#include "components/hub/reference_components.h"
#include "components/newer/future_collection.h"
#include "components/newer/future_definition.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/components.h"
#include "paramcore/browser_util.h"

// The operations are null unless the hub hands them out, so a failure on the node leaves no old
// pointer behind. The part is not cleared here; read it only after success.
HRESULT CKxDerivedFuturePartComponentBase::GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                                                      IKxDerivedComponentOperations*& operations) {
  operations = nullptr;
  KX_TRY(GetNode(derived));
  return Components().Hub().GetDerivedEditing(part, operations);
}

// The twin wraps the same node in the same occurrence, so what is set through it lands on this
// component's derived part. It is released first, and stays null where the node, the factory or
// the plain collection cannot be had.
HRESULT CKxDerivedFuturePartComponentBase::GetPlainTwin(CComPtr<DerivedPartComponent>& twin) {
  twin.Release();
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxDerivedPartComponents> plain = KxGetDerivedPartComponents(*Factory());
  KX_REQUIRE(plain, E_FAIL);
  return plain->GetComponentObject(derived, Occurrence(), KX_IID_AND_OUT(&twin));
}

HRESULT CKxDerivedFuturePartComponentBase::GetHealthStatus(LONG* status) {
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  const RDxFutureDerivedSynchronizer* synchronizer = RDxFutureDerivedSynchronizer::Of(*derived);
  // The derived part is passed twice because it is both the node in the browser and the holder of
  // the link. Without a synchronizer the file counts as compatible.
  return KxGetValue(
      KxGetFutureHealth(*derived, *derived, synchronizer && synchronizer->IsLinkIncompatible()),
      status);
}

HRESULT CKxDerivedFuturePartComponentBase::put_Definition(DerivedFuturePartDefinition* definition) {
  auto* own = KxOwnObject<CKxDerivedFuturePartDefinition>(definition);
  KX_REQUIRE(own, E_INVALIDARG);
  RDxDerivedPart* derived = nullptr;
  KX_TRY(GetNode(derived));
  // Tested before the definition is asked for its list, so a component with a dead link fails
  // without the file being read.
  KX_REQUIRE(derived->IsLinkLive(), E_FAIL);
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  KxFutureImport import;
  // A failed list skips the edit but still goes through ExplainFailure, which can then name a
  // closed document as the cause instead of the bare read error.
  HRESULT applied = own->GetIncludeList(import, true);
  if (SUCCEEDED(applied)) {
    applied = operations->ApplyFutureDefinition(*part, *derived, import);
  }
  return own->ExplainFailure(applied, L"Definition");
}

HRESULT CKxDerivedFuturePartComponentBase::get_SolidReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return OnTwin(
      [&](DerivedPartComponent& twin) { return twin.get_SolidReferenceFeatures(result); });
}

HRESULT CKxDerivedFuturePartComponentBase::get_SurfaceReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return OnTwin(
      [&](DerivedPartComponent& twin) { return twin.get_SurfaceReferenceFeatures(result); });
}

// Any success of the host is S_OK; S_FALSE only for a link that is broken or disabled.
HRESULT CKxDerivedFuturePartComponentBase::put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
  CComPtr<DerivedPartComponent> twin;
  KX_TRY(GetPlainTwin(twin));
  const HRESULT result = twin->put_SuppressLinkToFile(suppressed);
  RDxDerivedPart* derived = nullptr;
  // Looked up after the twin's call, so the link state tested next is the one that the call left.
  // For example, S_FALSE with the link now disabled stays S_FALSE, while S_FALSE with a live link
  // becomes S_OK.
  KX_TRY(GetNode(derived));
  if (result == S_FALSE && (derived->IsLinkBroken() || derived->IsLinkDisabled()))
    return S_FALSE;
  return FAILED(result) ? result : S_OK;
}

// The cast relies on the collection being owned by the hub; the components reach their editing
// operations by this way too.
CKxReferenceComponents& CKxDerivedFuturePartComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxDerivedFuturePartComponents::GetPart(RDxPart*& part) {
  return KxGetPartOfComponents(Factory(), part);
}

// The derived parts that a newer-release file brought, whatever their link.
HRESULT CKxDerivedFuturePartComponents::GetDerivedParts(std::vector<RDxDerivedPart*>& parts) {
  return KxListFutureDerived(*this, &RDxFutureDerivedSynchronizer::GetDerivedPart, parts);
}

HRESULT CKxDerivedFuturePartComponents::GetOrCreateComponent(
    RDxDerivedPart* part, IKxComponentOccurrence* occurrence,
    CComPtr<CKxDerivedFuturePartComponent>& component) {
  return KxGetFutureComponent(components_, *this, part, occurrence, component);
}

HRESULT CKxDerivedFuturePartComponents::GetComponentObject(RDxDerivedPart* part,
                                                           IKxComponentOccurrence* occurrence,
                                                           REFIID iid, void** result) {
  return KxHandOutFutureComponent<CKxDerivedFuturePartComponent>(*this, part, occurrence, iid,
                                                                 result);
}

HRESULT CKxDerivedFuturePartComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

// A part that cannot be listed has none to walk; one that cannot be wrapped fails the list.
HRESULT CKxDerivedFuturePartComponents::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries parts;
  // Clearing drops whatever a failed listing may have left, so the walk is empty rather than
  // partial.
  if (FAILED(GetDerivedParts(parts)))
    parts.clear();
  return Enumerate(std::move(parts), result);
}

HRESULT CKxDerivedFuturePartComponents::CreateDefinition(BSTR fullFileName,
                                                         DerivedFuturePartDefinition** result) {
  return KxCreateFutureDefinition<CKxDerivedFuturePartDefinition>(*this, fullFileName, result);
}

HRESULT CKxDerivedFuturePartComponents::Add(DerivedFuturePartDefinition* definition,
                                            DerivedFuturePartComponent** result) {
  return KxAddFutureComponent<CKxDerivedFuturePartDefinition, CKxDerivedFuturePartComponent>(
      *this, definition, true, &IKxDerivedComponentOperations::CreateFutureDerivedPart, result);
}

// The collection belongs to the hub and is asked of it; a factory that yields no hub gives null,
// which callers have to test.
CComPtr<CKxDerivedFuturePartComponents> KxGetDerivedFuturePartComponents(
    CCalvoraPvtFactory& factory) {
  CComPtr<CKxReferenceComponents> hub;
  return SUCCEEDED(KxGetReferenceComponents(factory, hub)) ? hub->GetDerivedFuturePartComponents()
                                                           : nullptr;
}

// Out of date, a live link is comatose unless this release can no longer read the file.
LONG KxGetFutureHealth(const RDxNode& node, const RDxDerivedCollector& link, bool incompatible) {
  const bool linkProblem = link.IsLinkBroken() || link.IsLinkDisabled();
  LONG health = kUpToDateHealth;
  // With this flag at 1, a broken, disabled or outdated link is comatose alike, and `incompatible`
  // plays no part. Otherwise a broken or disabled link is sick even when it is also out of date.
  if (link.GetDerivedFlag() == 1) {
    health = linkProblem || link.IsOutOfDate() ? kComatoseHealth : kUpToDateHealth;
  } else if (linkProblem) {
    health = kSickHealth;
  } else if (link.IsOutOfDate()) {
    health = incompatible ? kOutOfDateHealth : kComatoseHealth;
  }
  // The last two tests overwrite what the link gave, and the later one wins. A sick component that
  // is suppressed reports suppressed; if it also fails the stop node test, it reports beyond the
  // stop node.
  if (!node.IsUnsuppressed())
    health = kSuppressedHealth;
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(node))
    health = kBeyondStopNodeHealth;
  return health;
}

// The name is checked first, since the calls after it take it as a usable string.
HRESULT KxCheckFutureFile(BSTR fullFileName) {
  KX_TRY(KxRequireFileName(fullFileName, L"fullFileName", true));
  KX_REQUIRE(FWxOpenFutureCADSupport::IsFutureVersionFile(fullFileName),
             KxRefuseArgument(E_FAIL, L"fullFileName", KxArgumentFault::kWrongKind,
                              L"the name of a file of a newer release"));
  // Being of a newer release is not enough: the file must also belong to the one translator that
  // this family reads with. A file with no translator, or another one, gets E_FAIL without an
  // explained argument.
  const FWxTransUtilsSupport* translator = FWxOpenFutureCADSupport::FindTranslator(fullFileName);
  KX_REQUIRE(translator && translator->GetClsid() == FWxOpenFutureCADSupport::FutureTransServerGuid,
             E_FAIL);
  return S_OK;
}

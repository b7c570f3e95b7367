/*
 * Answers the automation calls that are particular to building models imported from a file or from
 * the data-exchange service. Most methods first fetch the collector node, which fails once the
 * import is gone, and then read its state or the options of its synchronizer. Each component keeps
 * one definition as a child, made when first asked for, and Update hands the actual reimport to
 * it.
 */
#include "components/imported/building_model_components.h"

#include "components/imported/data_exchange_definition.h"
#include "components/imported/imported_components.h"
#include "components/imported/qbx_definition.h"
#include "idl/collections.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxImportedQBXComponentBase::GetDefinition(IDispatch** result) {
  CComPtr<CKxImportedQBXComponentDefinition> definition;
  const HRESULT got = KxGetLiveDefinition(*this, definition_, definition);
  // Anything but S_OK goes back unchanged, success codes included, since there may then be no
  // definition to hand out.
  KX_REQUIRE(got == S_OK, got);
  // The pointer handed out is an ImportedComponentDefinition in an IDispatch slot, which relies on
  // that interface deriving from IDispatch.
  return KxHandOut(definition, IidOf<ImportedComponentDefinition>(),
                   reinterpret_cast<void**>(result));
}

// Shared by GetDefinition and Update, so both work on the same child definition.
HRESULT CKxImportedDataExchangeComponentBase::GetAttachedDefinition(
    CComPtr<CKxImportedDataExchangeComponentDefinition>& definition) {
  return KxGetLiveDefinition(*this, definition_, definition);
}

HRESULT CKxImportedDataExchangeComponentBase::GetDefinition(IDispatch** result) {
  CComPtr<CKxImportedDataExchangeComponentDefinition> definition;
  const HRESULT got = GetAttachedDefinition(definition);
  KX_REQUIRE(got == S_OK, got);
  return KxHandOut(definition, IidOf<ImportedComponentDefinition>(),
                   reinterpret_cast<void**>(result));
}

HRESULT CKxImportedDataExchangeComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  RDxAssociativeImportedCollector* collector = nullptr;
  // The node is fetched just to fail for an import that is gone; the answer itself is fixed.
  KX_TRY(GetNode(collector));
  return KxGetFlag(true, linked);
}

HRESULT CKxImportedDataExchangeComponentBase::GetName(BSTR* name) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  std::wstring text = collector->GetName();
  const RDxAssociativeImportedSynchronizer* synchronizer = collector->GetSynchronizer();
  // An import without a name of its own shows the name its item had at the service. With no
  // synchronizer either, the name stays empty.
  if (text.empty() && synchronizer)
    text = synchronizer->GetImportOptions().TDXOriginName();
  return CopyToBstr(text, name);
}

// A newer version at the service puts the import out of date; suppression outweighs all.
HRESULT CKxImportedDataExchangeComponentBase::GetHealthStatus(LONG* status) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  const bool upToDate = !collector->IsOutOfDate() && !collector->IsTDXUpdateAvailable();
  const bool lost = collector->IsLinkBroken() || collector->IsLinkDisabled();
  LONG health = kOutOfDateHealth;
  // The order of the tests decides. A broken link with all source files present gives sick, the
  // same link with a file missing gives comatose, and a sound link with a newer version waiting
  // stays out of date. Source files are not looked at when the import is linked and current.
  if (!lost && upToDate) {
    health = kUpToDateHealth;
  } else if (!collector->AllSourceFilesExistAndResolved()) {
    health = kComatoseHealth;
  } else if (lost) {
    health = kSickHealth;
  }
  if (!collector->IsUnsuppressed())
    health = kSuppressedHealth;
  return KxGetValue(health, status);
}

HRESULT CKxImportedDataExchangeComponentBase::get_UpdateAvailable(VARIANT_BOOL* available) {
  KX_REQUIRE(available, E_INVALIDARG);
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  return KxGetFlag(collector->IsTDXUpdateAvailable(), available);
}

HRESULT CKxImportedDataExchangeComponentBase::GetExchangeOptions(
    CMxAssociativeImportOptions& options) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  const RDxAssociativeImportedSynchronizer* synchronizer = collector->GetSynchronizer();
  KX_REQUIRE(synchronizer, E_FAIL);
  // S_FALSE leaves the options untouched, so callers must compare with S_OK and not merely test
  // for success.
  KX_REQUIRE(synchronizer->IsTDXImport(), S_FALSE);
  options = synchronizer->GetImportOptions();
  return S_OK;
}

HRESULT CKxImportedDataExchangeComponentBase::get_ItemCookie(BSTR* cookie) {
  KX_CLEAR_OUT(cookie);
  CMxAssociativeImportOptions options;
  const HRESULT read = GetExchangeOptions(options);
  // An import of another kind has no cookie, which counts as success with a null text.
  KX_REQUIRE(read == S_OK, SUCCEEDED(read) ? S_OK : read);
  return CopyToBstr(options.TDXItemCookie(), cookie);
}

HRESULT CKxImportedDataExchangeComponentBase::get_Urn(BSTR* urn) {
  KX_CLEAR_OUT(urn);
  CMxAssociativeImportOptions options;
  const HRESULT read = GetExchangeOptions(options);
  // Here the same case is a failure: S_FALSE becomes E_FAIL.
  KX_REQUIRE(read == S_OK, SUCCEEDED(read) ? E_FAIL : read);
  return CopyToBstr(options.TDXUrn(), urn);
}

// An object that is no map of named values counts as none. The definition is made here where
// there is none yet; one made before updates whatever became of the link since.
HRESULT CKxImportedDataExchangeComponentBase::Update(VARIANT options) {
  IDispatch* given = nullptr;
  KX_TRY(KxReadOptionsArgument(options, given));
  CComPtr<CKxImportedDataExchangeComponentDefinition> definition(definition_.Get());
  if (!definition)
    KX_TRY(GetAttachedDefinition(definition));
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<NameValueMap> values;
  // A failed query leaves the map null, and the update then runs without options.
  if (given)
    given->QueryInterface(KX_IID_AND_OUT(&values));
  return definition->UpdateImport(values);
}

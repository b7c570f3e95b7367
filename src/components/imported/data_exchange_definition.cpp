/*
 * Holds what is needed to import an item of the data-exchange service, or to update one already
 * imported. A definition starts either from a client's named texts or attached to an existing
 * component, and GetData turns either source into a translator with its options, once, on first
 * need. AddTo imports with them and finds the new component by its address, while UpdateImport
 * changes them and reimports. The two free functions at the top check and read the client's
 * arguments before anything is touched.
 */
#include "components/imported/data_exchange_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "components/imported/import_options.h"
#include "components/imported/imported_component.h"
#include "components/imported/imported_components.h"
#include "idl/collections.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

using namespace KxImportOption;

namespace {

// An absent key and an empty value look the same here; code that must tell them apart asks
// contains instead.
std::wstring ValueOf(const KxDataExchangeOptions& options, const wchar_t* key) {
  const auto found = options.find(key);
  return found == options.end() ? std::wstring() : found->second;
}

// The translator reports its progress while an import runs, where the options hold "Progress",
// whatever its value.
class ProgressHelper {
 public:
  // The choice is fixed at construction, so each BeginProgress is matched by one EndProgress, on
  // early returns too. The translator is held by reference and must outlive the helper.
  ProgressHelper(const FWxTransUtilsSupport& translator, const KxDataExchangeOptions& options)
      : translator_(translator), enabled_(options.contains(L"Progress")) {
    if (enabled_)
      translator_.BeginProgress();
  }
  ~ProgressHelper() {
    if (enabled_)
      translator_.EndProgress();
  }
  ProgressHelper(const ProgressHelper&) = delete;
  ProgressHelper& operator=(const ProgressHelper&) = delete;

 private:
  const FWxTransUtilsSupport& translator_;
  const bool enabled_;
};

}  // namespace

// Takes the argument directly or through one level of reference, as script clients often pass it.
// The object returned is borrowed from the variant, with no reference added, and is null for an
// omitted argument or an empty dispatch pointer.
HRESULT KxReadOptionsArgument(const VARIANT& options, IDispatch*& object) {
  object = nullptr;
  const bool byReference = options.vt == (VT_BYREF | VT_VARIANT);
  KX_REQUIRE(!byReference || options.pvarVal,
             KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kNullPointer));
  const VARIANT& given = byReference ? *options.pvarVal : options;
  // COM marks an optional argument left out as VT_ERROR with DISP_E_PARAMNOTFOUND; any other error
  // value is refused as a wrong type.
  const bool omitted = given.vt == VT_EMPTY || given.vt == VT_NULL ||
                       (given.vt == VT_ERROR && given.scode == DISP_E_PARAMNOTFOUND);
  KX_REQUIRE(
      omitted || given.vt == VT_DISPATCH,
      KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongType, L"a NameValueMap"));
  if (given.vt == VT_DISPATCH)
    object = given.pdispVal;
  return S_OK;
}

HRESULT KxReadDataExchangeOptions(NameValueMap& values, KxDataExchangeOptions& options) {
  LONG count = 0;
  KX_TRY(values.get_Count(&count));
  // The map counts from 1, so three values are read at 1, 2 and 3.
  for (LONG index = 1; index <= count; ++index) {
    CComBSTR name;
    KX_TRY(values.get_Name(index, &name));
    CComVariant value;
    KX_TRY(values.get_Item(CComVariant(index), &value));
    // A number or flag is refused, not converted: a client must pass the text "1", not the
    // integer. Values read before the refusal stay in the output.
    KX_REQUIRE(value.vt == VT_BSTR,
               KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongType, L"texts"));
    // A null BSTR stands for an empty string in COM, so both name and value are tested before a
    // wstring is built from them.
    options[name.m_str ? std::wstring(name.m_str) : std::wstring()] =
        value.bstrVal ? value.bstrVal : L"";
  }
  return S_OK;
}

// The base is initialised before the member, so the address is read from the options before they
// are moved away.
CKxImportedDataExchangeComponentDefinition::CKxImportedDataExchangeComponentDefinition(
    CKxImportedComponents& collection, KxDataExchangeOptions options)
    : KxAutomation(collection, ValueOf(options, L"Urn")), options_(std::move(options)) {}

// The client's options stay empty here, so GetData can draw on nothing but the component's
// synchronizer.
CKxImportedDataExchangeComponentDefinition::CKxImportedDataExchangeComponentDefinition(
    CKxImportedComponentBase& component, Attached attached)
    : KxAutomation(component, attached) {}

CKxImportedDataExchangeComponentDefinition::Data&
CKxImportedDataExchangeComponentDefinition::GetData() {
  // Whatever the first call found is kept, even without translator or options, and later calls do
  // not try again. Users must therefore test both pointers.
  if (data_)
    return *data_;
  data_ = std::make_unique<Data>();
  Data& data = *data_;
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  if (IsAttached() && SUCCEEDED(GetSynchronizer(synchronizer))) {
    // An import of another kind leaves both pointers null, which callers report as a failure.
    if (!synchronizer->IsTDXImport())
      return data;
    data.translator = FWxTransUtilsSupport::Find(synchronizer->GetTranslator());
    if (data.translator) {
      data.options = data.translator->NewOptions();
      // Starts from the options the import was made with, so an update changes just what the
      // client names.
      data.options->Load(synchronizer->GetImportOptions());
    }
    return data;
  }
  if (options_.empty())
    return data;
  data.translator = FWxTransUtilsSupport::Find(FWxTransUtilsSupport::PyrelTDXTransServerGuid);
  if (!data.translator)
    return data;
  data.options = data.translator->NewOptions();
  data.options->Initialise();
  // With "EditData" but no "Urn", the options stay as initialised and the edit data is not
  // applied.
  if (!options_.contains(L"Urn"))
    return data;
  SetText(*data.options, CMxAssociativeImportOptions::kUrn, options_.at(L"Urn"));
  if (options_.contains(L"EditData"))
    SetText(*data.options, CMxAssociativeImportOptions::kEditData, options_.at(L"EditData"));
  return data;
}

HRESULT CKxImportedDataExchangeComponentDefinition::get_Component(ImportedComponent** result) {
  return GetComponentOf(result);
}

HRESULT CKxImportedDataExchangeComponentDefinition::get_FullFileName(BSTR* result) {
  KX_CLEAR_OUT(result);
  const Data& data = GetData();
  KX_REQUIRE(data.options, E_FAIL);
  // The file name of an exchange item is its address at the service, not a path on disk.
  return CopyToBstr(data.options->Saved().TDXUrn(), result);
}

// An item already imported is not imported twice.
HRESULT CKxImportedDataExchangeComponentDefinition::AddTo(CKxImportedComponents& collection,
                                                          ImportedComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const std::wstring urn = ValueOf(options_, L"Urn");
  KX_REQUIRE(!FileName().empty() || !urn.empty(),
             KxFailBecause(E_FAIL, L"definition names no file and no address to import"));
  RDxComplexTemplate* root = nullptr;
  KX_TRY(collection.GetRoot(root));
  IKxAssociativeImportService* service = KxGetStaticInterface<IKxAssociativeImportService>();
  KX_REQUIRE(service, E_FAIL);
  Data& data = GetData();
  // A definition made without any options has no translator and is refused here, before the
  // progress helper dereferences it.
  KX_REQUIRE(
      data.translator &&
          data.translator->GetClsid() == FWxTransUtilsSupport::PyrelTDXTransServerGuid,
      KxFailBecause(E_INVALIDARG, L"the definition is for another translator than the exchange"));
  const ProgressHelper progress(*data.translator, options_);
  KX_REQUIRE(!service->FindDataExchangeImport(*root, urn),
             KxFailBecause(E_INVALIDARG, L"the assembly holds that import already"));
  KX_REQUIRE(data.options, E_FAIL);
  KX_REQUIRE(SetText(*data.options, CMxAssociativeImportOptions::kViewName,
                     FWxTransUtilsSupport::GetEverythingViewName()) &&
                 SetWide(*data.options, CMxAssociativeImportOptions::kViewId, -1),
             E_FAIL);
  // The import runs after the search for the same address, so a repeated item is refused before
  // the document changes.
  KX_TRY(service->Import(*root, FileName(), data.options.get(), {}, nullptr, nullptr));
  // The new component is looked up by the address used for the duplicate check; finding none
  // counts as failure even though the import reported success.
  RDxAssociativeImportedCollector* made = service->FindDataExchangeImport(*root, urn);
  KX_REQUIRE(made, E_FAIL);
  return collection.GetComponentObject(made, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxImportedDataExchangeComponentDefinition::UpdateImport(NameValueMap* values) {
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  KX_TRY(GetSynchronizer(synchronizer));
  KX_REQUIRE(synchronizer->IsTDXImport(), E_FAIL);
  Data& data = GetData();
  KX_REQUIRE(data.translator, E_FAIL);
  KxDataExchangeOptions options;
  if (values)
    KX_TRY(KxReadDataExchangeOptions(*values, options));
  // This option sets the update mark and returns without reimporting, so other options passed with
  // it have no effect. The text "1" sets the mark; anything else, such as "0" or "true", clears
  // it.
  if (options.contains(L"UpdateAvailable")) {
    RDxAssociativeImportedCollector* collector = synchronizer->GetImportCollector();
    IKxAssociativeImportService* service = KxGetStaticInterface<IKxAssociativeImportService>();
    KX_REQUIRE(collector && service, E_FAIL);
    return service->SetTDXUpdateAvailable(*collector, options.at(L"UpdateAvailable") == L"1");
  }
  const ProgressHelper progress(*data.translator, options);
  KX_REQUIRE(data.options, E_FAIL);
  // The edit data goes into the cached options, so it stays there for later updates through this
  // definition that bring none of their own.
  if (options.contains(L"EditData"))
    SetText(*data.options, CMxAssociativeImportOptions::kEditData, options.at(L"EditData"));
  return Reimport(*data.options, {});
}

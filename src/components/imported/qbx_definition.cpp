#include "components/imported/qbx_definition.h"

#include <array>
#include <utility>

#include "apikit/argument_refusal.h"
#include "components/imported/import_options.h"
#include "components/imported/imported_component.h"
#include "components/imported/imported_components.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

using namespace KxImportOption;

namespace {

// The languages that a building model is read in, and their locales.
constexpr std::array<std::pair<LONG, LONG>, 16> kLanguages = {{
    {kBrazilianPortugueseLanguage, 1046},
    {kSimplifiedChineseLanguage, 2052},
    {kTraditionalChineseLanguage, 1028},
    {kCzechLanguage, 1029},
    {kDutchLanguage, 1043},
    {kBritishEnglishLanguage, 2057},
    {kAmericanEnglishLanguage, 1033},
    {kFrenchLanguage, 1036},
    {kGermanLanguage, 1031},
    {kHungarianLanguage, 1038},
    {kItalianLanguage, 1040},
    {kJapaneseLanguage, 1041},
    {kKoreanLanguage, 1042},
    {kPolishLanguage, 1045},
    {kRussianLanguage, 1049},
    {kSpanishLanguage, 1034},
}};

}  // namespace

CKxImportedQBXComponentDefinition::Data& CKxImportedQBXComponentDefinition::GetData() {
  if (data_)
    return *data_;
  data_ = std::make_unique<Data>();
  Data& data = *data_;
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  if (IsAttached() && SUCCEEDED(GetSynchronizer(synchronizer))) {
    if (synchronizer->GetTranslator() != FWxTransUtilsSupport::PyrelTransServerGuid)
      return data;
    data.translator = FWxTransUtilsSupport::Find(synchronizer->GetTranslator());
    if (!data.translator)
      return data;
    data.options = data.translator->NewOptions();
    data.options->Load(synchronizer->GetImportOptions());
    data.fileName = synchronizer->GetImportedFileName();
    LONGLONG number = 0;
    if (ReadNumber(*data.options, CMxAssociativeImportOptions::kViewId, number))
      data.viewId = number;
    ReadText(*data.options, CMxAssociativeImportOptions::kViewName, data.viewName);
    if (ReadNumber(*data.options, CMxAssociativeImportOptions::kLanguage, number))
      data.language = static_cast<LONG>(number);
    return data;
  }
  data.fileName = FileName();
  if (data.fileName.empty())
    return data;
  const FWxTransUtilsSupport* translator = FWxTransUtilsSupport::Find(data.fileName);
  if (!translator || translator->GetClsid() != FWxTransUtilsSupport::PyrelTransServerGuid)
    return data;
  data.translator = translator;
  data.options = translator->NewOptions();
  data.options->Initialise();
  SetSurfaceHandling(*data.options, kNoSurfaceStitching);
  data.language = UTxSharedUtil::GetRunningLanguageID();
  SetLong(*data.options, CMxAssociativeImportOptions::kLanguage, data.language);
  return data;
}

HRESULT CKxImportedQBXComponentDefinition::GetOptions(FWxImportOptions*& options) {
  options = GetData().options.get();
  return options ? S_OK : E_FAIL;
}

HRESULT CKxImportedQBXComponentDefinition::get_Component(ImportedComponent** result) {
  return GetComponentOf(result);
}

HRESULT CKxImportedQBXComponentDefinition::get_FullFileName(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(FileName().empty() ? GetData().fileName : FileName(), result);
}

HRESULT CKxImportedQBXComponentDefinition::get_Options22And23(ImportedSurfaceHandlingEnum* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  return GetSurfaceHandling(*options, result);
}

// Only an import of the whole model without stitching hands out its component.
HRESULT CKxImportedQBXComponentDefinition::put_Options22And23(ImportedSurfaceHandlingEnum value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_FAIL));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  KX_TRY(SetSurfaceHandling(*options, value));
  if (value != kNoSurfaceStitching)
    SetBool(*options, 39, false);
  return S_OK;
}

HRESULT CKxImportedQBXComponentDefinition::get_Language(BuildingModelLanguageEnum* result) {
  KX_CLEAR_OUT(result);
  const LONG language = GetData().language;
  *result = kOtherLanguage;
  for (const auto& [code, locale] : kLanguages) {
    if (locale == language)
      *result = static_cast<BuildingModelLanguageEnum>(code);
  }
  return S_OK;
}

// A code outside the table stands for the running language.
HRESULT CKxImportedQBXComponentDefinition::put_Language(BuildingModelLanguageEnum value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_INVALIDARG));
  KX_REQUIRE(value != kOtherLanguage,
             KxRefuseArgument(E_INVALIDARG, L"Language", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(value != kDefaultLanguage, E_NOTIMPL);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  LONG language = UTxSharedUtil::GetRunningLanguageID();
  for (const auto& [code, locale] : kLanguages) {
    if (code == value)
      language = locale;
  }
  GetData().language = language;
  return SetLong(*options, CMxAssociativeImportOptions::kLanguage, language) ? S_OK : E_FAIL;
}

HRESULT CKxImportedQBXComponentDefinition::get_ViewName(BSTR* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  std::wstring name;
  KX_REQUIRE(ReadText(*options, CMxAssociativeImportOptions::kViewName, name), E_FAIL);
  return CopyToBstr(name, result);
}

// A view that the file lacks, or an import that fails, leaves the view as it was.
HRESULT CKxImportedQBXComponentDefinition::put_ViewName(BSTR name) {
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"ViewName", KxArgumentFault::kNotGiven));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  Data& data = GetData();
  KX_REQUIRE(data.translator, E_FAIL);
  std::vector<std::pair<std::wstring, LONGLONG>> views;
  KX_REQUIRE(data.translator->ListViews(data.fileName, views), E_FAIL);
  const auto view = std::find_if(views.begin(), views.end(),
                                 [&](const auto& entry) { return entry.first == name; });
  KX_REQUIRE(view != views.end(), E_FAIL);

  std::wstring formerName;
  LONGLONG formerId = -1;
  const bool hadName = ReadText(*options, CMxAssociativeImportOptions::kViewName, formerName);
  const bool hadId = ReadNumber(*options, CMxAssociativeImportOptions::kViewId, formerId);
  const auto restore = [&] {
    if (hadName)
      SetText(*options, CMxAssociativeImportOptions::kViewName, formerName);
    if (hadId)
      SetWide(*options, CMxAssociativeImportOptions::kViewId, formerId);
  };
  if (!SetText(*options, CMxAssociativeImportOptions::kViewName, view->first) ||
      !SetWide(*options, CMxAssociativeImportOptions::kViewId, view->second)) {
    restore();
    return E_FAIL;
  }
  if (IsAttached()) {
    const HRESULT imported = Reimport(*options, {});
    if (FAILED(imported)) {
      restore();
      return imported;
    }
  }
  data.viewName = view->first;
  data.viewId = view->second;
  return S_OK;
}

HRESULT CKxImportedQBXComponentDefinition::get_Option39(VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  bool value = false;
  return KxGetFlag(ReadFlag(*options, 39, value) && value, result);
}

HRESULT CKxImportedQBXComponentDefinition::put_Option39(VARIANT_BOOL value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_FAIL));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  KX_REQUIRE(SetBool(*options, 39, value != VARIANT_FALSE), E_FAIL);
  if (value != VARIANT_FALSE)
    SetSurfaceHandling(*options, kNoSurfaceStitching);
  return S_OK;
}

// A view of a file is imported once; a definition whose view was never chosen imports the whole.
HRESULT CKxImportedQBXComponentDefinition::AddTo(CKxImportedComponents& collection,
                                                 ImportedComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(!FileName().empty(), RefuseAttachedToAdd());
  RDxComplexTemplate* root = nullptr;
  KX_TRY(collection.GetRoot(root));
  IKxAssociativeImportService* service = KxGetStaticInterface<IKxAssociativeImportService>();
  KX_REQUIRE(service, E_FAIL);
  Data& data = GetData();
  KX_REQUIRE(
      data.translator && data.translator->GetClsid() == FWxTransUtilsSupport::PyrelTransServerGuid,
      E_INVALIDARG);
  KX_REQUIRE(!service->FindBuildingModelImport(*root, FileName(), data.viewName, data.viewId),
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                              L"a view of its file that is not imported yet"));
  if (data.viewId == -1) {
    CComBSTR everything;
    KX_TRY(CopyToBstr(FWxTransUtilsSupport::GetEverythingViewName(), &everything));
    KX_TRY(put_ViewName(everything));
  }
  KX_REQUIRE(data.options, E_FAIL);
  KX_TRY(service->Import(*root, FileName(), data.options.get(), {}, nullptr, nullptr));
  VARIANT_BOOL handsOut = VARIANT_FALSE;
  if (get_Option39(&handsOut) != S_OK || handsOut == VARIANT_FALSE)
    return S_OK;
  RDxAssociativeImportedCollector* made =
      service->FindBuildingModelImport(*root, FileName(), data.viewName, data.viewId);
  KX_REQUIRE(made, E_FAIL);
  return collection.GetComponentObject(made, nullptr, KX_IID_AND_OUT(result));
}

/*
 * Translates finish types and property names by fixed tables, fills a finish record from the
 * finish library and finds appearance assets. KxApplyFinishLibraryDefaults first settles on a
 * process and its type, then copies the process's properties into the record, each under the bit
 * that KxFinishPropertyFlag gives for its name. KxFindAppearanceAsset asks the part or assembly
 * document first and the application's asset library second. No state is kept between calls.
 */
#include "features/finish/finish/finish_values.h"

#include <algorithm>
#include <array>

#include "apikit/application.h"
#include "apikit/assets.h"
#include "apikit/document_support.h"
#include "compsvc/finish_library.h"
#include "compsvc/finish_util.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_variant.h"

namespace {

// Pairs a client's code with the internal type. Each code and each type stands in one row only, so
// the table can be searched from either side.
struct FinishTypeRow {
  LONG code;
  EFinishType type;
};

// An appearance finish has no internal type of its own and is paired with kNone.
constexpr FinishTypeRow kFinishTypes[] = {
    {kAppearanceFinishType, EFinishType::kNone},
    {kMaterialCoatingFinishType, EFinishType::kMaterialCoating},
    {kHeatTreatmentFinishType, EFinishType::kHeatTreatment},
    {kSurfaceTextureFinishType, EFinishType::kSurfaceTexture},
    {kPaintColorFinishType, EFinishType::kPaintColor},
};

// The types that the library lists, in the order that searches walk.
constexpr EFinishType kLibraryTypes[] = {EFinishType::kMaterialCoating, EFinishType::kHeatTreatment,
                                         EFinishType::kSurfaceTexture, EFinishType::kPaintColor};

struct PropertyName {
  std::wstring_view name;
  unsigned bit;
};

// KxApplyFinishLibraryDefaults uses one spelling both for this table and for the library's
// property map. A name that is not in this table would give bit 0 there.
constexpr PropertyName kPropertyNames[] = {
    {L"Appearance", kFinishAppearance},
    {L"Description", kFinishDescription},
    {L"ShortDescription", kFinishShortDescription},
    {L"Comment", kFinishComment},
    {L"Thickness", kFinishThickness},
    {L"Depth", kFinishDepth},
    {L"Hardness", kFinishHardness},
};

// The properties that a type takes from the library besides the texts.
std::array<std::wstring_view, 2> LengthsOfType(EFinishType type) {
  // The array has two places for every type; an empty name fills an unused place and is skipped by
  // the caller.
  switch (type) {
    case EFinishType::kMaterialCoating:
    case EFinishType::kPaintColor:
      return {L"Thickness", L""};
    case EFinishType::kHeatTreatment:
      return {L"Depth", L"Hardness"};
    default:
      return {L"", L""};
  }
}

HRESULT ItemOf(IKxAssets* assets, const VARIANT& key, Asset** asset) {
  KX_REQUIRE(assets, E_FAIL);
  return assets->Item(key, asset);
}

HRESULT DocumentAssets(CCalvoraPvtFactory& factory, CComPtr<IKxAssets>& assets) {
  _IKxTarvelonDocumentSupport* document = factory.DocumentSupport();
  KX_REQUIRE(document, E_FAIL);
  // The document is tried as a part and then as an assembly; one that is neither gives E_FAIL.
  if (const CComQIPtr<IKxPartDocument> part(static_cast<IUnknown*>(document)); part) {
    return part->GetAppearanceAssets(&assets);
  }
  const CComQIPtr<IKxAssemblyDocument> assembly(static_cast<IUnknown*>(document));
  KX_REQUIRE(assembly, E_FAIL);
  return assembly->GetAppearanceAssets(&assets);
}

// A failure at any step from the application to its assets, or a step that yields null, comes back
// as E_FAIL.
HRESULT LibraryAssets(CComPtr<IKxAssets>& assets) {
  CComPtr<IKxApplication> application;
  CComPtr<IKxAssetLibrary> library;
  KX_REQUIRE(SUCCEEDED(KxUtil::GetApplication(KX_IID_AND_OUT(&application))) && application,
             E_FAIL);
  KX_REQUIRE(SUCCEEDED(application->GetAssetLibrary(&library)) && library, E_FAIL);
  KX_REQUIRE(SUCCEEDED(library->GetAssets(&assets)) && assets, E_FAIL);
  return S_OK;
}

}  // namespace

EFinishType KxFinishTypeToInternal(LONG type) {
  const auto* row = std::ranges::find(kFinishTypes, type, &FinishTypeRow::code);
  return row == std::end(kFinishTypes) ? EFinishType::kNone : row->type;
}

LONG KxFinishTypeFromInternal(EFinishType type) {
  const auto* row = std::ranges::find(kFinishTypes, type, &FinishTypeRow::type);
  return row == std::end(kFinishTypes) ? kAppearanceFinishType : row->code;
}

// Needed beside KxFinishTypeToInternal, whose kNone stands for an appearance finish as well as for
// an unknown code.
bool KxIsFinishType(LONG type) {
  return std::ranges::find(kFinishTypes, type, &FinishTypeRow::code) != std::end(kFinishTypes);
}

unsigned KxFinishPropertyFlag(std::wstring_view name) {
  const auto* row = std::ranges::find(kPropertyNames, name, &PropertyName::name);
  return row == std::end(kPropertyNames) ? 0 : row->bit;
}

// All that can fail happens before the record is first written, so a failing call leaves the
// record as it was.
HRESULT KxApplyFinishLibraryDefaults(CMxFinishData& record, KxFinishLookup lookup) {
  const bool byName = lookup == KxFinishLookup::kByName;
  KX_REQUIRE(!byName || !record.GetProcessName().empty(), E_FAIL);
  const FBxFinishData library;
  KX_REQUIRE(library.IsValid(), E_FAIL);
  const EFinishType* found = nullptr;
  std::wstring process;
  // By name, the first type that lists the process wins: a name listed under both material coating
  // and paint color is taken as a coating. By type, only the record's own type is looked at, so a
  // record of type kNone matches nothing and ends in E_FAIL.
  for (const EFinishType& type : kLibraryTypes) {
    if (!byName && type != record.GetType()) {
      continue;
    }
    const std::vector<std::wstring> processes =
        library.GetProcessesByType(CMxFinishUtil::TypeEnumToStr(type));
    if (byName && std::ranges::count(processes, record.GetProcessName()) > 0) {
      process = record.GetProcessName();
    } else if (!byName && !processes.empty()) {
      process = processes.front();
    }
    if (!process.empty()) {
      found = &type;
      break;
    }
  }
  KX_REQUIRE(found, E_FAIL);
  const std::wstring typeText = CMxFinishUtil::TypeEnumToStr(*found);
  const std::map<std::wstring, std::wstring> values =
      library.GetPropertiesByProcess(typeText, process);
  KX_REQUIRE(!values.empty(), E_FAIL);

  record.SetType(*found);
  record.SetProcessName(process);
  record.SetAllowed(kFinishProcess);
  // A property that the process lacks has its text emptied as well as being disallowed, so no text
  // of a former process stays behind.
  const auto take = [&](std::wstring_view name) {
    const unsigned bit = KxFinishPropertyFlag(name);
    const auto value = values.find(std::wstring(name));
    record.SetText(bit, value == values.end() ? std::wstring() : value->second);
    record.Allow(bit, value != values.end());
  };
  for (const std::wstring_view name :
       {L"Appearance", L"Comment", L"Description", L"ShortDescription"}) {
    take(name);
  }
  // All three are emptied first because LengthsOfType names two at most. A record that changes
  // from paint to heat treatment gets Depth and Hardness below, and would otherwise keep its old
  // thickness.
  for (const unsigned bit : {kFinishDepth, kFinishThickness, kFinishHardness}) {
    record.SetText(bit, {});
  }
  for (const std::wstring_view name : LengthsOfType(*found)) {
    if (!name.empty()) {
      take(name);
    }
  }
  return S_OK;
}

HRESULT KxFindAppearanceAsset(CCalvoraPvtFactory& factory, const std::wstring& name, Asset** asset,
                              bool firstIfEmpty) {
  KX_CLEAR_OUT(asset);
  CComVariant key;
  if (name.empty() && firstIfEmpty) {
    // The key is a position here and a name otherwise; the first item has position 1.
    key = CComVariant(LONG{1});
  } else {
    key = CComVariant(name.c_str());
    // A name that could not be copied.
    KX_REQUIRE(key.vt != VT_ERROR, E_OUTOFMEMORY);
  }
  CComPtr<IKxAssets> assets;
  KX_TRY(DocumentAssets(factory, assets));
  KX_REQUIRE(assets, E_FAIL);
  // A miss shows as E_INVALIDARG or as success without an asset. Both lead on to the library,
  // while another failure is returned as it is.
  const HRESULT own = assets->Item(key, asset);
  if (SUCCEEDED(own) && *asset) {
    return S_OK;
  }
  // Only a name that the document lacks is looked for in the library.
  if (FAILED(own) && own != E_INVALIDARG) {
    return own;
  }
  CComPtr<IKxAssets> library;
  KX_TRY(LibraryAssets(library));
  // The same key is used again, so a search for the first appearance takes the library's first
  // when the document has none.
  const HRESULT result = ItemOf(library, key, asset);
  return SUCCEEDED(result) && *asset ? S_OK : E_FAIL;
}

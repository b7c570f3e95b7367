#include "features/sheetmetal/options/corner_options.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/measures.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/options/bend_options.h"
#include "features/sheetmetal/values.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "sheetmodel/options.h"

namespace {

bool HasOptions(LONG type) {
  return type == kNoReliefCornerRelief || type == kSquareCornerRelief;
}

// The option that a relief of the type takes of the option that it had: the same where the type
// has it, its pair between the two types that have options, else the type's plain one. A type
// without options leaves it as it is.
LONG OptionOfType(LONG type, LONG option) {
  if (type == kNoReliefCornerRelief) {
    if (option == kSquareTrimTwoBendOption) {
      return kTrimTwoBendOption;
    }
    if (option != kTrimTwoBendOption && option != kNoTrimTwoBendOption) {
      return kPlainTwoBendOption;
    }
  } else if (type == kSquareCornerRelief) {
    if (option == kTrimTwoBendOption) {
      return kSquareTrimTwoBendOption;
    }
    if (option != kSquareTrimTwoBendOption) {
      return kSquarePlainTwoBendOption;
    }
  }
  return option;
}

bool IsStoredType(LONG type) {
  return (type >= kNoReliefCornerRelief && type <= kDefaultCornerRelief) ||
         (type >= kArcWeldCornerRelief && type <= kLinearWeldCornerRelief);
}

// Whether a relief of the code has a size; nothing for the default and codes out of range.
std::optional<bool> CodeHasSize(LONG type) {
  if ((type >= kNoReliefCornerRelief && type <= kTrimToBendCornerRelief) ||
      type == kArcWeldCornerRelief || type == kLinearWeldCornerRelief) {
    return true;
  }
  if (type >= kSeamCornerRelief && type <= kSeamTearCornerRelief) {
    return false;
  }
  return std::nullopt;
}

bool IsFlangeKindPlate(const RDxNode* feature) {
  return KxIsFlangePlate<MBxFlangeFeature>(feature) ||
         KxIsFlangePlate<MBxContourFlangeFeature>(feature);
}

// The relief type of the model that a type code gives on a corner of the first family.
HRESULT FirstFamilyType(LONG code, LONG option, LONG& type) {
  if (code == kSquareCornerRelief) {
    type = option == kSquareTrimTwoBendOption ? kMBxSquareTrimRelief : kMBxSquarePlainRelief;
    return S_OK;
  }
  if (code == kSeamSquareCornerRelief || code == kSeamRoundCornerRelief ||
      code == kSeamTearCornerRelief) {
    return E_INVALIDARG;
  }
  const std::optional<LONG> found = MBxCornerReliefTypeOf(code, option);
  KX_REQUIRE(found, E_INVALIDARG);
  type = *found;
  return S_OK;
}

// The relief type of an option of either type that has options.
std::optional<LONG> TypeOfOption(LONG option) {
  for (const LONG code : {kNoReliefCornerRelief, kSquareCornerRelief}) {
    if (const std::optional<LONG> type = MBxCornerReliefTypeOf(code, option)) {
      return type;
    }
  }
  return std::nullopt;
}

}  // namespace

// The live options.

CKxCornerOptions::CKxCornerOptions(CKxSheetMetalFeatureDefinitionBase& owner)
    : KxAutomation(owner) {}

CKxSheetMetalFeatureDefinitionBase& CKxCornerOptions::Owner() const {
  return OwnerAs<CKxSheetMetalFeatureDefinitionBase>();
}

HRESULT CKxCornerOptions::GetRelief(Relief& relief) const {
  relief = {};
  relief.feature = Owner().GetInternalFeature();
  KX_REQUIRE(relief.feature, E_FAIL);
  if (IsFlangeKindPlate(relief.feature)) {
    relief.state = relief.feature->GetState(MBxOptionSlots::kCorner);
  }
  return S_OK;
}

HRESULT CKxCornerOptions::GetReliefType(const Relief& relief, LONG& type) const {
  const std::optional<LONG> stored =
      relief.state ? relief.state->GetReliefType()
                   : relief.feature->GetValue(MBxOptionSlots::kCornerReliefType);
  KX_REQUIRE(stored, E_FAIL);
  type = *stored;
  return S_OK;
}

HRESULT CKxCornerOptions::GetReliefSize(const Relief& relief, RDxReal*& size) const {
  size = relief.state ? relief.state->GetReliefSize()
                      : relief.feature->GetState(MBxOptionSlots::kCornerReliefSize);
  return size ? S_OK : E_FAIL;
}

HRESULT CKxCornerOptions::GetKeptOption(const Relief& relief, LONG& option) const {
  LONG type = 0;
  KX_TRY(GetReliefType(relief, type));
  option = MBxCornerReliefOptionOf(type);
  if (!option) {
    option = kPlainTwoBendOption;
  }
  return S_OK;
}

HRESULT CKxCornerOptions::BeginEdit(Relief& relief, IKxSheetMetalFeatureService*& service) const {
  KX_TRY(Owner().GetSheetMetalService(service));
  return GetRelief(relief);
}

HRESULT CKxCornerOptions::SetFlangeRelief(IKxSheetMetalFeatureService& service,
                                          const Relief& relief, const KxFeatureValue* size,
                                          LONG type, LONG option) {
  auto* flange = KxMetaCast<MBxBaseFlangeFeature>(KxGetBrowserParent(relief.feature));
  KX_REQUIRE(flange, E_FAIL);
  KxCornerReliefValues values{{}, type, option};
  if (size) {
    values.size = *size;
  } else {
    RDxReal* current = nullptr;
    KX_TRY(GetReliefSize(relief, current));
    KX_TRY(KxReadParameterValue(Factory(), current, values.size));
  }
  return service.Options().SetFlangeCornerRelief(*relief.feature, *flange, values);
}

template <class Change>
HRESULT CKxCornerOptions::EditCornerData(IKxSheetMetalFeatureService& service, RDxFeature& feature,
                                         Change&& change) {
  CornerData data;
  KX_TRY(service.Options().GetCornerData(feature, data));
  KX_TRY(change(data));
  return service.Options().SetCornerData(feature, data);
}

HRESULT CKxCornerOptions::get_CornerReliefType(CornerReliefTypeEnum* type) {
  KX_CLEAR_OUT(type);
  Relief relief;
  KX_TRY(GetRelief(relief));
  LONG stored = 0;
  KX_TRY(GetReliefType(relief, stored));
  std::optional<bool> global = relief.state
                                   ? std::optional(relief.state->GetGlobalFlag())
                                   : relief.feature->GetValue(MBxOptionSlots::kCornerReliefDefault);
  KX_REQUIRE(global, E_FAIL);
  if (*global) {
    return KxGetValue(kDefaultCornerRelief, type);
  }
  const LONG code = MBxCornerReliefCodeOf(stored);
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<CornerReliefTypeEnum>(code), type);
}

HRESULT CKxCornerOptions::get_CornerReliefOption(TwoBendIntersectionOptionEnum* option) {
  KX_CLEAR_OUT(option);
  Relief relief;
  KX_TRY(GetRelief(relief));
  LONG stored = 0;
  KX_TRY(GetReliefType(relief, stored));
  const LONG code = MBxCornerReliefOptionOf(stored);
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<TwoBendIntersectionOptionEnum>(code), option);
}

HRESULT CKxCornerOptions::put_CornerReliefType(CornerReliefTypeEnum type) {
  Relief relief;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(BeginEdit(relief, service));
  if (relief.state) {
    LONG option = 0;
    KX_TRY(GetKeptOption(relief, option));
    return SetFlangeRelief(*service, relief, nullptr, type, OptionOfType(type, option));
  }
  return EditCornerData(*service, *relief.feature, [&](CornerData& data) -> HRESULT {
    if (type == kDefaultCornerRelief) {
      data.SetUseDefaultReliefSettings(true);
      return S_OK;
    }
    LONG model = 0;
    if (data.IsTervokCorner()) {
      KX_REQUIRE(type >= kSeamSquareCornerRelief && type <= kSeamTearCornerRelief, E_INVALIDARG);
      model = *MBxCornerReliefTypeOf(type, 0);
    } else {
      TwoBendIntersectionOptionEnum option = {};
      if (HasOptions(type)) {
        KX_TRY(get_CornerReliefOption(&option));
      }
      KX_TRY(FirstFamilyType(type, option, model));
    }
    data.SetCornerReliefType(model);
    return S_OK;
  });
}

HRESULT CKxCornerOptions::put_CornerReliefOption(TwoBendIntersectionOptionEnum option) {
  Relief relief;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(BeginEdit(relief, service));
  if (relief.state) {
    CornerReliefTypeEnum type = {};
    TwoBendIntersectionOptionEnum current = {};
    KX_TRY(get_CornerReliefType(&type));
    KX_TRY(get_CornerReliefOption(&current));
    return SetFlangeRelief(*service, relief, nullptr, type, option);
  }
  return EditCornerData(*service, *relief.feature, [&](CornerData& data) -> HRESULT {
    data.SetUseDefaultReliefSettings(false);
    const std::optional<LONG> model = TypeOfOption(option);
    KX_REQUIRE(model, E_INVALIDARG);
    data.SetCornerReliefType(*model);
    return S_OK;
  });
}

HRESULT CKxCornerOptions::get_CornerReliefSize(VARIANT* size) {
  KX_CLEAR_OUT(size);
  Relief relief;
  KX_TRY(GetRelief(relief));
  RDxReal* parameter = nullptr;
  KX_TRY(GetReliefSize(relief, parameter));
  return KxHandOutParameter(Factory(), parameter, size);
}

HRESULT CKxCornerOptions::put_CornerReliefSize(VARIANT size) {
  KxFeatureValue read;
  KX_TRY(KxReadSheetMetalValue(Factory(), size, RDxUnitKind::kLength, read));
  KX_REQUIRE(read.number > 0.0, KxRefuseArgument(E_INVALIDARG, L"CornerReliefSize",
                                                 KxArgumentFault::kOutOfRange, L"above 0"));
  Relief relief;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(BeginEdit(relief, service));
  if (relief.state) {
    CornerReliefTypeEnum type = {};
    LONG option = 0;
    KX_TRY(get_CornerReliefType(&type));
    KX_TRY(GetKeptOption(relief, option));
    return SetFlangeRelief(*service, relief, &read, type, option);
  }
  // The record takes texts only, so a bare number goes in the document's unit.
  std::wstring text = read.text;
  if (text.empty()) {
    KX_TRY(KxWriteInDocumentUnits(*Factory(), read.number, RDxUnitKind::kLength, text));
  }
  return EditCornerData(*service, *relief.feature, [&](CornerData& data) {
    data.SetCornerReliefSize(text);
    return S_OK;
  });
}

HRESULT CKxCornerOptions::get_CornerReliefSizeApplicable(VARIANT_BOOL* applicable) {
  KX_CLEAR_OUT(applicable);
  Relief relief;
  KX_TRY(GetRelief(relief));
  LONG type = 0;
  KX_TRY(GetReliefType(relief, type));
  const std::optional<bool> hasSize = MBxCornerReliefHasSize(type);
  KX_REQUIRE(hasSize, E_FAIL);
  return KxGetFlag(*hasSize, applicable);
}

HRESULT CKxCornerOptions::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Owner().ExternalQueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxCornerOptions::Copy(CornerOptions** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientCornerOptions> made = KxNew<CKxTransientCornerOptions>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->GetDefaultsResult());
  KX_TRY(CopyToTransient(*made));
  return KxHandOut(made, copy);
}

HRESULT CKxCornerOptions::CopyToTransient(CKxTransientCornerOptions& target) {
  KxCornerReliefValues values{{}, kNoReliefCornerRelief, kPlainTwoBendOption};
  CornerReliefTypeEnum type = {};
  KX_TRY(get_CornerReliefType(&type));
  values.type = type;
  if (HasOptions(type)) {
    TwoBendIntersectionOptionEnum option = {};
    KX_TRY(get_CornerReliefOption(&option));
    values.option = option;
  }
  CComVariant size;
  KX_TRY(get_CornerReliefSize(&size));
  if (SUCCEEDED(size.ChangeType(VT_DISPATCH))) {
    CComPtr<Parameter> parameter;
    if (!size.pdispVal || FAILED(size.pdispVal->QueryInterface(KX_IID_AND_OUT(&parameter.p))) ||
        !parameter) {
      return E_INVALIDARG;
    }
    CComBSTR text;
    KX_TRY(parameter->get_Expression(&text));
    if (text) {
      values.size.text.assign(text, text.Length());
    }
  }
  target.SetAll(values);
  return S_OK;
}

// The client's options.

CKxTransientCornerOptions::CKxTransientCornerOptions(
    CKxSheetMetalTransientDefinitionBase& definition)
    : KxAutomation(definition),
      sheetMetal_(definition.GetSheetMetalPvtFactory()),
      definition_(&definition) {
  ApplyStyleDefaults();
}

CKxTransientCornerOptions::CKxTransientCornerOptions(CSheetMetalPvtFactory& factory)
    : KxAutomation(factory), sheetMetal_(factory) {
  ApplyStyleDefaults();
}

void CKxTransientCornerOptions::ApplyStyleDefaults() {
  CComPtr<SheetMetalStyle> style;
  if (FAILED(defaults_ = sheetMetal_.GetActiveSheetMetalStyle(&style)) || !style) {
    return;
  }
  TwoBendIntersectionTypeEnum type = {};
  if (FAILED(defaults_ = style->get_TwoBendIntersectionType(&type))) {
    return;
  }
  values_.type = type;
  if (HasOptions(type)) {
    TwoBendIntersectionOptionEnum option = {};
    if (FAILED(defaults_ = style->get_TwoBendIntersectionOption(&option))) {
      return;
    }
    values_.option = option;
  } else {
    values_.option = kPlainTwoBendOption;
  }
  CComBSTR size;
  if (SUCCEEDED(defaults_ = style->get_TwoBendIntersectionSize(&size)) && size) {
    values_.size = {0.0, std::wstring(size, size.Length())};
  }
}

KxCornerReliefValues CKxTransientCornerOptions::GetValues() const {
  KxCornerReliefValues values = values_;
  values.option = HasOptions(values.type) ? OptionOfType(values.type, values.option)
                                          : static_cast<LONG>(kPlainTwoBendOption);
  return values;
}

HRESULT CKxTransientCornerOptions::get_CornerReliefType(CornerReliefTypeEnum* type) {
  return KxGetValue(static_cast<CornerReliefTypeEnum>(values_.type), type);
}

HRESULT CKxTransientCornerOptions::put_CornerReliefType(CornerReliefTypeEnum type) {
  KX_REQUIRE(IsStoredType(type), E_INVALIDARG);
  values_.option = OptionOfType(type, values_.option);
  values_.type = type;
  return S_OK;
}

HRESULT CKxTransientCornerOptions::get_CornerReliefOption(TwoBendIntersectionOptionEnum* option) {
  KX_CLEAR_OUT(option);
  KX_REQUIRE(HasOptions(values_.type), E_FAIL);
  return KxGetValue(static_cast<TwoBendIntersectionOptionEnum>(values_.option), option);
}

HRESULT CKxTransientCornerOptions::put_CornerReliefOption(TwoBendIntersectionOptionEnum option) {
  KX_REQUIRE(HasOptions(values_.type), E_FAIL);
  KX_REQUIRE(MBxCornerReliefTypeOf(values_.type, option), E_INVALIDARG);
  values_.option = option;
  return S_OK;
}

HRESULT CKxTransientCornerOptions::get_CornerReliefSize(VARIANT* size) {
  return KxHandOutValue(values_.size, size);
}

HRESULT CKxTransientCornerOptions::put_CornerReliefSize(VARIANT size) {
  KxFeatureValue read;
  KX_TRY(KxReadSheetMetalValue(sheetMetal_.Factory(), size, RDxUnitKind::kLength, read));
  KX_REQUIRE(read.number > 0.0, KxRefuseArgument(E_INVALIDARG, L"CornerReliefSize",
                                                 KxArgumentFault::kOutOfRange, L"above 0"));
  values_.size = read;
  return S_OK;
}

HRESULT CKxTransientCornerOptions::get_CornerReliefSizeApplicable(VARIANT_BOOL* applicable) {
  KX_CLEAR_OUT(applicable);
  LONG type = values_.type;
  if (type == kDefaultCornerRelief) {
    CComPtr<SheetMetalStyle> style;
    KX_TRY(sheetMetal_.GetActiveSheetMetalStyle(&style));
    KX_REQUIRE(style, E_FAIL);
    TwoBendIntersectionTypeEnum styleType = {};
    KX_TRY(style->get_TwoBendIntersectionType(&styleType));
    type = styleType;
  }
  const std::optional<bool> hasSize = CodeHasSize(type);
  KX_REQUIRE(hasSize, E_FAIL);
  return KxGetFlag(*hasSize, applicable);
}

HRESULT CKxTransientCornerOptions::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return definition_ ? definition_->ExternalQueryInterface(KX_IID_AND_OUT(parent)) : S_OK;
}

HRESULT CKxTransientCornerOptions::Copy(CornerOptions** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

CKxTransientCornerOptions* KxTransientCornerOptionsOf(IUnknown* object) {
  return dynamic_cast<CKxTransientCornerOptions*>(KxObject::From(object));
}

// How definitions hand them out.

HRESULT KxLiveCornerOptions::HandOut(CKxSheetMetalFeatureDefinitionBase& owner,
                                     CornerOptions** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxCornerOptions> options = options_.GetOrCreate(owner);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return KxHandOut(options, result);
}

HRESULT KxLiveCornerOptions::CopyTo(CKxSheetMetalFeatureDefinitionBase& owner,
                                    CKxTransientCornerOptions& target) {
  const CComPtr<CKxCornerOptions> options = options_.GetOrCreate(owner);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return options->CopyToTransient(target);
}

CKxTransientCornerOptions* KxHeldCornerOptions::Get(
    CKxSheetMetalTransientDefinitionBase& definition) {
  const CComPtr<CKxTransientCornerOptions> options = options_.GetOrCreate(definition);
  if (options && FAILED(options->GetDefaultsResult())) {
    options_.Drop();
    return nullptr;
  }
  return options;
}

HRESULT KxHeldCornerOptions::HandOut(CKxSheetMetalTransientDefinitionBase& definition,
                                     CornerOptions** result) {
  KX_CLEAR_OUT(result);
  CKxTransientCornerOptions* options = Get(definition);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return KxHandOut(CComPtr<CKxTransientCornerOptions>(options), result);
}

HRESULT KxHeldCornerOptions::Assign(CKxSheetMetalTransientDefinitionBase& definition,
                                    CornerOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CKxTransientCornerOptions* source = KxTransientCornerOptionsOf(options);
  KX_REQUIRE(source, KxRefuseOtherOptions(E_FAIL));
  CKxTransientCornerOptions* own = Get(definition);
  KX_REQUIRE(own, E_OUTOFMEMORY);
  own->AssignValues(*source);
  return S_OK;
}

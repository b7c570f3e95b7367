#include "features/sheetmetal/options/bend_options.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/model/sheet_metal.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/values.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "sheetmodel/options.h"
#include "sheetmodel/styles.h"

namespace {

bool IsTransitionCode(LONG code) {
  return code == kDefaultBendTransition || MBxTransitionTypeOf(code);
}

bool IsReliefCode(LONG code) {
  return code == kDefaultBendReliefType || MBxBendReliefTypeOf(code);
}

// A length text that a style gave, with no value until the host evaluates it.
KxFeatureValue StyleText(const CComBSTR& text) {
  return text ? KxFeatureValue{0.0, std::wstring(text, text.Length())} : KxFeatureValue{};
}

}  // namespace

// The live options.

CKxBendOptions::CKxBendOptions(CKxSheetMetalFeatureDefinitionBase& owner, bool ofCorner)
    : KxAutomation(owner), ofCorner_(ofCorner) {}

CKxSheetMetalFeatureDefinitionBase& CKxBendOptions::Owner() const {
  return OwnerAs<CKxSheetMetalFeatureDefinitionBase>();
}

HRESULT CKxBendOptions::GetOptionFeature(const RDxFeature*& feature) const {
  feature = Owner().GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  if (KxIsFlangePlate<MBxBaseFlangeFeature>(feature)) {
    feature = KxGetParentFlangeBend(feature);
  }
  return feature ? S_OK : E_FAIL;
}

HRESULT CKxBendOptions::GetTransitionState(const MBxTransitionState*& state) const {
  state = nullptr;
  const RDxFeature* feature = nullptr;
  KX_TRY(GetOptionFeature(feature));
  state = feature->GetState(MBxOptionSlots::kTransition);
  return S_OK;
}

HRESULT CKxBendOptions::GetBendReliefState(const MBxBendReliefState*& state) const {
  state = nullptr;
  const RDxFeature* feature = nullptr;
  KX_TRY(GetOptionFeature(feature));
  KX_REQUIRE(!ofCorner_, E_FAIL);
  state = feature->GetState(MBxOptionSlots::kBendRelief);
  return state ? S_OK : E_FAIL;
}

HRESULT CKxBendOptions::GetTransitionRadius(RDxReal*& radius) const {
  radius = nullptr;
  const MBxTransitionState* state = nullptr;
  KX_TRY(GetTransitionState(state));
  KX_REQUIRE(state, E_FAIL);
  radius = state->GetTransitionRadius();
  if (!radius) {
    MBxUserSettingsAttribute* settings = nullptr;
    KX_TRY(Owner().GetUserSettings(settings));
    radius = settings->GetState(MBxUserSettingsAttribute::kTransitionRadius);
  }
  return radius ? S_OK : E_INVALIDARG;
}

HRESULT CKxBendOptions::get_BendTransitionType(BendTransitionTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const MBxTransitionState* state = nullptr;
  KX_TRY(GetTransitionState(state));
  if (!state || state->GetGlobalFlag()) {
    return KxGetValue(kDefaultBendTransition, type);
  }
  const LONG code = MBxTransitionCodeOf(state->GetType().value_or(-1));
  KX_REQUIRE(code, E_NOTIMPL);
  return KxGetValue(static_cast<BendTransitionTypeEnum>(code), type);
}

HRESULT CKxBendOptions::put_BendTransitionType(BendTransitionTypeEnum) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_BendReliefShape(BendReliefTypeEnum* shape) {
  KX_CLEAR_OUT(shape);
  const MBxBendReliefState* state = nullptr;
  KX_TRY(GetBendReliefState(state));
  if (state->GetGlobalFlag()) {
    return KxGetValue(kDefaultBendReliefType, shape);
  }
  const LONG code = MBxBendReliefCodeOf(state->GetType().value_or(-1));
  KX_REQUIRE(code, E_NOTIMPL);
  return KxGetValue(static_cast<BendReliefTypeEnum>(code), shape);
}

HRESULT CKxBendOptions::put_BendReliefShape(BendReliefTypeEnum) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_BendReliefWidth(VARIANT* width) {
  KX_CLEAR_OUT(width);
  const MBxBendReliefState* state = nullptr;
  KX_TRY(GetBendReliefState(state));
  return KxHandOutParameter(Factory(), state->GetSavedWidth(), width);
}

HRESULT CKxBendOptions::put_BendReliefWidth(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_BendReliefDepth(VARIANT* depth) {
  KX_CLEAR_OUT(depth);
  const MBxBendReliefState* state = nullptr;
  KX_TRY(GetBendReliefState(state));
  return KxHandOutParameter(Factory(), state->GetDepth(), depth);
}

HRESULT CKxBendOptions::put_BendReliefDepth(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_MinimumRemnant(VARIANT* remnant) {
  KX_CLEAR_OUT(remnant);
  const MBxBendReliefState* state = nullptr;
  KX_TRY(GetBendReliefState(state));
  return KxHandOutParameter(Factory(), state->GetMinTol(), remnant);
}

HRESULT CKxBendOptions::put_MinimumRemnant(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_TransitionRadius(VARIANT* radius) {
  KX_CLEAR_OUT(radius);
  RDxReal* parameter = nullptr;
  KX_TRY(GetTransitionRadius(parameter));
  return KxHandOutParameter(Factory(), parameter, radius);
}

HRESULT CKxBendOptions::put_TransitionRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxBendOptions::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Owner().ExternalQueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxBendOptions::Copy(BendOptions** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientBendOptions> made = KxNew<CKxTransientBendOptions>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->GetDefaultsResult());
  KX_TRY(CopyToTransient(*made));
  return KxHandOut(made, copy);
}

HRESULT CKxBendOptions::CopyToTransient(CKxTransientBendOptions& target) {
  KxBendOptionValues values;
  BendTransitionTypeEnum transition = {};
  KX_TRY(get_BendTransitionType(&transition));
  values.bendTransition = transition;
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  if (ofCorner_) {
    values.reliefShape = kDefaultBendReliefType;
  } else {
    BendReliefTypeEnum shape = {};
    KX_TRY(get_BendReliefShape(&shape));
    values.reliefShape = shape;
    const MBxBendReliefState* relief = nullptr;
    KX_TRY(GetBendReliefState(relief));
    KX_TRY(KxReadParameterValue(factory, relief->GetSavedWidth(), values.reliefWidth));
    KX_TRY(KxReadParameterValue(factory, relief->GetDepth(), values.reliefDepth));
    KX_TRY(KxReadParameterValue(factory, relief->GetMinTol(), values.minimumRemnant));
  }
  RDxReal* radius = nullptr;
  KX_TRY(GetTransitionRadius(radius));
  KX_TRY(KxReadParameterValue(factory, radius, values.transitionRadius));
  target.SetAll(values, ofCorner_);
  return S_OK;
}

// The client's options.

CKxTransientBendOptions::CKxTransientBendOptions(CKxSheetMetalTransientDefinitionBase& definition,
                                                 bool ofCorner)
    : KxAutomation(definition),
      sheetMetal_(definition.GetSheetMetalPvtFactory()),
      definition_(&definition),
      ofCorner_(ofCorner) {
  ApplyStyleDefaults();
}

CKxTransientBendOptions::CKxTransientBendOptions(CSheetMetalPvtFactory& factory)
    : KxAutomation(factory), sheetMetal_(factory) {
  ApplyStyleDefaults();
}

void CKxTransientBendOptions::ApplyStyleDefaults() {
  values_.host.bendTransition = kNoBendTransition;
  values_.host.reliefShape = kStraightBendReliefType;
  CComPtr<SheetMetalStyle> style;
  if (FAILED(defaults_ = sheetMetal_.GetActiveSheetMetalStyle(&style)) || !style) {
    return;
  }
  BendReliefTypeEnum shape = {};
  if (FAILED(defaults_ = style->get_BendReliefType(&shape))) {
    return;
  }
  values_.host.reliefShape = shape;
  BendTransitionTypeEnum transition = {};
  if (FAILED(defaults_ = style->get_BendTransition(&transition))) {
    return;
  }
  values_.host.bendTransition = transition;
  CComBSTR depth, width, remnant, radius;
  if (FAILED(defaults_ = style->get_BendReliefDepth(&depth)) ||
      FAILED(defaults_ = style->get_BendReliefWidth(&width))) {
    return;
  }
  values_.host.reliefDepth = StyleText(depth);
  values_.host.reliefWidth = StyleText(width);
  for (KxFeatureValue* length : {&values_.host.reliefDepth, &values_.host.reliefWidth}) {
    KxFeatureValue evaluated;
    const CComVariant text(length->text.c_str());
    if (text.vt == VT_ERROR) {
      // The text could not be copied, which the call that made these options reports.
      KxNoteExhaustion();
      defaults_ = E_OUTOFMEMORY;
      return;
    }
    if (FAILED(defaults_ = ReadLength(text, evaluated))) {
      return;
    }
    length->number = evaluated.number;
  }
  if (FAILED(defaults_ = style->get_MinimumRemnant(&remnant)) ||
      FAILED(defaults_ = style->get_BendRadius(&radius))) {
    return;
  }
  values_.host.minimumRemnant = StyleText(remnant);
  values_.host.transitionRadius = StyleText(radius);
}

HRESULT CKxTransientBendOptions::ReadLength(const VARIANT& value, KxFeatureValue& length) const {
  return KxReadSheetMetalValue(sheetMetal_.Factory(), value, RDxUnitKind::kLength, length);
}

HRESULT CKxTransientBendOptions::CheckRelief(double width, double depth) const {
  KX_REQUIRE(width > 0.0 && depth > 0.0, E_INVALIDARG);
  LONG shape = values_.host.reliefShape;
  if (shape == kDefaultBendReliefType) {
    CComPtr<SheetMetalStyle> style;
    KX_TRY(sheetMetal_.GetActiveSheetMetalStyle(&style));
    KX_REQUIRE(style, E_FAIL);
    BendReliefTypeEnum styleShape = {};
    KX_TRY(style->get_BendReliefType(&styleShape));
    shape = styleShape;
  }
  KX_REQUIRE(shape != kRoundBendReliefType || width <= 2 * depth, E_INVALIDARG);
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_BendTransitionType(BendTransitionTypeEnum* type) {
  return KxGetValue(static_cast<BendTransitionTypeEnum>(values_.host.bendTransition), type);
}

HRESULT CKxTransientBendOptions::put_BendTransitionType(BendTransitionTypeEnum type) {
  KX_REQUIRE(IsTransitionCode(type),
             KxRefuseArgument(E_INVALIDARG, L"BendTransitionType", KxArgumentFault::kUnknownCode));
  values_.host.bendTransition = type;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_BendReliefShape(BendReliefTypeEnum* shape) {
  KX_CLEAR_OUT(shape);
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  return KxGetValue(static_cast<BendReliefTypeEnum>(values_.host.reliefShape), shape);
}

HRESULT CKxTransientBendOptions::put_BendReliefShape(BendReliefTypeEnum shape) {
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  KX_REQUIRE(IsReliefCode(shape),
             KxRefuseArgument(E_INVALIDARG, L"BendReliefShape", KxArgumentFault::kUnknownCode));
  values_.host.reliefShape = shape;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_BendReliefWidth(VARIANT* width) {
  KX_CLEAR_OUT(width);
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  return KxHandOutValue(values_.host.reliefWidth, width);
}

HRESULT CKxTransientBendOptions::put_BendReliefWidth(VARIANT width) {
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  KxFeatureValue read;
  KX_TRY(ReadLength(width, read));
  KX_TRY(CheckRelief(read.number, values_.host.reliefDepth.number));
  values_.host.reliefWidth = read;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_BendReliefDepth(VARIANT* depth) {
  KX_CLEAR_OUT(depth);
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  return KxHandOutValue(values_.host.reliefDepth, depth);
}

HRESULT CKxTransientBendOptions::put_BendReliefDepth(VARIANT depth) {
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  KxFeatureValue read;
  KX_TRY(ReadLength(depth, read));
  KX_TRY(CheckRelief(values_.host.reliefWidth.number, read.number));
  values_.host.reliefDepth = read;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_MinimumRemnant(VARIANT* remnant) {
  KX_CLEAR_OUT(remnant);
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  return KxHandOutValue(values_.host.minimumRemnant, remnant);
}

HRESULT CKxTransientBendOptions::put_MinimumRemnant(VARIANT remnant) {
  KX_REQUIRE(!IsCornerOptions(), E_FAIL);
  KxFeatureValue read;
  KX_TRY(ReadLength(remnant, read));
  KX_REQUIRE(read.number > 0.0, KxRefuseArgument(E_INVALIDARG, L"MinimumRemnant",
                                                 KxArgumentFault::kOutOfRange, L"above 0"));
  values_.host.minimumRemnant = read;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_TransitionRadius(VARIANT* radius) {
  return KxHandOutValue(values_.host.transitionRadius, radius);
}

HRESULT CKxTransientBendOptions::put_TransitionRadius(VARIANT radius) {
  KxFeatureValue read;
  KX_TRY(ReadLength(radius, read));
  KX_REQUIRE(read.number > 0.0, KxRefuseArgument(E_INVALIDARG, L"TransitionRadius",
                                                 KxArgumentFault::kOutOfRange, L"above 0"));
  values_.host.transitionRadius = read;
  return S_OK;
}

HRESULT CKxTransientBendOptions::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return definition_ ? definition_->ExternalQueryInterface(KX_IID_AND_OUT(parent)) : S_OK;
}

HRESULT CKxTransientBendOptions::Copy(BendOptions** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

CKxTransientBendOptions* KxTransientBendOptionsOf(IUnknown* object) {
  return dynamic_cast<CKxTransientBendOptions*>(KxObject::From(object));
}

HRESULT KxRefuseOtherOptions(HRESULT failure) {
  return KxRefuseArgument(failure, {}, KxArgumentFault::kWrongKind,
                          L"the options of a definition that a Create member made");
}

// How definitions hand them out.

CComPtr<CKxBendOptions> KxLiveBendOptions::Get(CKxSheetMetalFeatureDefinitionBase& owner,
                                               bool ofCorner) {
  return options_.GetOrCreate(owner, ofCorner);
}

HRESULT KxLiveBendOptions::HandOut(CKxSheetMetalFeatureDefinitionBase& owner, BendOptions** result,
                                   bool ofCorner) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxBendOptions> options = Get(owner, ofCorner);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return KxHandOut(options, result);
}

HRESULT KxLiveBendOptions::CopyTo(CKxSheetMetalFeatureDefinitionBase& owner,
                                  CKxTransientBendOptions& target, bool ofCorner) {
  const CComPtr<CKxBendOptions> options = Get(owner, ofCorner);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return options->CopyToTransient(target);
}

HRESULT KxLiveBendOptions::Apply(const CKxSheetMetalFeatureDefinitionBase& owner,
                                 BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CKxTransientBendOptions* given = KxTransientBendOptionsOf(options);
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(owner.GetSheetMetalService(service));
  RDxFeature* feature = owner.GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  return service->Options().SetBendOptions(*feature, given->GetValues());
}

CKxTransientBendOptions* KxHeldBendOptions::Get(CKxSheetMetalTransientDefinitionBase& definition,
                                                bool ofCorner) {
  const CComPtr<CKxTransientBendOptions> options = options_.GetOrCreate(definition, ofCorner);
  if (options && FAILED(options->GetDefaultsResult())) {
    options_.Drop();
    return nullptr;
  }
  return options;
}

HRESULT KxHeldBendOptions::HandOut(CKxSheetMetalTransientDefinitionBase& definition,
                                   BendOptions** result, bool ofCorner) {
  KX_CLEAR_OUT(result);
  CKxTransientBendOptions* options = Get(definition, ofCorner);
  KX_REQUIRE(options, E_OUTOFMEMORY);
  return KxHandOut(CComPtr<CKxTransientBendOptions>(options), result);
}

HRESULT KxHeldBendOptions::Assign(CKxSheetMetalTransientDefinitionBase& definition,
                                  BendOptions* options, bool ofCorner) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CKxTransientBendOptions* source = KxTransientBendOptionsOf(options);
  KX_REQUIRE(source, KxRefuseOtherOptions(E_FAIL));
  CKxTransientBendOptions* own = Get(definition, ofCorner);
  KX_REQUIRE(own, E_OUTOFMEMORY);
  own->Assign(*source);
  return S_OK;
}

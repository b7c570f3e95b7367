#include "features/sheetmetal/styles/sheet_metal_style.h"

#include "apikit/argument_refusal.h"
#include "apikit/make_object.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/private_factory.h"
#include "modelquery/resolution.h"
#include "platform/atl/com_bstr.h"

namespace {

// The value of a length text; E_INVALIDARG for an empty text or one that is no length.
HRESULT EvaluateLength(CCalvoraPvtFactory* factory, BSTR text, double& value) {
  KX_REQUIRE(text && SysStringLen(text) > 0,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  VARIANT given = {};
  given.vt = VT_BSTR;
  given.bstrVal = text;
  std::wstring expression;
  bool isText = false;
  return KxVariantToExpression(factory, given, RDxUnitKind::kLength, expression, value, isText);
}

// What a client's object for a material or an unfold method stands for: `unsupported` for an
// object without a way to the model, the failure of one whose model object is gone, null for one
// that stands for nothing (which leaves the style without one), E_INVALIDARG for another kind.
template <class Kind>
HRESULT ReadStyleArgument(IUnknown* object, HRESULT unsupported, Kind*& node) {
  node = nullptr;
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(unsupported, {}, KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  const HRESULT got = support->GetObject(&handle);
  // An object of this library whose model object is missing stands for one deleted, or of a
  // document that is closed.
  KX_REQUIRE(SUCCEEDED(got) || got == E_OUTOFMEMORY,
             KxRefuseArgument(got, {}, KxArgumentFault::kGone));
  KX_TRY(got);
  RSeIDed* internal = handle.Node();
  node = KxMetaCast<Kind>(internal);
  return node || !internal ? S_OK : KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind);
}

}  // namespace

CKxSheetMetalStyle::CKxSheetMetalStyle(CKxSheetMetalStyles& owner, MBxSheetMetalRuleStyle& style)
    : CKxPartStyle(owner, style) {}

CKxSheetMetalStyles& CKxSheetMetalStyle::Styles() const {
  return OwnerAs<CKxSheetMetalStyles>();
}

HRESULT CKxSheetMetalStyle::WrapStyle(RDxNode& style, REFIID iid, void** result) {
  return Styles().GetStyleObject(&style, iid, result);
}

HRESULT CKxSheetMetalStyle::GetRule(MBxSheetMetalRuleStyle*& style,
                                    IKxSheetMetalStyleOperations*& operations) {
  RDxNode* node = nullptr;
  KX_TRY(GetStyle(node, operations));
  style = KxMetaCast<MBxSheetMetalRuleStyle>(node);
  return style ? S_OK : E_FAIL;
}

HRESULT CKxSheetMetalStyle::GetLength(MBxRuleLength length, BSTR* text) {
  KX_CLEAR_OUT(text);
  const auto* style = NodeAs<MBxSheetMetalRuleStyle>();
  KX_REQUIRE(style, KxFailGone());
  return GetText(style->GetLength(length), text);
}

HRESULT CKxSheetMetalStyle::PutLength(MBxRuleLength length, BSTR text, bool zeroAllowed) {
  double value = 0;
  KX_TRY(EvaluateLength(Factory(), text, value));
  // Its features are measured by it, so it holds a size that a measure holds.
  KX_REQUIRE(
      (zeroAllowed ? value >= 0 : value > 0) && MIxIsMeasurableLength(value),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                       zeroAllowed ? L"0, or 1e-06 cm to 1e+30 cm" : L"1e-06 cm to 1e+30 cm"));
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  const std::wstring given(BstrView(text));
  // The thickness and the gap are left alone when they stay as they are; any other length is
  // written again, which the service takes as no edit when the text is the one held.
  const bool keptWhenSame =
      length == MBxRuleLength::kThickness || length == MBxRuleLength::kGapSize;
  if (keptWhenSame && style->GetLength(length) == given) {
    return S_OK;
  }
  return operations->SetRuleLength(*style, length, given);
}

HRESULT CKxSheetMetalStyle::GetChoice(MBxRuleChoice choice, LONG* code) {
  KX_CLEAR_OUT(code);
  const auto* style = NodeAs<MBxSheetMetalRuleStyle>();
  KX_REQUIRE(style, KxFailGone());
  const LONG mapped = KxRuleChoiceCodes(choice).CodeOf(style->GetChoice(choice));
  KX_REQUIRE(mapped, E_FAIL);
  return KxGetValue(mapped, code);
}

HRESULT CKxSheetMetalStyle::PutChoice(MBxRuleChoice choice, LONG code) {
  LONG current = 0;
  KX_TRY(GetChoice(choice, &current));
  if (current == code) {
    return S_OK;
  }
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  return operations->SetRuleChoice(*style, choice, code);
}

HRESULT CKxSheetMetalStyle::put_Name(BSTR name) {
  std::wstring text;
  KX_TRY(ReadName(name, text));
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(RequireInDocument(style, operations));
  if (style->GetName() == text) {
    return S_OK;
  }
  return operations->RenameStyle(*style, text);
}

HRESULT CKxSheetMetalStyle::Copy(BSTR name, Style** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(name && SysStringLen(name) > 0,
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  RDxNode* copy = nullptr;
  KX_TRY(operations->CopyStyle(*style, std::wstring(BstrView(name)), copy));
  KX_REQUIRE(copy, E_FAIL);
  return WrapStyle(*copy, KX_IID_AND_OUT(result));
}

HRESULT CKxSheetMetalStyle::Activate() {
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  return operations->Activate(*style);
}

HRESULT CKxSheetMetalStyle::get_BendRadius(BSTR* radius) {
  return GetLength(MBxRuleLength::kBendRadius, radius);
}

HRESULT CKxSheetMetalStyle::put_BendRadius(BSTR radius) {
  return PutLength(MBxRuleLength::kBendRadius, radius);
}

HRESULT CKxSheetMetalStyle::get_BendReliefType(BendReliefTypeEnum* type) {
  return GetChoice(MBxRuleChoice::kBendReliefType, reinterpret_cast<LONG*>(type));
}

HRESULT CKxSheetMetalStyle::put_BendReliefType(BendReliefTypeEnum type) {
  return PutChoice(MBxRuleChoice::kBendReliefType, type);
}

HRESULT CKxSheetMetalStyle::get_MinimumRemnant(BSTR* remnant) {
  return GetLength(MBxRuleLength::kMinimumRemnant, remnant);
}

HRESULT CKxSheetMetalStyle::put_MinimumRemnant(BSTR remnant) {
  return PutLength(MBxRuleLength::kMinimumRemnant, remnant, true);
}

HRESULT CKxSheetMetalStyle::get_BendReliefWidth(BSTR* width) {
  return GetLength(MBxRuleLength::kReliefWidth, width);
}

HRESULT CKxSheetMetalStyle::put_BendReliefWidth(BSTR width) {
  return PutLength(MBxRuleLength::kReliefWidth, width);
}

HRESULT CKxSheetMetalStyle::get_BendTransition(BendTransitionTypeEnum* transition) {
  return GetChoice(MBxRuleChoice::kBendTransitionType, reinterpret_cast<LONG*>(transition));
}

HRESULT CKxSheetMetalStyle::put_BendTransition(BendTransitionTypeEnum transition) {
  return PutChoice(MBxRuleChoice::kBendTransitionType, transition);
}

HRESULT CKxSheetMetalStyle::get_BendReliefDepth(BSTR* depth) {
  return GetLength(MBxRuleLength::kReliefDepth, depth);
}

HRESULT CKxSheetMetalStyle::put_BendReliefDepth(BSTR depth) {
  return PutLength(MBxRuleLength::kReliefDepth, depth, true);
}

HRESULT CKxSheetMetalStyle::get_TwoBendIntersectionSize(BSTR* size) {
  return GetLength(MBxRuleLength::kTwoBendIntersectionSize, size);
}

HRESULT CKxSheetMetalStyle::put_TwoBendIntersectionSize(BSTR size) {
  return PutLength(MBxRuleLength::kTwoBendIntersectionSize, size);
}

HRESULT CKxSheetMetalStyle::get_TwoBendIntersectionType(TwoBendIntersectionTypeEnum* type) {
  return GetChoice(MBxRuleChoice::kTwoBendIntersectionType, reinterpret_cast<LONG*>(type));
}

HRESULT CKxSheetMetalStyle::put_TwoBendIntersectionType(TwoBendIntersectionTypeEnum type) {
  return PutChoice(MBxRuleChoice::kTwoBendIntersectionType, type);
}

HRESULT CKxSheetMetalStyle::get_PunchRepresentationType(PunchRepresentationTypeEnum* type) {
  return GetChoice(MBxRuleChoice::kPunchRepresentation, reinterpret_cast<LONG*>(type));
}

HRESULT CKxSheetMetalStyle::put_PunchRepresentationType(PunchRepresentationTypeEnum type) {
  return PutChoice(MBxRuleChoice::kPunchRepresentation, type);
}

HRESULT CKxSheetMetalStyle::get_TransitionRadius(BSTR* radius) {
  return GetLength(MBxRuleLength::kTransitionRadius, radius);
}

HRESULT CKxSheetMetalStyle::put_TransitionRadius(BSTR radius) {
  return PutLength(MBxRuleLength::kTransitionRadius, radius);
}

HRESULT CKxSheetMetalStyle::get_ThreeBendIntersectionType(ThreeBendIntersectionTypeEnum* type) {
  return GetChoice(MBxRuleChoice::kThreeBendIntersectionType, reinterpret_cast<LONG*>(type));
}

HRESULT CKxSheetMetalStyle::put_ThreeBendIntersectionType(ThreeBendIntersectionTypeEnum type) {
  return PutChoice(MBxRuleChoice::kThreeBendIntersectionType, type);
}

HRESULT CKxSheetMetalStyle::get_ThreeBendIntersectionSize(BSTR* size) {
  return GetLength(MBxRuleLength::kThreeBendIntersectionSize, size);
}

HRESULT CKxSheetMetalStyle::put_ThreeBendIntersectionSize(BSTR size) {
  return PutLength(MBxRuleLength::kThreeBendIntersectionSize, size);
}

HRESULT CKxSheetMetalStyle::get_Material(IDispatch** material) {
  KX_CLEAR_OUT(material);
  const auto* style = NodeAs<MBxSheetMetalRuleStyle>();
  KX_REQUIRE(style, KxFailGone());
  MBxMaterialStyle* made = style->GetMaterialStyle();
  KX_REQUIRE(made, S_OK);
  return Styles().GetMaterialObject(*made, material);
}

HRESULT CKxSheetMetalStyle::put_Material(IDispatch* material) {
  KX_REQUIRE(material, KxRefuseArgument(E_INVALIDARG, L"Material", KxArgumentFault::kNotGiven));
  MBxMaterialStyle* given = nullptr;
  KX_TRY(ReadStyleArgument(material, E_FAIL, given));
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  if (given && style->GetMaterialStyle() == given) {
    return S_OK;
  }
  return operations->SetRuleMaterial(*style, given);
}

HRESULT CKxSheetMetalStyle::get_Thickness(BSTR* thickness) {
  return GetLength(MBxRuleLength::kThickness, thickness);
}

HRESULT CKxSheetMetalStyle::put_Thickness(BSTR thickness) {
  return PutLength(MBxRuleLength::kThickness, thickness);
}

HRESULT CKxSheetMetalStyle::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  const auto* style = NodeAs<MBxSheetMetalRuleStyle>();
  KX_REQUIRE(style, KxFailGone());
  MBxSheetMetalUnfoldStyle* unfold = style->GetSheetMetalUnfoldStyle();
  KX_REQUIRE(unfold, S_OK);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
  KX_REQUIRE(sheetMetal, E_FAIL);
  return sheetMetal->GetStyleObject(unfold, KX_IID_AND_OUT(method));
}

HRESULT CKxSheetMetalStyle::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  MBxSheetMetalUnfoldStyle* unfold = nullptr;
  KX_TRY(ReadStyleArgument(method, E_INVALIDARG, unfold));
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  if (unfold && style->GetSheetMetalUnfoldStyle() == unfold) {
    return S_OK;
  }
  return operations->SetRuleUnfoldStyle(*style, unfold);
}

HRESULT CKxSheetMetalStyle::get_BendAngleRepresentationType(BendAngleTypeEnum* type) {
  return GetChoice(MBxRuleChoice::kBendAngleRepresentation, reinterpret_cast<LONG*>(type));
}

HRESULT CKxSheetMetalStyle::put_BendAngleRepresentationType(BendAngleTypeEnum type) {
  return PutChoice(MBxRuleChoice::kBendAngleRepresentation, type);
}

HRESULT CKxSheetMetalStyle::get_GapSize(BSTR* size) {
  return GetLength(MBxRuleLength::kGapSize, size);
}

HRESULT CKxSheetMetalStyle::put_GapSize(BSTR size) {
  return PutLength(MBxRuleLength::kGapSize, size);
}

HRESULT CKxSheetMetalStyle::get_TwoBendIntersectionOption(TwoBendIntersectionOptionEnum* option) {
  KX_CLEAR_OUT(option);
  const auto* style = NodeAs<MBxSheetMetalRuleStyle>();
  KX_REQUIRE(style, KxFailGone());
  const LONG mapped =
      KxTwoBendOptionCodes().CodeOf(style->GetChoice(MBxRuleChoice::kTwoBendIntersectionType));
  KX_REQUIRE(mapped, E_FAIL);
  return KxGetValue(static_cast<TwoBendIntersectionOptionEnum>(mapped), option);
}

HRESULT CKxSheetMetalStyle::put_TwoBendIntersectionOption(TwoBendIntersectionOptionEnum option) {
  TwoBendIntersectionTypeEnum type = {};
  KX_TRY(get_TwoBendIntersectionType(&type));
  KX_REQUIRE(type == kNoReliefTwoBendIntersection || type == kSquareTwoBendIntersection, E_FAIL);
  TwoBendIntersectionOptionEnum current = {};
  KX_TRY(get_TwoBendIntersectionOption(&current));
  if (current == option) {
    return S_OK;
  }
  MBxSheetMetalRuleStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetRule(style, operations));
  return operations->SetTwoBendOption(*style, option);
}

// The collection.

CKxSheetMetalStyles::CKxSheetMetalStyles(CSheetMetalPvtFactory& owner)
    : KxStyleCollection(&owner) {}

HRESULT CKxSheetMetalStyles::ListItems(Entries& styles) {
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  styles = service->Styles().GetRuleStyles(false);
  return S_OK;
}

HRESULT CKxSheetMetalStyles::WrapItem(MBxSheetMetalRuleStyle* const& style,
                                      SheetMetalStyle** result) {
  return GetStyleObject(style, KX_IID_AND_OUT(result));
}

HRESULT CKxSheetMetalStyles::Add(IUnknown* source, BSTR name, SheetMetalStyle** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kNotGiven));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  const auto wrongKind = [](HRESULT failure) {
    return KxRefuseArgument(failure, L"source", KxArgumentFault::kWrongKind,
                            L"a sheet-metal style");
  };
  KX_REQUIRE(source, KxRefuseArgument(E_FAIL, L"source", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(source, IidOf<_IKxObjectSupport>()), wrongKind(E_FAIL));
  auto* style = KxMetaCast<RDxNode>(KxGetInternalObject(source));
  KX_REQUIRE(style, KxRefuseMissingNode(E_INVALIDARG, source, L"source"));
  KX_REQUIRE(SysStringLen(name) > 0, KxRefuseArgument(E_FAIL, L"name", KxArgumentFault::kEmpty));
  // A source of another kind makes a style of its kind, which this collection does not list.
  KX_REQUIRE(KxIsA<MBxSheetMetalRuleStyle>(style), wrongKind(E_INVALIDARG));
  RDxNode* copy = nullptr;
  KX_TRY(service->Styles().CopyStyle(*style, std::wstring(BstrView(name)), copy));
  KX_REQUIRE(copy, E_FAIL);
  return GetStyleObject(copy, KX_IID_AND_OUT(result));
}

HRESULT CKxSheetMetalStyles::GetStyleObject(RSeIDed* style, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(style, E_INVALIDARG);
  auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(style);
  KX_REQUIRE(rule, E_FAIL);
  return KxHandOut(styles_.GetOrCreate(RSeFatTransactedRef(rule), *this, *rule), iid, result);
}

HRESULT CKxSheetMetalStyles::GetMaterialObject(MBxMaterialStyle& material, IDispatch** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(materials_.GetOrCreate(RSeFatTransactedRef(&material), *this, material), result);
}

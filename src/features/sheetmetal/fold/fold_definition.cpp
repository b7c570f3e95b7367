#include "features/sheetmetal/fold/fold_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_handle.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/fold/fold_feature.h"
#include "features/sheetmetal/values.h"
#include "parameters/parameter_object.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

MBxSheetMetalUnfoldStyle* UnfoldStyleOf(IUnknown* method) {
  return KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
}

RDxLine2* LineOf(const RDxSketchOccGeom& geometry) {
  return KxMetaCast<RDxLine2>(RDxIGeometry2(geometry).GetOnlyGeometry());
}

}  // namespace

HRESULT KxReadFoldLine(IUnknown* object, RDxIGeometry2& line, std::wstring_view argument) {
  line = {};
  KX_REQUIRE(KxAnswers(object, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a sketch line"));
  // A line that stands for nothing is refused, not taken as none.
  KX_REQUIRE(KxGetObjectHandle(object), KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
  line = KxGetSketchEntityView(object);
  KX_REQUIRE(
      line && KxMetaCast<RDxLine2>(line.GetOnlyGeometry()),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"a sketch line"));
  return S_OK;
}

// The transient definition.

CKxTransientFoldDefinition::CKxTransientFoldDefinition(CSheetMetalPvtFactory& owner,
                                                       const RDxSketchOccGeom& line,
                                                       const KxFeatureValue& angle)
    : KxAutomation(owner), angle_(angle), line_(line) {}

HRESULT CKxTransientFoldDefinition::TakeDefaults() {
  CKxTransientBendOptions* options = HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  KX_TRY(options->GetDefaultsResult());
  KX_TRY(options->put_BendReliefShape(kDefaultBendReliefType));
  KX_TRY(options->put_BendTransitionType(kDefaultBendTransition));
  CComPtr<UnfoldMethod> method;
  KX_TRY(GetActiveUnfoldMethod(method));
  if (!UnfoldStyleOf(method)) {
    return S_OK;
  }
  SetUnfoldStyle(UnfoldStyleOf(method));
  CComPtr<SheetMetalStyle> style;
  CComBSTR radius;
  KX_TRY(GetActiveSheetMetalStyle(style));
  if (!style) {
    return S_OK;
  }
  KX_TRY(style->get_BendRadius(&radius));
  bendRadius_.text = radius ? std::wstring(radius) : std::wstring();
  return S_OK;
}

void CKxTransientFoldDefinition::SetUnfoldStyle(MBxSheetMetalUnfoldStyle* style) {
  unfold_.Set(style);
}

void CKxTransientFoldDefinition::SetValues(const KxFoldValues& values) {
  angle_ = values.angle;
  bendRadius_ = values.bendRadius;
  foldType_ = values.foldType;
  firstOption_ = values.firstOption;
  secondOption_ = values.secondOption;
  SetUnfoldStyle(values.unfoldStyle);
}

HRESULT CKxTransientFoldDefinition::GetValues(KxFoldValues& values) {
  values = {};
  values.line = LineOf(line_);
  values.unfoldStyle = unfold_.Style();
  KX_REQUIRE(
      values.line && values.unfoldStyle,
      KxFailByOwnRule(*this, E_FAIL, L"the definition's fold line or unfold method is deleted"));
  values.angle = angle_;
  values.bendRadius = bendRadius_;
  values.foldType = foldType_;
  values.firstOption = firstOption_;
  values.secondOption = secondOption_;
  const CKxTransientBendOptions* options = HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  values.bendOptions = options->GetValues();
  return S_OK;
}

CKxTransientBendOptions* CKxTransientFoldDefinition::HeldBendOptions() {
  return bendOptions_.Get(*this);
}

HRESULT CKxTransientFoldDefinition::get_Parent(IDispatch** parent) {
  return KxGetNullObject(parent);
}

HRESULT CKxTransientFoldDefinition::get_FoldAngle(VARIANT* angle) {
  return KxHandOutValue(angle_, angle);
}

HRESULT CKxTransientFoldDefinition::get_BendRadius(VARIANT* radius) {
  return KxHandOutValue(bendRadius_, radius);
}

HRESULT CKxTransientFoldDefinition::get_FoldLine(SketchLine** line) {
  KX_CLEAR_OUT(line);
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  const RDxIGeometry2 view(line_);
  if (!view) {
    return S_OK;
  }
  return factory->GetSketchGeometryObject(view, nullptr, KX_IID_AND_OUT(line));
}

HRESULT CKxTransientFoldDefinition::get_FoldType(FoldTypeEnum* type) {
  return KxGetValue(static_cast<FoldTypeEnum>(foldType_), type);
}

HRESULT CKxTransientFoldDefinition::get_FirstFoldOption(VARIANT_BOOL* value) {
  return KxGetFlag(firstOption_, value);
}

HRESULT CKxTransientFoldDefinition::get_SecondFoldOption(VARIANT_BOOL* value) {
  return KxGetFlag(secondOption_, value);
}

HRESULT CKxTransientFoldDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  return unfold_.GetMethod(GetSheetMetalPvtFactory(), method);
}

HRESULT CKxTransientFoldDefinition::put_FoldAngle(VARIANT angle) {
  KxFeatureValue read;
  KX_TRY(ReadValue(angle, RDxUnitKind::kAngle, read.text, read.number));
  MBxFoldSizes sizes;
  sizes.angle = read.number;
  KX_TRY(KxRefuseFault(MBxWhyFoldMakesNothing(sizes)));
  angle_ = read;
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_BendRadius(VARIANT radius) {
  KxFeatureValue read;
  KX_TRY(ReadValue(radius, RDxUnitKind::kLength, read.text, read.number));
  MBxFoldSizes sizes;
  sizes.bendRadius = read.number;
  KX_TRY(KxRefuseFault(MBxWhyFoldMakesNothing(sizes)));
  bendRadius_ = read;
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_FoldLine(IDispatch* line) {
  KX_REQUIRE(line, KxRefuseArgument(E_INVALIDARG, L"FoldLine", KxArgumentFault::kNotGiven));
  RDxIGeometry2 view;
  KX_TRY(KxReadFoldLine(line, view, L"FoldLine"));
  line_ = view.GetSketchOccGeom();
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_FoldType(FoldTypeEnum type) {
  KX_REQUIRE(KxFoldTypeOfCode(type),
             KxRefuseArgument(E_INVALIDARG, L"FoldType", KxArgumentFault::kUnknownCode));
  foldType_ = type;
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_FirstFoldOption(VARIANT_BOOL value) {
  firstOption_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_SecondFoldOption(VARIANT_BOOL value) {
  secondOption_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientFoldDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  return unfold_.PutMethod(method);
}

HRESULT CKxTransientFoldDefinition::Copy(FoldDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_FAIL;
}

HRESULT CKxTransientFoldDefinition::get_HasUnfoldMethod(VARIANT_BOOL* value) {
  return unfold_.GetHasMethod(value);
}

HRESULT CKxTransientFoldDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  return unfold_.PutHasMethod(value);
}

HRESULT CKxTransientFoldDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxTransientFoldDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(options, IidOf<_IKxObjectSupport>()), E_FAIL);
  KX_REQUIRE(KxTransientBendOptionsOf(options), KxRefuseOtherOptions(E_INVALIDARG));
  return bendOptions_.Assign(*this, options);
}

// The live definition.

CKxFoldDefinition::CKxFoldDefinition(CKxFoldFeature& feature) : Served(feature) {}

HRESULT CKxFoldDefinition::GetFold(const RDxFeature*& fold) const {
  fold = GetInternalFeature();
  KX_REQUIRE(fold && fold->GetTemplateGUID() == MBxFold::g_guid, E_FAIL);
  return S_OK;
}

HRESULT CKxFoldDefinition::BeginEdit(RDxFeature*& fold, IKxFoldOperations*& operations) const {
  fold = GetInternalFeature();
  KX_REQUIRE(fold, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  operations = &service->Folds();
  return S_OK;
}

HRESULT CKxFoldDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  state = nullptr;
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  unfoldState_ = MBxUnfoldStyleState(fold->GetState(MBxFold::kUnfoldStyle));
  state = &unfoldState_;
  return S_OK;
}

HRESULT CKxFoldDefinition::GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* result) {
  KX_CLEAR_OUT(result);
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  return KxHandOutParameter(Factory(), fold->GetState(slot), result);
}

HRESULT CKxFoldDefinition::get_FoldAngle(VARIANT* angle) {
  return GetParameter(MBxFold::kAngle, angle);
}

HRESULT CKxFoldDefinition::get_BendRadius(VARIANT* radius) {
  return GetParameter(MBxFold::kBendRadius, radius);
}

HRESULT CKxFoldDefinition::get_FoldLine(SketchLine** line) {
  KX_CLEAR_OUT(line);
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  const RDxLine2* geometry = fold->GetState(MBxFold::kLine);
  KX_REQUIRE(geometry && Factory(), E_FAIL);
  return Factory()->GetSketchGeometryObject(RDxIGeometry2(geometry), GetContextOccurrence(),
                                            KX_IID_AND_OUT(line));
}

HRESULT CKxFoldDefinition::get_FoldType(FoldTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  const LONG code = KxCodeOfFoldType(fold->GetValue(MBxFold::kFoldType).value_or(-1));
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<FoldTypeEnum>(code), type);
}

HRESULT CKxFoldDefinition::get_FirstFoldOption(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  const std::optional<bool> option = fold->GetValue(MBxFold::kFirstOption);
  KX_REQUIRE(option, E_FAIL);
  return KxGetFlag(*option, value);
}

HRESULT CKxFoldDefinition::get_SecondFoldOption(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  const std::optional<bool> option = fold->GetValue(MBxFold::kSecondOption);
  KX_REQUIRE(option, E_FAIL);
  return KxGetFlag(!*option, value);
}

HRESULT CKxFoldDefinition::put_FoldAngle(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxFoldDefinition::put_BendRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxFoldDefinition::put_SecondFoldOption(VARIANT_BOOL) {
  return KxFailBecause(E_FAIL, L"a made fold keeps the second option that it was made with");
}

HRESULT CKxFoldDefinition::put_FoldLine(IDispatch* line) {
  KX_REQUIRE(line, KxRefuseArgument(E_INVALIDARG, L"FoldLine", KxArgumentFault::kNotGiven));
  RDxIGeometry2 view;
  KX_TRY(KxReadFoldLine(line, view, L"FoldLine"));
  RDxFeature* fold = nullptr;
  IKxFoldOperations* operations = nullptr;
  KX_TRY(BeginEdit(fold, operations));
  return operations->SetFoldLine(*fold, *KxMetaCast<RDxLine2>(view.GetOnlyGeometry()));
}

HRESULT CKxFoldDefinition::put_FoldType(FoldTypeEnum type) {
  FoldTypeEnum present = {};
  KX_TRY(get_FoldType(&present));
  if (present == type) {
    return S_OK;
  }
  RDxFeature* fold = nullptr;
  IKxFoldOperations* operations = nullptr;
  KX_TRY(BeginEdit(fold, operations));
  return operations->SetFoldType(*fold, type);
}

HRESULT CKxFoldDefinition::put_FirstFoldOption(VARIANT_BOOL value) {
  RDxFeature* fold = nullptr;
  IKxFoldOperations* operations = nullptr;
  KX_TRY(BeginEdit(fold, operations));
  const std::optional<bool> option = fold->GetValue(MBxFold::kFirstOption);
  KX_REQUIRE(option, E_FAIL);
  if (*option == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return operations->SetFirstOption(*fold, value != VARIANT_FALSE);
}

HRESULT CKxFoldDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  MBxSheetMetalUnfoldStyle* style = UnfoldStyleOf(method);
  KX_REQUIRE(style && KxAnswers(method, IidOf<_IKxObjectSupport>()), E_FAIL);
  RDxFeature* fold = nullptr;
  IKxFoldOperations* operations = nullptr;
  KX_TRY(BeginEdit(fold, operations));
  return operations->SetUnfoldStyle(*fold, style);
}

HRESULT CKxFoldDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(value));
  RDxFeature* fold = nullptr;
  IKxFoldOperations* operations = nullptr;
  KX_TRY(BeginEdit(fold, operations));
  return operations->SetUnfoldStyle(*fold, nullptr);
}

HRESULT CKxFoldDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxFoldDefinition::put_BendOptions(BendOptions* options) {
  return KxLiveBendOptions::Apply(*this, options);
}

HRESULT CKxFoldDefinition::Copy(FoldDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(GetSheetMetalPvtFactory(sheetMetal));
  auto* owner = dynamic_cast<CSheetMetalPvtFactory*>(KxObject::From(sheetMetal));
  KX_REQUIRE(owner, E_FAIL);
  CComPtr<SketchLine> line;
  KX_TRY(get_FoldLine(&line));
  RDxIGeometry2 view;
  KX_TRY(KxReadFoldLine(line, view, L"FoldLine"));
  const RDxFeature* fold = nullptr;
  KX_TRY(GetFold(fold));
  const RDxReal* angle = fold->GetState(MBxFold::kAngle);
  const RDxReal* radius = fold->GetState(MBxFold::kBendRadius);
  KX_REQUIRE(angle && radius && Factory(), E_FAIL);
  KxFoldValues values;
  values.angle.number = angle->GetValue();
  KX_TRY(KxGetParameterExpression(*Factory(), *angle, values.angle.text));
  values.bendRadius.number = radius->GetValue();
  KX_TRY(KxGetParameterExpression(*Factory(), *radius, values.bendRadius.text));
  values.unfoldStyle = fold->GetState(MBxFold::kUnfoldStyle);
  VARIANT_BOOL first = VARIANT_FALSE;
  VARIANT_BOOL second = VARIANT_FALSE;
  FoldTypeEnum foldType = {};
  KX_TRY(get_SecondFoldOption(&second));
  KX_TRY(get_FirstFoldOption(&first));
  KX_TRY(get_FoldType(&foldType));
  values.firstOption = first != VARIANT_FALSE;
  values.secondOption = second != VARIANT_FALSE;
  values.foldType = foldType;
  const CComPtr<CKxTransientFoldDefinition> made =
      KxNew<CKxTransientFoldDefinition>(*owner, view.GetSketchOccGeom(), values.angle);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(KxOnlyExhaustion(made->TakeDefaults()));
  made->SetValues(values);
  CKxTransientBendOptions* options = made->HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  KX_TRY(bendOptions_.CopyTo(*this, *options));
  return KxHandOut(made, copy);
}

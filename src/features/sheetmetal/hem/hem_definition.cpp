#include "features/sheetmetal/hem/hem_definition.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/hem_operations.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/extents/extent.h"
#include "features/extents/flange_extents.h"
#include "features/sheetmetal/hem/hem_feature.h"
#include "features/sheetmetal/values.h"
#include "paramcore/browser_util.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

bool HasGapAndLength(LONG hemType) {
  return hemType == kSingleHemType || hemType == kDoubleHemType;
}

// A text that is a sum or a difference at its top is put in parentheses before it is scaled.
std::wstring Scalable(const std::wstring& text) {
  int depth = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const wchar_t character = text[index];
    if (character == L'(') {
      ++depth;
    } else if (character == L')') {
      --depth;
    } else if (depth == 0 && index > 0 && (character == L'+' || character == L'-')) {
      return L"(" + text + L")";
    }
  }
  return text;
}

MBxSheetMetalUnfoldStyle* UnfoldStyleOf(IUnknown* method) {
  return KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
}

HRESULT ReadText(HRESULT (SheetMetalStyle::*getter)(BSTR*), SheetMetalStyle& style,
                 std::wstring& text) {
  CComBSTR value;
  KX_TRY((style.*getter)(&value));
  text = value ? std::wstring(value) : std::wstring();
  return S_OK;
}

// The edges of a client's collection, each once.
HRESULT CollectHemEdges(IUnknown* collection, bool straightOnly, std::vector<MIxEDGE>& edges) {
  return CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      collection, edges,
      straightOnly ? CKxSheetMetalFeatureDefinitionBase::kLinearEdge
                   : CKxSheetMetalFeatureDefinitionBase::kAnyEdge);
}

// The widths that a hem has.
bool IsHemWidth(LONG code) {
  return code == kEdgeWidthExtent || code == kWidthOffsetWidthExtent ||
         code == kOffsetWidthExtent || code == kFromToWidthExtent || code == kCenteredWidthExtent;
}

}  // namespace

// The transient definition.

CKxTransientHemDefinition::CKxTransientHemDefinition(CSheetMetalPvtFactory& owner,
                                                     EdgeCollection* edges)
    : KxAutomation(owner), edges_(edges) {
  width_.ExtentType = kEdgeWidthExtent;
  width_.ReverseDirection = false;
}

HRESULT CKxTransientHemDefinition::TakeDefaults() {
  const CKxTransientBendOptions* options = HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  KX_TRY(options->GetDefaultsResult());
  CComPtr<UnfoldMethod> method;
  KX_TRY(GetActiveUnfoldMethod(method));
  if (!UnfoldStyleOf(method)) {
    return S_OK;
  }
  SetUnfoldStyle(UnfoldStyleOf(method));
  CComPtr<SheetMetalStyle> style;
  std::wstring thickness;
  KX_TRY(GetActiveSheetMetalStyle(style));
  if (!style) {
    return S_OK;
  }
  KX_TRY(ReadText(&SheetMetalStyle::get_BendRadius, *style, bendRadius_.text));
  KX_TRY(ReadText(&SheetMetalStyle::get_Thickness, *style, thickness));
  const CComVariant value(thickness.c_str());
  KX_REQUIRE(value.vt == VT_BSTR, E_OUTOFMEMORY);
  KxFeatureValue read;
  KX_TRY(ReadValue(value, RDxUnitKind::kLength, read.text, read.number));
  const std::wstring scaled = Scalable(read.text);
  gap_.text = scaled + L" * 0.5";
  lengthOrRadius_.text = scaled + L" * 4.0";
  angle_.text = L"190.0";
  return S_OK;
}

void CKxTransientHemDefinition::SetShape(LONG hemType, const KxHemShapeValues& shape) {
  hemType_ = hemType;
  lengthOrRadius_ = shape.lengthOrRadius;
  if (HasGapAndLength(hemType)) {
    gap_ = shape.gap;
  } else {
    angle_ = shape.angle;
  }
}

void CKxTransientHemDefinition::SetUnfoldStyle(MBxSheetMetalUnfoldStyle* style) {
  unfold_.Set(style);
}

HRESULT CKxTransientHemDefinition::GetValues(KxHemValues& values) {
  values = {};
  if (edges_) {
    KX_TRY(CollectHemEdges(edges_, false, values.edges));
  }
  values.distanceReversed = distanceReversed_;
  values.unfoldStyle = unfold_.Style();
  KX_REQUIRE(!unfold_.Has() || values.unfoldStyle, E_FAIL);
  values.shape = {hemType_, lengthOrRadius_, gap_, angle_};
  values.bendRadius = bendRadius_;
  const CKxTransientBendOptions* options = HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  values.bendOptions = options->GetValues();
  values.width.CopyWidthFrom(width_);
  return S_OK;
}

HRESULT CKxTransientHemDefinition::get_Edges(EdgeCollection** edges) {
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientHemDefinition::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  std::vector<MIxEDGE> read;
  KX_REQUIRE(SUCCEEDED(CollectHemEdges(edges, true, read)), E_INVALIDARG);
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientHemDefinition::get_HemType(HemTypeEnum* type) {
  return KxGetValue(static_cast<HemTypeEnum>(hemType_), type);
}

HRESULT CKxTransientHemDefinition::get_Definition(IDispatch** definition) {
  return KxGetNullObject(definition);
}

HRESULT CKxTransientHemDefinition::get_Parent(IDispatch** parent) {
  return KxGetNullObject(parent);
}

HRESULT CKxTransientHemDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  return unfold_.GetMethod(GetSheetMetalPvtFactory(), method);
}

HRESULT CKxTransientHemDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  return unfold_.PutMethod(method);
}

HRESULT CKxTransientHemDefinition::get_WidthExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  const LONG code = static_cast<LONG>(width_.ExtentType);
  KX_REQUIRE(IsHemWidth(code), E_FAIL);
  return KxGetValue(static_cast<PartFeatureExtentEnum>(code), type);
}

HRESULT CKxTransientHemDefinition::get_WidthExtent(PartFeatureExtent** extent) {
  return KxGetNullObject(extent);
}

HRESULT CKxTransientHemDefinition::get_DistanceNotReversed(VARIANT_BOOL* value) {
  return KxGetFlag(!distanceReversed_, value);
}

HRESULT CKxTransientHemDefinition::put_DistanceNotReversed(VARIANT_BOOL value) {
  distanceReversed_ = value == VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientHemDefinition::Copy(HemDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

// The hem's own check judges the two sizes before either is kept.
HRESULT CKxTransientHemDefinition::SetSizes(LONG hemType, const VARIANT& first,
                                            const VARIANT& second) {
  const std::optional<MBxHemShape> shape = KxHemShapeOfCode(hemType);
  KX_REQUIRE(shape, E_INVALIDARG);
  const bool gapAndLength = HasGapAndLength(hemType);
  KxFeatureValue firstValue;
  KX_TRY(ReadValue(first, RDxUnitKind::kLength, firstValue.text, firstValue.number));
  KxFeatureValue secondValue;
  const RDxUnitKind kind = gapAndLength ? RDxUnitKind::kLength : RDxUnitKind::kAngle;
  KX_TRY(ReadValue(second, kind, secondValue.text, secondValue.number));
  MBxHemSizes sizes;
  sizes.shape = *shape;
  (gapAndLength ? sizes.gap : sizes.lengthOrRadius) = firstValue.number;
  (gapAndLength ? sizes.lengthOrRadius : sizes.angle) = secondValue.number;
  KX_TRY(KxRefuseFault(MBxWhyHemMakesNothing(sizes)));
  (gapAndLength ? gap_ : lengthOrRadius_) = firstValue;
  (gapAndLength ? lengthOrRadius_ : angle_) = secondValue;
  hemType_ = hemType;
  return S_OK;
}

HRESULT CKxTransientHemDefinition::SetDoubleHem(VARIANT gap, VARIANT length) {
  return SetSizes(kDoubleHemType, gap, length);
}

HRESULT CKxTransientHemDefinition::SetRolledHem(VARIANT radius, VARIANT angle) {
  return SetSizes(kRolledHemType, radius, angle);
}

HRESULT CKxTransientHemDefinition::SetSingleHem(VARIANT gap, VARIANT length) {
  return SetSizes(kSingleHemType, gap, length);
}

HRESULT CKxTransientHemDefinition::SetTeardropHem(VARIANT radius, VARIANT angle) {
  return SetSizes(kTeardropHemType, radius, angle);
}

HRESULT CKxTransientHemDefinition::get_HasUnfoldMethod(VARIANT_BOOL* value) {
  return unfold_.GetHasMethod(value);
}

HRESULT CKxTransientHemDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  return unfold_.PutHasMethod(value);
}

// The live definition.

CKxHemDefinition::CKxHemDefinition(CKxHemFeature& feature) : Served(feature) {}

HRESULT CKxHemDefinition::GetHemProfile(std::optional<MBxHemProfile>& profile) const {
  profile.reset();
  const RDxFeature* hem = GetInternalFeature();
  KX_REQUIRE(hem && hem->GetTemplateGUID() == MBxHem::g_guid, E_FAIL);
  profile.emplace(*hem);
  return S_OK;
}

HRESULT CKxHemDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  state = nullptr;
  std::optional<MBxHemProfile> profile;
  KX_TRY(GetHemProfile(profile));
  unfoldState_ = MBxUnfoldStyleState(GetInternalFeature()->GetState(MBxHem::kUnfoldStyle));
  state = &unfoldState_;
  return S_OK;
}

HRESULT CKxHemDefinition::BeginEdit(RDxFeature*& hem, IKxHemOperations*& operations) const {
  hem = GetInternalFeature();
  KX_REQUIRE(hem, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  operations = &service->Hems();
  return S_OK;
}

HRESULT CKxHemDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  const RDxFeature* hem = GetInternalFeature();
  KX_REQUIRE(hem && Factory(), E_FAIL);
  const RDxEdgeSet* set = hem->GetState(MBxHem::kEdges);
  if (!set) {
    return S_OK;
  }
  KxListingRule rule;
  rule.noneWhenEmpty = true;
  rule.occurrence = GetContextOccurrence();
  return KxListEdgeSet(*Factory(), *set, rule, edges);
}

HRESULT CKxHemDefinition::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  std::vector<MIxEDGE> read;
  KX_TRY(CollectHemEdges(edges, false, read));
  KX_REQUIRE(!read.empty(), E_FAIL);
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*hem),
             KxRefuseBodyInputAboveEnd(E_FAIL, L"Edges"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  KxFlangeWidthRecords sets;
  KX_TRY(service->EdgeSets().ListEdgeSets(*hem, nullptr, sets));
  KX_REQUIRE(!sets.empty(), E_FAIL);
  return operations->SetEdges(*hem, read, *sets.front());
}

HRESULT CKxHemDefinition::get_HemType(HemTypeEnum* type) {
  KX_CLEAR_OUT(type);
  std::optional<MBxHemProfile> profile;
  KX_TRY(GetHemProfile(profile));
  const std::optional<MBxHemShape> shape = profile->GetType();
  KX_REQUIRE(shape, E_FAIL);
  return KxGetValue(static_cast<HemTypeEnum>(KxCodeOfHemShape(*shape)), type);
}

HRESULT CKxHemDefinition::get_Definition(IDispatch** definition) {
  KX_CLEAR_OUT(definition);
  HemTypeEnum hemType = {};
  KX_REQUIRE(SUCCEEDED(get_HemType(&hemType)), E_FAIL);
  CComPtr<CKxHemTypeDefinition> shape;
  KX_TRY(shape_.GetOfType(
      KxHemTypeDefinitionCode(hemType),
      [&](CComPtr<CKxHemTypeDefinition>& made) {
        made = KxMakeHemTypeDefinition(*this, hemType);
        return made ? S_OK : E_OUTOFMEMORY;
      },
      shape));
  return KxHandOut(shape, definition);
}

HRESULT CKxHemDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  MBxSheetMetalUnfoldStyle* style = UnfoldStyleOf(method);
  KX_REQUIRE(style, E_FAIL);
  return operations->SetUnfoldStyle(*hem, style);
}

HRESULT CKxHemDefinition::put_HasUnfoldMethod(VARIANT_BOOL value) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(value));
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  return operations->SetUnfoldStyle(*hem, nullptr);
}

HRESULT CKxHemDefinition::GetWidthExtent(MBxFlangeExtent*& extent, LONG& code) const {
  extent = nullptr;
  const RDxFeature* hem = GetInternalFeature();
  KX_REQUIRE(hem, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  KX_TRY(service->EdgeSets().GetFlangeExtent(*hem, extent));
  KX_REQUIRE(extent, E_FAIL);
  KX_TRY(KxWidthCodeOfExtent(*extent, code));
  KX_REQUIRE(IsHemWidth(code), E_FAIL);
  return S_OK;
}

HRESULT CKxHemDefinition::CollectWidthEdges(std::vector<MIxEDGE>& edges) const {
  const RDxFeature* hem = GetInternalFeature();
  const RDxEdgeSet* set = hem ? hem->GetState(MBxHem::kEdges) : nullptr;
  KX_REQUIRE(set, E_FAIL);
  const std::vector<MIxEDGE> found = set->GetEdges();
  edges.insert(edges.end(), found.begin(), found.end());
  return S_OK;
}

HRESULT CKxHemDefinition::get_WidthExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  MBxFlangeExtent* extent = nullptr;
  LONG code = 0;
  KX_TRY(GetWidthExtent(extent, code));
  return KxGetValue(static_cast<PartFeatureExtentEnum>(code), type);
}

HRESULT CKxHemDefinition::get_WidthExtent(PartFeatureExtent** result) {
  KX_REQUIRE(result, E_FAIL);
  KX_CLEAR_OUT(result);
  MBxFlangeExtent* extent = nullptr;
  LONG code = 0;
  KX_REQUIRE(SUCCEEDED(GetWidthExtent(extent, code)), E_FAIL);
  const std::pair<RSeFatTransactedRef, LONG> key(RSeFatTransactedRef(extent), 0);
  CComPtr<CKxPartFeatureExtentBase> object = extents_.Find(key);
  if (object && object->TypeCode() != KxFlangeExtentObjectType(code)) {
    extents_.Erase(key);
    object = nullptr;
  }
  if (!object) {
    CComPtr<CKxPartFeatureExtentBase> made;
    KX_TRY(KxMakeFlangeExtent(GetFeature(), *extent, code, false, *this, made));
    object = extents_.Insert(key, made);
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return object->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxHemDefinition::get_DistanceNotReversed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  std::optional<MBxHemProfile> profile;
  KX_TRY(GetHemProfile(profile));
  return KxGetFlag(!profile->GetRevDist(), value);
}

HRESULT CKxHemDefinition::put_DistanceNotReversed(VARIANT_BOOL value) {
  VARIANT_BOOL present = VARIANT_FALSE;
  if (SUCCEEDED(get_DistanceNotReversed(&present)) &&
      (present != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  KX_REQUIRE(hem->GetFragment()->GetContainer(), E_FAIL);
  return operations->SetDistanceNotReversed(*hem, value != VARIANT_FALSE);
}

HRESULT CKxHemDefinition::SetShape(LONG hemType, const VARIANT& first, const VARIANT& second) {
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  KX_REQUIRE(Factory(), E_FAIL);
  const bool gapAndLength = HasGapAndLength(hemType);
  KxHemShapeValues shape;
  shape.hemType = hemType;
  KxFeatureValue& firstValue = gapAndLength ? shape.gap : shape.lengthOrRadius;
  KxFeatureValue& secondValue = gapAndLength ? shape.lengthOrRadius : shape.angle;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), first, RDxUnitKind::kLength, firstValue.text,
                               firstValue.number, isText));
  if (!isText) {
    firstValue.text.clear();
  }
  const RDxUnitKind kind = gapAndLength ? RDxUnitKind::kLength : RDxUnitKind::kAngle;
  KX_TRY(
      KxVariantToExpression(Factory(), second, kind, secondValue.text, secondValue.number, isText));
  if (!isText) {
    secondValue.text.clear();
  }
  return operations->SetShape(*hem, shape);
}

HRESULT CKxHemDefinition::SetDoubleHem(VARIANT gap, VARIANT length) {
  return SetShape(kDoubleHemType, gap, length);
}

HRESULT CKxHemDefinition::SetRolledHem(VARIANT radius, VARIANT angle) {
  return SetShape(kRolledHemType, radius, angle);
}

HRESULT CKxHemDefinition::SetSingleHem(VARIANT gap, VARIANT length) {
  return SetShape(kSingleHemType, gap, length);
}

HRESULT CKxHemDefinition::SetTeardropHem(VARIANT radius, VARIANT angle) {
  return SetShape(kTeardropHemType, radius, angle);
}

HRESULT CKxHemDefinition::Copy(HemDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(GetSheetMetalPvtFactory(sheetMetal));
  auto* owner = dynamic_cast<CSheetMetalPvtFactory*>(KxObject::From(sheetMetal));
  KX_REQUIRE(owner, E_FAIL);
  CComPtr<EdgeCollection> edges;
  KX_TRY(get_Edges(&edges));
  if (!edges) {
    KX_TRY(KxListEdges(*Factory(), {}, {}, &edges));
  }
  const CComPtr<CKxTransientHemDefinition> made = KxNew<CKxTransientHemDefinition>(*owner, edges);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(KxOnlyExhaustion(made->TakeDefaults()));
  std::optional<MBxHemProfile> profile;
  KX_TRY(GetHemProfile(profile));
  made->SetUnfoldStyle(GetInternalFeature()->GetState(MBxHem::kUnfoldStyle));
  made->SetDistanceReversed(profile->GetRevDist());
  HemTypeEnum hemType = {};
  KX_TRY(get_HemType(&hemType));
  const bool gapAndLength = HasGapAndLength(hemType);
  KxHemShapeValues shape;
  const std::pair<RDxReal*, KxFeatureValue*> sizes[] = {
      {gapAndLength ? profile->GetLength() : profile->GetRadius(), &shape.lengthOrRadius},
      {gapAndLength ? profile->GetGap() : profile->GetAngle(),
       gapAndLength ? &shape.gap : &shape.angle},
  };
  for (const auto& [parameter, value] : sizes) {
    KX_REQUIRE(parameter, E_FAIL);
    KX_TRY(KxGetParameterExpression(*Factory(), *parameter, value->text));
    value->number = parameter->GetValue();
  }
  made->SetShape(hemType, shape);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  KxFlangeWidthRecords sets;
  KX_TRY(service->EdgeSets().ListEdgeSets(*GetInternalFeature(), nullptr, sets));
  KX_REQUIRE(!sets.empty(), E_FAIL);
  made->SetWidth(*sets.front());
  CKxTransientBendOptions* options = made->HeldBendOptions();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  KX_TRY(bendOptions_.CopyTo(*this, *options));
  return KxHandOut(made, copy);
}

HRESULT CKxTransientHemDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxTransientHemDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(options, IidOf<_IKxObjectSupport>()), E_FAIL);
  KX_REQUIRE(KxTransientBendOptionsOf(options), KxRefuseOtherOptions(E_INVALIDARG));
  return bendOptions_.Assign(*this, options);
}

HRESULT CKxTransientHemDefinition::SetCenteredWidthExtent(VARIANT width) {
  // A centred width is only for a hem along one edge.
  KX_REQUIRE(edges_, E_INVALIDARG);
  std::vector<MIxEDGE> edges;
  KX_TRY(CollectHemEdges(edges_, false, edges));
  KX_REQUIRE(edges.size() == 1, E_INVALIDARG);
  return KxWriteCenteredWidth(Reader(), width, width_);
}

HRESULT CKxTransientHemDefinition::SetEdgeWidthExtent() {
  return KxWriteEdgeWidth(width_);
}

HRESULT CKxTransientHemDefinition::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return KxWriteFromToWidth(from, to, width_);
}

HRESULT CKxTransientHemDefinition::SetOffsetWidthExtent(IDispatch* firstReference,
                                                        VARIANT firstOffset,
                                                        IDispatch* secondReference,
                                                        VARIANT secondOffset) {
  return KxWriteOffsetWidth(Reader(), firstReference, firstOffset, secondReference, secondOffset,
                            {.offsetOrder = KxOffsetOrder::kInTurn}, width_);
}

HRESULT CKxTransientHemDefinition::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                             IDispatch* reference,
                                                             VARIANT_BOOL reverseDirection) {
  return KxWriteWidthOffsetWidth(Reader(), width, offset, reference, reverseDirection, width_);
}

KxMeasureReader CKxTransientHemDefinition::Reader() const {
  return [this](const VARIANT& value, RDxUnitKind kind, KxFeatureValue& read) {
    return ReadValue(value, kind, read.text, read.number);
  };
}

HRESULT CKxHemDefinition::get_BendOptions(BendOptions** options) {
  return bendOptions_.HandOut(*this, options);
}

HRESULT CKxHemDefinition::put_BendOptions(BendOptions* options) {
  return KxLiveBendOptions::Apply(*this, options);
}

HRESULT CKxHemDefinition::SetWidth(
    const std::function<HRESULT(const KxMeasureReader&, WidthExtentData&)>& write) {
  RDxFeature* hem = nullptr;
  IKxHemOperations* operations = nullptr;
  KX_TRY(BeginEdit(hem, operations));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  const KxMeasureReader read = [factory](const VARIANT& value, RDxUnitKind kind,
                                         KxFeatureValue& result) {
    return KxReadSheetMetalValue(factory, value, kind, result);
  };
  WidthExtentData width;
  KX_TRY(write(read, width));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->EdgeSets().SetWidthExtent(*hem, nullptr, width);
}

HRESULT CKxHemDefinition::SetCenteredWidthExtent(VARIANT width) {
  return SetWidth([&](const KxMeasureReader& read, WidthExtentData& record) {
    return KxWriteCenteredWidth(read, width, record);
  });
}

HRESULT CKxHemDefinition::SetEdgeWidthExtent() {
  PartFeatureExtentEnum present = {};
  KX_TRY(get_WidthExtentType(&present));
  if (present == kEdgeWidthExtent) {
    return S_OK;
  }
  return SetWidth(
      [](const KxMeasureReader&, WidthExtentData& record) { return KxWriteEdgeWidth(record); });
}

HRESULT CKxHemDefinition::SetFromToWidthExtent(IDispatch* from, IDispatch* to) {
  return SetWidth([&](const KxMeasureReader&, WidthExtentData& record) {
    return KxWriteFromToWidth(from, to, record);
  });
}

HRESULT CKxHemDefinition::SetOffsetWidthExtent(IDispatch* firstReference, VARIANT firstOffset,
                                               IDispatch* secondReference, VARIANT secondOffset) {
  return SetWidth([&](const KxMeasureReader& read, WidthExtentData& record) {
    return KxWriteOffsetWidth(read, firstReference, firstOffset, secondReference, secondOffset, {},
                              record);
  });
}

HRESULT CKxHemDefinition::SetWidthOffsetWidthExtent(VARIANT width, VARIANT offset,
                                                    IDispatch* reference,
                                                    VARIANT_BOOL reverseDirection) {
  return SetWidth([&](const KxMeasureReader& read, WidthExtentData& record) {
    return KxWriteWidthOffsetWidth(read, width, offset, reference, reverseDirection, record);
  });
}

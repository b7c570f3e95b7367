#include "assembly/joints/transient_definition.h"

#include <cmath>
#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "assembly/joints/definition_reading.h"
#include "assembly/joints/joint_origins.h"
#include "core/arguments/expression_texts.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "idl/geometry_intent.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// "0.0" in the document's unit of the kind, as the host shows it; empty when it cannot be read.
HRESULT ZeroText(CCalvoraPvtFactory* factory, RDxUnitKind kind, std::wstring& text) {
  const CComVariant zero(L"0.0");
  KX_REQUIRE(zero.vt == VT_BSTR, E_OUTOFMEMORY);
  return KxValueToExpressionText(factory, zero, kind, text);
}

HRESULT SetVariantText(const std::wstring& text, VARIANT* value) {
  CComVariant copy(text.c_str());
  KX_REQUIRE(copy.vt == VT_BSTR, E_OUTOFMEMORY);
  return copy.Detach(value);
}

}  // namespace

CKxTransientAssmJointDefinition::CKxTransientAssmJointDefinition(KxObject& owner,
                                                                 AssemblyJointTypeEnum type,
                                                                 GeometryIntent* originOne,
                                                                 GeometryIntent* originTwo)
    : CKxJointDefinitionBase(owner), type_(type) {
  origins_[0].intent = originOne;
  origins_[1].intent = originTwo;
  std::wstring length;
  std::wstring angle;
  defaults_ = ZeroText(Factory(), RDxUnitKind::kLength, length);
  if (SUCCEEDED(defaults_)) {
    defaults_ = ZeroText(Factory(), RDxUnitKind::kAngle, angle);
  }
  values_.separation = values_.linearPosition = values_.linearStartLimit = values_.linearEndLimit =
      length;
  values_.angularPosition = values_.angularStartLimit = values_.angularEndLimit = angle;
}

bool CKxTransientAssmJointDefinition::IsLinear() const {
  return type_ == kSliderJointType || type_ == kCylindricalJointType;
}

bool CKxTransientAssmJointDefinition::IsAngular() const {
  return type_ == kRotationalJointType || type_ == kCylindricalJointType;
}

bool CKxTransientAssmJointDefinition::HasSeparation() const {
  return type_ != kCylindricalJointType && type_ != kBallJointType;
}

HRESULT CKxTransientAssmJointDefinition::get_JointType(AssemblyJointTypeEnum* type) {
  return KxGetValue(type_, type);
}

HRESULT CKxTransientAssmJointDefinition::put_JointType(AssemblyJointTypeEnum type) {
  type_ = type;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::GetOrigin(int index, GeometryIntent** origin) {
  KX_CLEAR_OUT(origin);
  KX_REQUIRE(origins_[index].intent, E_FAIL);
  return origins_[index].intent.QueryInterface(origin);
}

HRESULT CKxTransientAssmJointDefinition::PutOrigin(int index, GeometryIntent* origin) {
  KX_REQUIRE(origin, KxRefuseArgument(E_FAIL, KxOriginName(index), KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxIsValidJointOrigin(origin, origins_[1 - index].intent),
             KxRefuseJointOrigin(KxOriginName(index)));
  origins_[index].intent = origin;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_FlipOriginDirection(VARIANT_BOOL* flip) {
  return KxGetFlag(values_.flipOrigin, flip);
}

HRESULT CKxTransientAssmJointDefinition::put_FlipOriginDirection(VARIANT_BOOL flip) {
  values_.flipOrigin = flip != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_FlipAlignmentDirection(VARIANT_BOOL* flip) {
  return KxGetFlag(values_.flipAlignment, flip);
}

HRESULT CKxTransientAssmJointDefinition::put_FlipAlignmentDirection(VARIANT_BOOL flip) {
  values_.flipAlignment = flip != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::GetText(const KxJointValueOffer& offer,
                                                 const std::wstring& text, VARIANT* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  KX_TRY(KxRequireOffered(type_, offer));
  KX_REQUIRE(!text.empty(), E_FAIL);
  VariantClear(value);
  return SetVariantText(text, value);
}

HRESULT CKxTransientAssmJointDefinition::SetText(const KxJointValueOffer& offer,
                                                 const VARIANT& value, RDxUnitKind kind,
                                                 std::wstring& text, HRESULT refused) {
  KX_TRY(KxRequireOffered(type_, offer));
  std::wstring converted;
  KX_TRY(KxJointValueText(Factory(), value, kind, offer.property, refused, converted));
  text = std::move(converted);
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_Separation(VARIANT* value) {
  return GetText({HasSeparation(), L"Separation"}, values_.separation, value);
}

HRESULT CKxTransientAssmJointDefinition::put_Separation(VARIANT value) {
  return SetText({HasSeparation(), L"Separation"}, value, RDxUnitKind::kLength, values_.separation,
                 E_INVALIDARG);
}

HRESULT CKxTransientAssmJointDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return E_NOTIMPL;
}

HRESULT CKxTransientAssmJointDefinition::get_LinearPosition(VARIANT* value) {
  return GetText({IsLinear(), L"LinearPosition"}, values_.linearPosition, value);
}

HRESULT CKxTransientAssmJointDefinition::put_LinearPosition(VARIANT value) {
  KX_TRY(SetText({IsLinear(), L"LinearPosition"}, value, RDxUnitKind::kLength,
                 values_.linearPosition, E_INVALIDARG));
  values_.linearPositionSet = true;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_HasLinearStartLimit(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"HasLinearStartLimit"}));
  return KxGetFlag(values_.hasLinearStartLimit, on);
}

HRESULT CKxTransientAssmJointDefinition::put_HasLinearStartLimit(VARIANT_BOOL on) {
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"HasLinearStartLimit"}));
  values_.hasLinearStartLimit = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_HasLinearEndLimit(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"HasLinearEndLimit"}));
  return KxGetFlag(values_.hasLinearEndLimit, on);
}

HRESULT CKxTransientAssmJointDefinition::put_HasLinearEndLimit(VARIANT_BOOL on) {
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"HasLinearEndLimit"}));
  values_.hasLinearEndLimit = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_LinearStartLimit(VARIANT* value) {
  return GetText(
      {IsLinear(), L"LinearStartLimit", values_.hasLinearStartLimit, L"HasLinearStartLimit"},
      values_.linearStartLimit, value);
}

HRESULT CKxTransientAssmJointDefinition::put_LinearStartLimit(VARIANT value) {
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"LinearStartLimit"}));
  KX_TRY(
      KxRequireLimitOn(values_.hasLinearStartLimit, L"LinearStartLimit", L"HasLinearStartLimit"));
  return SetText({true, L"LinearStartLimit"}, value, RDxUnitKind::kLength, values_.linearStartLimit,
                 E_INVALIDARG);
}

HRESULT CKxTransientAssmJointDefinition::get_LinearEndLimit(VARIANT* value) {
  return GetText({IsLinear(), L"LinearEndLimit", values_.hasLinearEndLimit, L"HasLinearEndLimit"},
                 values_.linearEndLimit, value);
}

HRESULT CKxTransientAssmJointDefinition::put_LinearEndLimit(VARIANT value) {
  KX_TRY(KxRequireOffered(type_, {IsLinear(), L"LinearEndLimit"}));
  KX_TRY(KxRequireLimitOn(values_.hasLinearEndLimit, L"LinearEndLimit", L"HasLinearEndLimit"));
  return SetText({true, L"LinearEndLimit"}, value, RDxUnitKind::kLength, values_.linearEndLimit,
                 E_INVALIDARG);
}

HRESULT CKxTransientAssmJointDefinition::get_AngularPosition(VARIANT* value) {
  return GetText({IsAngular(), L"AngularPosition"}, values_.angularPosition, value);
}

HRESULT CKxTransientAssmJointDefinition::put_AngularPosition(VARIANT value) {
  KX_TRY(SetText({IsAngular(), L"AngularPosition"}, value, RDxUnitKind::kAngle,
                 values_.angularPosition, E_INVALIDARG));
  values_.angularPositionSet = true;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_HasAngularLimits(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  KX_TRY(KxRequireOffered(type_, {IsAngular(), L"HasAngularLimits"}));
  return KxGetFlag(values_.hasAngularLimits, on);
}

HRESULT CKxTransientAssmJointDefinition::put_HasAngularLimits(VARIANT_BOOL on) {
  KX_TRY(KxRequireOffered(type_, {IsAngular(), L"HasAngularLimits"}));
  values_.hasAngularLimits = on != VARIANT_FALSE;
  if (values_.hasAngularLimits) {
    if (values_.angularStartLimit.empty())
      values_.angularStartLimit = values_.angularPosition;
    if (values_.angularEndLimit.empty())
      values_.angularEndLimit = values_.angularPosition;
  }
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::get_AngularStartLimit(VARIANT* value) {
  return GetText({IsAngular(), L"AngularStartLimit", values_.hasAngularLimits, L"HasAngularLimits"},
                 values_.angularStartLimit, value);
}

HRESULT CKxTransientAssmJointDefinition::put_AngularStartLimit(VARIANT value) {
  KX_TRY(KxRequireOffered(type_, {IsAngular(), L"AngularStartLimit"}));
  KX_TRY(KxRequireLimitOn(values_.hasAngularLimits, L"AngularStartLimit", L"HasAngularLimits"));
  return SetText({true, L"AngularStartLimit"}, value, RDxUnitKind::kAngle,
                 values_.angularStartLimit, E_FAIL);
}

HRESULT CKxTransientAssmJointDefinition::get_AngularEndLimit(VARIANT* value) {
  return GetText({IsAngular(), L"AngularEndLimit", values_.hasAngularLimits, L"HasAngularLimits"},
                 values_.angularEndLimit, value);
}

HRESULT CKxTransientAssmJointDefinition::put_AngularEndLimit(VARIANT value) {
  KX_TRY(KxRequireOffered(type_, {IsAngular(), L"AngularEndLimit"}));
  KX_TRY(KxRequireLimitOn(values_.hasAngularLimits, L"AngularEndLimit", L"HasAngularLimits"));
  return SetText({true, L"AngularEndLimit"}, value, RDxUnitKind::kAngle, values_.angularEndLimit,
                 E_FAIL);
}

HRESULT CKxTransientAssmJointDefinition::GetAlignment(int index, IDispatch** alignment) {
  KX_CLEAR_OUT(alignment);
  KX_REQUIRE(origins_[index].alignment, E_FAIL);
  return origins_[index].alignment.QueryInterface(alignment);
}

HRESULT CKxTransientAssmJointDefinition::PutAlignment(int index, IDispatch* alignment) {
  KX_REQUIRE(alignment,
             KxRefuseArgument(E_INVALIDARG, KxAlignmentName(index), KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxIsValidJointAlignment(alignment, origins_[index].intent),
             KxRefuseJointAlignment(KxAlignmentName(index)));
  CComPtr<IDispatch>& other = origins_[1 - index].alignment;
  if (!KxAreJointAlignmentsCompatible(alignment, other)) {
    // The first alignment wins over the second.
    KX_REQUIRE(index == 0, KxRefuseArgument(E_FAIL, L"AlignmentTwo", KxArgumentFault::kWrongKind,
                                            L"of the kind of AlignmentOne"));
    other = nullptr;
  }
  origins_[index].alignment = alignment;
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::Copy(AssemblyJointDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return E_NOTIMPL;
}

HRESULT CKxTransientAssmJointDefinition::GetOriginType(int index,
                                                       AssemblyJointOriginTypeEnum* type) {
  return KxGetValue(static_cast<AssemblyJointOriginTypeEnum>(origins_[index].kind), type);
}

HRESULT CKxTransientAssmJointDefinition::GetOffset(int index, bool x, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  VariantClear(value);
  value->vt = VT_ERROR;
  value->scode = DISP_E_PARAMNOTFOUND;
  const KxJointOriginRecord& origin = origins_[index];
  if (origin.kind != kJointOriginOffset) {
    value->vt = VT_EMPTY;
    return S_OK;
  }
  const std::wstring& text = x ? origin.xOffset : origin.yOffset;
  KX_REQUIRE(!text.empty(), E_FAIL);
  return SetVariantText(text, value);
}

HRESULT CKxTransientAssmJointDefinition::GetReference(int index, bool x, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  VariantClear(value);
  const KxJointOriginRecord& origin = origins_[index];
  const CComPtr<IDispatch>& reference = x ? origin.firstReference : origin.secondReference;
  if (origin.kind == kJointOriginOffset && reference) {
    return CComVariant(reference.p).Detach(value);
  }
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::GetFaces(int index, FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  const KxJointOriginRecord& origin = origins_[index];
  if (origin.kind != kJointOriginBetweenFaces)
    return S_OK;
  KX_REQUIRE(origin.firstReference && origin.secondReference && Factory(), E_FAIL);
  const std::vector<CComPtr<IUnknown>> items = {CComPtr<IUnknown>(origin.firstReference.p),
                                                CComPtr<IUnknown>(origin.secondReference.p)};
  return Factory()->MakeObjectCollection(items, KX_IID_AND_OUT(faces));
}

HRESULT CKxTransientAssmJointDefinition::SetSimple(int index) {
  KxJointOriginRecord& origin = origins_[index];
  origin.kind = kJointOriginPlain;
  origin.firstReference = origin.secondReference = nullptr;
  origin.xOffset.clear();
  origin.yOffset.clear();
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::SetOffset(int index, const VARIANT& x, const VARIANT& y) {
  KxJointOriginRecord& origin = origins_[index];
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;
  std::wstring xText;
  std::wstring yText;
  KX_TRY(KxReadOriginOffset(x, L"xOffset", Factory(), first, xText));
  KX_TRY(KxReadOriginOffset(y, L"yOffset", Factory(), second, yText));
  KX_TRY(KxRequireOffsetReference(first, origin.intent, L"xOffset"));
  KX_TRY(KxRequireOffsetReference(second, origin.intent, L"yOffset"));
  origin.kind = kJointOriginOffset;
  origin.firstReference = first;
  origin.secondReference = second;
  origin.xOffset = std::move(xText);
  origin.yOffset = std::move(yText);
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::SetBetweenFaces(int index, FaceCollection* faces) {
  KxJointOriginRecord& origin = origins_[index];
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;
  KX_TRY(KxReadOriginFaces(faces, origin.intent, first, second));
  origin.kind = kJointOriginBetweenFaces;
  origin.firstReference = first;
  origin.secondReference = second;
  origin.xOffset.clear();
  origin.yOffset.clear();
  return S_OK;
}

HRESULT CKxTransientAssmJointDefinition::Validate() {
  CCalvoraPvtFactory* factory = Factory();
  if (IsLinear()) {
    KX_REQUIRE(!values_.linearPosition.empty(), E_FAIL);
    double position = 0;
    double start = 0;
    double end = 0;
    if (values_.linearPositionSet) {
      KX_TRY(KxEvaluateUnitExpression(factory, RDxUnitKind::kLength, values_.linearPosition,
                                      position));
    }
    if (values_.hasLinearStartLimit) {
      KX_REQUIRE(!values_.linearStartLimit.empty(), E_FAIL);
      KX_TRY(
          KxEvaluateUnitExpression(factory, RDxUnitKind::kLength, values_.linearStartLimit, start));
    }
    if (values_.hasLinearEndLimit) {
      KX_REQUIRE(!values_.linearEndLimit.empty(), E_FAIL);
      KX_TRY(KxEvaluateUnitExpression(factory, RDxUnitKind::kLength, values_.linearEndLimit, end));
    }
    const bool bounded =
        values_.linearPositionSet && values_.hasLinearStartLimit && values_.hasLinearEndLimit;
    KX_REQUIRE(
        !bounded || KxIsBetweenWithTolerance(position, start, end),
        KxFailBecause(E_FAIL, L"LinearPosition is outside its limits, from " +
                                  values_.linearStartLimit + L" to " + values_.linearEndLimit));
  }
  if (IsAngular()) {
    KX_REQUIRE(!values_.angularPosition.empty(), E_FAIL);
    double position = 0;
    if (values_.angularPositionSet) {
      KX_TRY(KxEvaluateUnitExpression(factory, RDxUnitKind::kAngle, values_.angularPosition,
                                      position));
    }
    if (!values_.hasAngularLimits)
      return S_OK;
    double start = 0;
    double end = 0;
    KX_REQUIRE(!values_.angularStartLimit.empty(), E_FAIL);
    KX_TRY(
        KxEvaluateUnitExpression(factory, RDxUnitKind::kAngle, values_.angularStartLimit, start));
    KX_REQUIRE(!values_.angularEndLimit.empty(), E_FAIL);
    KX_TRY(KxEvaluateUnitExpression(factory, RDxUnitKind::kAngle, values_.angularEndLimit, end));
    constexpr double kFullTurn = 6.283185307179586;
    KX_REQUIRE(std::abs(end - start) - kFullTurn <= 1e-8,
               KxFailBecause(E_FAIL, L"the angular limits lie more than a whole turn apart"));
    KX_REQUIRE(
        !values_.angularPositionSet || KxIsBetweenWithTolerance(position, start, end),
        KxFailBecause(E_FAIL, L"AngularPosition is outside its limits, from " +
                                  values_.angularStartLimit + L" to " + values_.angularEndLimit));
  }
  return S_OK;
}

void CKxTransientAssmJointDefinition::SetValues(const Values& values,
                                                const std::array<KxJointOriginRecord, 2>& origins) {
  const bool linearSet = values_.linearPositionSet;
  const bool angularSet = values_.angularPositionSet;
  values_ = values;
  values_.linearPositionSet = linearSet;
  values_.angularPositionSet = angularSet;
  for (int index = 0; index < 2; ++index) {
    CComPtr<IDispatch> intent = origins_[index].intent;
    origins_[index] = origins[index];
    origins_[index].intent = intent;
  }
}

/*
 * Holds in memory what a client wants a dimension to be, until the builder turns it into one. A
 * common base keeps text, tolerance, value and parameter; a sided or a round base adds intents and
 * arrowheads; a final class per kind adds the rest. Setters mostly store what they get and leave
 * the judging of codes to the builder. InitializeFromStyle loads defaults from the document's
 * style over the present values, so it belongs before the client's own settings. Copying runs from
 * the common layer outwards, each layer adding its own values.
 */
#include "annotations/gdt/dimensions/dimension_definitions.h"

#include "annotations/gdt/dimensions/dimension_builder.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

namespace {

// COM's true is -1, but a caller may pass 1; whatever is not VARIANT_FALSE counts as true.
HRESULT PutFlag(VARIANT_BOOL value, bool& flag) {
  flag = value != VARIANT_FALSE;
  return S_OK;
}

// Stores the value without a check and cannot fail; an arrowhead code, for one, is translated only
// when the builder runs.
template <class Value>
HRESULT PutValue(Value value, Value& stored) {
  stored = value;
  return S_OK;
}

// The document's style of the kind; null when there is none.
const DUxDimensionStyle* StyleOf(CCalvoraPvtFactory* factory, const wchar_t* kindName) {
  RDxComplexTemplate* component = nullptr;
  // The order of the tests matters: the factory is needed to borrow the component, and the
  // component to reach the fragment whose styles are searched. A failure at one of these steps
  // gives null, which the callers turn into E_FAIL.
  if (!factory ||
      FAILED(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component)) ||
      !component || !component->GetFragment()) {
    return nullptr;
  }
  return DUxDimensionStyleOf(*component->GetFragment(), kindName);
}

// An intent that was not given reads as null and is no error.
HRESULT GetIntent(const CComPtr<GeometryIntent>& intent, GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutOrNull(intent, result);
}

}  // namespace

HRESULT CKxTransientModelDimensionDefinitionBase::get_IsInspectionDimension(
    VARIANT_BOOL* inspection) {
  return KxGetFlag(values_.inspection, inspection);
}

// Clearing the flag keeps the shape, label and rate, so setting it again brings back what
// SetInspectionDimension stored.
HRESULT CKxTransientModelDimensionDefinitionBase::put_IsInspectionDimension(
    VARIANT_BOOL inspection) {
  return PutFlag(inspection, values_.inspection);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_IsValueOverridden(VARIANT_BOOL* overridden) {
  return KxGetFlag(values_.valueOverridden, overridden);
}

// Clearing the flag leaves the stored value alone, so the number can still be read and counts
// again once the flag is set.
HRESULT CKxTransientModelDimensionDefinitionBase::put_IsValueOverridden(VARIANT_BOOL overridden) {
  return PutFlag(overridden, values_.valueOverridden);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_HasSecondText(VARIANT_BOOL* second) {
  return KxGetFlag(values_.secondText, second);
}

// The builder leaves out the value's tag for a definition that has this flag and no text of its
// own.
HRESULT CKxTransientModelDimensionDefinitionBase::put_HasSecondText(VARIANT_BOOL second) {
  return PutFlag(second, values_.secondText);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Value(double* value) {
  return KxGetValue(values_.value, value);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Value(double value) {
  values_.value = value;
  // Giving a value is itself the override, with no second call needed. The order counts: a later
  // put_IsValueOverridden with false undoes it, while an earlier one is undone here.
  values_.valueOverridden = true;
  return S_OK;
}

// A definition in memory belongs to no dimension yet, so the answer is null with S_OK.
HRESULT CKxTransientModelDimensionDefinitionBase::get_Dimension(ModelDimension** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Precision(LONG* precision) {
  return KxGetValue(values_.precision, precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Precision(LONG precision) {
  return PutValue(precision, values_.precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_TolerancePrecision(LONG* precision) {
  return KxGetValue(values_.tolerancePrecision, precision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_TolerancePrecision(LONG precision) {
  return PutValue(precision, values_.tolerancePrecision);
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  // The text is made on the first request and kept for later ones. Asking for it has an effect
  // even if nothing is written to it: CopyDimensionTo copies a text once it exists.
  const CComPtr<CKxTransientModelAnnotationText> text = text_.GetOrCreate(*this);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

// Before a position is given, the text stands at the origin.
HRESULT CKxTransientModelDimensionDefinitionBase::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  return KxMakeTransient(Factory(), values_.textPosition, result);
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_TextPosition(Point* position) {
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kNotGiven));
  // Reading into a local point first means that an unreadable one changes neither the position nor
  // the flag.
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_INVALIDARG));
  values_.textPosition = point;
  // From here on the text no longer follows the leader's start, in FollowLeaderStart as well as in
  // the builder.
  values_.textPositionSet = true;
  return S_OK;
}

void CKxTransientModelDimensionDefinitionBase::FollowLeaderStart(const ZmGePoint3d& start) {
  // With no position given, a leader start of (1, 2, 0) becomes the text position too. Once the
  // client has set (5, 5, 0), a new start of (3, 0, 0) leaves the text at (5, 5, 0).
  if (!values_.textPositionSet) {
    values_.textPosition = start;
  }
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Tolerance(Tolerance** result) {
  KX_CLEAR_OUT(result);
  // Made on the first request, like the text. Its limits stay pending, as numbers and texts, until
  // the builder works them out.
  const CComPtr<CKxTransientModelDimensionTolerance> tolerance = tolerance_.GetOrCreate(*this);
  KX_REQUIRE(tolerance, E_OUTOFMEMORY);
  return KxHandOut(tolerance, result);
}

HRESULT CKxTransientModelDimensionDefinitionBase::GetInspectionDimension(
    InspectionDimensionShapeEnum* shape, BSTR* label, BSTR* rate) {
  // Both strings are cleared before the shape is read, so an early error leaves the caller with
  // null strings and no stray pointers.
  KX_CLEAR_OUT(label);
  KX_CLEAR_OUT(rate);
  KX_TRY(KxGetValue(static_cast<InspectionDimensionShapeEnum>(values_.inspectionShape), shape));
  KX_TRY(CopyToBstr(values_.inspectionLabel, label));
  return CopyToBstr(values_.inspectionRate, rate);
}

HRESULT CKxTransientModelDimensionDefinitionBase::SetInspectionDimension(
    InspectionDimensionShapeEnum shape, BSTR label, BSTR rate) {
  // Stored unchecked: a shape of no frame is refused where the dimension is made.
  values_.inspectionShape = shape;
  // A null BSTR is COM's usual form of an empty string, and a wide string must not be assigned
  // from a null pointer, so an empty literal takes its place.
  values_.inspectionLabel = label ? label : L"";
  values_.inspectionRate = rate ? rate : L"";
  // Setting the details also turns the inspection on, in the way that put_Value turns on the
  // override.
  values_.inspection = true;
  return S_OK;
}

HRESULT CKxTransientModelDimensionDefinitionBase::get_Parameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  if (!values_.parameter) {
    return S_OK;
  }
  // The query gives the caller a reference of its own, apart from the one that the definition
  // keeps.
  return values_.parameter->QueryInterface(IidOf<Parameter>(), reinterpret_cast<void**>(result));
}

HRESULT CKxTransientModelDimensionDefinitionBase::put_Parameter(Parameter* parameter) {
  // Null is refused, so a parameter once given can be replaced but not cleared through this
  // setter.
  KX_REQUIRE(parameter, KxRefuseArgument(E_INVALIDARG, L"Parameter", KxArgumentFault::kNotGiven));
  CComPtr<_IKxObjectSupport> support;
  // The builder insists on this interface before it asks for the parameter's internal object;
  // testing it now reports an object without it at the call that gave it. The pointer itself is
  // not kept.
  KX_REQUIRE(SUCCEEDED(parameter->QueryInterface(IidOf<_IKxObjectSupport>(),
                                                 reinterpret_cast<void**>(&support))),
             E_FAIL);
  // Stored as given: a dimension promotes a parameter of its own document only, which is judged
  // where the dimension is made.
  values_.parameter = parameter;
  return S_OK;
}

// A definition in memory offers no test of a plane.
HRESULT CKxTransientModelDimensionDefinitionBase::IsApplicableOnPlane(AnnotationPlane*,
                                                                      VARIANT_BOOL* applicable) {
  KX_CLEAR_OUT(applicable);
  return E_NOTIMPL;
}

HRESULT CKxTransientModelDimensionDefinitionBase::InitializeFromStyle(const wchar_t* kindName) {
  // The style is found before a value is written, so a missing one leaves the definition
  // unchanged. Only the two precisions are loaded here; the derived classes add the rest.
  const DUxDimensionStyle* style = StyleOf(Factory(), kindName);
  KX_REQUIRE(style, E_FAIL);
  values_.precision = style->GetPrecision();
  values_.tolerancePrecision = style->GetTolerancePrecision();
  return S_OK;
}

// The texts of the tolerance's sides go with its request, since the builder reads them.
HRESULT CKxTransientModelDimensionDefinitionBase::CopyDimensionTo(
    CKxTransientModelDimensionDefinitionBase& target) {
  CopyCommonTo(target);
  // The assignment copies the parameter pointer with a reference of its own, so the release that
  // follows gives up the target's reference alone and the source keeps its parameter.
  target.values_ = values_;
  // The parameter that is to drive the dimension is the definition's own.
  target.values_.parameter.Release();
  // A text is copied only if one exists; a definition whose text was never asked for does not gain
  // one by being copied.
  if (CKxTransientModelAnnotationText* text = text_.Get()) {
    const CComPtr<CKxTransientModelAnnotationText> copy = target.text_.GetOrCreate(target);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copy));
  }
  if (CKxTransientModelDimensionTolerance* tolerance = tolerance_.Get()) {
    const CComPtr<CKxTransientModelDimensionTolerance> copy = target.tolerance_.GetOrCreate(target);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    // The pending limits go over with their texts unread, so the copy's expressions are worked out
    // when its own dimension is built.
    copy->SetPending(tolerance->Pending());
  }
  return S_OK;
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_FirstArrowheadType(LONG* type) {
  return KxGetValue(sides_.firstArrowhead, type);
}

// The client's code is kept as it is; CopySides translates it into the host's when the dimension
// is made.
HRESULT CKxTransientSidedDimensionDefinitionBase::put_FirstArrowheadType(LONG type) {
  return PutValue(type, sides_.firstArrowhead);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_SecondArrowheadType(LONG* type) {
  return KxGetValue(sides_.secondArrowhead, type);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_SecondArrowheadType(LONG type) {
  return PutValue(type, sides_.secondArrowhead);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_IntentOne(GeometryIntent** result) {
  return GetIntent(sides_.intentOne, result);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_IntentOne(GeometryIntent* intent) {
  // The first intent can be replaced but not cleared, since the linear and angular builders fail
  // without it.
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"IntentOne", KxArgumentFault::kNotGiven));
  sides_.intentOne = intent;
  return S_OK;
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_IntentTwo(GeometryIntent** result) {
  return GetIntent(sides_.intentTwo, result);
}

// Null clears the second intent: a dimension along one straight edge has none.
HRESULT CKxTransientSidedDimensionDefinitionBase::put_IntentTwo(GeometryIntent* intent) {
  // Assigning null to the smart pointer releases the intent held before; AddAnchors then passes
  // over the empty one.
  sides_.intentTwo = intent;
  return S_OK;
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_FirstExtensionLineVisible(
    VARIANT_BOOL* visible) {
  return KxGetFlag(sides_.firstExtensionLineVisible, visible);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_FirstExtensionLineVisible(
    VARIANT_BOOL visible) {
  // Stored as visible; CopySides turns a false into the host's flag for hiding the line.
  return PutFlag(visible, sides_.firstExtensionLineVisible);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_SecondExtensionLineVisible(
    VARIANT_BOOL* visible) {
  return KxGetFlag(sides_.secondExtensionLineVisible, visible);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_SecondExtensionLineVisible(
    VARIANT_BOOL visible) {
  return PutFlag(visible, sides_.secondExtensionLineVisible);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_FirstArrowheadInside(VARIANT_BOOL* inside) {
  return KxGetFlag(sides_.firstArrowheadInside, inside);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_FirstArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(inside, sides_.firstArrowheadInside);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_SecondArrowheadInside(VARIANT_BOOL* inside) {
  return KxGetFlag(sides_.secondArrowheadInside, inside);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_SecondArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(inside, sides_.secondArrowheadInside);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::get_UseOppositeAngle(VARIANT_BOOL* opposite) {
  return KxGetFlag(sides_.useOppositeAngle, opposite);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::put_UseOppositeAngle(VARIANT_BOOL opposite) {
  return PutFlag(opposite, sides_.useOppositeAngle);
}

HRESULT CKxTransientSidedDimensionDefinitionBase::InitializeSidesFromStyle(const wchar_t* kindName,
                                                                           bool inside) {
  // The common layer is loaded first, so a missing style returns before the sides are touched. The
  // one flag then sets both arrowheads.
  KX_TRY(CKxTransientModelDimensionDefinitionBase::InitializeFromStyle(kindName));
  sides_.firstArrowheadInside = inside;
  sides_.secondArrowheadInside = inside;
  return S_OK;
}

// The copy shares the intents, each with a reference of its own.
HRESULT CKxTransientSidedDimensionDefinitionBase::CopySidesTo(
    CKxTransientSidedDimensionDefinitionBase& target) {
  // The common part goes first because it can fail; the sides are then copied whole, and only
  // after it succeeded.
  KX_TRY(CopyDimensionTo(target));
  target.sides_ = sides_;
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::get_LinearDimensionType(
    LinearDimensionTypeEnum* type) {
  return KxGetValue(static_cast<LinearDimensionTypeEnum>(type_), type);
}

HRESULT CKxTransientLinearModelDimensionDefinition::InitializeFromStyle() {
  static constexpr wchar_t kKindName[] = L"LinearDimension";
  // The style is fetched here for the linear settings; the call below looks it up again by the
  // same name for the precisions.
  const DUxDimensionStyle* style = StyleOf(Factory(), kKindName);
  KX_REQUIRE(style, E_FAIL);
  KX_TRY(InitializeSidesFromStyle(kKindName, style->GetLinArrowHeadsInside()));
  // The sides must be read after InitializeSidesFromStyle: a copy taken earlier would put back the
  // old arrowhead flags when SetSides stores it.
  KxSidedDimensionValues sides = Sides();
  // The style says hide and the definition says visible, hence the negation: a style that hides
  // the first line gives false here.
  sides.firstExtensionLineVisible = !style->GetLinHideExtLine1();
  sides.secondExtensionLineVisible = !style->GetLinHideExtLine2();
  SetSides(sides);
  return S_OK;
}

HRESULT CKxTransientLinearModelDimensionDefinition::Copy(LinearModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientLinearModelDimensionDefinition>(*this, result);
}

HRESULT CKxTransientLinearModelDimensionDefinition::CopyTo(
    CKxTransientLinearModelDimensionDefinition& target) {
  KX_TRY(CopySidesTo(target));
  // The type is held by this class and not by the sided base, so CopySidesTo does not carry it.
  target.type_ = type_;
  return S_OK;
}

HRESULT CKxTransientAngularModelDimensionDefinition::get_IntentThree(GeometryIntent** result) {
  return GetIntent(angular_.intentThree, result);
}

// Null clears it, as for the second.
HRESULT CKxTransientAngularModelDimensionDefinition::put_IntentThree(GeometryIntent* intent) {
  // With the second intent left empty, a third one becomes the second anchor of the angle.
  angular_.intentThree = intent;
  return S_OK;
}

HRESULT CKxTransientAngularModelDimensionDefinition::get_UseQuadrant(VARIANT_BOOL* quadrant) {
  return KxGetFlag(angular_.useQuadrant, quadrant);
}

HRESULT CKxTransientAngularModelDimensionDefinition::put_UseQuadrant(VARIANT_BOOL quadrant) {
  return PutFlag(quadrant, angular_.useQuadrant);
}

HRESULT CKxTransientAngularModelDimensionDefinition::get_UseLeader(VARIANT_BOOL* leader) {
  return KxGetFlag(angular_.useLeader, leader);
}

HRESULT CKxTransientAngularModelDimensionDefinition::put_UseLeader(VARIANT_BOOL leader) {
  return PutFlag(leader, angular_.useLeader);
}

HRESULT CKxTransientAngularModelDimensionDefinition::get_ArrowheadsInside(VARIANT_BOOL* inside) {
  // One answer stands for two flags: with one arrowhead inside and the other outside it reads
  // false, and writing that answer back puts both outside.
  return KxGetFlag(Sides().firstArrowheadInside && Sides().secondArrowheadInside, inside);
}

HRESULT CKxTransientAngularModelDimensionDefinition::put_ArrowheadsInside(VARIANT_BOOL inside) {
  // The two flags are changed on a copy of the sides, which is then stored whole, so the intents
  // and the other settings keep their values.
  KxSidedDimensionValues sides = Sides();
  PutFlag(inside, sides.firstArrowheadInside);
  PutFlag(inside, sides.secondArrowheadInside);
  SetSides(sides);
  return S_OK;
}

HRESULT CKxTransientAngularModelDimensionDefinition::InitializeFromStyle() {
  static constexpr wchar_t kKindName[] = L"AngleDimension";
  const DUxDimensionStyle* style = StyleOf(Factory(), kKindName);
  KX_REQUIRE(style, E_FAIL);
  KX_TRY(InitializeSidesFromStyle(kKindName, style->GetAngArrowHeadsInside()));
  // This must follow InitializeSidesFromStyle, which has just stored the style's general
  // precision; angles take their own. The tolerance precision stays the general one.
  put_Precision(style->GetAngularPrecision());
  // Read only now, so that the arrowhead flags just loaded are part of what SetSides writes back.
  KxSidedDimensionValues sides = Sides();
  sides.useOppositeAngle = style->GetAngOppositeAngle();
  SetSides(sides);
  angular_.useLeader = false;
  angular_.useQuadrant = style->GetAngUseQuadrant();
  return S_OK;
}

HRESULT CKxTransientAngularModelDimensionDefinition::Copy(
    AngularModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientAngularModelDimensionDefinition>(*this, result);
}

HRESULT CKxTransientAngularModelDimensionDefinition::CopyTo(
    CKxTransientAngularModelDimensionDefinition& target) {
  KX_TRY(CopySidesTo(target));
  // The third intent is shared with the copy through its smart pointer, as the first two are.
  target.angular_ = angular_;
  return S_OK;
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_ArrowheadType(LONG* type) {
  return KxGetValue(round_.arrowhead, type);
}

// One type serves the whole dimension; the diameter's copy function repeats it for the second end.
HRESULT CKxTransientRoundDimensionDefinitionBase::put_ArrowheadType(LONG type) {
  return PutValue(type, round_.arrowhead);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_Intent(GeometryIntent** result) {
  return GetIntent(round_.intent, result);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::put_Intent(GeometryIntent* intent) {
  // The builder fails for a round dimension without an intent, so null is refused here and an
  // intent once given can only be replaced.
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  round_.intent = intent;
  return S_OK;
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_ArrowheadsInside(VARIANT_BOOL* inside) {
  return KxGetFlag(round_.arrowheadsInside, inside);
}

// One flag stands for both ends, unlike the sided kinds, which keep one for each.
HRESULT CKxTransientRoundDimensionDefinitionBase::put_ArrowheadsInside(VARIANT_BOOL inside) {
  return PutFlag(inside, round_.arrowheadsInside);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_LeaderFromCenter(VARIANT_BOOL* fromCenter) {
  return KxGetFlag(round_.leaderFromCenter, fromCenter);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::put_LeaderFromCenter(VARIANT_BOOL fromCenter) {
  return PutFlag(fromCenter, round_.leaderFromCenter);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_Jogged(VARIANT_BOOL* jogged) {
  return KxGetFlag(round_.jogged, jogged);
}

// Of the two round kinds, only the radius has this flag carried into the record by the builder.
HRESULT CKxTransientRoundDimensionDefinitionBase::put_Jogged(VARIANT_BOOL jogged) {
  return PutFlag(jogged, round_.jogged);
}

HRESULT CKxTransientRoundDimensionDefinitionBase::get_LeaderStartPoint(Point** result) {
  KX_CLEAR_OUT(result);
  return KxMakeTransient(Factory(), round_.leaderStart, result);
}

// A point that cannot be read changes nothing; until a client places the text, it follows.
HRESULT CKxTransientRoundDimensionDefinitionBase::put_LeaderStartPoint(Point* point) {
  KX_REQUIRE(point,
             KxRefuseArgument(E_INVALIDARG, L"LeaderStartPoint", KxArgumentFault::kNotGiven));
  ZmGePoint3d start;
  KX_TRY(KxReadTransient(point, start, E_FAIL));
  round_.leaderStart = start;
  // This keeps the position that get_TextPosition reports in step with the start; the builder
  // makes the same choice for a text that was never placed.
  FollowLeaderStart(start);
  return S_OK;
}

HRESULT CKxTransientRoundDimensionDefinitionBase::InitializeRoundFromStyle(
    const wchar_t* kindName) {
  KX_TRY(CKxTransientModelDimensionDefinitionBase::InitializeFromStyle(kindName));
  const DUxDimensionStyle* style = StyleOf(Factory(), kindName);
  KX_REQUIRE(style, E_FAIL);
  // The comparison goes through a string view because == on two character pointers would compare
  // addresses. RadialDimension selects the radial settings, and another name gets the diameter's.
  const bool radius = std::wstring_view(kindName) == L"RadialDimension";
  round_.arrowheadsInside =
      radius ? style->GetRadArrowHeadsInside() : style->GetDiaArrowHeadsInside();
  round_.leaderFromCenter =
      radius ? style->GetRadLeaderFromCenter() : style->GetDiaLeaderFromCenter();
  // For a diameter the jogged flag is not loaded and keeps its present value.
  if (radius) {
    round_.jogged = style->GetRadJogged();
  }
  return S_OK;
}

// The copy shares the intent.
HRESULT CKxTransientRoundDimensionDefinitionBase::CopyRoundTo(
    CKxTransientRoundDimensionDefinitionBase& target) {
  // The common part can fail and goes first, so the round values are not copied into a target
  // whose text or tolerance could not be made.
  KX_TRY(CopyDimensionTo(target));
  target.round_ = round_;
  return S_OK;
}

HRESULT CKxTransientDiameterModelDimensionDefinition::Copy(
    DiameterModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientDiameterModelDimensionDefinition>(*this, result);
}

HRESULT CKxTransientDiameterModelDimensionDefinition::CopyTo(
    CKxTransientDiameterModelDimensionDefinition& target) {
  // The round layer's copy is the whole copy here; a field added to this class would have to be
  // copied after it.
  return CopyRoundTo(target);
}

HRESULT CKxTransientDiameterModelDimensionDefinition::InitializeFromStyle() {
  // The name finds the style and also decides, in InitializeRoundFromStyle, that the diameter's
  // settings are read from it.
  return InitializeRoundFromStyle(L"DiameterDimension");
}

HRESULT CKxTransientRadiusModelDimensionDefinition::Copy(RadiusModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientRadiusModelDimensionDefinition>(*this, result);
}

HRESULT CKxTransientRadiusModelDimensionDefinition::CopyTo(
    CKxTransientRadiusModelDimensionDefinition& target) {
  return CopyRoundTo(target);
}

HRESULT CKxTransientRadiusModelDimensionDefinition::InitializeFromStyle() {
  // The spelling must match the one that InitializeRoundFromStyle compares with; under another
  // name the diameter's branch would be taken and the jogged flag not loaded.
  return InitializeRoundFromStyle(L"RadialDimension");
}

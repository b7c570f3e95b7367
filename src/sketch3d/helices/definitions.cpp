/*
 * Serves the shape of a helical curve in two forms. Live definitions hold no shape of their own:
 * each read asks the curve for its helix constraint, and each edit goes through BeginHelixEdit to
 * the helix operations. Transient definitions keep the values in members until GetInput gathers
 * them into a KxHelixInput. Copy leads from live to transient by reading the live properties and
 * putting them on a new object, in an order that the transient setters accept.
 */
#include "sketch3d/helices/definitions.h"

#include <numbers>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/measures.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/helix3.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/helices/helical_curves.h"
#include "sketch3d/helices/rows.h"

namespace {

constexpr LONG kNoTransition = kNoneHelicalTransition;

// Indexed by KxHelixConstantValue, as is values_ in the transient constant definition. The
// enumerators, these units and the initial values must keep one order, or a value is read in the
// wrong unit.
constexpr RDxUnitKind kConstantUnits[] = {
    RDxUnitKind::kAngle,    RDxUnitKind::kAngle,  RDxUnitKind::kAngle,
    RDxUnitKind::kAngle,    RDxUnitKind::kLength, RDxUnitKind::kLength,
    RDxUnitKind::kUnitless, RDxUnitKind::kLength, RDxUnitKind::kAngle,
};

// Text and number travel together. Empty text means that the number alone was given, a rule that
// KxReadHelixValue sets up and KxWriteHelixValue relies on.
KxHelixValue ToHost(const KxHelixHeldValue& value) {
  return {value.text, value.number};
}

// The property that is put names the point.
HRESULT ReadPoint(Point* point, ZmGePoint3d& position) {
  return KxExplainTransientRead(point, KxReadTransient(point, position, E_INVALIDARG), {});
}

// The client's helix type of the model's kind.
HRESULT TypeOfKind(const RDxHelixConstraint3& helix, HelicalShapeDefinitionTypeEnum& type) {
  switch (helix.GetKind()) {
    case RDxHelixKind::kHeightDerived:
      type = kPitchAndRevolutionHelicalCurve;
      return S_OK;
    case RDxHelixKind::kPitchDerived:
      type = kRevolutionAndHeightHelicalCurve;
      return S_OK;
    case RDxHelixKind::kRevolutionsDerived:
      type = kPitchAndHeightHelicalCurve;
      return S_OK;
    case RDxHelixKind::kSpiral:
      // A spiral whose variable flag is 1 has no client type and fails, although its kind is
      // known.
      KX_REQUIRE(helix.GetVariableFlag() != 1, E_FAIL);
      type = kSpiralHelicalCurve;
      return S_OK;
  }
  return E_FAIL;
}

// What a transition's angle or flat answers at an end that has no transition, by either road.
HRESULT RefuseAngleWithoutTransition() {
  return KxFailBecause(E_FAIL, L"the helix has no such angle: that end of it has no transition");
}

}  // namespace

// Reads into a local value and moves it out only on success, so the caller's value survives a
// refusal. The setters of the transient constant definition pass their stored entry directly and
// depend on this.
HRESULT KxReadHelixValue(KxObject& reader, const VARIANT& given, RDxUnitKind kind,
                         KxHelixHeldValue& value) {
  KxHelixHeldValue read;
  bool isText = false;
  KX_TRY(KxVariantToExpression(reader.Factory(), given, kind, read.text, read.number, isText));
  // The text is dropped when the client gave no text, so that the value later reads back as a
  // number.
  if (!isText) {
    read.text.clear();
  }
  value = std::move(read);
  return S_OK;
}

// Answers in the form the value was given in: a string where there is text, a double otherwise.
HRESULT KxWriteHelixValue(const KxHelixHeldValue& value, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // VariantInit overwrites without freeing, as fits an out parameter. A variant that still owns
  // something must be cleared by the caller first.
  VariantInit(result);
  if (value.text.empty()) {
    result->vt = VT_R8;
    result->dblVal = value.number;
    return S_OK;
  }
  result->bstrVal = SysAllocString(value.text.c_str());
  KX_REQUIRE(result->bstrVal, E_OUTOFMEMORY);
  // The type is set only after the allocation has succeeded, so that on failure the caller holds
  // an empty variant and not a string type with a null pointer.
  result->vt = VT_BSTR;
  return S_OK;
}

// Answers with a parameter object instead of a plain number; a null value gives E_FAIL and an
// empty variant.
HRESULT KxHelixParameterValue(KxObject& maker, RDxReal* value, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  VariantInit(result);
  KX_REQUIRE(value, E_FAIL);
  CCalvoraPvtFactory* factory = maker.Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(factory->GetObjectFromRef(value, KX_IID_AND_OUT(&parameter)));
  result->vt = VT_DISPATCH;
  // Detach hands the reference to the variant, so the caller's VariantClear releases it. Assigning
  // the raw pointer without it would leave the variant with a released object.
  result->pdispVal = parameter.Detach();
  return S_OK;
}

// Live definitions.

CKxHelixDefinitionBase::CKxHelixDefinitionBase(CKxHelicalCurve& curve) : KxObject(&curve) {}

// The constructor takes a CKxHelicalCurve as the owner, which is what lets the owner be read back
// as one here.
CKxHelicalCurve& CKxHelixDefinitionBase::Curve() const {
  return OwnerAs<CKxHelicalCurve>();
}

// The constraint is looked up on every call and not kept, so no member holds a pointer to it
// between calls.
HRESULT CKxHelixDefinitionBase::GetHelix(RDxHelixConstraint3*& helix) const {
  return Curve().GetHelix(helix);
}

HRESULT CKxHelixDefinitionBase::get_Parent(HelicalCurve** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(CComPtr<CKxHelicalCurve>(&Curve()), result);
}

// Direction 1 is clockwise and any other value is not; SetTransitionType makes the same test.
HRESULT CKxHelixDefinitionBase::get_Clockwise(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  *value = helix->GetDirection() == 1 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// The live setters share this order: begin the edit, which yields the sketch and the operations,
// then find the helix, then make one call with both.
HRESULT CKxHelixDefinitionBase::put_Clockwise(VARIANT_BOOL value) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  KX_TRY(Curve().BeginHelixEdit(sketch, helices));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  return helices->SetHelixClockwise(*sketch, *helix, value != VARIANT_FALSE);
}

HRESULT CKxHelixDefinitionBase::GetPoint(KxHelixPoint which, Point** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint3d position;
  KX_TRY(Curve().GetHelixPoint(which, position));
  return KxMakeTransient(Factory(), position, result);
}

HRESULT CKxHelixDefinitionBase::get_AxisStartPoint(Point** result) {
  return GetPoint(KxHelixPoint::kAxisStart, result);
}

HRESULT CKxHelixDefinitionBase::get_AxisEndPoint(Point** result) {
  return GetPoint(KxHelixPoint::kAxisEnd, result);
}

HRESULT CKxHelixDefinitionBase::get_StartPoint(Point** result) {
  return GetPoint(KxHelixPoint::kStart, result);
}

HRESULT CKxHelixDefinitionBase::get_HelixType(HelicalShapeDefinitionTypeEnum* value) {
  KX_CLEAR_OUT(value);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  return TypeOfKind(*helix, *value);
}

HRESULT CKxHelixDefinitionBase::put_HelixType(HelicalShapeDefinitionTypeEnum value) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  KX_TRY(Curve().BeginHelixEdit(sketch, helices));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  return helices->SetHelixType(*sketch, *helix, value);
}

// Reads from the first row only. The index is used as it comes, so callers must pass a column that
// GetValues has.
HRESULT CKxHelixDefinitionBase::GetRowValue(std::size_t index, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  VariantInit(result);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  const std::vector<RDxHelixDefinition*> rows = helix->GetRows();
  KX_REQUIRE(!rows.empty(), E_FAIL);
  return KxHelixParameterValue(*this, rows.front()->GetValues()[index], result);
}

// Fills what both kinds of copy have in common, through the client interface, so that each value
// passes the checks of the copy's own setters. For a copy with rows, a spiral type is refused
// there and the whole copy fails.
HRESULT CKxHelixDefinitionBase::CopyCommon(HelicalCurveDefinition& copy) {
  VARIANT_BOOL clockwise = VARIANT_FALSE;
  KX_TRY(get_Clockwise(&clockwise));
  KX_TRY(copy.put_Clockwise(clockwise));
  // The points as this definition shows them, so that the copy answers the same; through an
  // occurrence, `Definition` compares them in its space.
  using Setter = decltype(&HelicalCurveDefinition::put_AxisStartPoint);
  const std::pair<KxHelixPoint, Setter> points[] = {
      {KxHelixPoint::kAxisStart, &HelicalCurveDefinition::put_AxisStartPoint},
      {KxHelixPoint::kAxisEnd, &HelicalCurveDefinition::put_AxisEndPoint},
      {KxHelixPoint::kStart, &HelicalCurveDefinition::put_StartPoint}};
  for (const auto& [which, put] : points) {
    // Declared inside the loop so that it is empty on each pass, as taking the address of a
    // CComPtr expects.
    CComPtr<Point> point;
    KX_TRY(GetPoint(which, &point));
    KX_TRY((copy.*put)(point));
  }
  HelicalShapeDefinitionTypeEnum type{};
  KX_TRY(get_HelixType(&type));
  return copy.put_HelixType(type);
}

HRESULT CKxHelixConstantDefinition::Copy(HelicalCurveDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientHelixConstantDefinition> copy =
      KxNew<CKxTransientHelixConstantDefinition>(*this);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  KX_TRY(CopyCommon(*copy));
  using Getter = HRESULT (CKxHelixConstantDefinition::*)(VARIANT*);
  using Setter = HRESULT (CKxTransientHelixConstantDefinition::*)(VARIANT);
  // Pairs each live getter with the transient setter of the same property. A value travels as a
  // variant, and the setter converts it again into text or number.
  const std::pair<Getter, Setter> shape[] = {
      {&CKxHelixConstantDefinition::get_Diameter,
       &CKxTransientHelixConstantDefinition::put_Diameter},
      {&CKxHelixConstantDefinition::get_Pitch, &CKxTransientHelixConstantDefinition::put_Pitch},
      {&CKxHelixConstantDefinition::get_Revolutions,
       &CKxTransientHelixConstantDefinition::put_Revolutions},
      {&CKxHelixConstantDefinition::get_Height, &CKxTransientHelixConstantDefinition::put_Height},
      {&CKxHelixConstantDefinition::get_TaperAngle,
       &CKxTransientHelixConstantDefinition::put_TaperAngle},
  };
  for (const auto& [get, put] : shape) {
    CComVariant value;
    KX_TRY((this->*get)(&value));
    KX_TRY(((*copy).*put)(value));
  }
  for (const bool atStart : {true, false}) {
    HelicalTransitionTypeEnum type{};
    KX_TRY(GetTransitionType(atStart, &type));
    // The type must be put before the angles, because the copy refuses an angle at an end that has
    // no transition.
    KX_TRY(atStart ? copy->put_StartTransitionType(type) : copy->put_EndTransitionType(type));
    // Without a transition the live getters refuse the angles too, and asking would fail the whole
    // copy. With a flat start and a plain end, only the start's two angles are copied.
    if (type == kNoTransition) {
      continue;
    }
    CComVariant angle;
    CComVariant flat;
    KX_TRY(atStart ? get_StartTransitionAngle(&angle) : get_EndTransitionAngle(&angle));
    KX_TRY(atStart ? get_StartFlatAngle(&flat) : get_EndFlatAngle(&flat));
    KX_TRY(atStart ? copy->put_StartTransitionAngle(angle) : copy->put_EndTransitionAngle(angle));
    KX_TRY(atStart ? copy->put_StartFlatAngle(flat) : copy->put_EndFlatAngle(flat));
  }
  // QueryInterface takes a reference for the client; the local pointer releases its own on return.
  return copy->QueryInterface(KX_IID_AND_OUT(result));
}

// The model only tells whether an end has a transition, so the answer is flat or none and nothing
// else.
HRESULT CKxHelixConstantDefinition::GetTransitionType(bool atStart,
                                                      HelicalTransitionTypeEnum* value) {
  KX_CLEAR_OUT(value);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  const bool on = atStart ? helix->HasStartTransition() : helix->HasEndTransition();
  *value = on ? kFlatHelicalTransition : kNoneHelicalTransition;
  return S_OK;
}

HRESULT CKxHelixConstantDefinition::get_StartTransitionType(HelicalTransitionTypeEnum* value) {
  return GetTransitionType(true, value);
}

HRESULT CKxHelixConstantDefinition::get_EndTransitionType(HelicalTransitionTypeEnum* value) {
  return GetTransitionType(false, value);
}

// EditHelix takes the helix as a whole, so the direction, the helix type and the transition of the
// other end are read back and sent along unchanged.
HRESULT CKxHelixConstantDefinition::SetTransitionType(bool atStart, LONG type) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  KX_TRY(Curve().BeginHelixEdit(sketch, helices));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  HelicalShapeDefinitionTypeEnum helixType{};
  HelicalTransitionTypeEnum other{};
  KX_TRY(get_HelixType(&helixType));
  KX_TRY(GetTransitionType(!atStart, &other));
  KxHelixInput input;
  input.clockwise = helix->GetDirection() == 1;
  input.type = helixType;
  // Putting flat on the end while the start has none gives atStart false: the start receives
  // other, which is none, and the end receives flat.
  input.start.type = atStart ? type : other;
  input.end.type = atStart ? other : type;
  return helices->EditHelix(*sketch, *helix, input);
}

HRESULT CKxHelixConstantDefinition::RefuseValue(const wchar_t* name) {
  return KxRefuseParameterValue(name, L"helix");
}

HRESULT CKxHelixConstantDefinition::put_StartTransitionType(HelicalTransitionTypeEnum value) {
  return SetTransitionType(true, value);
}

HRESULT CKxHelixConstantDefinition::put_EndTransitionType(HelicalTransitionTypeEnum value) {
  return SetTransitionType(false, value);
}

// The four angle properties differ only in the member function they pass. A null parameter is how
// the model shows that this end has no transition.
HRESULT CKxHelixConstantDefinition::GetAngle(RDxReal* (RDxHelixConstraint3::*angle)() const,
                                             VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  VariantInit(value);
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(GetHelix(helix));
  RDxReal* parameter = (helix->*angle)();
  KX_REQUIRE(parameter, RefuseAngleWithoutTransition());
  return KxHelixParameterValue(*this, parameter, value);
}

HRESULT CKxHelixConstantDefinition::get_StartTransitionAngle(VARIANT* value) {
  return GetAngle(&RDxHelixConstraint3::GetStartTransitionAngle, value);
}

HRESULT CKxHelixConstantDefinition::get_EndTransitionAngle(VARIANT* value) {
  return GetAngle(&RDxHelixConstraint3::GetEndTransitionAngle, value);
}

HRESULT CKxHelixConstantDefinition::get_StartFlatAngle(VARIANT* value) {
  return GetAngle(&RDxHelixConstraint3::GetStartFlatAngle, value);
}

HRESULT CKxHelixConstantDefinition::get_EndFlatAngle(VARIANT* value) {
  return GetAngle(&RDxHelixConstraint3::GetEndFlatAngle, value);
}

CKxHelixVariableDefinition::CKxHelixVariableDefinition(CKxHelicalCurve& curve) : Served(curve) {}

CKxHelixVariableDefinition::~CKxHelixVariableDefinition() = default;

// The rows object comes from rows_, made when first needed; Copy reads through the same one.
HRESULT CKxHelixVariableDefinition::get_Rows(HelicalCurveShapeDefinitionRows** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(rows_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxHelixVariableDefinition::Copy(HelicalCurveDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientHelixVariableDefinition> copy =
      KxNew<CKxTransientHelixVariableDefinition>(*this);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  KX_TRY(CopyCommon(*copy));
  const CComPtr<CKxTransientHelixDefinitionRows> rows = copy->Rows();
  const CComPtr<CKxHelixDefinitionRows> live = rows_.GetOrCreate(*this);
  KX_REQUIRE(rows && live, E_OUTOFMEMORY);
  LONG count = 0;
  KX_TRY(live->get_Count(&count));
  // The live rows are counted from 1, and each is added at its own index, so the copy keeps their
  // order.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<HelicalCurveShapeDefinitionRow> row;
    KX_TRY(live->get_Item(CComVariant(index), &row));
    CComVariant diameter;
    CComVariant pitch;
    CComVariant revolutions;
    CComVariant height;
    KX_TRY(row->get_Diameter(&diameter));
    KX_TRY(row->get_Pitch(&pitch));
    KX_TRY(row->get_Revolutions(&revolutions));
    KX_TRY(row->get_Height(&height));
    // The first row goes into the copy with zero revolutions and zero height, whatever the live
    // row answered; later rows keep theirs. The four getters must still succeed for the first row,
    // or the copy fails.
    if (index == 1) {
      revolutions = CComVariant(0.0);
      height = CComVariant(0.0);
    }
    CComPtr<HelicalCurveShapeDefinitionRow> added;
    KX_TRY(rows->Add(diameter, pitch, revolutions, height, CComVariant(index), &added));
  }
  return copy->QueryInterface(KX_IID_AND_OUT(result));
}

// Transient definitions.

HRESULT CKxTransientHelixDefinition::get_Parent(HelicalCurve** result) {
  KX_CLEAR_OUT(result);
  // A transient definition belongs to no curve, so there is no parent to hand out. The result is
  // cleared first, so the client sees null with the failure.
  return E_NOTIMPL;
}

HRESULT CKxTransientHelixDefinition::Copy(HelicalCurveDefinition** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxTransientHelixDefinition::get_Clockwise(VARIANT_BOOL* value) {
  return KxGetValue(clockwise_ ? VARIANT_TRUE : VARIANT_FALSE, value);
}

HRESULT CKxTransientHelixDefinition::put_Clockwise(VARIANT_BOOL value) {
  // Every nonzero value counts as true and reads back as VARIANT_TRUE: a client that puts 1 gets
  // -1.
  clockwise_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientHelixDefinition::get_StartPoint(Point** result) {
  return KxMakeTransient(Factory(), start_, result);
}

HRESULT CKxTransientHelixDefinition::put_StartPoint(Point* value) {
  return ReadPoint(value, start_);
}

HRESULT CKxTransientHelixDefinition::get_AxisEndPoint(Point** result) {
  return KxMakeTransient(Factory(), axisEnd_, result);
}

HRESULT CKxTransientHelixDefinition::put_AxisEndPoint(Point* value) {
  return ReadPoint(value, axisEnd_);
}

HRESULT CKxTransientHelixDefinition::get_AxisStartPoint(Point** result) {
  return KxMakeTransient(Factory(), axisStart_, result);
}

HRESULT CKxTransientHelixDefinition::put_AxisStartPoint(Point* value) {
  return ReadPoint(value, axisStart_);
}

HRESULT CKxTransientHelixDefinition::get_HelixType(HelicalShapeDefinitionTypeEnum* value) {
  return KxGetValue(static_cast<HelicalShapeDefinitionTypeEnum>(type_), value);
}

HRESULT CKxTransientHelixDefinition::put_HelixType(HelicalShapeDefinitionTypeEnum value) {
  return SetHelixType(value, L"HelixType");
}

// The check runs before the assignment, so a refused type leaves the former one in place.
// CheckType is where the definition with rows turns down a spiral.
HRESULT CKxTransientHelixDefinition::SetHelixType(LONG type, std::wstring_view argument) {
  KX_TRY(CheckType(type, argument));
  type_ = type;
  return S_OK;
}

CKxTransientHelixConstantDefinition::CKxTransientHelixConstantDefinition(KxObject& maker)
    : Served(maker) {
  // Angles are held in radians while their text is in degrees: 90.0 stands beside pi / 2, about
  // 1.5708.
  const double quarter = std::numbers::pi / 2;
  // The entries follow the order of kConstantUnits. All start with text, so a value that was never
  // put reads back as a string, such as "90.0" for the first, and not as a double.
  values_ = {{{L"90.0", quarter},
              {L"90.0", quarter},
              {L"90.0", quarter},
              {L"90.0", quarter},
              {L"1.0", 1.0},
              {L"1.0", 1.0},
              {L"1.0", 1.0},
              {L"1.0", 1.0},
              {L"1.0", 0.0}}};
}

// Guards reads and writes alike: an angle can be reached only while its end has a transition, so
// clients must put the transition type first. The five other values are open at all times.
HRESULT CKxTransientHelixConstantDefinition::CheckValue(KxHelixConstantValue which) const {
  switch (which) {
    case KxHelixConstantValue::kStartTransitionAngle:
    case KxHelixConstantValue::kStartFlatAngle:
      return startTransition_ == kNoTransition ? RefuseAngleWithoutTransition() : S_OK;
    case KxHelixConstantValue::kEndTransitionAngle:
    case KxHelixConstantValue::kEndFlatAngle:
      return endTransition_ == kNoTransition ? RefuseAngleWithoutTransition() : S_OK;
    default:
      return S_OK;
  }
}

HRESULT CKxTransientHelixConstantDefinition::GetValue(KxHelixConstantValue which,
                                                      VARIANT* result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  // Emptied before the check, so a refused read leaves the client an empty variant.
  VariantInit(result);
  KX_TRY(CheckValue(which));
  return KxWriteHelixValue(values_[static_cast<std::size_t>(which)], result);
}

// A refused value leaves the former one, so that it still reads back.
HRESULT CKxTransientHelixConstantDefinition::SetValue(KxHelixConstantValue which,
                                                      const VARIANT& value) {
  KX_TRY(CheckValue(which));
  const auto index = static_cast<std::size_t>(which);
  // The entry is passed as the target and changes only if the whole read succeeds. The unit comes
  // from the same index, so a length and an angle given alike are read differently.
  return KxReadHelixValue(*this, value, kConstantUnits[index], values_[index]);
}

// Gathers the members into the one structure that also serves the definition with rows;
// constantShape tells the two apart.
HRESULT CKxTransientHelixConstantDefinition::GetInput(KxHelixInput& input) {
  input = {};
  input.constantShape = true;
  VARIANT_BOOL clockwise = VARIANT_FALSE;
  KX_TRY(get_Clockwise(&clockwise));
  input.clockwise = clockwise != VARIANT_FALSE;
  input.type = HelixType();
  // Reads the entries directly and not through GetValue, which would refuse the angles of an end
  // without a transition. They are passed on even then, beside a type of none.
  const auto value = [&](KxHelixConstantValue which) {
    return ToHost(values_[static_cast<std::size_t>(which)]);
  };
  // A constant shape is a single row of five values: diameter, pitch, revolutions, height and
  // taper angle. The order must match the rows that the variable definition builds.
  input.rows = {{value(KxHelixConstantValue::kDiameter), value(KxHelixConstantValue::kPitch),
                 value(KxHelixConstantValue::kRevolutions), value(KxHelixConstantValue::kHeight),
                 value(KxHelixConstantValue::kTaperAngle)}};
  input.start = {startTransition_,
                 {value(KxHelixConstantValue::kStartTransitionAngle),
                  value(KxHelixConstantValue::kStartFlatAngle)}};
  input.end = {endTransition_,
               {value(KxHelixConstantValue::kEndTransitionAngle),
                value(KxHelixConstantValue::kEndFlatAngle)}};
  return S_OK;
}

HRESULT CKxTransientHelixConstantDefinition::get_StartTransitionType(
    HelicalTransitionTypeEnum* value) {
  return KxGetValue(static_cast<HelicalTransitionTypeEnum>(startTransition_), value);
}

HRESULT CKxTransientHelixConstantDefinition::put_StartTransitionType(
    HelicalTransitionTypeEnum value) {
  // Only the type changes. Angles put earlier stay in their entries, so going from flat to none
  // and back to flat shows them again.
  startTransition_ = value;
  return S_OK;
}

HRESULT CKxTransientHelixConstantDefinition::get_EndTransitionType(
    HelicalTransitionTypeEnum* value) {
  return KxGetValue(static_cast<HelicalTransitionTypeEnum>(endTransition_), value);
}

HRESULT CKxTransientHelixConstantDefinition::put_EndTransitionType(
    HelicalTransitionTypeEnum value) {
  endTransition_ = value;
  return S_OK;
}

// Writes one getter and one setter for each property, both going through the shared checks. A
// property paired with the wrong enumerator would still compile and would silently use another
// entry and its unit.
#define KX_HELIX_VALUE(Name, Which)                                         \
  HRESULT CKxTransientHelixConstantDefinition::get_##Name(VARIANT* value) { \
    return GetValue(KxHelixConstantValue::Which, value);                    \
  }                                                                         \
  HRESULT CKxTransientHelixConstantDefinition::put_##Name(VARIANT value) {  \
    return SetValue(KxHelixConstantValue::Which, value);                    \
  }

KX_HELIX_VALUE(StartTransitionAngle, kStartTransitionAngle)
KX_HELIX_VALUE(StartFlatAngle, kStartFlatAngle)
KX_HELIX_VALUE(EndTransitionAngle, kEndTransitionAngle)
KX_HELIX_VALUE(EndFlatAngle, kEndFlatAngle)
KX_HELIX_VALUE(Diameter, kDiameter)
KX_HELIX_VALUE(Pitch, kPitch)
KX_HELIX_VALUE(Revolutions, kRevolutions)
KX_HELIX_VALUE(Height, kHeight)
KX_HELIX_VALUE(TaperAngle, kTaperAngle)

#undef KX_HELIX_VALUE

CKxTransientHelixVariableDefinition::CKxTransientHelixVariableDefinition(KxObject& maker)
    : Served(maker) {}

CKxTransientHelixVariableDefinition::~CKxTransientHelixVariableDefinition() = default;

// The one way to the rows within this class, so that clients, Copy and GetInput see the same
// object. It can be null when the rows could not be made; Copy and GetInput test for that.
CComPtr<CKxTransientHelixDefinitionRows> CKxTransientHelixVariableDefinition::Rows() {
  return rows_.GetOrCreate(*this);
}

HRESULT CKxTransientHelixVariableDefinition::get_Rows(HelicalCurveShapeDefinitionRows** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Rows(), KX_IID_AND_OUT(result));
}

// A spiral has one pitch: no rows can vary it.
HRESULT CKxTransientHelixVariableDefinition::CheckType(LONG type, std::wstring_view argument) {
  // Tested apart from the list below, which lacks the spiral as well, so that the client is told
  // the reason and not just that the code is unknown.
  KX_REQUIRE(type != kSpiralHelicalCurve,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode,
                              L"a spiral takes no shape that varies"));
  static constexpr LONG kRowTypes[] = {kPitchAndRevolutionHelicalCurve, kPitchAndHeightHelicalCurve,
                                       kRevolutionAndHeightHelicalCurve};
  return KxRequireKnownCode(type, kRowTypes, argument);
}

HRESULT CKxTransientHelixVariableDefinition::GetInput(KxHelixInput& input) {
  input = {};
  input.constantShape = false;
  VARIANT_BOOL clockwise = VARIANT_FALSE;
  KX_TRY(get_Clockwise(&clockwise));
  input.clockwise = clockwise != VARIANT_FALSE;
  input.type = HelixType();
  const CComPtr<CKxTransientHelixDefinitionRows> rows = Rows();
  KX_REQUIRE(rows, E_OUTOFMEMORY);
  // Counts from 0, unlike the client's get_Item, which counts from 1. With no rows the loop does
  // not run, and the input goes out with an empty list and S_OK.
  for (std::size_t index = 0; index < rows->Size(); ++index) {
    const KxHelixStationValues& values = rows->RowAt(index)->Values();
    // Rows here hold four values and the input takes five, so the place of the taper angle is
    // filled with an empty value.
    input.rows.push_back({ToHost(values[0]), ToHost(values[1]), ToHost(values[2]),
                          ToHost(values[3]), KxHelixValue{}});
  }
  return S_OK;
}

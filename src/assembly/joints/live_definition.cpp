/*
 * Reads and changes a joint that already exists in the model. Getters ask the model joint, which
 * is fetched again through the owning automation object on each call. Setters take one of two
 * ways: separation, positions and flips go as a small edit to the joint's EditValues, while type,
 * limits, origins and alignments go through Rebuild, which reads the whole definition into a
 * record, changes it and has the assembly service apply it. A property that the joint's type
 * doesn't offer is refused before its value is read or written. Copy goes the other way and fills
 * a transient definition from the joint.
 */
#include "assembly/joints/live_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/assembly_service.h"
#include "assembly/joints/definition_reading.h"
#include "assembly/joints/joint.h"
#include "assembly/joints/joint_origins.h"
#include "assembly/joints/transient_definition.h"
#include "core/arguments/expression_texts.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "featsvc/feature_service.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/parameter.h"
#include "objpaths/pathed_object.h"
#include "parameters/parameter_object.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_variant.h"

namespace {

struct JointTypeRow {
  RDxJointKind kind;
  AssemblyJointTypeEnum type;
};

// A kind without a row here has no automation type: get_JointType then fails, and so does each
// property that goes through RequireOffered.
constexpr JointTypeRow kJointTypes[] = {
    {RDxJointKind::kRotational, kRotationalJointType},
    {RDxJointKind::kSlider, kSliderJointType},
    {RDxJointKind::kRigid, kRigidJointType},
    {RDxJointKind::kBall, kBallJointType},
    {RDxJointKind::kCylindrical, kCylindricalJointType},
    {RDxJointKind::kPlanar, kPlanarJointType},
};

// Leaves the Automation marker for an omitted argument. VariantClear looks at the old type to free
// what the VARIANT holds, so the caller must pass an initialised one.
void SetNotGiven(VARIANT* value) {
  VariantClear(value);
  value->vt = VT_ERROR;
  value->scode = DISP_E_PARAMNOTFOUND;
}

// Indexed by origin, then 0 for x and 1 for y: the y offset of the second origin is
// kOffsets[1][1], kOriginTwoYOffset.
constexpr RDxJointValue kOffsets[2][2] = {
    {RDxJointValue::kOriginOneXOffset, RDxJointValue::kOriginOneYOffset},
    {RDxJointValue::kOriginTwoXOffset, RDxJointValue::kOriginTwoYOffset},
};

}  // namespace

// Without a matching row the result is E_FAIL and `type` keeps what it held.
HRESULT KxJointTypeFromInternalKind(RDxJointKind kind, AssemblyJointTypeEnum& type) {
  for (const JointTypeRow& row : kJointTypes) {
    if (row.kind == kind) {
      type = row.type;
      return S_OK;
    }
  }
  return E_FAIL;
}

CKxAssmJointDefinition::CKxAssmJointDefinition(CKxAssmJoint& joint)
    : CKxJointDefinitionBase(joint) {}

// The constructor accepts nothing but a CKxAssmJoint as owner, which is what makes this cast hold.
CKxAssmJoint* CKxAssmJointDefinition::Joint() const {
  return &OwnerAs<CKxAssmJoint>();
}

HRESULT CKxAssmJointDefinition::GetJoint(RDxAssyJoint*& joint) const {
  joint = nullptr;
  return Joint()->GetJoint(joint);
}

// The change runs on a record filled from this very object, before the service is asked for. A
// change that returns a failure therefore ends the call with the model untouched, and the setters
// use this to refuse arguments that can only be judged against the rest of the definition. What
// the change leaves alone is applied again as it was read.
HRESULT CKxAssmJointDefinition::Rebuild(const RecordChange& change) {
  KxJointRecord record;
  KX_TRY(KxReadJointDefinition(Factory(), this, record));
  KX_TRY(change(record));
  IKxAssemblyService* service = nullptr;
  KX_TRY(Joint()->GetAssemblyService(service));
  return service->ApplyJointRecord(record);
}

HRESULT CKxAssmJointDefinition::get_JointType(AssemblyJointTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  return KxJointTypeFromInternalKind(joint->GetKind(), *type);
}

// Replaces the type alone; origins, alignments and motion entries stay in the record as they were
// read for the old type.
HRESULT CKxAssmJointDefinition::put_JointType(AssemblyJointTypeEnum type) {
  return Rebuild([&](KxJointRecord& record) {
    record.jointType = type;
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::get_FlipOriginDirection(VARIANT_BOOL* flip) {
  KX_REQUIRE(flip, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  return KxGetFlag(joint->IsJointOriginFlipped(), flip);
}

HRESULT CKxAssmJointDefinition::get_FlipAlignmentDirection(VARIANT_BOOL* flip) {
  KX_REQUIRE(flip, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  return KxGetFlag(joint->IsJointAlignmentFlipped(), flip);
}

// `text` picks the member of the edit to fill; with null only the flags go out. The property name
// is there for the refusal, and a value that can't be converted ends the call before EditValues.
HRESULT CKxAssmJointDefinition::EditValue(std::wstring KxJointValuesEdit::*text,
                                          const VARIANT& value, RDxUnitKind kind,
                                          std::wstring_view property) {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KxJointValuesEdit edit;
  // An edit carries both locks and both flips besides its texts. They are copied from the joint
  // first, since otherwise setting a separation would also hand over whatever flags a new edit
  // starts with.
  edit.dofLocked = joint->IsDOFLocked();
  edit.dofProtected = joint->IsDOFProtected();
  edit.originFlipped = joint->IsJointOriginFlipped();
  edit.alignmentFlipped = joint->IsJointAlignmentFlipped();
  if (text) {
    std::wstring converted;
    KX_TRY(KxJointValueText(Factory(), value, kind, property, E_FAIL, converted));
    edit.*text = std::move(converted);
  }
  return Joint()->EditValues(edit);
}

HRESULT CKxAssmJointDefinition::put_FlipOriginDirection(VARIANT_BOOL flip) {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KxJointValuesEdit edit;
  edit.dofLocked = joint->IsDOFLocked();
  edit.dofProtected = joint->IsDOFProtected();
  // Compared with VARIANT_FALSE and not with VARIANT_TRUE, which is -1, so that a client passing 1
  // turns the flip on too. The other three flags are carried over from the joint.
  edit.originFlipped = flip != VARIANT_FALSE;
  edit.alignmentFlipped = joint->IsJointAlignmentFlipped();
  return Joint()->EditValues(edit);
}

HRESULT CKxAssmJointDefinition::put_FlipAlignmentDirection(VARIANT_BOOL flip) {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KxJointValuesEdit edit;
  edit.dofLocked = joint->IsDOFLocked();
  edit.dofProtected = joint->IsDOFProtected();
  edit.originFlipped = joint->IsJointOriginFlipped();
  edit.alignmentFlipped = flip != VARIANT_FALSE;
  return Joint()->EditValues(edit);
}

// Whether a property is offered depends on the joint as it is now, so the type is read from the
// model each time and not remembered.
HRESULT CKxAssmJointDefinition::RequireOffered(const KxJointValueOffer& offer) const {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  AssemblyJointTypeEnum type{};
  KX_TRY(KxJointTypeFromInternalKind(joint->GetKind(), type));
  return KxRequireOffered(type, offer);
}

// Hands out the parameter behind a value as an object, not as a number. The order of the checks
// decides which error a client sees: a joint that can't be reached fails in GetJoint, before its
// offer is looked at.
HRESULT CKxAssmJointDefinition::GetValue(const KxJointValueOffer& offer, RDxJointValue value,
                                         bool requiredModifier, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // Set before anything can fail, so that a refused read leaves the marker and not the caller's
  // old content.
  SetNotGiven(result);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(RequireOffered(offer));
  RDxReal* parameter = joint->GetValue(value);
  // The joint offers the value but has no parameter for it. Separation passes true and fails here;
  // LinearEndLimit passes false, and its client gets S_OK with the marker for an omitted argument.
  if (!parameter)
    return requiredModifier ? E_FAIL : S_OK;
  CComPtr<IDispatch> object;
  KX_TRY(KxGetParameterObject(*Factory(), parameter, IidOf<Parameter>(),
                              reinterpret_cast<void**>(&object)));
  // The CComVariant takes its own reference to the object and Detach moves that into the result,
  // so the reference held by `object` can be released on return.
  return CComVariant(object.p).Detach(result);
}

namespace {

// Lets a getter work out its offer without an error path of its own. When the joint can't be
// reached the offer is merely false, and GetValue, which fetches the joint again, reports the real
// failure.
RDxAssyJoint* JointOrNull(const CKxAssmJoint* joint) {
  RDxAssyJoint* node = nullptr;
  return joint && SUCCEEDED(joint->GetJoint(node)) ? node : nullptr;
}

}  // namespace

HRESULT CKxAssmJointDefinition::get_Separation(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue({joint && joint->HasSeparation(), L"Separation"}, RDxJointValue::kSeparation,
                  true, value);
}

HRESULT CKxAssmJointDefinition::put_Separation(VARIANT value) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  // Asked for its result alone: without an assembly service the put ends here, before the offer is
  // checked or the value converted. The puts of the two positions do the same.
  KX_TRY(Joint()->GetAssemblyService(service));
  KX_TRY(RequireOffered({joint->HasSeparation(), L"Separation"}));
  return EditValue(&KxJointValuesEdit::separation, value, RDxUnitKind::kLength, L"Separation");
}

HRESULT CKxAssmJointDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  RDxAssyJoint* joint = nullptr;
  // The node isn't used; fetching it makes the call fail for a joint that is no longer reachable,
  // where the owner alone could still be handed out.
  KX_TRY(GetJoint(joint));
  return KxHandOut(Joint(), parent);
}

HRESULT CKxAssmJointDefinition::get_LinearPosition(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue({joint && joint->IsSupportLinearPosition(), L"LinearPosition"},
                  RDxJointValue::kLinearPosition, true, value);
}

HRESULT CKxAssmJointDefinition::put_LinearPosition(VARIANT value) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(Joint()->GetAssemblyService(service));
  KX_TRY(RequireOffered({joint->IsSupportLinearPosition(), L"LinearPosition"}));
  return EditValue(&KxJointValuesEdit::linearPosition, value, RDxUnitKind::kLength,
                   L"LinearPosition");
}

HRESULT CKxAssmJointDefinition::get_AngularPosition(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue({joint && joint->IsSupportRotationPosition(), L"AngularPosition"},
                  RDxJointValue::kAngularPosition, true, value);
}

HRESULT CKxAssmJointDefinition::put_AngularPosition(VARIANT value) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(Joint()->GetAssemblyService(service));
  KX_TRY(RequireOffered({joint->IsSupportRotationPosition(), L"AngularPosition"}));
  // An angle, where separation and linear position are lengths; the kind decides how a value from
  // the client is turned into text.
  return EditValue(&KxJointValuesEdit::angularPosition, value, RDxUnitKind::kAngle,
                   L"AngularPosition");
}

HRESULT CKxAssmJointDefinition::get_HasLinearStartLimit(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(RequireOffered({joint->IsSupportLinearPosition(), L"HasLinearStartLimit"}));
  return KxGetFlag(joint->IsConstrFlagOn(RDxAssyJoint::kLinearStartLimitOn), on);
}

HRESULT CKxAssmJointDefinition::get_HasLinearEndLimit(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(RequireOffered({joint->IsSupportLinearPosition(), L"HasLinearEndLimit"}));
  return KxGetFlag(joint->IsConstrFlagOn(RDxAssyJoint::kLinearEndLimitOn), on);
}

HRESULT CKxAssmJointDefinition::get_HasAngularLimits(VARIANT_BOOL* on) {
  KX_REQUIRE(on, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(RequireOffered({joint->IsSupportRotationPosition(), L"HasAngularLimits"}));
  // The model keeps a switch for each end, while clients see one for both. If the two differ, say
  // start on and end off, neither answer would be true, so the call fails.
  const bool start = joint->IsConstrFlagOn(RDxAssyJoint::kAngularStartLimitOn);
  KX_REQUIRE(start == joint->IsConstrFlagOn(RDxAssyJoint::kAngularEndLimitOn), E_FAIL);
  return KxGetFlag(start, on);
}

namespace {

const wchar_t* LimitName(bool linear, bool start) {
  if (linear)
    return start ? L"LinearStartLimit" : L"LinearEndLimit";
  return start ? L"AngularStartLimit" : L"AngularEndLimit";
}

// `start` plays no part for angular limits, because one property switches both.
const wchar_t* SwitchName(bool linear, bool start) {
  if (linear)
    return start ? L"HasLinearStartLimit" : L"HasLinearEndLimit";
  return L"HasAngularLimits";
}

}  // namespace

// A linear switch turns one limit on or off, an angular one both. The offer is checked on the
// model joint before the record is built, and names the switch that the client used.
HRESULT CKxAssmJointDefinition::SetLimitSwitch(bool linear, bool start, VARIANT_BOOL on) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(Joint()->GetAssemblyService(service));
  KX_TRY(RequireOffered(
      {linear ? joint->IsSupportLinearPosition() : joint->IsSupportRotationPosition(),
       SwitchName(linear, start)}));
  return Rebuild([&](KxJointRecord& record) {
    KxJointMotionEntry* entry = KxFindJointMotionEntry(
        record, linear ? KxJointMotionEntry::kLinear : KxJointMotionEntry::kAngular);
    // A record without a motion entry of this kind has nothing to switch; it is applied unchanged
    // and the call succeeds.
    if (!entry)
      return S_OK;
    const bool value = on != VARIANT_FALSE;
    // With linear and start set only this block runs, with linear alone only the next one, and for
    // angular limits both run, whatever `start` says.
    if (start || !linear) {
      entry->hasStartLimit = value;
      // A limit turned on without a text starts at the current position: with position "5 mm" and
      // an empty start limit, the start limit becomes "5 mm". A text that is already there is
      // kept, and switching off doesn't erase it from the record.
      if (value && entry->startLimit.empty())
        entry->startLimit = entry->position;
    }
    if (!start || !linear) {
      // For angular limits this copies the flag set just above, which keeps the two ends equal;
      // get_HasAngularLimits fails when they differ. The blocks must stay in this order.
      entry->hasEndLimit = linear ? value : entry->hasStartLimit;
      if (entry->hasEndLimit && entry->endLimit.empty())
        entry->endLimit = entry->position;
    }
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::put_HasLinearStartLimit(VARIANT_BOOL on) {
  return SetLimitSwitch(true, true, on);
}

HRESULT CKxAssmJointDefinition::put_HasLinearEndLimit(VARIANT_BOOL on) {
  return SetLimitSwitch(true, false, on);
}

HRESULT CKxAssmJointDefinition::put_HasAngularLimits(VARIANT_BOOL on) {
  // The `true` picks nothing here, as SetLimitSwitch treats both ends alike when the limits are
  // angular.
  return SetLimitSwitch(false, true, on);
}

HRESULT CKxAssmJointDefinition::get_LinearStartLimit(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  // This offer has two parts: whether the type has a linear position at all, and whether the limit
  // is switched on, with the name of the property that does so. The other limit getters are built
  // alike, and both angular ones name HasAngularLimits.
  return GetValue(
      {joint && joint->IsSupportLinearPosition(), L"LinearStartLimit",
       joint && joint->IsConstrFlagOn(RDxAssyJoint::kLinearStartLimitOn), L"HasLinearStartLimit"},
      RDxJointValue::kLinearStartLimit, true, value);
}

HRESULT CKxAssmJointDefinition::get_LinearEndLimit(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue(
      {joint && joint->IsSupportLinearPosition(), L"LinearEndLimit",
       joint && joint->IsConstrFlagOn(RDxAssyJoint::kLinearEndLimitOn), L"HasLinearEndLimit"},
      RDxJointValue::kLinearEndLimit, false, value);
}

HRESULT CKxAssmJointDefinition::get_AngularStartLimit(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue(
      {joint && joint->IsSupportRotationPosition(), L"AngularStartLimit",
       joint && joint->IsConstrFlagOn(RDxAssyJoint::kAngularStartLimitOn), L"HasAngularLimits"},
      RDxJointValue::kAngularStartLimit, false, value);
}

HRESULT CKxAssmJointDefinition::get_AngularEndLimit(VARIANT* value) {
  const RDxAssyJoint* joint = JointOrNull(Joint());
  return GetValue(
      {joint && joint->IsSupportRotationPosition(), L"AngularEndLimit",
       joint && joint->IsConstrFlagOn(RDxAssyJoint::kAngularEndLimitOn), L"HasAngularLimits"},
      RDxJointValue::kAngularEndLimit, false, value);
}

// Writes a limit that is already on; it doesn't switch one on by itself. A client sets
// HasLinearEndLimit first, which fills an empty limit with the position, and then LinearEndLimit.
HRESULT CKxAssmJointDefinition::SetLimit(bool linear, bool start, const VARIANT& value) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(Joint()->GetAssemblyService(service));
  const RDxAssyJoint::Switch flag =
      linear ? (start ? RDxAssyJoint::kLinearStartLimitOn : RDxAssyJoint::kLinearEndLimitOn)
             : (start ? RDxAssyJoint::kAngularStartLimitOn : RDxAssyJoint::kAngularEndLimitOn);
  // The type is checked before the switch, so a joint without the motion is refused for that and
  // not told to turn on a limit it can't have.
  KX_TRY(RequireOffered(
      {linear ? joint->IsSupportLinearPosition() : joint->IsSupportRotationPosition(),
       LimitName(linear, start)}));
  KX_TRY(KxRequireLimitOn(joint->IsConstrFlagOn(flag), LimitName(linear, start),
                          SwitchName(linear, start)));
  return Rebuild([&](KxJointRecord& record) {
    std::wstring text;
    // An empty text is refused like a failed conversion. Since this happens within the change, the
    // service isn't called and the old limit stays.
    KX_REQUIRE(SUCCEEDED(KxValueToExpressionText(
                   Factory(), value, linear ? RDxUnitKind::kLength : RDxUnitKind::kAngle, text)) &&
                   !text.empty(),
               E_FAIL);
    KxJointMotionEntry* entry = KxFindJointMotionEntry(
        record, linear ? KxJointMotionEntry::kLinear : KxJointMotionEntry::kAngular);
    if (entry)
      (start ? entry->startLimit : entry->endLimit) = std::move(text);
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::put_LinearStartLimit(VARIANT value) {
  return SetLimit(true, true, value);
}

HRESULT CKxAssmJointDefinition::put_LinearEndLimit(VARIANT value) {
  return SetLimit(true, false, value);
}

HRESULT CKxAssmJointDefinition::put_AngularStartLimit(VARIANT value) {
  return SetLimit(false, true, value);
}

HRESULT CKxAssmJointDefinition::put_AngularEndLimit(VARIANT value) {
  return SetLimit(false, false, value);
}

// The selector names the operand of the origin at `index`: 0 its geometry, 1 its alignment, 2 and
// 3 its two references. Those two are the x and y references of an offset origin, or the two faces
// of an origin between faces.
HRESULT CKxAssmJointDefinition::GetOperandObject(int index, int selector, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(Joint()->GetAssemblyService(service));
  FBxPathedObject object;
  KX_TRY(service->GetJointOriginPathedObject(*joint, index, selector, object));
  // An origin has to have geometry, so its absence is an error. Alignments and references may be
  // absent, and give S_OK with a null result that callers must check.
  if (object.IsNull())
    return selector == 0 ? E_FAIL : S_OK;
  // The model's path is turned into the one seen through this joint's context, so that the object
  // handed out belongs to the occurrence through which the client reached the joint.
  FBxPath seen;
  KX_TRY(Joint()->SeenPath(object.Path(), seen));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  return Factory()->DocumentSupport()->GetAutomationObject(object.SeenThrough(seen),
                                                           KX_IID_AND_OUT(result));
}

// Turns a model point into a transient Point for an intent. `point` is a copy, so moving it into
// the context leaves the caller's point alone.
HRESULT CKxAssmJointDefinition::SeenPointIntent(ZmGePoint3d point, CComVariant& intent) {
  ZmGeMatrix3d seen;
  // If no context transform can be had, the point is used in the coordinates it came in, and the
  // call goes on.
  if (SUCCEEDED(Joint()->GetContextTransform(seen)))
    point = seen * point;
  CComPtr<Point> place;
  KX_TRY(KxMakeTransient(Factory(), point, &place));
  intent = place.p;
  return S_OK;
}

HRESULT CKxAssmJointDefinition::GetOrigin(int index, GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> geometry;
  KX_TRY(GetOperandObject(index, 0, &geometry));
  KX_REQUIRE(geometry, E_FAIL);
  IKxFeatureService* features = nullptr;
  // Factory() needs no check of its own: GetOperandObject doesn't return an object without having
  // tested it.
  KX_REQUIRE(SUCCEEDED(Factory()->GetFeatureService(features)) && features, E_FAIL);
  bool needsPoint = false;
  KX_TRY(features->IsPointIntentNeeded(geometry, needsPoint));
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  // A point given on an edge is handed back as well; the host finds a code or a fraction itself.
  CComVariant intent;
  // Two cases need a point: geometry for which the feature service asks for one, and an origin
  // that was itself given as a point. Otherwise the intent stays empty.
  if (needsPoint || std::holds_alternative<ZmGePoint3d>(joint->GetOrigin(index).place)) {
    ZmGePoint3d point;
    KX_TRY(RDxJointUtil::GetOriginPoint(*joint, index, point));
    KX_TRY(SeenPointIntent(point, intent));
  }
  CComPtr<IDispatch> owner;
  KX_TRY(KxHandOut(Joint(), &owner));
  CComPtr<IDispatch> made;
  KX_TRY(features->CreateGeometryIntent(owner, geometry, intent, &made));
  return made.QueryInterface(result);
}

// Gives one of three things: null when there is no alignment, the bare object when no place on it
// was recorded, or a geometry intent when one was.
HRESULT CKxAssmJointDefinition::GetAlignment(int index, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  CComPtr<IDispatch> alignment;
  KX_TRY(GetOperandObject(index, 1, &alignment));
  // `alignment` is tested first, and past this line it is known to be set, which also means that
  // GetOperandObject has tested Factory().
  if (!alignment || std::holds_alternative<std::monostate>(joint->GetOrigin(index).alignmentPlace))
    return KxHandOutOrNull(alignment, result);
  IKxFeatureService* features = nullptr;
  KX_REQUIRE(SUCCEEDED(Factory()->GetFeatureService(features)) && features, E_FAIL);
  // A code or a fraction the host finds on the joint itself; a point is handed back as given.
  CComVariant intent;
  ZmGePoint3d point;
  if (RDxJointUtil::GetAlignmentPoint(*joint, index, point)) {
    KX_TRY(SeenPointIntent(point, intent));
  }
  CComPtr<IDispatch> owner;
  KX_TRY(KxHandOut(Joint(), &owner));
  return features->CreateGeometryIntent(owner, alignment, intent, result);
}

HRESULT CKxAssmJointDefinition::PutOrigin(int index, GeometryIntent* origin) {
  KX_REQUIRE(origin,
             KxRefuseArgument(E_INVALIDARG, KxOriginName(index), KxArgumentFault::kNotGiven));
  // The check needs the other origin, which the record holds: for index 0 that is Origin(1), for
  // index 1 Origin(0). It therefore runs inside the change, and a refusal leaves the joint as it
  // was. Only the intent is replaced; the alignment, kind and offsets of this origin stay.
  return Rebuild([&](KxJointRecord& record) {
    KX_REQUIRE(KxIsValidJointOrigin(origin, record.Origin(1 - index).intent),
               KxRefuseJointOrigin(KxOriginName(index)));
    record.Origin(index).intent = origin;
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::PutAlignment(int index, IDispatch* alignment) {
  KX_REQUIRE(alignment,
             KxRefuseArgument(E_INVALIDARG, KxAlignmentName(index), KxArgumentFault::kNotGiven));
  return Rebuild([&](KxJointRecord& record) {
    KX_REQUIRE(KxIsValidJointAlignment(alignment, record.Origin(index).intent),
               KxRefuseJointAlignment(KxAlignmentName(index)));
    CComPtr<IDispatch>& other = record.Origin(1 - index).alignment;
    // The first alignment leads. Setting AlignmentOne to another kind drops an AlignmentTwo that
    // no longer fits, while an AlignmentTwo that doesn't fit AlignmentOne is refused with E_FAIL.
    // To change both to a new kind, a client sets AlignmentOne first.
    if (!KxAreJointAlignmentsCompatible(alignment, other)) {
      KX_REQUIRE(index == 0, KxRefuseArgument(E_FAIL, L"AlignmentTwo", KxArgumentFault::kWrongKind,
                                              L"of the kind of AlignmentOne"));
      other = nullptr;
    }
    record.Origin(index).alignment = alignment;
    return S_OK;
  });
}

// The automation type is the model's kind counted on from kSimpleJointOrigin: kind 0 gives
// kSimpleJointOrigin, kind 1 the value after it. Both enumerations must keep the same order, or
// offset origins and those between faces are reported as something else.
HRESULT CKxAssmJointDefinition::GetOriginType(int index, AssemblyJointOriginTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  *type = static_cast<AssemblyJointOriginTypeEnum>(kSimpleJointOrigin +
                                                   static_cast<int>(joint->GetOrigin(index).kind));
  return S_OK;
}

HRESULT CKxAssmJointDefinition::GetOffset(int index, bool x, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  SetNotGiven(value);
  AssemblyJointOriginTypeEnum type = kSimpleJointOrigin;
  KX_TRY(GetOriginType(index, &type));
  // An origin that isn't offset has no offsets, which is an answer and no error: the VARIANT comes
  // back empty. SetNotGiven has already released the old content, so changing the type is enough.
  if (type != kOffsetJointOrigin) {
    value->vt = VT_EMPTY;
    return S_OK;
  }
  // The kind of the origin has been settled above and the joint's type has no say in it, so the
  // offer is a default one. An offset origin without the parameter fails.
  return GetValue({}, kOffsets[index][x ? 0 : 1], true, value);
}

// Empty with S_OK means that there is no reference, either because the origin isn't an offset one
// or because that side has none. The marker set at the start is left only when the call fails.
HRESULT CKxAssmJointDefinition::GetReference(int index, bool x, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  SetNotGiven(value);
  AssemblyJointOriginTypeEnum type = kSimpleJointOrigin;
  KX_TRY(GetOriginType(index, &type));
  CComPtr<IDispatch> reference;
  if (type == kOffsetJointOrigin) {
    KX_TRY(GetOperandObject(index, x ? 2 : 3, &reference));
  }
  VariantClear(value);
  return reference ? CComVariant(reference.p).Detach(value) : S_OK;
}

// Null with S_OK covers two cases: an origin of another kind, and one of which a face can't be
// found any more. A collection with a single face is not handed out.
HRESULT CKxAssmJointDefinition::GetFaces(int index, FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  AssemblyJointOriginTypeEnum type = kSimpleJointOrigin;
  KX_TRY(GetOriginType(index, &type));
  if (type != kBetweenTwoFacesJointOrigin)
    return S_OK;
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;
  KX_TRY(GetOperandObject(index, 2, &first));
  KX_TRY(GetOperandObject(index, 3, &second));
  if (!first || !second)
    return S_OK;
  const std::vector<CComPtr<IUnknown>> items = {CComPtr<IUnknown>(first.p),
                                                CComPtr<IUnknown>(second.p)};
  KX_REQUIRE(SUCCEEDED(Factory()->MakeObjectCollection(items, KX_IID_AND_OUT(faces))), E_FAIL);
  return S_OK;
}

// References and offset texts are cleared along with the kind, or those of a former offset origin
// would still travel in the record of a plain one.
HRESULT CKxAssmJointDefinition::SetSimple(int index) {
  return Rebuild([&](KxJointRecord& record) {
    KxJointOriginRecord& origin = record.Origin(index);
    origin.kind = kJointOriginPlain;
    origin.firstReference = origin.secondReference = nullptr;
    origin.xOffset.clear();
    origin.yOffset.clear();
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::SetOffset(int index, const VARIANT& x, const VARIANT& y) {
  CComPtr<IDispatch> first;
  CComPtr<IDispatch> second;
  std::wstring xText;
  std::wstring yText;
  // Both sides are read before the record is built, as this needs nothing from the joint. A side
  // yields a reference or a text, so x may follow an edge while y is a value.
  KX_TRY(KxReadOriginOffset(x, L"xOffset", Factory(), first, xText));
  KX_TRY(KxReadOriginOffset(y, L"yOffset", Factory(), second, yText));
  return Rebuild([&](KxJointRecord& record) {
    KxJointOriginRecord& origin = record.Origin(index);
    // Whether a reference serves depends on the origin's geometry, known only from the record.
    // Both are checked before the origin is touched.
    KX_TRY(KxRequireOffsetReference(first, origin.intent, L"xOffset"));
    KX_TRY(KxRequireOffsetReference(second, origin.intent, L"yOffset"));
    origin.kind = kJointOriginOffset;
    origin.firstReference = first;
    origin.secondReference = second;
    origin.xOffset = xText;
    origin.yOffset = yText;
    return S_OK;
  });
}

HRESULT CKxAssmJointDefinition::SetBetweenFaces(int index, FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  return Rebuild([&](KxJointRecord& record) {
    KxJointOriginRecord& origin = record.Origin(index);
    CComPtr<IDispatch> first;
    CComPtr<IDispatch> second;
    // The faces are judged against the intent of this origin, so they are read inside the change;
    // faces that don't fit end it before the kind or the references are altered. Old offset texts
    // are cleared, as this kind has none.
    KX_TRY(KxReadOriginFaces(faces, origin.intent, first, second));
    origin.kind = kJointOriginBetweenFaces;
    origin.firstReference = first;
    origin.secondReference = second;
    origin.xOffset.clear();
    origin.yOffset.clear();
    return S_OK;
  });
}

// Makes an independent definition that CKxAsmJoints::Add accepts. The type and the two origins go
// in through the constructor; CopyIntoTransient brings over the rest.
HRESULT CKxAssmJointDefinition::Copy(AssemblyJointDefinition** definition) {
  KX_CLEAR_OUT(definition);
  IKxAssemblyService* service = nullptr;
  KX_TRY(Joint()->GetAssemblyService(service));
  AssemblyJointTypeEnum type = kRigidJointType;
  CComPtr<GeometryIntent> one;
  CComPtr<GeometryIntent> two;
  KX_TRY(get_JointType(&type));
  KX_TRY(get_OriginOne(&one));
  KX_TRY(get_OriginTwo(&two));
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientAssmJointDefinition> transient =
      KxNew<CKxTransientAssmJointDefinition>(*Factory(), type, one, two);
  KX_REQUIRE(transient, E_OUTOFMEMORY);
  KX_TRY(transient->CheckMade());
  KX_TRY(CopyIntoTransient(*transient));
  return transient.QueryInterface(definition);
}

// Gathers values and origins locally and hands them over in one call at the end, so a failure on
// the way leaves the transient definition without a half-filled set.
HRESULT CKxAssmJointDefinition::CopyIntoTransient(CKxTransientAssmJointDefinition& transient) {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_REQUIRE(Factory(), E_FAIL);
  CKxTransientAssmJointDefinition::Values values;
  // Values that this joint doesn't offer stay at this text, so none of the three is empty in the
  // copy.
  values.separation = values.linearPosition = values.angularPosition = L"0.0";
  VARIANT_BOOL flip = VARIANT_FALSE;
  KX_TRY(get_FlipOriginDirection(&flip));
  values.flipOrigin = flip != VARIANT_FALSE;
  KX_TRY(get_FlipAlignmentDirection(&flip));
  values.flipAlignment = flip != VARIANT_FALSE;

  // Copies the text of a parameter's expression and not its evaluated number. A joint that offers
  // a value but lacks the parameter makes the copy fail.
  const auto expression = [&](RDxJointValue value, std::wstring& text) {
    const RDxReal* parameter = joint->GetValue(value);
    KX_REQUIRE(parameter, E_FAIL);
    return KxGetParameterExpression(*Factory(), *parameter, text);
  };
  using enum RDxJointValue;
  if (joint->HasSeparation()) {
    KX_TRY(expression(kSeparation, values.separation));
  }
  if (joint->IsSupportLinearPosition()) {
    KX_TRY(expression(kLinearPosition, values.linearPosition));
    values.hasLinearStartLimit = joint->IsConstrFlagOn(RDxAssyJoint::kLinearStartLimitOn);
    values.hasLinearEndLimit = joint->IsConstrFlagOn(RDxAssyJoint::kLinearEndLimitOn);
    // Limit texts are read only for limits that are on; one that is off keeps the text that Values
    // starts with.
    if (values.hasLinearStartLimit) {
      KX_TRY(expression(kLinearStartLimit, values.linearStartLimit));
    }
    if (values.hasLinearEndLimit) {
      KX_TRY(expression(kLinearEndLimit, values.linearEndLimit));
    }
  }
  if (joint->IsSupportRotationPosition()) {
    KX_TRY(expression(kAngularPosition, values.angularPosition));
    values.hasAngularLimits = joint->IsConstrFlagOn(RDxAssyJoint::kAngularStartLimitOn);
    // The copy has one switch for both angular ends, so it can't represent a joint where they
    // differ and fails instead, as get_HasAngularLimits does.
    KX_REQUIRE(values.hasAngularLimits == joint->IsConstrFlagOn(RDxAssyJoint::kAngularEndLimitOn),
               E_FAIL);
    if (values.hasAngularLimits) {
      KX_TRY(expression(kAngularStartLimit, values.angularStartLimit));
      KX_TRY(expression(kAngularEndLimit, values.angularEndLimit));
    }
  }
  std::array<KxJointOriginRecord, 2> origins;
  KX_TRY(KxReadJointOrigin(Factory(), *this, 0, origins[0]));
  KX_TRY(KxReadJointOrigin(Factory(), *this, 1, origins[1]));
  transient.SetValues(values, origins);
  return S_OK;
}

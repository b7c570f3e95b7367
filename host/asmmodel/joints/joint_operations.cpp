/*
 * Builds, rebuilds and edits joints from records whose values arrive as COM objects, variants and
 * expression texts. A record is first read into two origins, each a geometry with a place on it,
 * and these are checked before the transaction opens. Inside it the kind is set first, then the
 * origins, values, switches and flips, because the kind decides which values apply. A text becomes
 * a new parameter or a new expression of the one the joint has, and an empty text leaves the value
 * alone, so a joint can be rebuilt from a partial record.
 */
#include "asmmodel/joints/joint_operations.h"

#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "asmmodel/joints/frames.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "platform/atl/com_variant.h"

namespace {

// Ties the code that a record carries to the joint's kind and to the name from which a new joint
// is named.
struct JointType {
  std::uint32_t code;
  RDxJointKind kind;
  const wchar_t* name;
};

constexpr JointType kJointTypes[] = {
    {0x19001, RDxJointKind::kRigid, L"Rigid"},
    {0x19002, RDxJointKind::kRotational, L"Rotational"},
    {0x19003, RDxJointKind::kSlider, L"Slider"},
    {0x19004, RDxJointKind::kCylindrical, L"Cylindrical"},
    {0x19005, RDxJointKind::kPlanar, L"Planar"},
    {0x19006, RDxJointKind::kBall, L"Ball"},
};

// Null for a code outside the table, such as 0x19007, which the caller refuses before it reads the
// origins.
const JointType* FindJointType(std::uint32_t code) {
  for (const JointType& type : kJointTypes) {
    if (type.code == code)
      return &type;
  }
  return nullptr;
}

// A null object fails as one without the support interface does, since the query then yields a
// null pointer.
HRESULT PathedObjectOf(IDispatch* object, FBxPathedObject& pathed) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  return support->GetPathedObject(&pathed);
}

// A face or an edge seen through an occurrence.
bool IsOccurrenceEntity(const FBxPathedObject& object) {
  // An object that is no picked entity counts as a body here, merely so that the test for a face
  // or an edge fails.
  const auto* picked = object.As<MIxFBxObject>();
  const MIxKind kind = picked ? picked->Entity().Kind() : MIxKind::kBody;
  return !object.Path().IsNull() && (kind == MIxKind::kFace || kind == MIxKind::kEdge);
}

// What a client's intent names, with a point taken from the assembly's space into that of the
// geometry's own component.
HRESULT ReadPlace(const VARIANT& given, const FBxPath& path, RDxJointPlace& place) {
  // The conversions below change the variant in place, so they work on a copy of the caller's.
  CComVariant intent;
  KX_TRY(intent.Copy(&given));
  // Empty, null and an omitted optional argument all mean that no place is named.
  if (intent.vt == VT_EMPTY || intent.vt == VT_NULL ||
      (intent.vt == VT_ERROR && intent.scode == DISP_E_PARAMNOTFOUND)) {
    place = std::monostate();
    return S_OK;
  }
  // Both pointer types share the variant's storage and IDispatch derives from IUnknown, so one
  // read serves either. A null pointer fails the query and is refused.
  if (intent.vt == VT_DISPATCH || intent.vt == VT_UNKNOWN) {
    const CComQIPtr<IKxValue<ZmGePoint3d>> point(intent.punkVal);
    KX_REQUIRE(point, E_INVALIDARG);
    ZmGeMatrix3d transform;
    KX_TRY(RDxOccurrenceUtil::GetNetTransform(path, transform));
    // With an occurrence shifted by (10, 0, 0), a given point (12, 0, 0) is stored as (2, 0, 0),
    // and so stays on the geometry when the occurrence moves.
    place = transform.inverse() * point->GetValue();
    return S_OK;
  }
  // A real number is a fraction from 0 to 1, both ends included; NaN fails the range test too. An
  // integer 1 does not come this way but is read as an intent code below.
  if (intent.vt == VT_R8 || intent.vt == VT_R4) {
    KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_R8)), E_INVALIDARG);
    KX_REQUIRE(intent.dblVal >= 0 && intent.dblVal <= 1, E_INVALIDARG);
    place = intent.dblVal;
    return S_OK;
  }
  // Reals must have been dealt with by now, as this conversion would round a fraction such as 0.4
  // to 0.
  KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_I4)), E_INVALIDARG);
  KX_REQUIRE(intent.lVal == kCenterPointIntent, E_INVALIDARG);
  place = std::int32_t{intent.lVal};
  return S_OK;
}

// A geometry intent, or a plain object, as a geometry and a place.
HRESULT ReadIntent(IDispatch* object, FBxPathedObject& geometry, RDxJointPlace& place) {
  // Cleared first, so that a plain object, which returns early, leaves no place behind.
  place = std::monostate();
  const CComQIPtr<GeometryIntent> intent(object);
  if (!intent)
    return PathedObjectOf(object, geometry);
  CComPtr<IDispatch> entity;
  CComVariant where;
  KX_TRY(intent->get_Geometry(&entity));
  KX_TRY(intent->get_Intent(&where));
  KX_REQUIRE(entity, E_INVALIDARG);
  // The geometry comes before the place, because a point can be converted only along the
  // geometry's path.
  KX_TRY(PathedObjectOf(entity, geometry));
  return ReadPlace(where, geometry.Path(), place);
}

// The origin that a definition names `name` (OriginOne or OriginTwo), an entity of an occurrence
// of the assembly `root`.
HRESULT ReadOrigin(const RDxFragment& root, const KxJointOriginRecord& record,
                   std::wstring_view name, RDxJointOrigin& origin) {
  KX_REQUIRE(record.intent, KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotGiven));
  KX_TRY(ReadIntent(record.intent, origin.geometry, origin.place));
  KX_REQUIRE(IsOccurrenceEntity(origin.geometry),
             KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kWrongKind,
                              L"a face or an edge of an occurrence"));
  // The path has to start in the assembly's own database, or it would name an occurrence of
  // another document.
  KX_REQUIRE(origin.geometry.Path().Start() == root.Database(),
             KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kOtherDocument));
  if (record.alignment) {
    KX_TRY(ReadIntent(record.alignment, origin.alignment, origin.alignmentPlace));
  }
  // A plain origin returns before the references are read, so any in its record are ignored. An
  // offset origin may have either, and one between faces needs both.
  switch (record.kind) {
    case kJointOriginPlain:
      origin.kind = RDxJointOrigin::Kind::kPlain;
      return S_OK;
    case kJointOriginOffset:
      origin.kind = RDxJointOrigin::Kind::kOffset;
      break;
    case kJointOriginBetweenFaces:
      origin.kind = RDxJointOrigin::Kind::kBetweenFaces;
      KX_REQUIRE(record.firstReference && record.secondReference, E_INVALIDARG);
      break;
    default:
      return E_INVALIDARG;
  }
  if (record.firstReference) {
    // Only the geometry of a reference is kept, yet a malformed place in its intent still refuses
    // the record.
    RDxJointPlace ignored;
    KX_TRY(ReadIntent(record.firstReference, origin.firstReference, ignored));
  }
  if (record.secondReference) {
    RDxJointPlace ignored;
    KX_TRY(ReadIntent(record.secondReference, origin.secondReference, ignored));
  }
  return S_OK;
}

// Gives the joint's value the text: a new parameter, or a new expression of the one it has. An
// empty text, or the name of the value's own parameter, leaves it.
HRESULT SetValueText(RDxAssyJoint& joint, RDxJointValue value, const std::wstring& text,
                     RDxUnitKind kind) {
  // A text equal to the parameter's own name, say d3 for the parameter d3, would make the
  // parameter an expression of itself, so it counts as no change.
  RDxReal* parameter = joint.GetValue(value);
  if (text.empty() || (parameter && parameter->GetName() == text))
    return S_OK;
  if (parameter)
    return RDxParamUtil::SetParameter(*parameter, text);
  KX_TRY(RDxParamUtil::MakeModelParameter(*joint.GetFragment(), text, kind, parameter));
  joint.SetValue(value, parameter);
  return S_OK;
}

// One entry serves one freedom, and any entry that is not linear is taken as angular. The
// position, and each limit that the entry claims, needs either a text or a parameter already
// there, so that no switch is turned on without a value behind it.
HRESULT ApplyMotion(RDxAssyJoint& joint, const KxJointMotionEntry& entry) {
  using enum RDxJointValue;
  const bool linear = entry.kind == KxJointMotionEntry::kLinear;
  // A freedom that the kind lacks, as a record of another kind has it, is passed over.
  if (!(linear ? joint.IsSupportLinearPosition() : joint.IsSupportRotationPosition()))
    return S_OK;
  const RDxUnitKind unit = linear ? RDxUnitKind::kLength : RDxUnitKind::kAngle;
  KX_REQUIRE(!entry.position.empty() || joint.GetValue(linear ? kLinearPosition : kAngularPosition),
             E_INVALIDARG);
  KX_TRY(SetValueText(joint, linear ? kLinearPosition : kAngularPosition, entry.position, unit));
  // Both limits are tested before either is written.
  KX_REQUIRE(!entry.hasStartLimit || !entry.startLimit.empty() ||
                 joint.GetValue(linear ? kLinearStartLimit : kAngularStartLimit),
             E_INVALIDARG);
  KX_REQUIRE(!entry.hasEndLimit || !entry.endLimit.empty() ||
                 joint.GetValue(linear ? kLinearEndLimit : kAngularEndLimit),
             E_INVALIDARG);
  if (entry.hasStartLimit) {
    KX_TRY(SetValueText(joint, linear ? kLinearStartLimit : kAngularStartLimit, entry.startLimit,
                        unit));
  }
  if (entry.hasEndLimit) {
    KX_TRY(SetValueText(joint, linear ? kLinearEndLimit : kAngularEndLimit, entry.endLimit, unit));
  }
  using enum RDxAssyJoint::Switch;
  // The switches follow the entry both ways: a limit that it does not claim is turned off, while
  // the limit's parameter stays for later use.
  joint.SetConstrFlag(linear ? kLinearPositionSet : kAngularPositionSet, entry.positionSet);
  joint.SetConstrFlag(linear ? kLinearStartLimitOn : kAngularStartLimitOn, entry.hasStartLimit);
  joint.SetConstrFlag(linear ? kLinearEndLimitOn : kAngularEndLimitOn, entry.hasEndLimit);
  return S_OK;
}

// A value that a joint made another kind needs and has not got starts at zero.
HRESULT StartAtZero(RDxAssyJoint& joint, RDxJointValue value, RDxUnitKind kind) {
  // A value already there is kept. A slider made cylindrical keeps its linear position, and its
  // angular one starts at 0 if neither the joint nor the record has it.
  if (joint.GetValue(value))
    return S_OK;
  RDxReal* parameter = nullptr;
  KX_TRY(RDxParamUtil::MakeModelParameter(*joint.GetFragment(), 0.0, kind, parameter));
  joint.SetValue(value, parameter);
  return S_OK;
}

// Every value of the record into the joint, whose kind it already has.
HRESULT Fill(RDxAssyJoint& joint, const KxJointRecord& record,
             const std::array<RDxJointOrigin, 2>& origins, bool rebuilt) {
  using enum RDxJointValue;
  // Offsets are read just for an origin of the offset kind; for another kind the joint's offset
  // parameters are left as they are.
  for (int index = 0; index < 2; ++index) {
    joint.SetOrigin(index, origins[index]);
    const KxJointOriginRecord& origin = record.Origin(index);
    if (origin.kind == kJointOriginOffset) {
      KX_TRY(SetValueText(joint, index == 0 ? kOriginOneXOffset : kOriginTwoXOffset, origin.xOffset,
                          RDxUnitKind::kLength));
      KX_TRY(SetValueText(joint, index == 0 ? kOriginOneYOffset : kOriginTwoYOffset, origin.yOffset,
                          RDxUnitKind::kLength));
    }
  }
  if (joint.HasSeparation()) {
    // This goes before the test below, so a ball joint made rigid with no separation text gets 0
    // and passes, while a new rigid joint without the text is refused.
    if (rebuilt) {
      KX_TRY(StartAtZero(joint, kSeparation, RDxUnitKind::kLength));
    }
    KX_REQUIRE(!record.separation.empty() || joint.GetValue(kSeparation), E_INVALIDARG);
    KX_TRY(SetValueText(joint, kSeparation, record.separation, RDxUnitKind::kLength));
  }
  using enum RDxAssyJoint::Switch;
  // Entries write only the switches of their own freedom, so without this a switch of the former
  // kind, or of an entry now left out, would stay on.
  for (const auto flag : {kAngularPositionSet, kAngularEndLimitOn, kAngularStartLimitOn,
                          kLinearPositionSet, kLinearEndLimitOn, kLinearStartLimitOn}) {
    joint.SetConstrFlag(flag, false);
  }
  for (const KxJointMotionEntry& entry : record.motions) {
    KX_TRY(ApplyMotion(joint, entry));
  }
  // Runs after the entries, so as to fill only a position that is still lacking.
  if (rebuilt && joint.IsSupportLinearPosition()) {
    KX_TRY(StartAtZero(joint, kLinearPosition, RDxUnitKind::kLength));
  }
  if (rebuilt && joint.IsSupportRotationPosition()) {
    KX_TRY(StartAtZero(joint, kAngularPosition, RDxUnitKind::kAngle));
  }
  joint.SetJointOriginFlipped(record.flipOrigin);
  joint.SetJointAlignmentFlipped(record.flipAlignment);
  joint.Reposition();
  return S_OK;
}

// Two null objects are not the same, nor is one face seen through two occurrences, as the paths
// differ. Picked entities are compared as entities, other objects by the stored object, and one of
// each never matches.
bool IsSameGeometry(const FBxPathedObject& one, const FBxPathedObject& other) {
  if (one.IsNull() || other.IsNull() || !(one.Path() == other.Path()))
    return false;
  const auto* picked = one.As<MIxFBxObject>();
  const auto* otherPicked = other.As<MIxFBxObject>();
  if (picked || otherPicked)
    return picked && otherPicked && picked->Entity() == otherPicked->Entity();
  return one.StoredObject() && one.StoredObject() == other.StoredObject();
}

// A definition hands an origin back with the point that its place names now; given back, that
// point is the place it had, which goes on following its geometry as it did.
void KeepPlaceOfCopy(const RDxJointOrigin& kept, RDxJointOrigin& given) {
  // Both points are in the component's space, as ReadPlace has converted the given one. If a kept
  // fraction of 0.5 names (5, 0, 0) now and (5, 0, 0) is given, the fraction stays; any other
  // point, or a kept place that cannot be told, leaves the given point.
  const auto* point = std::get_if<ZmGePoint3d>(&given.place);
  if (!point || std::holds_alternative<ZmGePoint3d>(kept.place) ||
      !IsSameGeometry(kept.geometry, given.geometry))
    return;
  ZmGePoint3d named;
  if (SUCCEEDED(KxPointOfPlace(kept.geometry, kept.place, named)) && named.isEqualTo(*point))
    given.place = kept.place;
}

}  // namespace

// The type, origins and occurrences are checked before the transaction, the values within it by
// Fill. The record names the joint only on success; a failure returns before it is written.
HRESULT KxApplyJointRecord(RDxFragment& root, KxJointRecord& record) {
  const JointType* type = FindJointType(record.jointType);
  KX_REQUIRE(type, KxRefuseArgument(E_INVALIDARG, L"JointType", KxArgumentFault::kUnknownCode));
  std::array<RDxJointOrigin, 2> origins;
  KX_TRY(ReadOrigin(root, record.originOne, L"OriginOne", origins[0]));
  KX_TRY(ReadOrigin(root, record.originTwo, L"OriginTwo", origins[1]));
  RDxComponentInstance* one =
      RDxOccurrenceUtil::GetInstance(RDxOccurrenceUtil::GetPath(origins[0].geometry.Path()));
  RDxComponentInstance* two =
      RDxOccurrenceUtil::GetInstance(RDxOccurrenceUtil::GetPath(origins[1].geometry.Path()));
  // A joint places one occurrence against another, so two origins on the same one have nothing to
  // move.
  KX_REQUIRE(one && two && one != two,
             KxRefuseArgument(E_INVALIDARG, L"OriginTwo", KxArgumentFault::kWrongKind,
                              L"an entity of another occurrence than OriginOne"));

  auto* existing = KxMetaCast<RDxAssyJoint>(record.joint.GetTarget());
  // No target means a new joint, but a target of another type is refused rather than replaced.
  KX_REQUIRE(!record.joint.GetTarget() || existing, E_INVALIDARG);
  if (existing) {
    for (const int index : {0, 1})
      KeepPlaceOfCopy(existing->GetOrigin(index), origins[index]);
  }
  RDxAssyJoint* made = nullptr;
  KX_TRY(root.Transact(existing ? L"Edit Joint" : L"Joint", [&] {
    RDxAssyJoint* joint = existing;
    if (joint) {
      // Fill asks the joint which values its kind has, so the new kind must be in place before it
      // runs.
      joint->SetKind(type->kind);
    } else {
      joint = root.Create<RDxAssyJoint>(type->kind);
      joint->SetName(root.NextName(type->name));
      joint->ShowInBrowser();
    }
    made = joint;
    return Fill(*joint, record, origins, existing != nullptr);
  }));
  record.joint = made;
  return S_OK;
}

// A text for a value that the kind lacks is refused here, whereas a record's entry for such a
// freedom is passed over. The locks and flips have no setting for unchanged and are written every
// time, so a caller must pass the present ones to keep them.
HRESULT KxEditJointValues(RDxAssyJoint& joint, const KxJointValuesEdit& edit) {
  using enum RDxJointValue;
  KX_REQUIRE(edit.separation.empty() || joint.HasSeparation(), E_INVALIDARG);
  KX_REQUIRE(edit.linearPosition.empty() || joint.IsSupportLinearPosition(), E_INVALIDARG);
  KX_REQUIRE(edit.angularPosition.empty() || joint.IsSupportRotationPosition(), E_INVALIDARG);
  return joint.Transact(L"Edit Joint", [&] {
    // An empty text returns at once, so a kind without the value gets no parameter for it.
    KX_TRY(SetValueText(joint, kSeparation, edit.separation, RDxUnitKind::kLength));
    KX_TRY(SetValueText(joint, kLinearPosition, edit.linearPosition, RDxUnitKind::kLength));
    KX_TRY(SetValueText(joint, kAngularPosition, edit.angularPosition, RDxUnitKind::kAngle));
    // Giving a position also turns its switch on; an empty text leaves the switch as it was.
    if (!edit.linearPosition.empty())
      joint.SetConstrFlag(RDxAssyJoint::kLinearPositionSet, true);
    if (!edit.angularPosition.empty())
      joint.SetConstrFlag(RDxAssyJoint::kAngularPositionSet, true);
    joint.SetDOFLocked(edit.dofLocked);
    joint.SetDOFProtected(edit.dofProtected);
    joint.SetJointOriginFlipped(edit.originFlipped);
    joint.SetJointAlignmentFlipped(edit.alignmentFlipped);
    joint.Reposition();
    return S_OK;
  });
}

// The index is tested before it reaches the pair of origins. The object comes back null where the
// origin has no such geometry, as with an alignment never given.
HRESULT KxGetJointOriginObject(const RDxAssyJoint& joint, int index, int selector,
                               FBxPathedObject& object) {
  KX_REQUIRE(index == 0 || index == 1, E_INVALIDARG);
  const RDxJointOrigin& origin = joint.GetOrigin(index);
  switch (selector) {
    case 0:
      object = origin.geometry;
      return S_OK;
    case 1:
      object = origin.alignment;
      return S_OK;
    case 2:
      object = origin.firstReference;
      return S_OK;
    case 3:
      object = origin.secondReference;
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

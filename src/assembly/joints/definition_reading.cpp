/*
 * Turns a joint definition, whether it belongs to a joint in the model or is held in memory, into
 * a flat KxJointRecord. KxReadJointDefinition drives the read: it validates a transient
 * definition, then takes the kind, both origins through KxReadJointOrigin, and the values that
 * this kind has, with lengths and angles as expression texts. A failed step can end the read
 * halfway, so a record is complete only on S_OK. The remaining functions judge single values and
 * word the refusals.
 */
#include "assembly/joints/definition_reading.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/property_of_argument.h"
#include "apikit/variant_readers.h"
#include "assembly/joints/joint.h"
#include "assembly/joints/live_definition.h"
#include "assembly/joints/transient_definition.h"
#include "core/arguments/expression_texts.h"
#include "core/own_object.h"
#include "idl/collections.h"
#include "idl/geometry_intent.h"
#include "platform/atl/com_variant.h"

namespace {

// A value that a definition hands out, as an expression text; empty gives E_FAIL.
HRESULT ReadText(CCalvoraPvtFactory* factory, HRESULT (AssemblyJointDefinition::*getter)(VARIANT*),
                 AssemblyJointDefinition& definition, RDxUnitKind kind, std::wstring& text) {
  // The getter comes in as a pointer to member, so this one routine serves separations, offsets,
  // positions and limits; `kind` must match the measure of the property that is read.
  CComVariant value;
  KX_TRY((definition.*getter)(&value));
  KX_TRY(KxValueToExpressionText(factory, value, kind, text));
  KX_REQUIRE(!text.empty(), E_FAIL);
  return S_OK;
}

// One origin's getters, held as pointers to members, so that KxReadJointOrigin needs no separate
// branch for each origin.
struct OriginGetters {
  HRESULT (AssemblyJointDefinition::*origin)(GeometryIntent**);
  HRESULT (AssemblyJointDefinition::*alignment)(IDispatch**);
  HRESULT (AssemblyJointDefinition::*type)(AssemblyJointOriginTypeEnum*);
  HRESULT (AssemblyJointDefinition::*xOffset)(VARIANT*);
  HRESULT (AssemblyJointDefinition::*xReference)(VARIANT*);
  HRESULT (AssemblyJointDefinition::*yOffset)(VARIANT*);
  HRESULT (AssemblyJointDefinition::*yReference)(VARIANT*);
  HRESULT (AssemblyJointDefinition::*faces)(FaceCollection**);
};

// Row 0 serves OriginOne and row 1 OriginTwo. Both rows must keep the member order of
// OriginGetters: the two offsets share a type, as do the two references, so a swap would still
// compile.
constexpr OriginGetters kOriginGetters[] = {
    {&AssemblyJointDefinition::get_OriginOne, &AssemblyJointDefinition::get_AlignmentOne,
     &AssemblyJointDefinition::get_OriginOneType, &AssemblyJointDefinition::get_OriginOneXOffset,
     &AssemblyJointDefinition::get_OriginOneXReference,
     &AssemblyJointDefinition::get_OriginOneYOffset,
     &AssemblyJointDefinition::get_OriginOneYReference,
     &AssemblyJointDefinition::get_OriginOneFaces},
    {&AssemblyJointDefinition::get_OriginTwo, &AssemblyJointDefinition::get_AlignmentTwo,
     &AssemblyJointDefinition::get_OriginTwoType, &AssemblyJointDefinition::get_OriginTwoXOffset,
     &AssemblyJointDefinition::get_OriginTwoXReference,
     &AssemblyJointDefinition::get_OriginTwoYOffset,
     &AssemblyJointDefinition::get_OriginTwoYReference,
     &AssemblyJointDefinition::get_OriginTwoFaces},
};

// The object that an offset is measured from; null for none, or one that cannot be read, but not
// for want of memory.
HRESULT ReadReference(HRESULT (AssemblyJointDefinition::*getter)(VARIANT*),
                      AssemblyJointDefinition& definition, CComPtr<IDispatch>& reference) {
  reference = nullptr;
  CComVariant value;
  const HRESULT read = (definition.*getter)(&value);
  KX_REQUIRE(read != E_OUTOFMEMORY, read);
  // A value that cannot become an object, such as a plain number, leaves the reference null and
  // still counts as success.
  if (SUCCEEDED(read) && SUCCEEDED(value.ChangeType(VT_DISPATCH)))
    reference = value.pdispVal;
  return S_OK;
}

}  // namespace

HRESULT KxReadJointOrigin(CCalvoraPvtFactory* factory, AssemblyJointDefinition& definition,
                          int index, KxJointOriginRecord& origin) {
  // The index is used as it comes, so callers must pass 0 or 1.
  const OriginGetters& get = kOriginGetters[index];
  CComPtr<GeometryIntent> intent;
  KX_TRY((definition.*get.origin)(&intent));
  KX_REQUIRE(intent, E_FAIL);
  origin.intent = intent;
  // An alignment is optional: it is cleared first, and a failed read other than E_OUTOFMEMORY does
  // not stop the origin from being read.
  origin.alignment = nullptr;
  const HRESULT aligned = (definition.*get.alignment)(&origin.alignment);
  KX_REQUIRE(aligned != E_OUTOFMEMORY, aligned);

  AssemblyJointOriginTypeEnum kind = kSimpleJointOrigin;
  KX_TRY((definition.*get.type)(&kind));
  origin.kind = kind;
  // Only the fields that belong to the origin's kind are filled. For a simple origin the offsets
  // and references keep whatever the caller's record held, so start from a fresh record.
  if (kind == kOffsetJointOrigin) {
    KX_TRY(ReadText(factory, get.xOffset, definition, RDxUnitKind::kLength, origin.xOffset));
    KX_TRY(ReadText(factory, get.yOffset, definition, RDxUnitKind::kLength, origin.yOffset));
    KX_TRY(ReadReference(get.xReference, definition, origin.firstReference));
    KX_TRY(ReadReference(get.yReference, definition, origin.secondReference));
  } else if (kind == kBetweenTwoFacesJointOrigin) {
    CComPtr<FaceCollection> faces;
    KX_TRY((definition.*get.faces)(&faces));
    // A getter may succeed and still hand out no collection, so the pointer is tested before the
    // two faces are taken from it; the collection counts from 1.
    KX_REQUIRE(faces, E_FAIL);
    KX_TRY(faces->get_Item(1, &origin.firstReference));
    KX_TRY(faces->get_Item(2, &origin.secondReference));
  }
  return S_OK;
}

HRESULT KxReadJointDefinition(CCalvoraPvtFactory* factory, AssemblyJointDefinition* definition,
                              KxJointRecord& record) {
  KX_REQUIRE(factory && definition, E_INVALIDARG);
  // At most one of these two paths applies. A definition that is neither kind is still read
  // through its interface, but names no joint and has its positions marked as not set.
  const auto* live = KxOwnObject<CKxAssmJointDefinition>(definition);
  auto* transient = KxOwnObject<CKxTransientAssmJointDefinition>(definition);
  if (live) {
    RDxAssyJoint* joint = nullptr;
    if (live->Joint() && SUCCEEDED(live->Joint()->GetJoint(joint)))
      record.joint = joint;
  } else if (transient) {
    // Validation comes before the reads, so a definition that is refused leaves the record
    // untouched.
    KX_TRY(transient->Validate());
  }
  std::wstring zero;
  KX_TRY(KxValueToExpressionText(factory, CComVariant(L"0.0"), RDxUnitKind::kLength, zero));

  AssemblyJointTypeEnum type = kRigidJointType;
  KX_TRY(definition->get_JointType(&type));
  record.jointType = type;
  KX_TRY(KxReadJointOrigin(factory, *definition, 0, record.originOne));
  KX_TRY(KxReadJointOrigin(factory, *definition, 1, record.originTwo));

  // Cylindrical and ball joints get no separation, and the record's field is left alone for them.
  if (type != kCylindricalJointType && type != kBallJointType) {
    KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_Separation, *definition,
                    RDxUnitKind::kLength, record.separation));
  }
  VARIANT_BOOL flip = VARIANT_FALSE;
  definition->get_FlipOriginDirection(&flip);
  record.flipOrigin = flip != VARIANT_FALSE;
  // The flag is reset so that the answer for the origin cannot carry over into the one for the
  // alignment.
  flip = VARIANT_FALSE;
  definition->get_FlipAlignmentDirection(&flip);
  record.flipAlignment = flip != VARIANT_FALSE;
  // Entries are appended below, so a reused record must lose its old ones first. A slider or
  // rotational joint ends with one entry, a cylindrical joint with two, linear before angular, and
  // a rigid, planar or ball joint with none.
  record.motions.clear();

  RDxAssyJoint* joint = nullptr;
  // `joint` may be dereferenced only where liveJoint is true; it stays null when the definition is
  // not live.
  const bool liveJoint = live && live->Joint() && SUCCEEDED(live->Joint()->GetJoint(joint));
  if (type == kSliderJointType || type == kCylindricalJointType) {
    KxJointMotionEntry entry;
    entry.kind = KxJointMotionEntry::kLinear;
    // Whether a position was set is not asked through the interface: a live joint answers from its
    // constraint flag, a transient definition from its stored values, and anything else gives
    // false.
    entry.positionSet = liveJoint ? joint->IsConstrFlagOn(RDxAssyJoint::kLinearPositionSet)
                                  : transient && transient->GetValues().linearPositionSet;
    VARIANT_BOOL on = VARIANT_FALSE;
    KX_TRY(definition->get_HasLinearStartLimit(&on));
    entry.hasStartLimit = on != VARIANT_FALSE;
    KX_TRY(definition->get_HasLinearEndLimit(&on));
    entry.hasEndLimit = on != VARIANT_FALSE;
    KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_LinearPosition, *definition,
                    RDxUnitKind::kLength, entry.position));
    // A limit's text is read only while its switch is on, because ReadText turns an empty text
    // into E_FAIL and would end the whole read.
    if (entry.hasStartLimit) {
      KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_LinearStartLimit, *definition,
                      RDxUnitKind::kLength, entry.startLimit));
    }
    if (entry.hasEndLimit) {
      KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_LinearEndLimit, *definition,
                      RDxUnitKind::kLength, entry.endLimit));
    }
    record.motions.push_back(std::move(entry));
  }
  if (type == kRotationalJointType || type == kCylindricalJointType) {
    KxJointMotionEntry entry;
    entry.kind = KxJointMotionEntry::kAngular;
    entry.positionSet = liveJoint ? joint->IsConstrFlagOn(RDxAssyJoint::kAngularPositionSet)
                                  : transient && transient->GetValues().angularPositionSet;
    VARIANT_BOOL on = VARIANT_FALSE;
    KX_TRY(definition->get_HasAngularLimits(&on));
    // One switch governs both angular limits, unlike the linear ones, so the two flags are always
    // equal here and a single test below covers both texts.
    entry.hasStartLimit = entry.hasEndLimit = on != VARIANT_FALSE;
    KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_AngularPosition, *definition,
                    RDxUnitKind::kAngle, entry.position));
    if (entry.hasStartLimit) {
      KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_AngularStartLimit, *definition,
                      RDxUnitKind::kAngle, entry.startLimit));
      KX_TRY(ReadText(factory, &AssemblyJointDefinition::get_AngularEndLimit, *definition,
                      RDxUnitKind::kAngle, entry.endLimit));
    }
    record.motions.push_back(std::move(entry));
  }
  return S_OK;
}

HRESULT KxRequireLimitOn(bool on, const wchar_t* limit, const wchar_t* switchName) {
  // With `limit` as "EndLimit" and `switchName` as "HasEndLimit", the message reads "EndLimit is
  // not taken while HasEndLimit is off: set it first".
  return on ? S_OK
            : KxFailBecause(E_FAIL, std::wstring(limit) + L" is not taken while " + switchName +
                                        L" is off: set it first");
}

namespace {

// Each phrase carries its article, since KxRequireOffered puts it at the start of a sentence; a
// kind not listed gets a neutral phrase.
const wchar_t* KindWord(AssemblyJointTypeEnum type) {
  switch (type) {
    case kRotationalJointType:
      return L"a rotational joint";
    case kSliderJointType:
      return L"a slider joint";
    case kCylindricalJointType:
      return L"a cylindrical joint";
    case kPlanarJointType:
      return L"a planar joint";
    case kBallJointType:
      return L"a ball joint";
    case kRigidJointType:
      return L"a rigid joint";
    default:
      return L"a joint of this kind";
  }
}

}  // namespace

HRESULT KxJointValueText(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                         std::wstring_view property, HRESULT refused, std::wstring& text) {
  text.clear();
  // The conversion goes into a local, so `text` is filled only on success and is empty after a
  // refusal.
  std::wstring converted;
  const HRESULT read = KxValueToExpressionText(factory, value, kind, converted);
  if (SUCCEEDED(read) && !converted.empty()) {
    text = std::move(converted);
    return S_OK;
  }
  const VARIANT* plain = KxInnermostVariant(value);
  // The by-reference bit is masked off so that a double passed by reference is judged like one
  // passed by value: VT_BYREF | VT_R8 is 0x4005, which becomes 5, or VT_R8. With no inner variant
  // the type counts as VT_EMPTY and falls to the last refusal.
  const VARTYPE type = plain ? plain->vt & ~VT_BYREF : VT_EMPTY;
  if (type == VT_R8 || type == VT_R4) {
    return KxFailBecauseOf(
        refused, property,
        kind == RDxUnitKind::kAngle ? L" is not a finite angle" : L" is not a finite length");
  }
  return KxRefuseArgument(refused, property, KxArgumentFault::kNotExpression);
}

HRESULT KxRequireOffered(AssemblyJointTypeEnum type, const KxJointValueOffer& offer) {
  // The kind is tested before the switch, as a switch means nothing for a value that the kind
  // lacks. A ball joint with the property "Separation" gives "a ball joint has no Separation".
  if (!offer.kindHas) {
    return KxFailBecause(E_FAIL, std::wstring(KindWord(type)) + L" has no " + offer.property);
  }
  if (!offer.switchOn) {
    return KxFailBecause(E_FAIL, std::wstring(offer.property) + L" has no value while " +
                                     offer.switchName + L" is off");
  }
  return S_OK;
}

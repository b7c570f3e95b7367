/*
 * Gives the shared drive its two concrete forms: each passes its own policy and event interface to
 * the base, and answers the base's two questions, whether the driven value is an angle and where
 * it stands now. The constraint form reads both from the relation. The other form keeps a drive
 * type, chosen from the relation at construction and changed later only to one that the relation
 * supports; for a joint, that type decides which value is read. The relation is looked up afresh
 * in each call and may be null by then, so it is tested before use.
 */
#include "assembly/drive/drive_settings.h"

#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "asmmodel/joints.h"
#include "idl/assembly/constraints.h"
#include "idl/assembly/drive_events.h"

namespace {

// The ids by which each kind is also asked for.
constexpr GUID kConstraintDrivePrimary = KxGuid("88B090C2-BD7E-47CC-89D3-AA683A3E0297");
constexpr GUID kDrivePrimary = KxGuid("F93BBC7A-1A75-47D8-9E93-FD1B188AB4DB");

constexpr CKxDriveBase::Policy kConstraintDrive = {
    .amountKind = kAmountOfValueIncrement,
    .stepsKind = kNumberOfStepsIncrement,
    .pauseMayBeZero = false,
    .testsTexts = false,
    .onCollision = DriveConstraintSettingsSink::kOnCollision,
};

constexpr CKxDriveBase::Policy kDrive = {
    .amountKind = kAmountOfValueDriveIncrement,
    .stepsKind = kNumberOfStepsDriveIncrement,
    .pauseMayBeZero = true,
    .testsTexts = true,
    .onCollision = DriveSettingsSink::kOnCollision,
};

// The value of the first modifier that the query finds.
HRESULT FirstModifierValue(const RDxAssyConstraint* relation, int subType, double& value) {
  // Zero is written before the first check, so a failed call still leaves a defined number.
  value = 0;
  KX_REQUIRE(relation, E_FAIL);
  const std::vector<RDxAssyConstraintModifier> found =
      relation->GetModifiers(RDxModifierType::kLimit, subType);
  // The first modifier must also hold a real value; later ones are not tried in its place.
  KX_REQUIRE(!found.empty() && found.front().GetReal(), E_FAIL);
  value = found.front().GetReal()->GetValue();
  return S_OK;
}

bool HasAngleValue(const RDxAssyConstraint& relation) {
  return RDxAssyValueTypeOf(relation.GetKind()) == RDxModifierType::kAngle;
}

// A constraint's value is a length unless it is an angle or a ratio.
bool HasLengthValue(const RDxAssyConstraint& relation) {
  using enum RDxAssyConstraintKind;
  // A ratio has a value too and is no angle, so without the two kinds named here it would be taken
  // for a length and given an offset drive.
  return relation.GetValue() && !HasAngleValue(relation) && relation.GetKind() != kRotateRotate &&
         relation.GetKind() != kTranslateTranslate;
}

// Rotation is asked before translation, so a joint that supports both starts as an angular drive.
// A joint never falls through to the constraint drives; 0 means that nothing fits.
LONG DriveTypeOf(const RDxAssyConstraint& relation) {
  if (const auto* joint = KxMetaCast<RDxAssyJoint>(&relation)) {
    if (joint->IsSupportRotationPosition())
      return kJointAngularPositionDrive;
    return joint->IsSupportLinearPosition() ? LONG{kJointLinearPositionDrive} : 0;
  }
  if (HasLengthValue(relation))
    return kConstraintOffsetDrive;
  return relation.GetValue() && HasAngleValue(relation) ? LONG{kConstraintAngleDrive} : 0;
}

}  // namespace

CKxDriveConstraintSettings::CKxDriveConstraintSettings(KxNodeObject& constraint)
    : Served(constraint, kConstraintDrive, IidOf<DriveConstraintSettingsSink>()) {}

// The primary id is swapped for the object's interface id before the lookup, so both ids get the
// same answer.
HRESULT CKxDriveConstraintSettings::InternalQueryInterface(REFIID iid, void** result) {
  return Served::InternalQueryInterface(
      iid == kConstraintDrivePrimary ? IidOf<DriveConstraintSettingsObject>() : iid, result);
}

HRESULT CKxDriveConstraintSettings::get_Parent(AssemblyConstraint** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(static_cast<KxObject*>(&Owner()), result);
}

bool CKxDriveConstraintSettings::IsAngular() const {
  const RDxAssyConstraint* relation = Relation();
  return relation && relation->GetConstraintTypeCode() == 3;
}

// A null relation is passed on as it is: FirstModifierValue turns it into E_FAIL.
HRESULT CKxDriveConstraintSettings::GetCurrentValue(double& value) const {
  return FirstModifierValue(Relation(), 0, value);
}

CKxDriveSettings::CKxDriveSettings(KxNodeObject& owner)
    : Served(owner, kDrive, IidOf<DriveSettingsSink>()) {
  // Without a relation the type stays 0, no drive.
  if (const RDxAssyConstraint* relation = Relation())
    driveType_ = DriveTypeOf(*relation);
}

HRESULT CKxDriveSettings::InternalQueryInterface(REFIID iid, void** result) {
  return Served::InternalQueryInterface(iid == kDrivePrimary ? IidOf<DriveSettingsObject>() : iid,
                                        result);
}

HRESULT CKxDriveSettings::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(static_cast<KxObject*>(&Owner()), result);
}

HRESULT CKxDriveSettings::get_DriveType(DriveTypeEnum* type) {
  KX_CLEAR_OUT(type);
  KX_REQUIRE(type, E_INVALIDARG);
  *type = static_cast<DriveTypeEnum>(driveType_);
  return S_OK;
}

// Puts the same questions as DriveTypeOf, but for one given type, so a joint that supports both
// positions accepts either. The two must agree, or the type chosen at construction would be
// refused when set again.
bool CKxDriveSettings::Supports(const RDxAssyConstraint& relation, LONG type) {
  const auto* joint = KxMetaCast<RDxAssyJoint>(&relation);
  switch (type) {
    case kJointAngularPositionDrive:
      return joint && joint->IsSupportRotationPosition();
    case kJointLinearPositionDrive:
      return joint && joint->IsSupportLinearPosition();
    case kConstraintOffsetDrive:
      return !joint && HasLengthValue(relation);
    case kConstraintAngleDrive:
      return !joint && relation.GetValue() && HasAngleValue(relation);
    default:
      return false;
  }
}

HRESULT CKxDriveSettings::put_DriveType(DriveTypeEnum type) {
  const RDxAssyConstraint* relation = Relation();
  KX_REQUIRE(relation, KxFailGone());
  KX_REQUIRE(Supports(*relation, type),
             KxFailBecause(E_FAIL, L"DriveType is not a drive that the constraint or joint takes"));
  // The choice lives in this object alone; nothing is written to the relation.
  driveType_ = type;
  return S_OK;
}

bool CKxDriveSettings::IsAngular() const {
  return driveType_ == kJointAngularPositionDrive || driveType_ == kConstraintAngleDrive;
}

HRESULT CKxDriveSettings::GetCurrentValue(double& value) const {
  const RDxAssyConstraint* relation = Relation();
  KX_REQUIRE(relation, E_FAIL);
  // A joint may have both an angular and a linear value, so the drive type picks the modifier's
  // subtype: 3 for the angular one, 6 otherwise. A constraint is read with subtype 0 whichever
  // type is set.
  if (relation->IsJoint())
    return FirstModifierValue(relation, IsAngular() ? 3 : 6, value);
  return FirstModifierValue(relation, 0, value);
}

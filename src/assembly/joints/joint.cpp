/*
 * Exposes one assembly joint to API clients as a thin layer over the model. A typical member first
 * fetches the RDxAssyJoint through GetJoint, which fails once the joint is gone, and then either
 * answers from it or fetches the assembly service and hands it the edit. Occurrences are found
 * from the paths of the joint's two origins, which SeenPath adapts when the joint is viewed
 * through an occurrence. The definition and drive settings are child objects made on demand.
 */
#include "assembly/joints/joint.h"

#include "apikit/argument_refusal.h"
#include "apikit/occurrence.h"
#include "asmmodel/assembly_service.h"
#include "asmmodel/joint_record.h"
#include "assembly/base/health.h"
#include "assembly/base/service_flag.h"
#include "assembly/drive/drive_settings.h"
#include "assembly/joints/definition_reading.h"
#include "assembly/joints/joints.h"
#include "assembly/joints/live_definition.h"
#include "assembly/joints/transient_definition.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "core/own_object.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/components.h"
#include "platform/atl/com_bstr.h"

CKxAssmJoint::CKxAssmJoint(CKxAsmJoints& owner, RDxAssyJoint& joint,
                           IKxComponentOccurrence* occurrence)
    : KxTwin(owner, &joint, occurrence) {}

// Defined here because joint.h only forward-declares the types of the two children, and destroying
// them needs the full types.
CKxAssmJoint::~CKxAssmJoint() = default;

HRESULT CKxAssmJoint::GetAssemblyService(IKxAssemblyService*& service) const {
  service = nullptr;
  // Factory() is not a const member, hence the cast; nothing of this object is changed.
  CCalvoraPvtFactory* factory = const_cast<CKxAssmJoint*>(this)->Factory();
  KX_REQUIRE(factory, E_FAIL);
  // The service is borrowed as a raw pointer, so callers use it within the call and do not release
  // it.
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service);
}

HRESULT CKxAssmJoint::SeenPath(const FBxPath& path, FBxPath& seen) const {
  seen = path;
  // A joint seen directly needs no change of path. In context, the path is combined with that of
  // the occurrence through which the joint is seen.
  if (!InContext())
    return S_OK;
  return KxCombineObjectPath(Occurrence(), RDxOccurrenceUtil::GetPath(path), seen);
}

HRESULT CKxAssmJoint::GetAffectedOccurrence(int index, ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  // The whole path of the origin's geometry is used, so nested geometry gives the innermost
  // occurrence, where GetOccurrence gives the outermost. An origin without a path succeeds with a
  // null result.
  const FBxPath& path = joint->GetOrigin(index).geometry.Path();
  if (path.IsNull())
    return S_OK;
  FBxPath seen;
  KX_TRY(SeenPath(path, seen));
  return KxGetOccurrenceAtPath(seen, KX_IID_AND_OUT(result));
}

HRESULT CKxAssmJoint::GetOccurrence(int index, ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  const RDxOccurrencePath path =
      RDxOccurrenceUtil::GetPath(joint->GetOrigin(index).geometry.Path());
  // No occurrence is reported as S_FALSE with a null result, which callers that test only for
  // failure will take as success.
  if (path.IsEmpty() || !path.GetInstances().front())
    return S_FALSE;
  RDxOccurrencePath first;
  // Only the first instance of the path is kept: for geometry at A/B/C the result is the
  // occurrence of A, while GetAffectedOccurrence answers for A/B/C.
  first.Append(path.GetInstances().front());
  FBxPath seen;
  KX_TRY(SeenPath(first.ConvertTo(), seen));
  return KxGetOccurrenceAtPath(seen, KX_IID_AND_OUT(result));
}

HRESULT CKxAssmJoint::get_AffectedOccurrenceOne(ComponentOccurrence** result) {
  return GetAffectedOccurrence(0, result);
}

HRESULT CKxAssmJoint::get_AffectedOccurrenceTwo(ComponentOccurrence** result) {
  return GetAffectedOccurrence(1, result);
}

HRESULT CKxAssmJoint::get_OccurrenceOne(ComponentOccurrence** result) {
  return GetOccurrence(0, result);
}

HRESULT CKxAssmJoint::get_OccurrenceTwo(ComponentOccurrence** result) {
  return GetOccurrence(1, result);
}

HRESULT CKxAssmJoint::get_Definition(AssemblyJointDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxAssmJoint::put_Definition(AssemblyJointDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  // Only a transient definition is taken; a live one, even this joint's own, is refused with
  // E_FAIL.
  KX_REQUIRE(KxOwnObject<CKxTransientAssmJointDefinition>(definition),
             KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kNotClients));
  // A deleted joint is not made anew from a definition.
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(service));
  KxJointRecord record;
  KX_TRY(KxReadJointDefinition(Factory(), definition, record));
  // A transient definition names no joint, so the record is pointed at this one after the read and
  // before it is applied.
  record.joint = joint;
  KX_TRY(service->ApplyJointRecord(record));
  return S_OK;
}

HRESULT CKxAssmJoint::get_DriveSettings(DriveSettingsObject** result) {
  KX_CLEAR_OUT(result);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  // Driving needs a position to move, so a joint that supports neither a rotation nor a linear
  // position has no drive settings.
  KX_REQUIRE(joint->IsSupportRotationPosition() || joint->IsSupportLinearPosition(), E_FAIL);
  return KxHandOutMade(driveSettings_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// Later steps override earlier ones: first the joint's own health, then its state, then
// suppression. A sick joint whose state is kDoesNotHold is therefore kNotSatisfiedHealth before
// its standing is applied, and a suppressed joint reports kSuppressedHealth whatever the earlier
// steps found.
HRESULT CKxAssmJoint::get_HealthStatus(HealthStatusEnum* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  *status = kUpToDateHealth;
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  if (joint->IsHealthy()) {
    if (joint->IsEdited() || joint->IsBehind())
      *status = kOutOfDateHealth;
  } else {
    *status = joint->IsSick() ? kSickHealth : kComatoseHealth;
  }
  switch (joint->GetJointState()) {
    case RDxAssyJoint::State::kDoesNotHold:
      *status = kNotSatisfiedHealth;
      break;
    case RDxAssyJoint::State::kNotJudged:
      *status = kNotJudgedHealth;
      break;
    // A joint that holds keeps the status found above.
    case RDxAssyJoint::State::kHolds:
      break;
  }
  *status = joint->IsUnsuppressed() ? KxHealthStandingOn(*status, KxStandingOf(*joint))
                                    : kSuppressedHealth;
  return S_OK;
}

HRESULT CKxAssmJoint::get_Locked(VARIANT_BOOL* locked) {
  KX_REQUIRE(locked, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  // Rigid joints are refused here, in get_Protected and in SetLockOrProtection alike, so a client
  // cannot set what it could not read back.
  KX_REQUIRE(joint->GetKind() != RDxJointKind::kRigid, E_FAIL);
  return KxGetFlag(joint->IsDOFLocked(), locked);
}

HRESULT CKxAssmJoint::get_Protected(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_REQUIRE(joint->GetKind() != RDxJointKind::kRigid, E_FAIL);
  return KxGetFlag(joint->IsDOFProtected(), value);
}

HRESULT CKxAssmJoint::SetLockOrProtection(bool lock, VARIANT_BOOL value) {
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  KX_REQUIRE(joint->GetKind() != RDxJointKind::kRigid, E_FAIL);
  // The edit carries all four flags together, so the three that are not being changed are copied
  // from the joint. Locking a protected joint, for example, sends dofLocked and dofProtected both
  // true; leaving one out would not keep its present value.
  KxJointValuesEdit edit;
  edit.dofLocked = lock ? value != VARIANT_FALSE : joint->IsDOFLocked();
  edit.dofProtected = lock ? joint->IsDOFProtected() : value != VARIANT_FALSE;
  edit.originFlipped = joint->IsJointOriginFlipped();
  edit.alignmentFlipped = joint->IsJointAlignmentFlipped();
  return EditValues(edit);
}

HRESULT CKxAssmJoint::EditValues(const KxJointValuesEdit& edit) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  return service->EditJointValues(*joint, edit);
}

HRESULT CKxAssmJoint::put_Locked(VARIANT_BOOL locked) {
  return SetLockOrProtection(true, locked);
}

HRESULT CKxAssmJoint::put_Protected(VARIANT_BOOL value) {
  return SetLockOrProtection(false, value);
}

HRESULT CKxAssmJoint::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  return CopyToBstr(joint->GetName(), name);
}

HRESULT CKxAssmJoint::put_Name(BSTR name) {
  // A null BSTR stands for an empty string by COM convention, so both are refused, before the
  // joint is looked up.
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  return service->RenameConstraint(*joint, std::wstring(BstrView(name)));
}

HRESULT CKxAssmJoint::get_Parent(ComponentDefinition** result) {
  KX_CLEAR_OUT(result);
  // The parent depends only on the factory, so the joint itself is not fetched.
  KX_REQUIRE(Factory(), E_FAIL);
  return KxGetComponentDefinition(*Factory(), result);
}

HRESULT CKxAssmJoint::get_ServiceFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  return KxGetServiceFlag(*service, *joint, flag);
}

HRESULT CKxAssmJoint::put_ServiceFlag(VARIANT_BOOL flag) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  // Comparing with VARIANT_FALSE takes any nonzero value as true, so a client that passes 1
  // instead of VARIANT_TRUE, which is -1, is understood.
  return service->SetConstraintServiceFlag(*joint, flag != VARIANT_FALSE);
}

HRESULT CKxAssmJoint::Delete() {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  // The joint is removed from the model while this object lives on for as long as clients hold it;
  // members that go through GetJoint then return E_FAIL.
  return service->DeleteConstraint(*joint);
}

HRESULT CKxAssmJoint::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_REQUIRE(suppressed, E_INVALIDARG);
  RDxAssyJoint* joint = nullptr;
  KX_TRY(GetJoint(joint));
  // This asks only about suppression of the joint itself, while get_HealthStatus goes by
  // IsUnsuppressed, so the two are separate questions.
  return KxGetFlag(joint->IsDirectlySuppressed(), suppressed);
}

HRESULT CKxAssmJoint::put_Suppressed(VARIANT_BOOL suppressed) {
  RDxAssyJoint* joint = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetJoint(joint));
  KX_TRY(GetAssemblyService(service));
  return service->SuppressConstraint(*joint, suppressed != VARIANT_FALSE);
}

HRESULT CKxAssmJoint::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}

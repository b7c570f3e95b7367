#pragma once

#include "asmmodel/joints.h"
#include "core/child.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/assembly/joints.h"

class CKxAsmJoints;
class CKxAssmJointDefinition;
class IKxAssemblyService;

// A joint of an assembly, seen directly or through an occurrence. It keeps nothing of the joint:
// every member reads the model, and every edit goes to the assembly service.
class CKxAssmJoint final : public KxTwin<KxNodeObject, AssemblyJoint, AssemblyJointProxy> {
 public:
  CKxAssmJoint(CKxAsmJoints& owner, RDxAssyJoint& joint, IKxComponentOccurrence* occurrence);
  ~CKxAssmJoint() override;

  LONG TypeCode() const override {
    return InContext() ? kAssemblyJointProxyObject : kAssemblyJointObject;
  }

  HRESULT get_AffectedOccurrenceOne(ComponentOccurrence** result) override;
  HRESULT get_AffectedOccurrenceTwo(ComponentOccurrence** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_Definition(AssemblyJointDefinition** result) override;
  HRESULT put_Definition(AssemblyJointDefinition* definition) override;
  HRESULT get_DriveSettings(DriveSettingsObject** result) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Locked(VARIANT_BOOL* locked) override;
  HRESULT put_Locked(VARIANT_BOOL locked) override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_Protected(VARIANT_BOOL* value) override;
  HRESULT put_Protected(VARIANT_BOOL value) override;
  HRESULT get_OccurrenceOne(ComponentOccurrence** result) override;
  HRESULT get_OccurrenceTwo(ComponentOccurrence** result) override;
  HRESULT get_Parent(ComponentDefinition** result) override;
  HRESULT get_ServiceFlag(VARIANT_BOOL* flag) override;
  HRESULT put_ServiceFlag(VARIANT_BOOL flag) override;
  HRESULT Delete() override;
  HRESULT get_Suppressed(VARIANT_BOOL* suppressed) override;
  HRESULT put_Suppressed(VARIANT_BOOL suppressed) override;

  // E_FAIL once the joint is gone.
  HRESULT GetJoint(RDxAssyJoint*& joint) const { return GetNode(joint); }
  HRESULT GetAssemblyService(IKxAssemblyService*& service) const;
  // The joint's locks and flips as they are, with one of them changed, in one edit.
  HRESULT EditValues(const struct KxJointValuesEdit& edit);
  // A copy of the joint's origin path as this object sees it.
  HRESULT SeenPath(const FBxPath& path, FBxPath& seen) const;

 private:
  HRESULT GetAffectedOccurrence(int index, ComponentOccurrence** result);
  HRESULT GetOccurrence(int index, ComponentOccurrence** result);
  HRESULT SetLockOrProtection(bool lock, VARIANT_BOOL value);

  KxChild<CKxAssmJointDefinition> definition_;
};

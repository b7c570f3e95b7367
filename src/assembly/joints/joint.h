#pragma once

#include "asmmodel/joints.h"
#include "core/child.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/assembly/joints.h"

class CKxAsmJoints;
class CKxAssmJointDefinition;
class CKxDriveSettings;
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

  KX_MEMBERS(AssemblyJointProxy);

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
  KxChild<CKxDriveSettings, KxKeep::kWhileInUse> driveSettings_;
};

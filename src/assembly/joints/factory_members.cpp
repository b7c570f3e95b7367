// The private factory's members that hand out joints.

#include "assembly/joints/joints.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetAssemblyJoints(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxAsmJoints>(), iid, result);
}

// The document's CKxAsmJoints makes or finds the joint object, so it must be obtained first; if
// that fails, its error is returned and no joint object is asked for.
HRESULT CCalvoraPvtFactory::GetAssemblyJointObjectInContext(const RSeFatTransactedRef* joint,
                                                            IKxComponentOccurrence* context,
                                                            AssemblyJoint** result) {
  KX_REQUIRE(joint && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxAsmJoints> joints;
  KX_TRY(PerDocument(joints));
  return joints->GetOrCreateJointObject(joint->GetTarget(), context, KX_IID_AND_OUT(result));
}

HRESULT CCalvoraPvtFactory::GetAssemblyJointObject(const RSeFatTransactedRef* joint,
                                                   AssemblyJoint** result) {
  // A null context asks for the joint as seen directly; argument checks are left to the call it
  // forwards to.
  return GetAssemblyJointObjectInContext(joint, nullptr, result);
}

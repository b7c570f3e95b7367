#pragma once

#include <vector>

#include "assembly/joints/joint.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"

// The joints of an assembly, in the order in which they were made. One model joint is one
// automation object for each occurrence that sees it.
class CKxAsmJoints final : public KxAutomation<XObjectSupport, AssemblyJoints> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kAssemblyJointsObject; }

  KX_MEMBERS(AssemblyJoints);

  // The object of a model joint, as the occurrence sees it or directly. E_UNEXPECTED for an object
  // of another kind.
  HRESULT GetOrCreateJointObject(RSeIDed* joint, IKxComponentOccurrence* context, REFIID iid,
                                 void** result);

 private:
  HRESULT ListJoints(std::vector<RDxAssyJoint*>& joints);

  KxCache<KxRefContextKey, CKxAssmJoint> joints_;
};

#pragma once

#include "asmmodel/joint_record.h"
#include "asmmodel/joints.h"

class RDxFragment;

// The joints' operations of the assembly service, each one transaction.

// Makes a joint in the assembly of `root`, or rebuilds the one that the record names.
HRESULT KxApplyJointRecord(RDxFragment& root, KxJointRecord& record);
HRESULT KxEditJointValues(RDxAssyJoint& joint, const KxJointValuesEdit& edit);
HRESULT KxGetJointOriginObject(const RDxAssyJoint& joint, int index, int selector,
                               FBxPathedObject& object);

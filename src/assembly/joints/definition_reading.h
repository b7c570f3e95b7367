#pragma once

#include "asmmodel/joint_record.h"
#include "idl/assembly/joints.h"

class CCalvoraPvtFactory;

// Fills a record from any definition, through its interface; a joint's own definition also names
// the joint, and a definition in memory is checked first.
HRESULT KxReadJointDefinition(CCalvoraPvtFactory* factory, AssemblyJointDefinition* definition,
                              KxJointRecord& record);

// S_OK while the limit's switch is on; else E_FAIL, saying that `limit` is not taken while
// `switchName` is off.
HRESULT KxRequireLimitOn(bool on, const wchar_t* limit, const wchar_t* switchName);

// The same for one origin (0 or 1): its intent, alignment, kind, offsets and references.
HRESULT KxReadJointOrigin(CCalvoraPvtFactory* factory, AssemblyJointDefinition& definition,
                          int index, KxJointOriginRecord& origin);

#pragma once

#include <string>
#include <string_view>

#include "asmmodel/joint_record.h"
#include "idl/assembly/joints.h"
#include "paramcore/units/unit_system.h"

class CCalvoraPvtFactory;

// Fills a record from any definition, through its interface; a joint's own definition also names
// the joint, and a definition in memory is checked first.
HRESULT KxReadJointDefinition(CCalvoraPvtFactory* factory, AssemblyJointDefinition* definition,
                              KxJointRecord& record);

// S_OK while the limit's switch is on; else E_FAIL, saying that `limit` is not taken while
// `switchName` is off.
HRESULT KxRequireLimitOn(bool on, const wchar_t* limit, const wchar_t* switchName);

// What a definition offers of a value: whether its kind has the value named `property`, and, for a
// limit, whether the switch named `switchName` is on.
struct KxJointValueOffer {
  bool kindHas = true;
  const wchar_t* property = L"";
  bool switchOn = true;
  const wchar_t* switchName = L"";
};

// S_OK where the value is offered; else E_FAIL, saying that a joint of `type` has no such value,
// or that the limit has none while its switch is off.
HRESULT KxRequireOffered(AssemblyJointTypeEnum type, const KxJointValueOffer& offer);

// The text that a definition keeps for a value of its property `property`, of the measure `kind`;
// else `refused`, saying that a number is not a finite length or angle, as one beyond any that the
// document's unit writes is not, or that anything else is no expression of its measure.
HRESULT KxJointValueText(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                         std::wstring_view property, HRESULT refused, std::wstring& text);

// The same for one origin (0 or 1): its intent, alignment, kind, offsets and references.
HRESULT KxReadJointOrigin(CCalvoraPvtFactory* factory, AssemblyJointDefinition& definition,
                          int index, KxJointOriginRecord& origin);

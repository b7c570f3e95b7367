#pragma once

#include "core/automation.h"
#include "idl/features/sheetmetal/hem.h"
#include "idl/parameters/parameter.h"

class CKxHemDefinition;
class MBxHemProfile;
class RDxReal;

// The shape of a hem of the model with its two sizes, as the hem's live definition hands it out
// for the shape that the hem has. It only reads, from the hem each time it is asked.
class CKxHemTypeDefinition : public KxObject {
 public:
  explicit CKxHemTypeDefinition(CKxHemDefinition& owner);

 protected:
  HRESULT GetOwnerDefinition(HemDefinition** parent);
  // The parameter that `read` gives of the hem's profile; E_FAIL when there is none.
  HRESULT GetProfileParameter(RDxReal* (MBxHemProfile::*read)() const, Parameter** result);
};

// One of the four shapes: `Interface` is its interface, `kTypeCode` its Type. Its owner is kept
// alive while a client holds it.
template <class Interface, LONG kTypeCode>
class CKxHemShapeDefinition final : public KxAutomation<CKxHemTypeDefinition, Interface> {
 public:
  using KxAutomation<CKxHemTypeDefinition, Interface>::KxAutomation;

  LONG TypeCode() const override { return kTypeCode; }

  HRESULT get_Parent(HemDefinition** parent) override { return this->GetOwnerDefinition(parent); }
  HRESULT get_Gap(Parameter** gap) {
    return this->GetProfileParameter(&MBxHemProfile::GetGap, gap);
  }
  HRESULT get_Length(Parameter** length) {
    return this->GetProfileParameter(&MBxHemProfile::GetLength, length);
  }
  HRESULT get_Radius(Parameter** radius) {
    return this->GetProfileParameter(&MBxHemProfile::GetRadius, radius);
  }
  HRESULT get_Angle(Parameter** angle) {
    return this->GetProfileParameter(&MBxHemProfile::GetAngle, angle);
  }
};

using CKxSingleHemDefinition =
    CKxHemShapeDefinition<SingleHemDefinition, kSingleHemDefinitionObject>;
using CKxTeardropHemDefinition =
    CKxHemShapeDefinition<TeardropHemDefinition, kTeardropHemDefinitionObject>;
using CKxRolledHemDefinition =
    CKxHemShapeDefinition<RolledHemDefinition, kRolledHemDefinitionObject>;
using CKxDoubleHemDefinition =
    CKxHemShapeDefinition<DoubleHemDefinition, kDoubleHemDefinitionObject>;

// The shape object of a hem type; null for a code of no shape or when memory is exhausted.
CComPtr<CKxHemTypeDefinition> KxMakeHemTypeDefinition(CKxHemDefinition& owner, LONG hemType);
// The Type of the shape object of a hem type, or 0.
LONG KxHemTypeDefinitionCode(LONG hemType);

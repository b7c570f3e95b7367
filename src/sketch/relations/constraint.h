#pragma once

#include "core/serve.h"
#include "core/twin.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/points.h"
#include "idl/sketch/relations/codes.h"
#include "sketch/relations/constraint_base.h"

// One kind of constraint, whose shared members `Base` serves. As in KxAutomation, the interface
// picks the members that it declares; a kind overrides those that it reads from other positions.
// The kind's header includes the "_serve.h" of its interface.
template <class Plain, class Proxy, LONG kPlainType, class Base = CKxSketchConstraintBase>
class CKxSketchConstraint : public KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  static constexpr LONG kType = kPlainType;

  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kType + kProxyStep : kType; }

  HRESULT get_Entity(SketchEntity** result) { return this->GetEntity(0, result); }
  HRESULT get_EntityOne(SketchEntity** result) { return this->GetEntity(0, result); }
  HRESULT get_EntityTwo(SketchEntity** result) { return this->GetEntity(1, result); }
  HRESULT get_EntityThree(SketchEntity** result) { return this->GetEntity(2, result); }
  HRESULT get_EntityFour(SketchEntity** result) { return this->GetEntity(3, result); }
  HRESULT get_LineOne(SketchLine** result) { return this->GetEntity(0, result); }
  HRESULT get_LineTwo(SketchLine** result) { return this->GetEntity(1, result); }
  HRESULT get_SymmetryLine(SketchLine** result) { return this->GetEntity(2, result); }
  HRESULT get_Point(SketchPoint** result) { return this->GetEntity(1, result); }
  HRESULT get_PointOne(SketchPoint** result) { return this->GetEntity(0, result); }
  HRESULT get_PointTwo(SketchPoint** result) { return this->GetEntity(1, result); }
  HRESULT get_PointThree(SketchPoint** result) { return this->GetEntity(2, result); }

  HRESULT get_EntityState(VARIANT_BOOL* value) { return get_EntityOneState(value); }
  HRESULT get_EntityOneState(VARIANT_BOOL* value) {
    return this->GetAxisState(RDxConstraintChoices::kFirstMinorAxis, value);
  }
  HRESULT get_EntityTwoState(VARIANT_BOOL* value) {
    return this->GetAxisState(RDxConstraintChoices::kSecondMinorAxis, value);
  }

 private:
  static constexpr LONG kProxyStep = kGroundConstraintProxyObject - kGroundConstraintObject;
};

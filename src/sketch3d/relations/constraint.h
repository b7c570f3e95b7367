#pragma once

#include "core/serve.h"
#include "core/twin.h"
#include "idl/sketch3d/constraints/codes.h"
#include "sketch3d/relations/constraint_base.h"

// One kind of constraint of a 3D sketch, whose shared members `Base` serves. As in KxAutomation,
// the interface picks the members that it declares. The kind's header includes the "_serve.h"
// of its interface.
template <class Plain, class Proxy, LONG kPlainType, class Base = CKxSketchConstraint3DBase>
class CKxSketchConstraint3D : public KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  static constexpr LONG kType = kPlainType;

  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kType + kProxyStep : kType; }

 private:
  static constexpr LONG kProxyStep = kParallelConstraint3DProxyObject - kParallelConstraint3DObject;
};

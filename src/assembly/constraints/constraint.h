#pragma once

#include "assembly/constraints/constraint_base.h"
#include "core/serve.h"
#include "core/twin.h"
#include "idl/assembly/constraints_serve.h"

// One kind of assembly constraint, whose shared members CKxAssemblyConstraintBase serves. As in
// KxAutomation, the interface picks the members that it declares.
template <class Plain, class Proxy, LONG kPlainType, LONG kProxyType>
class CKxAssemblyConstraintOf : public KxServe<Plain, CKxAssemblyConstraintBase,
                                               KxTwin<CKxAssemblyConstraintBase, Plain, Proxy>> {
  using Served =
      KxServe<Plain, CKxAssemblyConstraintBase, KxTwin<CKxAssemblyConstraintBase, Plain, Proxy>>;

 public:
  static constexpr LONG kType = kPlainType;

  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kProxyType : kPlainType; }

 protected:
  // Also answers `AssemblyConstraint`, whose members open every kind's interface.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (iid == IidOf<AssemblyConstraint>()) {
      return Served::InternalQueryInterface(IidOf<IDispatch>(), result);
    }
    return Served::InternalQueryInterface(iid, result);
  }
};

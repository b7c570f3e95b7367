#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/parameters/object_types.h"
#include "parameters/parameter/real_parameter.h"

// An object that a parameter keeps and that shows one side of it. It has no state of its own.
template <class Interface, LONG kType>
class KxParameterChild : public KxAutomation<XObjectSupport, Interface> {
 public:
  explicit KxParameterChild(CKxRealParameter& owner) : KxParameterChild::KxAutomation(owner) {}

  LONG TypeCode() const final { return kType; }
  HRESULT get_Parent(IDispatch** parent) final { return KxHandOut(&Owner(), parent); }

 protected:
  CKxRealParameter& Owner() const { return this->template OwnerAs<CKxRealParameter>(); }
};

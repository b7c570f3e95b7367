#pragma once

#include <initializer_list>

#include "core/automation.h"
#include "core/collection.h"
#include "core/object_support.h"
#include "idl/parameters/object_types.h"
#include "paramcore/parameters/scalar.h"
#include "parameters/parameter_object.h"

// Appends the document's numbers, texts and truth values of these roles, oldest first.
HRESULT KxAppendParameters(CCalvoraPvtFactory& factory,
                           std::initializer_list<RDxParameterRole> roles, RDxScalars& parameters);

// A collection of parameters, which are found by their exact names. A class says how to list them.
template <class Interface, class ItemInterface, LONG kType>
class CKxParametersCollection
    : public KxCollection<KxAutomation<XObjectSupport, Interface>, ItemInterface, RDxScalar*> {
 public:
  explicit CKxParametersCollection(KxObject& owner)
      : CKxParametersCollection::KxCollection(owner) {}

  LONG TypeCode() const final { return kType; }

 protected:
  HRESULT WrapItem(RDxScalar* const& parameter, ItemInterface** result) final {
    return KxGetParameterObject(*this->Factory(), parameter, result);
  }

  KxItemRules ItemRules() const final { return {.names = KxNameMatch::kExact}; }
  KxItemNames NamesOf(RDxScalar* const& parameter) final { return {parameter->GetName()}; }
};

/*
 * Ties each collection class to one role at compile time, so that listing and adding can't
 * disagree about it. The Add methods only put a client's arguments in order: they build a
 * KxParameterAddition for the role and at once call the method that fits the form of the value.
 * The checks and the creation happen there.
 */
#pragma once

// The collections of the parameters that have one role in their document.

#include "idl/parameters/collections.h"
#include "parameters/collections/addition.h"
#include "parameters/collections/collection.h"

// The parameters of one role.
template <class Interface, class ItemInterface, LONG kType, RDxParameterRole kRole>
class KxParametersOfRole : public CKxParametersCollection<Interface, ItemInterface, kType> {
 public:
  using KxParametersOfRole::CKxParametersCollection::CKxParametersCollection;

 protected:
  // Adds to `parameters` without clearing it.
  HRESULT ListItems(RDxScalars& parameters) final {
    return KxAppendParameters(*this->Factory(), {kRole}, parameters);
  }

  // The braces fill the members in the order of their declaration, with the macro supplying the
  // last two, iid and result. The request refers to `units` and `result` without copying them, so
  // it must be used before the calling method returns, as the Add methods do by calling it as a
  // temporary.
  KxParameterAddition Addition(BSTR name, const VARIANT& units, ItemInterface** result) {
    return {*this->Factory(), kRole, name, units, KX_IID_AND_OUT(result)};
  }
};

// Model or reference parameters, whose name comes last since the document can issue one.
template <class Interface, class ItemInterface, LONG kType, RDxParameterRole kRole>
class CKxModelParametersCollection final
    : public KxParametersOfRole<Interface, ItemInterface, kType, kRole> {
 public:
  using CKxModelParametersCollection::KxParametersOfRole::KxParametersOfRole;

  // The name is the last argument for clients but the first for Addition, so take care to keep
  // them apart from the expression: both are BSTR, and the compiler would not notice a swap.
  HRESULT AddByExpression(BSTR expression, VARIANT units, BSTR name,
                          ItemInterface** result) override {
    return this->Addition(name, units, result).ByExpression(expression);
  }

  // The value becomes an expression in `units` before the parameter is made.
  HRESULT AddByValue(double value, VARIANT units, BSTR name, ItemInterface** result) override {
    return this->Addition(name, units, result).ByValue(value);
  }

  // The type of the VARIANT decides what is made: a truth value or a text needs the matching unit,
  // and anything else must convert to a number.
  HRESULT Add(VARIANT value, VARIANT units, BSTR name, ItemInterface** result) override {
    return this->Addition(name, units, result).ByVariant(value);
  }
};

using CKxModelParameters =
    CKxModelParametersCollection<ModelParameters, ModelParameter, kModelParametersObject,
                                 RDxParameterRole::kModel>;

using CKxReferenceParameters =
    CKxModelParametersCollection<ReferenceParameters, ReferenceParameter,
                                 kReferenceParametersObject, RDxParameterRole::kReference>;

using CKxFinishParameters = KxParametersOfRole<FinishParameters, FinishParameter,
                                               kFinishParametersObject, RDxParameterRole::kFinish>;

// The user parameters, without those that tables give.
class CKxUserParameters final
    : public KxParametersOfRole<UserParameters, UserParameter, kUserParametersObject,
                                RDxParameterRole::kUser> {
 public:
  using KxParametersOfRole::KxParametersOfRole;

  // Here the name comes first. For this role the unit and the expression are checked before the
  // factory is asked to add the parameter.
  HRESULT AddByExpression(BSTR name, BSTR expression, VARIANT units,
                          UserParameter** result) override {
    return Addition(name, units, result).ByExpression(expression);
  }

  HRESULT AddByValue(BSTR name, double value, VARIANT units, UserParameter** result) override {
    return Addition(name, units, result).ByValue(value);
  }

  // The text "12" with units of length is refused, while the number 12 is accepted.
  HRESULT Add(BSTR name, VARIANT value, VARIANT units, UserParameter** result) override {
    return Addition(name, units, result).ByVariant(value);
  }
};

#pragma once

#include "paramcore/parameters/scalar.h"

class CCalvoraPvtFactory;

// A client's request for a new parameter, and the three ways in which its value may be given.
struct KxParameterAddition {
  HRESULT ByExpression(BSTR expression) const;
  HRESULT ByValue(double value) const;
  // A truth value, a text or a number, by the type of `value`.
  HRESULT ByVariant(const VARIANT& value) const;

  CCalvoraPvtFactory& factory;
  RDxParameterRole role;
  BSTR name;
  const VARIANT& units;
  REFIID iid;
  void** result;
};

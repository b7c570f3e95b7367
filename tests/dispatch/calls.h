#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_variant.h"

// A late-bound call as a script would write it: the arguments from first to last, of which the
// last ones may be named. For a write, the last one is the value.
struct LateCall {
  const wchar_t* member;
  WORD flags;
  std::vector<CComVariant> arguments = {};
  std::vector<const wchar_t*> names = {};
};

inline constexpr WORD kRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
inline constexpr UINT kNoArgument = ~0u;

// All that a client learns from a call.
struct Outcome {
  HRESULT status = S_OK;
  std::wstring result = L"empty";
  HRESULT failure = S_OK;
  std::wstring description;
  UINT wrongArgument = kNoArgument;
};

Outcome Perform(IDispatch* object, LateCall call);

// Makes a table of calls on a probe that binds through `typeInfo`, and checks their outcomes.
// OLE's own late binding must pass as ours does.
void ExpectStandardLateBinding(ITypeInfo* typeInfo);

template <class Value>
CComVariant ReferenceTo(Value* variable, VARTYPE type) {
  CComVariant reference;
  reference.vt = VT_BYREF | type;
  reference.byref = variable;
  return reference;
}

inline CComVariant Variable(VARIANT& variable) {
  return ReferenceTo(&variable, VT_VARIANT);
}

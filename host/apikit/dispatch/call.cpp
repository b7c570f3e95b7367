#include "apikit/dispatch/call.h"

#include <algorithm>

#include "apikit/dispatch/coercion.h"
#include "apikit/early_return.h"

HRESULT KxCall::Bind(const DISPPARAMS& given, UINT* wrongArgument) {
  const auto parameters = member_.Arguments();
  KX_REQUIRE(given.cArgs <= parameters.count, DISP_E_BADPARAMCOUNT);
  if (parameters.count == 0)
    return S_OK;

  const auto blame = [&](const VARIANT* source, HRESULT result) {
    if (FAILED(result) && source && wrongArgument)
      *wrongArgument = static_cast<UINT>(source - given.rgvarg);
    return result;
  };

  arguments_.Make(parameters.count);
  for (UINT position = 0; position < given.cArgs - given.cNamedArgs; ++position)
    arguments_[position].SetSource(&given.rgvarg[given.cArgs - 1 - position]);
  for (UINT index = 0; index < given.cNamedArgs; ++index) {
    VARIANT& source = given.rgvarg[index];
    KX_TRY(blame(&source, BindNamed(given.rgdispidNamedArgs[index], source)));
  }
  const bool mayBorrow = std::ranges::all_of(
      parameters, [](const auto& parameter) { return parameter.direction == KxDirection::kIn; });
  for (size_t position = 0; position < parameters.count; ++position) {
    KxArgument& argument = arguments_[position];
    const VARIANT* source = argument.Source();
    const HRESULT prepared = argument.Prepare(parameters[position], mayBorrow);
    if (prepared == DISP_E_TYPEMISMATCH || prepared == DISP_E_OVERFLOW)
      unconverted_ = &parameters[position];
    KX_TRY(blame(source, prepared));
  }
  return S_OK;
}

HRESULT KxCall::Run(void* instance, VARIANT* result) {
  void* addresses[kKxMaxParameters];
  const size_t count = arguments_.size();
  for (size_t position = 0; position < count; ++position)
    addresses[position] = arguments_[position].Address(member_.parameters[position]);

  const VARTYPE resultType = member_.HasResult() ? member_.parameters[count].type : VARTYPE{};
  CComVariant value = KxZeroOf(resultType);
  void* payload = KxPayloadOf(value, resultType);
  if (member_.HasResult())
    addresses[count] = &payload;

  KX_TRY(member_.Call(instance, addresses));

  for (size_t position = 0; position < count; ++position)
    KX_TRY(arguments_[position].WriteBack(member_.parameters[position]));
  if (!result)
    return S_OK;
  KX_TRY(KxAdaptForScripts(value));
  return value.Detach(result);
}

// The DISPID of a parameter is its position.
HRESULT KxCall::BindNamed(DISPID name, VARIANT& source) {
  const bool isAssignedValue = name == DISPID_PROPERTYPUT && member_.IsWrite();
  const size_t position = isAssignedValue ? arguments_.size() - 1 : static_cast<size_t>(name);
  KX_REQUIRE(position < arguments_.size() && !arguments_[position].Source(), DISP_E_PARAMNOTFOUND);
  arguments_[position].SetSource(&source);
  return S_OK;
}

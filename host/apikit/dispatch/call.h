#pragma once

#include <vector>

#include "apikit/description.h"
#include "apikit/dispatch/argument.h"

// One late-bound call of a member: its arguments, converted, and its result.
class KxCall {
 public:
  explicit KxCall(const KxMemberDescription& member) : member_(member) {}

  // Matches the client's arguments to the parameters. Fails with a DISP_E_ code, and then tells
  // which argument is at fault, if one is.
  HRESULT Bind(const DISPPARAMS& given, UINT* wrongArgument);

  // The member's own HRESULT. `result` may be null.
  HRESULT Run(void* instance, VARIANT* result);

 private:
  HRESULT BindNamed(DISPID name, VARIANT& source);

  const KxMemberDescription& member_;
  std::vector<KxArgument> arguments_;
};

#pragma once

#include <functional>
#include <initializer_list>

#include "platform/com.h"
#include "support/late.h"

// One call that a member refuses, with the code it keeps and the words that its client reads.
struct RefusalCase {
  const char* what;
  std::function<Late()> call;
  HRESULT code;
  const wchar_t* description;  // Found within what the exception says.
};

// Makes each call, and checks that it fails with its code, that a client that binds late reads the
// description in the exception, and that one that binds early reads the same from the error
// object.
void ExpectRefusals(std::initializer_list<RefusalCase> cases);

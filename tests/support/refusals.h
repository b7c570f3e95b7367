#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "support/late.h"

// A call that a member is to refuse: the code that it answers, and what its client reads of it.
struct RefusalCase {
  const char* what;
  std::function<Late()> call;
  HRESULT code;
  std::wstring description;
};

// Each call fails with its code, what a late-bound client reads holds its description, and the
// error object that the call leaves says the same to a client that binds early.
void ExpectRefusals(std::span<const RefusalCase> cases);
inline void ExpectRefusals(std::initializer_list<RefusalCase> cases) {
  ExpectRefusals(std::span(cases.begin(), cases.size()));
}

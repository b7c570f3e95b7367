/*
 * Emulates the Windows control word on top of the <cfenv> state of the calling thread. A change
 * reads the state into a word, merges the selected bits and writes the result back through the
 * same two tables.
 */
#include "platform/posix/floating_point.h"

#include <cfenv>

namespace {

/// Bits of the Windows control word, and what <cfenv> calls them.
struct Equivalent {
  unsigned int bits;
  int native;
};

constexpr Equivalent kExceptions[] = {
    {_EM_INEXACT, FE_INEXACT},      {_EM_UNDERFLOW, FE_UNDERFLOW}, {_EM_OVERFLOW, FE_OVERFLOW},
    {_EM_ZERODIVIDE, FE_DIVBYZERO}, {_EM_INVALID, FE_INVALID},
};

constexpr Equivalent kRoundings[] = {
    {_RC_NEAR, FE_TONEAREST},
    {_RC_DOWN, FE_DOWNWARD},
    {_RC_UP, FE_UPWARD},
    {_RC_CHOP, FE_TOWARDZERO},
};

unsigned int ReadControlWord() {
  // Starts with every exception masked and clears the bits of those that trap. _EM_DENORMAL has no
  // table entry, so it always reads as masked.
  unsigned int word = _MCW_EM;
  for (const auto& [bits, native] : kExceptions) {
    if (fegetexcept() & native) {
      word &= ~bits;
    }
  }
  for (const auto& [bits, native] : kRoundings) {
    if (std::fegetround() == native) {
      word |= bits;
    }
  }
  return word;
}

void WriteControlWord(unsigned int word) {
  for (const auto& [bits, native] : kExceptions) {
    if (word & bits) {
      fedisableexcept(native);
    } else {
      // An exception raised while it was masked must not trap now.
      std::feclearexcept(native);
      feenableexcept(native);
    }
  }
  for (const auto& [bits, native] : kRoundings) {
    // Compares the whole field, because _RC_CHOP contains the bits of both _RC_DOWN and _RC_UP.
    if ((word & _MCW_RC) == bits) {
      std::fesetround(native);
    }
  }
}

}  // namespace

int _controlfp_s(unsigned int* current, unsigned int value, unsigned int mask) {
  const unsigned int before = ReadControlWord();
  const unsigned int after = (before & ~mask) | (value & mask);
  if (after != before) {
    WriteControlWord(after);
  }
  // Reads the state again, so the caller sees what took effect.
  if (current) {
    *current = ReadControlWord();
  }
  return 0;
}

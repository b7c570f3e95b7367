#include <csignal>

#include "sweep/watch.h"

// The sanitizers catch the faults themselves, and are told to abort once they have reported.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "abort_on_error=1";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
  return __asan_default_options();
}

std::vector<int> FatalSignals() {
  return {SIGABRT};
}

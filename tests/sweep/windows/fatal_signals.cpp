#include <csignal>

#include "sweep/watch.h"

std::vector<int> FatalSignals() {
  return {SIGABRT, SIGFPE, SIGILL, SIGSEGV};
}

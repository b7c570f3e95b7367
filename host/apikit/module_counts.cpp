#include "apikit/module_counts.h"

namespace {

std::size_t objectCount = 0;
std::size_t lockCount = 0;

}  // namespace

void IncrementXLayerObjectCount() {
  ++objectCount;
}

void DecrementXLayerObjectCount() {
  --objectCount;
}

void IncrementXLayerModuleLocks() {
  ++lockCount;
}

void DecrementXLayerModuleLocks() {
  // Clients drive this count, and one may unlock what it never locked.
  if (lockCount > 0)
    --lockCount;
}

bool CanXLayerModulesUnload() {
  return objectCount == 0 && lockCount == 0;
}

std::size_t XLayerObjectCount() {
  return objectCount;
}

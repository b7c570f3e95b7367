#pragma once

#include <cstddef>

#include "platform/export.h"

// What keeps the automation libraries loaded: their live objects and their clients' locks.
KX_HOST_API void IncrementXLayerObjectCount();
KX_HOST_API void DecrementXLayerObjectCount();
KX_HOST_API void IncrementXLayerModuleLocks();
KX_HOST_API void DecrementXLayerModuleLocks();
KX_HOST_API bool CanXLayerModulesUnload();

KX_HOST_API std::size_t XLayerObjectCount();

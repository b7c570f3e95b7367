#pragma once

#include <compare>

#include "objstore/ref.h"

struct IKxComponentOccurrence;

// The key under which an owner caches the automation object of a model object, as seen through one
// occurrence or none. It keeps its place in the cache when the model object is deleted.
struct KxRefContextKey {
  RSeFatTransactedRef reference;
  const IKxComponentOccurrence* context = nullptr;

  auto operator<=>(const KxRefContextKey&) const = default;
};

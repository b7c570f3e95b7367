#pragma once

#include <utility>

#include "core/object.h"

// An object that its owner makes on first use. `Class` may be incomplete where this is declared.
template <class Class, KxKeep keep = KxKeep::kWhileOwnerLives>
class KxChild final : public KxHold {
 public:
  KxChild() : KxHold(keep) {}

  // The child, or else a new `Concrete` made from the arguments. Null when memory is exhausted.
  template <class Concrete = Class, class... Arguments>
  CComPtr<Class> GetOrCreate(Arguments&&... arguments) {
    if (Held())
      return CComPtr<Class>(Get());
    return Set(KxNew<Concrete>(std::forward<Arguments>(arguments)...));
  }

  // Null until the child is made.
  Class* Get() const { return static_cast<Class*>(Held()); }

  // Keeps `child`, which the caller holds, in place of the present one.
  CComPtr<Class> Set(Class* child) {
    if (child)
      Take(*child);
    return CComPtr<Class>(child);
  }

  using KxHold::Drop;
};

#pragma once

#include <utility>

#include "apikit/early_return.h"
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

// A child made on first use and made anew once it no longer fits its owner, as an extent, thread
// information or a placement does once the feature has one of another kind.
template <class Class, KxKeep keep = KxKeep::kWhileOwnerLives>
class KxKindChild final {
 public:
  // The kept child while `fits(child)` holds; else the one that `make(CComPtr<Class>&)` gives,
  // which is kept from then on. The failure of `make` is returned, and nothing is kept.
  template <class Fits, class Make>
  HRESULT Get(Fits&& fits, Make&& make, CComPtr<Class>& child) {
    child = nullptr;
    if (Class* present = child_.Get(); present && !fits(*present)) {
      child_.Drop();
    }
    if (!child_.Get()) {
      CComPtr<Class> made;
      KX_TRY(make(made));
      KX_REQUIRE(made, E_OUTOFMEMORY);
      child_.Set(made);
    }
    child = child_.Get();
    return S_OK;
  }

  // The same for a child that fits while it has the object type `typeCode`.
  template <class Make>
  HRESULT GetOfType(LONG typeCode, Make&& make, CComPtr<Class>& child) {
    return Get([typeCode](const Class& present) { return present.TypeCode() == typeCode; },
               std::forward<Make>(make), child);
  }

  // Null until the child is made.
  Class* Get() const { return child_.Get(); }
  void Drop() { child_.Drop(); }

 private:
  KxChild<Class, keep> child_;
};

#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <memory>

#include "objstore/handle.h"
#include "objstore/object.h"

// A reference to a stored object. It reads as null while the object is deleted, comes back on
// undo, and is safe to hold after the database is gone.
class RSeRefBase {
 public:
  RSeRefBase() = default;
  explicit RSeRefBase(const RSeIDed* object) : handle_(object ? object->IRef() : nullptr) {}

  RSeIDed* GetTarget() const { return handle_ ? handle_->GetTarget() : nullptr; }
  bool HasTarget() const { return GetTarget() != nullptr; }

  // It never named an object.
  bool IsEmpty() const { return !handle_; }

  // It names an object that is no longer there.
  bool IsDeleted() const { return handle_ && !handle_->GetTarget(); }
  // It names an object whose document is closed, which is then deleted too.
  bool IsClosed() const { return handle_ && handle_->IsClosed(); }

  const RSeIRef* IRef() const { return handle_.get(); }
  RSeObjID ObjID() const { return handle_ ? handle_->ObjID() : 0; }

 private:
  std::shared_ptr<const RSeIRef> handle_;
};

// A typed reference, which is used, and compares, as the pointer that it reads as.
template <class T = RSeIDed>
class RSeRef : public RSeRefBase {
 public:
  RSeRef() = default;
  RSeRef(T* object) : RSeRefBase(object) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> RSeRef(const RSeRef<Derived>& other)
      : RSeRefBase(other) {}

  T* get() const { return static_cast<T*>(GetTarget()); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }
};

// A reference that keeps its identity and its order when its object is deleted: a key for caches.
class RSeFatTransactedRef : public RSeRefBase {
 public:
  RSeFatTransactedRef() = default;
  RSeFatTransactedRef(const RSeIDed* object) : RSeRefBase(object) {}
  RSeFatTransactedRef(const RSeRefBase& other) : RSeRefBase(other) {}

  template <class T>
  T* As() const {
    return KxMetaCast<T>(GetTarget());
  }

  friend bool operator==(const RSeFatTransactedRef& a, const RSeFatTransactedRef& b) {
    return a.IRef() == b.IRef();
  }

  friend std::strong_ordering operator<=>(const RSeFatTransactedRef& a,
                                          const RSeFatTransactedRef& b) {
    const std::strong_ordering byId = a.ObjID() <=> b.ObjID();
    return std::is_neq(byId) ? byId : std::compare_three_way()(a.IRef(), b.IRef());
  }
};

// The reference as one to a `T`, or a null one when its target is missing or of another kind.
template <class T>
RSeRef<T> KxRefCast(const RSeRefBase& reference) {
  return KxMetaCast<T>(reference.GetTarget());
}

template <class T>
RSeRef<T> KxRefCast(RSeIDed* object) {
  return KxMetaCast<T>(object);
}

#pragma once

#include "apikit/make_object.h"
#include "apikit/x_unknown.h"

class CCalvoraPvtFactory;
class KxHold;
class KxObject;

// The owner of a new object, or null for none. A constructor that took a plain KxObject& would
// count as a copy constructor, and could not be inherited.
struct KxOwner {
  KxOwner(KxObject& owner) : object(&owner) {}
  KxOwner(KxObject* owner) : object(owner) {}

  KxObject* object;
};

// The root of every object of the library: it has an owner, which outlives it.
//
// An object counts a reference on its owner, except while a cache or child slot (a KxHold) is its
// only holder; that would be a cycle. So the way up to the document is always safe to walk, and
// how long an object lives is decided by where it is kept, never by its class.
class KxObject : public XUnknown {
 public:
  explicit KxObject(KxOwner owner);

  // The object behind any of its interfaces, not counted; null for what is not the library's.
  static KxObject* From(IUnknown* object);

  // The private factory of the object's document; null for what belongs to the application.
  virtual CCalvoraPvtFactory* Factory();

  // What the object's `Type` member answers; 0 for the few objects that have none.
  virtual LONG TypeCode() const { return 0; }

 protected:
  ~KxObject() override;

  // Not for destructors: a kept object may go because its owner is going.
  template <class Class>
  Class& OwnerAs() const {
    return static_cast<Class&>(*owner_);
  }

  // For an object that a client holds and no cache does.
  void ChangeOwner(KxObject& owner);

  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  void _DoRef(bool adding) override;

 private:
  friend class KxHold;

  KxObject* owner_;
  CComPtr<KxObject> countedOwner_;
  KxHold* hold_ = nullptr;
};

// What becomes of a kept object when its last client lets go.
enum class KxKeep {
  kWhileOwnerLives,  // It stays, with its state, and stops counting on its owner.
  kWhileInUse,       // It goes; the next request makes a new one.
};

// The one reference by which an owner keeps an object. See KxCache and KxChild.
class KxHold {
 public:
  KxHold(const KxHold&) = delete;
  KxHold& operator=(const KxHold&) = delete;

 protected:
  explicit KxHold(KxKeep keep) : keep_(keep) {}
  ~KxHold() { Drop(); }

  KxObject* Held() const { return object_; }

  // The caller has a reference of its own.
  void Take(KxObject& object);

  // An object that clients still hold lives on, on its own.
  void Drop();

  // The last client of an object kept while in use is leaving. May destroy the hold.
  virtual void Leave() { Drop(); }

 private:
  friend class KxObject;

  CComPtr<KxObject> object_;
  KxKeep keep_;
};

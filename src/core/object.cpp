#include "core/object.h"

#include <utility>

namespace {

// Only the library's own objects answer it, with their identity.
constexpr IID kOwnObjectId = KxGuid("B3E7095C-6F42-4A18-9D6B-41C8F2A07E95");

}  // namespace

KxObject* KxObject::From(IUnknown* object) {
  return static_cast<KxObject*>(Behind(object, kOwnObjectId));
}

KxObject::KxObject(KxOwner owner) : owner_(owner.object), countedOwner_(owner.object) {}

KxObject::~KxObject() = default;

CCalvoraPvtFactory* KxObject::Factory() {
  return owner_ ? owner_->Factory() : nullptr;
}

void KxObject::ChangeOwner(KxObject& owner) {
  owner_ = &owner;
  countedOwner_ = owner_;
}

HRESULT KxObject::InternalQueryInterface(REFIID iid, void** result) {
  return iid == kOwnObjectId ? QueryInterface(IidOf<IUnknown>(), result) : E_NOINTERFACE;
}

void KxObject::_DoRef(bool adding) {
  // The hold has one reference, so the first client finds a count of one and the last of two.
  if (!hold_ || PrivateRefCount() != (adding ? 1 : 2))
    return;

  if (adding)
    countedOwner_ = owner_;
  else if (hold_->keep_ == KxKeep::kWhileInUse)
    hold_->Leave();
  else
    countedOwner_.Release();
}

void KxHold::Take(KxObject& object) {
  Drop();
  object_ = &object;
  object.hold_ = this;
}

void KxHold::Drop() {
  if (!object_)
    return;
  object_->hold_ = nullptr;
  object_.Release();
}

#include "core/object.h"

#include <utility>

KxObject::KxObject(KxOwner owner) : owner_(owner.object), countedOwner_(owner.object) {}

KxObject::~KxObject() = default;

CCalvoraPvtFactory* KxObject::Factory() {
  return owner_ ? owner_->Factory() : nullptr;
}

void KxObject::ChangeOwner(KxObject& owner) {
  owner_ = &owner;
  countedOwner_ = owner_;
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

/*
 * Keeps an object's name, label and health, and its attributes as a singly linked list that starts
 * in firstAttribute_ and runs through next_, with owner_ pointing back to the object.
 */
#include "paramcore/object.h"

#include "paramcore/attribute.h"

RSE_DEFINE_OBJECT(RDxObject);
RSE_DEFINE_OBJECT(RDxAttribute);

void RDxObject::SetName(std::wstring name) {
  const std::wstring before = GetBrowserLabel();
  name_.Set(std::move(name));
  OnRelabeled(before);
}

void RDxObject::SetBrowserLabel(std::wstring label) {
  const std::wstring before = GetBrowserLabel();
  label_.Set(std::move(label));
  OnRelabeled(before);
}

void RDxObject::SetHealth(RDxHealth health) {
  if (health != *health_) {
    health_.Set(health);
  }
}

void RDxObject::AppendAttribute(RDxAttribute& attribute) {
  attribute.owner_.Set(this);
  LinkTo(nullptr).Set(&attribute);
}

void RDxObject::RemoveAttribute(RDxAttribute& attribute) {
  if (attribute.OwnerNode() == this && !attribute.IsDeleted()) {
    LinkTo(&attribute).Set(attribute.next());
    attribute.Erase();
  }
}

// Returns the link that holds `attribute`, so appending and unlinking need no special case for the
// first element; nullptr gives the empty link at the tail. The attribute must be in this list, or
// the walk runs past the end, hence the owner test in RemoveAttribute.
RSeField<RDxAttribute*>& RDxObject::LinkTo(const RDxAttribute* attribute) {
  RSeField<RDxAttribute*>* link = &firstAttribute_;
  while (link->Get() != attribute) {
    link = &link->Get()->next_;
  }
  return *link;
}

#pragma once

#include "objstore/field.h"
#include "objstore/ref.h"
#include "paramcore/object.h"
#include "platform/export.h"

// Further data hung on an object by `RDxObject::AddAttribute`. It is deleted with its node.
class KX_HOST_API RDxAttribute : public RSeIDed {
  RSE_OBJECT(RDxAttribute, RSeIDed);

  RDxObject* OwnerNode() const { return *owner_; }
  RDxAttribute* next() const { return *next_; }

 private:
  friend class RDxObject;

  RSeField<RDxObject*> owner_{this};
  RSeField<RDxAttribute*> next_{this};
};

// Where a walk over one object's attributes stands.
struct KxAttributeCursor {
  RSeRef<const RDxObject> object;
  RSeRef<RDxAttribute> current = {};
};

// The first `T` from `attribute` on.
template <class T>
T* KxFindAttributeFrom(RDxAttribute* attribute) {
  while (attribute && !KxIsA<T>(attribute)) {
    attribute = attribute->next();
  }
  return static_cast<T*>(attribute);
}

template <class T>
T* KxFindAttribute(const RDxObject* object) {
  return object ? KxFindAttributeFrom<T>(object->GetAttributeChain()) : nullptr;
}

// Steps to the next `T`. After the last one it answers false, and then starts again.
template <class T>
bool KxNextAttribute(KxAttributeCursor& cursor) {
  if (cursor.current.IsEmpty()) {
    cursor.current = KxFindAttribute<T>(cursor.object);
  } else {
    cursor.current = cursor.current ? KxFindAttributeFrom<T>(cursor.current->next()) : nullptr;
  }
  return cursor.current.HasTarget();
}

// The object's first `T`, which is added when it has none.
template <class T>
T* KxEnsureAttribute(RDxObject& object) {
  T* attribute = KxFindAttribute<T>(&object);
  return attribute ? attribute : object.AddAttribute<T>();
}

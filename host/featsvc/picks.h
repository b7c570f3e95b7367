#pragma once

#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

// What a client's pick names in the editor's own part. A pick seen through an occurrence names
// nothing here, and gives an empty entity or a null node.

inline MIxENTITY KxPickedEntity(const FBxPathedObject& pick) {
  const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
  return object ? object->Entity() : MIxENTITY();
}

template <class Node>
Node* KxPickedNode(const FBxPathedObject& pick) {
  return pick.Path().IsNull() ? KxMetaCast<Node>(pick.StoredObject()) : nullptr;
}

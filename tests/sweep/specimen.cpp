/*
 * Finds the node behind an object and records the object as a specimen.
 */
#include "sweep/specimen.h"

#include "apikit/object_support.h"
#include "support/calls.h"

RDxNode* NodeBehind(IUnknown* object) {
  const auto support = As<_IKxObjectSupport>(object);
  KxObjectHandle handle;
  return support && SUCCEEDED(support->GetObject(&handle)) ? handle.As<RDxNode>() : nullptr;
}

Specimen MakeSpecimen(IUnknown* object, const Specimen* parent) {
  RDxNode* node = NodeBehind(object);
  // Without a node of its own, an object takes its parent's anchor; without a parent, a null one.
  return {As<IUnknown>(object), &Kind::Of(object),
          node || !parent ? RSeRef<RDxNode>(node) : parent->anchor, parent ? parent->home : 0};
}

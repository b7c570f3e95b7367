#pragma once

#include <vector>

#include "paramcore/node.h"
#include "platform/atl/com_ptr.h"
#include "sweep/kind.h"

// An object that the sweep has found.
struct Specimen {
  CComPtr<IUnknown> object;
  const Kind* kind;
  // The node whose deletion takes it away: its own, or else that of the object that led to it.
  RSeRef<RDxNode> anchor;
  // The position, in its stage, of the document from which it was reached.
  size_t home = 0;
  // Whether it is one that an empty document has too, leading to nothing that the scene added.
  bool isOfferedByEmptyDocuments = false;
  // Whether the scene deleted its model object while it held it.
  bool isDeleted = false;
};

using Specimens = std::vector<Specimen>;

// Null for an object that stands for no node.
RDxNode* NodeBehind(IUnknown* object);

Specimen MakeSpecimen(IUnknown* object, const Specimen* parent = nullptr);

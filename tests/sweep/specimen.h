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
};

using Specimens = std::vector<Specimen>;

// Null for an object that stands for no node.
RDxNode* NodeBehind(IUnknown* object);

Specimen MakeSpecimen(IUnknown* object, const Specimen* parent = nullptr);

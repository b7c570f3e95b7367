#pragma once

#include "paramcore/node.h"

// An end or a corner of a leader.
class KX_HOST_API DUxLeaderNode : public RDxNode {
  RSE_OBJECT(DUxLeaderNode, RDxNode);
};

// The lines that lead from an annotation to what it is about.
class KX_HOST_API DUxLeaderNodeTree : public RDxNode {
  RSE_OBJECT(DUxLeaderNodeTree, RDxNode);
};

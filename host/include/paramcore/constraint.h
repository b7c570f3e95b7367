#pragma once

#include "paramcore/node.h"
#include "platform/export.h"

// A node that gives other nodes their values: a definition, a relation or a feature.
class KX_HOST_API RDxConstraint : public RDxNode {
  RSE_OBJECT(RDxConstraint, RDxNode);
};

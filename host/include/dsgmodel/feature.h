#pragma once

#include "basekit/guid.h"
#include "paramcore/constraint.h"
#include "platform/export.h"

// A modelling operation that makes or changes bodies.
class KX_HOST_API RDxFeature : public RDxConstraint {
  RSE_OBJECT(RDxFeature, RDxConstraint);

  // Which kind of operation it is.
  virtual UTxGUID GetTemplateGUID() const { return {}; }

  // Whether it makes surfaces for a simulation; the part lists such features apart.
  virtual bool IsSimSurfSinker() const { return false; }
};

#pragma once

#include "basekit/guid.h"
#include "paramcore/constraint.h"
#include "platform/interface_id.h"

// A treatment that is given to faces.
class KX_HOST_API CMxFinishConstraint : public RDxConstraint {
  RSE_OBJECT(CMxFinishConstraint, RDxConstraint);

  static constexpr UTxGUID g_guid = KxGuid("56586D5A-70A2-4D3F-BE11-A2A2AF6CC417");
};

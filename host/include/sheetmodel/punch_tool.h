#pragma once

#include "basekit/guid.h"
#include "dsgmodel/feature.h"
#include "platform/interface_id.h"

// Stamps a stored shape into sheet.
class KX_HOST_API MBRDxPunchToolFeature : public RDxFeature {
  RSE_OBJECT(MBRDxPunchToolFeature, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("8079506D-323C-42F2-A384-72E7CDBCFFD8");
};

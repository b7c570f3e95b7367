#pragma once

#include "dsgmodel/feature.h"

// Stamps a stored shape into sheet.
class KX_HOST_API MBRDxPunchToolFeature : public RDxFeature {
  RSE_OBJECT(MBRDxPunchToolFeature, RDxFeature);
};

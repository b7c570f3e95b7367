#pragma once

#include "dsgmodel/component.h"
#include "platform/export.h"

// The model of a part document.
class KX_HOST_API RDxPart : public RDxComponent {
  RSE_OBJECT(RDxPart, RDxComponent);
};

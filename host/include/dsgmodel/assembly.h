#pragma once

#include "dsgmodel/component.h"
#include "platform/export.h"

// The model of an assembly document.
class KX_HOST_API RDxAssembly : public RDxComponent {
  RSE_OBJECT(RDxAssembly, RDxComponent);
};

#pragma once

#include "paramcore/complex_template.h"
#include "platform/export.h"

// The model of a document that can be placed in an assembly.
class KX_HOST_API RDxComponent : public RDxComplexTemplate {
  RSE_OBJECT(RDxComponent, RDxComplexTemplate);
};

// The component whose fragments hold the object, or null.
KX_HOST_API RDxComponent* RDxComponentOf(const RDxObject* object);

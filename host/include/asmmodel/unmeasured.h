#pragma once

#include <string>

#include "platform/export.h"

class RDxComponent;

// Why the mass of a part or an assembly is unknown: the first body that measures nothing, and the
// feature that leaves its shape unknown, through the occurrence that places it, or the assembly's
// feature whose cut leaves it unknown there; empty when each body measures its shape. Of the
// area, a body whose volume is measured may still leave it unknown.
KX_HOST_API std::wstring KxWhyMassIsUnknown(const RDxComponent& component, bool ofArea = false);

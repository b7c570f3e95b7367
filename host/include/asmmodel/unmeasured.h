#pragma once

#include <string>

#include "platform/export.h"

class RDxComponent;

// Why the mass of a part or an assembly is unknown: the first body that measures nothing, and the
// feature that leaves its shape unknown, through the occurrence that places it; empty when each
// body measures its shape.
KX_HOST_API std::wstring KxWhyMassIsUnknown(const RDxComponent& component);

#pragma once

#include "platform/com.h"

class IKxAssemblyService;
class RDxAssyConstraint;

// The service flag of a constraint or joint, as clients read it.
HRESULT KxGetServiceFlag(IKxAssemblyService& service, const RDxAssyConstraint& relation,
                         VARIANT_BOOL* value);

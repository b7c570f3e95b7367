#pragma once

#include "apikit/description.h"

// Tells a late-bound client that a member failed: DISP_E_EXCEPTION with `exception` filled in, or
// without an exception to fill, the failure itself.
HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception);

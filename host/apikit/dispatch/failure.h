#pragma once

#include "apikit/description.h"

// Tells a late-bound client that a member failed, and gives DISP_E_EXCEPTION.
HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception);

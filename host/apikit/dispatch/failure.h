#pragma once

#include "apikit/description.h"

// Tells a late-bound client that a member failed: DISP_E_EXCEPTION with `exception` filled in, or
// without an exception to fill, the failure itself.
HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception);

// The same for an argument that could not be converted to the type of its parameter
// (DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW) before the member ran: the text names the argument and
// the type that it takes, and the thread's error object says the same.
HRESULT KxReportUnconverted(const KxInterfaceDescription& described,
                            const KxMemberDescription& member,
                            const KxParameterDescription& parameter, HRESULT failure,
                            EXCEPINFO* exception);

#pragma once

#include "apikit/description.h"

// Tells a late-bound client that a member failed: DISP_E_EXCEPTION with `exception` filled in, or
// without an exception to fill, the failure itself.
HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception);

// An argument that could not be converted to the type of its parameter before the member ran:
// the call answers the conversion's own code (DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW, with the
// argument's place), as COM prescribes, and the thread's error object names the argument and the
// type that it takes.
HRESULT KxReportUnconverted(const KxInterfaceDescription& described,
                            const KxMemberDescription& member,
                            const KxParameterDescription& parameter, HRESULT failure);

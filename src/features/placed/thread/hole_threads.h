#pragma once

#include "core/child.h"
#include "features/placed/thread/thread_info.h"

// The tap of a hole as the hole's members hand it out and take it.

// The hole's thread information, kept in `cache` and made again once the thread changes kind;
// S_FALSE with null for a hole without thread.
HRESULT KxGetHoleThreadInfo(CKxPartFeatureBase& hole, KxKindChild<CKxThreadInfoBase>& cache,
                            IDispatch** result);

// The record of a client's thread information for a hole: a `HoleTapInfo` or a
// `TaperedThreadInfo` of this library (E_FAIL for neither, E_INVALIDARG for another's), of an
// internal thread (E_INVALIDARG otherwise).
HRESULT KxReadHoleThread(IUnknown* info, NMxThreadInfo*& record);

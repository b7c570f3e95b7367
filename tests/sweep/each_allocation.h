#pragma once

#include <functional>
#include <vector>

#include "objstore/database.h"

// Makes each allocation of `call` fail in turn, until it goes through with none failing: each
// failing call must fail with E_OUTOFMEMORY and leave the documents as they were, and the last one
// succeed. A call that still succeeds because the allocation that failed was asked for without
// exceptions, by code that does without it, ends the round. What `call` needs is to be made before,
// so that nothing the test itself allocates fails.
void ExpectEachAllocationFailureRefused(const std::vector<RSeDatabase*>& databases,
                                        const std::function<HRESULT()>& call);

#pragma once

#include "features/swept/path/path_loops.h"

class RDxProfile;

// Readers of what clients give to sweeps.

// The path of a sweep or its guide rail: a path whose curves lie in sketches that features may
// still use. E_INVALIDARG for another object of this library, E_FAIL for anything else.
HRESULT KxReadSweepPath(IUnknown* object, KxPathLoop& path);

// The closed profile of a sketch. E_FAIL for an object that stands for nothing; E_INVALIDARG for
// one that is no closed profile.
HRESULT KxReadSweepProfile(IUnknown* object, RDxProfile*& profile);

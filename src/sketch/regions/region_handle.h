#pragma once

#include "apikit/object_handle.h"
#include "idl/sketch/profiles.h"
#include "sketchsvc/region_service.h"

class CKxSketchBase;

// What every painted region of a sketch answers through its handle alone.
HRESULT KxGetRegionObject(IKxSketchRegionService& service, KxRegionHandle region,
                          KxObjectHandle* result);

// The profile that bounds a region, as an object of the profiles of `sketch`.
HRESULT KxGetRegionBoundary(IKxSketchRegionService& service, KxRegionHandle region,
                            CKxSketchBase& sketch, Profile** result);

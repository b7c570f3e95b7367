#pragma once

#include "dsgmodel/profile/sketch_region.h"
#include "idl/color.h"
#include "sketchsvc/region_service.h"

// Where the colour of a painted region comes from: its own, the automatic one, or its layer's.
ColorSourceTypeEnum KxSourceOfRegionColor(const RDxRegionColor& fill);

// No colour object stands for no colour of the region's own.
HRESULT KxReadRegionColor(Color* color, RDxRegionColor& fill);

// The colour of any painted region, and a change of it that leaves an equal colour alone.
HRESULT KxGetRegionColor(IKxSketchRegionService& service, KxRegionHandle region, Color** result);
HRESULT KxPutRegionColor(IKxSketchRegionService& service, KxRegionHandle region, Color* color);

// The profile that a client names as the boundary of a region: E_INVALIDARG for one that is open.
HRESULT KxReadRegionBoundary(IDispatch* profile, RSeRef<RDxProfile>& boundary);

// A colour of the region's own, if the client gives one.
HRESULT KxReadOptionalRegionColor(const VARIANT& value, RDxRegionColor& fill);

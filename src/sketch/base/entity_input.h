#pragma once

#include "core/arguments/sketch_items.h"
#include "dsgmodel/sketch/views.h"
#include "platform/com.h"
#include "sketchsvc/point_input.h"

// From what a client passes to sketch geometry. The object may be null, foreign or deleted.

// The geometry of an entity, or null; also for one inside a block, unless that is allowed.
RDxGeometry2* KxGetSketchGeometryOfEntity(IUnknown* object, bool allowInBlock);

// A transient 2D point or a sketch point; E_INVALIDARG for anything else.
HRESULT KxGetPoint2dInput(IUnknown* object, KxPoint2dInput& input);

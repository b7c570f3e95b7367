#pragma once

#include "app/model_builder.h"
#include "dsgmodel/sketch/sketch.h"
#include "platform/export.h"

// An empty sketch of a part, named and shown as a client's would be, that stands on no plane.
KX_HOST_API RDxPlanarSketch* KxSeedPlanarSketch(const KxModelBuilder& part,
                                                const ZmGeMatrix3d& sketchToModel = {});

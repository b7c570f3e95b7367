#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "modelquery/entity.h"
#include "support/scene.h"

// Surface features that clients cannot make here, seeded as the host keeps them: each with the
// inputs given and one placeholder sheet as its result, which this modeler cannot shape.

RDxFeature* SeedFaceOffset(const TestDocument& part, const std::vector<MIxFACE>& faces,
                           double distance);
RDxFeature* SeedMidSurface(const TestDocument& part, const RDxBodies& inputs);

// A part with a block, a face offset of its top and a mid-surface of it.
Scene SurfaceOffsetsScene();

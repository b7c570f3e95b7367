#pragma once

#include "dsgmodel/body.h"

// Within a transaction: a sheet that a surface feature makes of a body, which this modeler cannot
// shape. It starts as the body is, and the feature changes it beyond what this modeler tells.
RDxBody* KxMakePlaceholderSheet(RDxFragment& fragment, const RDxBody& from);

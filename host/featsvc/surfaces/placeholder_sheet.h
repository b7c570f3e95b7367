#pragma once

#include "dsgmodel/body.h"

// Within a transaction: a sheet that a surface feature makes of a body, which this modeler cannot
// shape. It has the faces, edges and vertices of the body, but the feature changes them beyond
// what this modeler tells, so none of it can be measured.
RDxBody* KxMakePlaceholderSheet(RDxFragment& fragment, const RDxBody& from);

// The shape of such a sheet, with nothing of it to be measured; an empty one where the body has
// no shape.
MIxShape KxPlaceholderShapeOf(const RDxBody& from);

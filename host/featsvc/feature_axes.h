#pragma once

#include "featsvc/feature_axis.h"

class RDxFragment;

// Whether it stands for a line: a work axis that is a work line, or a line of a sketch.
bool KxIsFeatureAxis(const KxFeatureAxis& axis);

// The line that a feature keeps for it: a work axis serves as it is; a sketch line through a line
// that follows it.
RDxLine3* KxFeatureAxisLine(RDxFragment& fragment, const KxFeatureAxis& axis);

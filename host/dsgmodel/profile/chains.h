#pragma once

#include <vector>

#include "dsgmodel/profile/loop.h"

// Strings curves together wherever exactly two ends meet. Each curve is in one chain, and a chain
// runs the way of its earliest curve.
std::vector<RDxCurveChain> RDxFindChains(const RDxSketchOccGeoms& curves);

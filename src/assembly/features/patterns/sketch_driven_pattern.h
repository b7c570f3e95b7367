#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_feature.h"

// A pattern that an assembly makes of its own features on the points of one of its sketches, seen
// directly or through an occurrence. It reads its values from its primitive as a part's pattern
// reads its own, keeps what it was made with, and suppresses its elements.
using CKxAssemblySketchDrivenPatternFeature = CKxSketchDrivenPatternOf<CKxAssemblyPartFeatureBase>;
extern template class CKxSketchDrivenPatternOf<CKxAssemblyPartFeatureBase>;

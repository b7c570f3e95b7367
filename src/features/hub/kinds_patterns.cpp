// The makers of the objects of the patterns and mirrors.

#include "features/hub/feature_maker.h"
#include "features/patterns/circular/circular_feature.h"
#include "features/patterns/mirror/mirror_feature.h"
#include "features/patterns/rectangular/rectangular_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_feature.h"

KX_FEATURE_MAKER(CKxCircularPatternFeature);
KX_FEATURE_MAKER(CKxMirrorFeature);
KX_FEATURE_MAKER(CKxRectangularPatternFeature);
KX_FEATURE_MAKER(CKxSketchDrivenPatternFeature);

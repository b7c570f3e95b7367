/*
 * Instantiates the shared rectangular pattern for assemblies, its member definitions included
 * here.
 */
#include "assembly/features/patterns/rectangular_pattern.h"

#include "features/patterns/rectangular/rectangular_feature_of.h"

template class CKxRectangularPatternOf<CKxAssemblyPartFeatureBase>;

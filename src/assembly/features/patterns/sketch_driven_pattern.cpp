/*
 * Instantiates the shared sketch-driven pattern that the header declares extern.
 */
#include "assembly/features/patterns/sketch_driven_pattern.h"

template class CKxSketchDrivenPatternOf<CKxAssemblyPartFeatureBase>;

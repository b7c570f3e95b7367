/*
 * Holds the object definitions of the datum and tolerance features.
 */
#include "annomodel/tolerances.h"

RSE_DEFINE_OBJECT(DUx3daDatumFeature);
RSE_DEFINE_OBJECT(DUx3daDatumCollector);
RSE_DEFINE_OBJECT(DUx3daDRF);
RSE_DEFINE_OBJECT(DUx3daToleranceFeature);

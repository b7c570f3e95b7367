/*
 * Holds the object definitions of the leader, text, dimension, weld and standard styles.
 */
#include "annomodel/styles.h"

RSE_DEFINE_OBJECT(DUxLeaderStyle);
RSE_DEFINE_OBJECT(DUxTextAndLeaderStyle);
RSE_DEFINE_OBJECT(DUxDimensionStyle);
RSE_DEFINE_OBJECT(DUxWeldStyle);
RSE_DEFINE_OBJECT(DUxSurfaceTextureStyle);
RSE_DEFINE_OBJECT(DUxStandardStyle);

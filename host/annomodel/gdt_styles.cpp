/*
 * Defines the object type of the feature control frame style.
 */
#include "annomodel/gdt_styles.h"

RSE_DEFINE_OBJECT(DUxFeatureControlFrameStyle);

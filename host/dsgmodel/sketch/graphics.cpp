/*
 * Supplies the object definition for the graphics attribute of sketch geometry.
 */
#include "dsgmodel/sketch/graphics.h"

RSE_DEFINE_OBJECT(RDxGeom2GraphicsAttr);

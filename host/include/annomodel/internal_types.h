#pragma once

#include "platform/com.h"

class DUx3DAnnotation;

// The host's own number for an annotation's kind: 1 linear, 2 angular, 3 diameter and 4 radius
// dimensions, 5 frames, 6 surface-texture symbols, 8 datum identifiers, 9 leader notes, 10 hole
// notes, 15 thread notes, 17 datum targets; 0 for the kinds that it does not number (general
// notes, welding symbols, composites).
KX_HOST_API LONG DUx3daInternalTypeOf(const DUx3DAnnotation& annotation);

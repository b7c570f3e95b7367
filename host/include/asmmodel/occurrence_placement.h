#pragma once

#include "dsgmodel/component_instance.h"
#include "geomlib/matrix.h"

// Where an occurrence of the first level stands, and what holds it there.

// Whether the occurrence stays where it is, whatever relates it to others.
KX_HOST_API bool KxIsOccurrenceGrounded(const RDxComponentInstance& instance);
KX_HOST_API void KxSetOccurrenceGrounded(RDxComponentInstance& instance, bool grounded);

// Moves the occurrence by a motion in the space of its assembly, within the open transaction.
KX_HOST_API void KxMoveOccurrence(RDxComponentInstance& instance, const ZmGeMatrix3d& motion);

// How many unsuppressed relations of its assembly act on the occurrence.
KX_HOST_API int KxRelationsActingOn(const RDxComponentInstance& instance);

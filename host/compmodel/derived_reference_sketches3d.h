#pragma once

#include "compmodel/derived_components.h"
#include "dsgmodel/geometry3.h"

// Within a transaction: a reference 3D sketch of the derived part with a copy of each piece of
// the source's geometry, moved by the motion.
RDxSketch3d* KxCreateReferenceSketch3d(RDxDerivedPart& derived, RDxSketch3d& source,
                                       const ZmGeMatrix3d& motion);

// Within a transaction: gives the copy the moved shape of its source, in place while it has the
// same pieces and each keeps its kind, else by copying them again.
HRESULT KxFollowReferenceSketch3d(RDxDerivedPart& derived, const RDxSketch3d& source,
                                  RDxSketch3d& copy, const ZmGeMatrix3d& motion);

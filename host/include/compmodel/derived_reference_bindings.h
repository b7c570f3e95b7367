#pragma once

#include "compmodel/derived_part_tree.h"
#include "geomlib/matrix.h"
#include "platform/com.h"
#include "platform/export.h"

class RDxFragment;
class RDxNode;
class RDxPart;

// What a derived part brings of its source's connection halves and user coordinate systems:
// copies moved by its tree's motion, which follow their sources and go with the derived part.
namespace RDxKxUtil {

// Adds to a source's tree its coordinate systems (folder 9) and connection halves (folder 10),
// in the order of creation.
KX_HOST_API void AddBindingLeaves(const RDxFragment& source, KxDerivedPartTree& tree);
// Whether the node is a copy of a connection half or a coordinate system that a derived part
// brought, which BringReferenceBindings keeps.
KX_HOST_API bool IsBroughtBinding(const RDxNode& node);
// Makes, moves or deletes those copies so that they are what the derived part's tree includes,
// moved by `motion`; a half whose entity is a work feature that the derived part brought stands on
// its copy, and on none otherwise; its value and limits are reference parameters of the part that
// hold the source's. Changes only what differs. Needs an open transaction.
KX_HOST_API HRESULT BringReferenceBindings(RDxDerivedPart& derived, const RDxPart& source,
                                           const ZmGeMatrix3d& motion);

}  // namespace RDxKxUtil

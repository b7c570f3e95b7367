#pragma once

#include <optional>

#include "asmmodel/constraints.h"
#include "asmmodel/relations/relation.h"

// Whether the kind relates motions only, and so holds at rest.
KX_HOST_API bool KxIsMotionKind(RDxAssyConstraintKind kind);

// The relation that a constraint states between its entities as they stand now; nothing for a
// kind or entities that are not judged.
KX_HOST_API std::optional<KxRelation> KxRelationOf(const RDxAssyConstraint& constraint);

// How many unsuppressed relations of its assembly, constraints and joints alike, act on the
// occurrence: its dependents, so that no other node is looked at.
KX_HOST_API int KxRelationsActingOn(const RDxComponentInstance& instance);

// Within the edit's transaction: when the constraint is the only unsuppressed one acting on an
// ungrounded occurrence of the assembly, moves that occurrence (the second side's, where both
// qualify) by the least rigid motion after which the constraint holds. Otherwise nothing moves.
KX_HOST_API void KxMoveToSatisfy(const RDxAssyConstraint& constraint);

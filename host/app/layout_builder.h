#pragma once

#include <utility>
#include <vector>

#include "app/model_builder.h"
#include "asmmodel/constraints.h"
#include "platform/export.h"

// Two entities that the assembly sees, related by one member of a layout constraint.
using KxLayoutMemberEntities = std::pair<FBxPathedObject, FBxPathedObject>;

// A layout constraint of the assembly, made in one step: a flush between each of the first three
// pairs and an angle between the fourth, all at 0. Fewer pairs give fewer members, as no client
// can. Its members do not move the occurrences.
KX_HOST_API RDxCompositeAssyConstraint* KxSeedLayoutConstraint(
    const KxModelBuilder& assembly, const std::vector<KxLayoutMemberEntities>& members);

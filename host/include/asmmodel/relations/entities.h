#pragma once

#include <optional>

#include "asmmodel/relations/relation.h"

class FBxPathedObject;

// What an entity that an assembly sees is, in the assembly's space as its occurrences stand now:
// a planar face or work plane, a linear edge or work axis (a cylindrical face or a circular edge
// by its axis), or a vertex or work point. Nothing for any other kind, or one that is gone.
KX_HOST_API std::optional<KxRelationEntity> KxRelationEntityOf(const FBxPathedObject& object);

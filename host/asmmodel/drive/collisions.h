#pragma once

#include <vector>

#include "dsgmodel/assembly.h"
#include "dsgmodel/component_instance.h"

// Whether a solid of one of the `moved` occurrences of the assembly, each of its first level, has
// an interior that overlaps that of a solid of any other occurrence. Solids whose boxes lie apart
// do not collide; convex polyhedra, as blocks and extrusions of convex profiles, are decided
// exactly by separating axes; for any other pair E_NOTIMPL.
HRESULT KxFindCollision(const RDxAssembly& assembly,
                        const std::vector<const RDxComponentInstance*>& moved, bool& collided);

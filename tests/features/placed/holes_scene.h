#pragma once

#include "support/scene.h"

// A block with holes on points of a sketch on its top: through all and tapped, to a distance with
// a bore, to a work plane with a countersink; and an assembly in which the part is placed.
Scene HolesScene();

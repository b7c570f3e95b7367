#pragma once

#include "modelquery/shape.h"

// Whether a shape is the very one expected, element by element and bit by bit, and whether every
// name of it and every feature that made it finds the same elements in both.
void ExpectSameShape(const MIxShape& made, const MIxShape& expected);

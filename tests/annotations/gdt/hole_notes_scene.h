#pragma once

#include "support/scene.h"

class MIxFACE;
class TestDocument;

// A part in centimetres with a block, a plain hole with a hole note on its wall and a cylinder
// whose side a thread feature threads, with a thread note; both notes seen through an occurrence
// of the part; and the definitions in memory and tolerances of each kind.
Scene HoleNotesScene();

// The side of a cylinder of radius 0.5 cm from (0, 0, 5) up to z = 7, which an M10 thread feature
// threads over its full length.
MIxFACE AddThreadedCylinder(const TestDocument& part);

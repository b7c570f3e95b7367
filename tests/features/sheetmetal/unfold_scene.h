#pragma once

#include "support/scene.h"
#include "support/test_document.h"

class MBxBendRecord;

// Records a bend of the sheet-metal part's face between two of its model faces, counted from 1.
MBxBendRecord* SeedBend(const TestDocument& part, IDispatch* face, std::size_t inner,
                        std::size_t outer);

// A sheet-metal part with a face and two recorded bends, an unfold of both that carries a sketch
// along and a refold of one of them, placed in an assembly; the carried sketch is marked for the
// flat pattern, whose copy of it is the last object.
Scene UnfoldScene();

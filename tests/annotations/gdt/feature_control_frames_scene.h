#pragma once

#include "support/late.h"
#include "support/scene.h"
#include "support/test_document.h"

// An optional argument that the client leaves out.
inline CComVariant NotPassed() {
  return CComVariant(DISP_E_PARAMNOTFOUND, VT_ERROR);
}

// A new definition of a frame on the top of the solid, at (3, 1) above it, with one row of
// flatness 0.1 at maximum material.
Late FrameDefinitionOnTop(const TestDocument& part, RDxBody& solid);

// A part with a frame of two rows on a block, its definition, rows and a definition in memory,
// and the frame seen through an occurrence of the part.
Scene FeatureControlFramesScene();

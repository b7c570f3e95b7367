#pragma once

#include "support/scene.h"
#include "support/test_document.h"

class RDxFeature;

// A contour roll of the sheet-metal part, as the host keeps one.
RDxFeature* SeedContourRoll(const TestDocument& part);

// A cosmetic bend of the part's flat pattern, as the host keeps one.
RDxFeature* SeedCosmeticBend(const TestDocument& part);

// A sheet-metal part with a contour roll and a cosmetic bend, placed in an assembly.
Scene ReadOnlyKindsScene();

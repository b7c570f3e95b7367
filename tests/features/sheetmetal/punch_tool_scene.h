#pragma once

#include <vector>

#include "support/late.h"
#include "support/scene.h"
#include "support/test_document.h"

class MBRDxPunchToolFeature;

// A punch tool at the sketch points, turned by the angle, joined to the part's first solid, as
// the host keeps one: with a depth of 2 mm and a choice of punching across bends unless `bare`.
MBRDxPunchToolFeature* SeedPunchTool(const TestDocument& part, const std::vector<Late>& centers,
                                     double angle, bool bare = false);

// A sheet-metal part with a face and a punch tool at two points of its sketch.
Scene PunchToolScene();

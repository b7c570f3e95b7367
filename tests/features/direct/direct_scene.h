#pragma once

#include <utility>
#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/direct_feature.h"
#include "support/scene.h"

// What clients cannot make, seeded as the host keeps it.

// A freeform body feature whose flag is clear.
RDxFeature* SeedFreeformFeature(const TestDocument& part);

// A direct edit named `name` that gathers the features, each as an operation of its kind.
RDxDirectFeature* SeedDirectEdit(
    const TestDocument& part, const wchar_t* name,
    const std::vector<std::pair<RDxFeature*, RDxDirectType>>& operations);

// A feature that edits nothing by itself, to stand as an operation; of the move template where
// `transformation` is set.
RDxFeature* SeedOperationFeature(const TestDocument& part, bool transformation = false);

// A part with a direct edit of one operation of each kind, a transformation and one of a kind
// that has no class among them, and a freeform body feature.
Scene DirectEditsScene();

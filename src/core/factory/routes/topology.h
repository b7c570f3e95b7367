#pragma once

#include "core/factory/routes/route.h"

// Bodies, faces, edges and vertices: the host's object factory makes their automation objects.

bool KxStandsForTopology(const RSeIDed& object);

// A generic object, unless the node stands for exactly one entity.
HRESULT KxAnswerWithTopology(const KxObjectRequest& request);

HRESULT KxAnswerWithBody(const KxObjectRequest& request);

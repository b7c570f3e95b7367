#pragma once

#include "core/factory/routes/route.h"

// Profiles with their paths and entities, and projected cuts.

HRESULT KxAnswerWithProfile(const KxObjectRequest& request);
// These two give E_UNEXPECTED outside parts and assemblies.
HRESULT KxAnswerWithProfilePath(const KxObjectRequest& request);
HRESULT KxAnswerWithProfileEntity(const KxObjectRequest& request);

HRESULT KxAnswerWithProjectedCut(const KxObjectRequest& request);

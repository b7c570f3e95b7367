#pragma once

#include "core/factory/routes/route.h"

// Each takes a node, or a pick that names one by its id.
HRESULT KxAnswerWithWorkPlane(const KxObjectRequest& request);
HRESULT KxAnswerWithWorkAxis(const KxObjectRequest& request);
HRESULT KxAnswerWithWorkPoint(const KxObjectRequest& request);

HRESULT KxAnswerWithWorkSurface(const KxObjectRequest& request);
HRESULT KxAnswerWithCoordinateSystem(const KxObjectRequest& request);

#pragma once

#include "core/factory/routes/route.h"

HRESULT KxAnswerWithParameter(const KxObjectRequest& request);
HRESULT KxAnswerWithParameterTable(const KxObjectRequest& request);
HRESULT KxAnswerWithDerivedParameterTable(const KxObjectRequest& request);

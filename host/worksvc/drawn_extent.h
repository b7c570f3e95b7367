#pragma once

#include "worksvc/work_feature_service.h"

// How much of an endless plane or axis is drawn. It moves with the feature.
KxDrawnExtent KxGetDrawnExtent(const RDxGeometry3& feature);

// Needs an open transaction. E_INVALIDARG when nothing would be left to draw.
HRESULT KxSetDrawnExtent(RDxGeometry3& feature, const KxDrawnExtent& extent);

#pragma once

#include "features/base/part_feature_base.h"

// A new object of the class that serves the feature; E_FAIL when none does.
HRESULT KxMakeFeatureObject(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object);

// The node whose object serves a feature: the group that generated a sheet-metal plate, so that
// a plate and its group share one object; else the feature itself. `feature` is not null.
RDxNode* KxFeatureNodeToServe(RDxNode* feature);

#pragma once

#include "features/base/part_feature_base.h"

// A new object of the class that serves the feature; E_FAIL when none does.
HRESULT KxMakeFeatureObject(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object);

#pragma once

#include "features/base/part_feature_base.h"

// A new object of `Class` for the feature. Only declared here: making an object compiles the
// interface code of its whole class, so the makers of each family are instantiated in a file of
// their own (the kinds_*.cpp files beside this one), and no one step compiles them all.
template <class Class>
HRESULT KxMakeFeatureOf(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object);

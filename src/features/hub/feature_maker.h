#pragma once

#include "features/hub/feature_makers.h"

// The definition of the makers, for the files that instantiate them.
template <class Class>
HRESULT KxMakeFeatureOf(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object) {
  object = KxNew<Class>(subject).p;
  return object ? S_OK : E_OUTOFMEMORY;
}

// Instantiates the maker of `Class`, whose definition the file includes.
#define KX_FEATURE_MAKER(Class) \
  template HRESULT KxMakeFeatureOf<Class>(const KxFeatureSubject&, CComPtr<CKxPartFeatureBase>&)

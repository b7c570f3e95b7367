#pragma once

#include <string>

#include "idl/appearances.h"
#include "platform/com.h"

class RDxClientFeature;

// What the feature creator does to a part's client feature as a whole: it colours the features
// gathered under it, each as the common operations colour one, in one transaction.
class IKxClientFeatureEdits {
 public:
  virtual ~IKxClientFeatureEdits() = default;

  // An empty name with `kOwnStyle` is refused, as for a feature.
  virtual HRESULT SetClientFeatureAppearance(RDxClientFeature& feature, StyleSourceTypeEnum source,
                                             const std::wstring& name) = 0;
  virtual HRESULT SetClientFeatureStyle(RDxClientFeature& feature, StyleSourceTypeEnum source,
                                        const VARIANT& style) = 0;
};

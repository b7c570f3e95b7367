/*
 * Declares the colour editor, which holds no state but a reference to the common operations.
 */
#pragma once

#include "featsvc/client/client_feature_edits.h"
#include "featsvc/common_operations.h"

// Colours a client feature through the common operations of its members.
class KxClientFeatureColorEditor final : public IKxClientFeatureEdits {
 public:
  explicit KxClientFeatureColorEditor(IKxCommonFeatureOperations& common) : common_(common) {}

  HRESULT SetClientFeatureAppearance(RDxClientFeature& feature, StyleSourceTypeEnum source,
                                     const std::wstring& name) override;
  HRESULT SetClientFeatureStyle(RDxClientFeature& feature, StyleSourceTypeEnum source,
                                const VARIANT& style) override;

 private:
  // Held by reference and not owned, so the object passed to the constructor must outlive this
  // editor.
  IKxCommonFeatureOperations& common_;
};

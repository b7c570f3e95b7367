/*
 * Declares the editor of direct edit groups and their single operations. It implements no edit of
 * a feature itself but borrows the common operations given at construction, and adds the walk over
 * the group and the transaction around it.
 */
#pragma once

#include "featsvc/common_operations.h"
#include "featsvc/direct/direct_edit_operations.h"

// Edits the direct edits of a part, each operation as every feature is edited.
class KxDirectEditEditor final : public IKxDirectEditOperations {
 public:
  explicit KxDirectEditEditor(IKxCommonFeatureOperations& common) : common_(common) {}

  HRESULT SetDirectEditSuppressed(RDxDirectFeature& group, bool suppressed) override;
  HRESULT SetDirectEditColorStyle(RDxDirectFeature& group, StyleSourceTypeEnum source,
                                  const VARIANT& style) override;
  HRESULT SetDirectEditAppearance(RDxDirectFeature& group, StyleSourceTypeEnum source,
                                  const std::wstring& name) override;
  HRESULT ApplyDirectEditGroupOperation(RDxDirectFeature& group, bool first, bool second,
                                        bool third) override;
  HRESULT ApplyDirectEditOperationFlags(RDxFeature& operation, bool first, bool second,
                                        bool third) override;

 private:
  // Not owned: whoever constructs the editor must keep this object alive for as long as the editor
  // is used.
  IKxCommonFeatureOperations& common_;
};

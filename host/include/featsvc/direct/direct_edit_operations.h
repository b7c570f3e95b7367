#pragma once

#include <string>

#include "dsgmodel/features/direct_feature.h"
#include "idl/appearances.h"

class RDxFeature;

// Edits direct edits as wholes, and their operations. A group's style and appearance are those of
// each of its operations that is no transformation.
class IKxDirectEditOperations {
 public:
  virtual ~IKxDirectEditOperations() = default;

  // The group and every operation in it.
  virtual HRESULT SetDirectEditSuppressed(RDxDirectFeature& group, bool suppressed) = 0;
  // The style counts only when the source is the operations' own.
  virtual HRESULT SetDirectEditColorStyle(RDxDirectFeature& group, StyleSourceTypeEnum source,
                                          const VARIANT& style) = 0;
  virtual HRESULT SetDirectEditAppearance(RDxDirectFeature& group, StyleSourceTypeEnum source,
                                          const std::wstring& name) = 0;
  // Deletes the group with its operations.
  virtual HRESULT ApplyDirectEditGroupOperation(RDxDirectFeature& group, bool first, bool second,
                                                bool third) = 0;
  // Deletes one operation; its group stays.
  virtual HRESULT ApplyDirectEditOperationFlags(RDxFeature& operation, bool first, bool second,
                                                bool third) = 0;
};

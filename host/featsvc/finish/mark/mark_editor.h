/*
 * Declares the editor that turns marking records into marks; an edit passes one handle from
 * BeginMarkEdit through EndMarkEdit or CleanAfterMarkEdit.
 */
#pragma once

#include "featsvc/finish/mark_operations.h"

// Makes and edits the marks of a part.
class KxMarkEditor final : public IKxMarkOperations {
 public:
  HRESULT CreateMark(KxMarkingData& data, RDxFeature*& mark) override;
  HRESULT BeginMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) override;
  HRESULT EndMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) override;
  void CleanAfterMarkEdit(KxMarkingData& data, RDxFeature*& handle) override;
};

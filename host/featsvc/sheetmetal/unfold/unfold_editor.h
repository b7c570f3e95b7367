/*
 * Declares the editor that carries out the unfold operations on a single part, whose reference is
 * the only state it keeps between calls.
 */
#pragma once

#include "featsvc/sheetmetal/unfold_operations.h"

class RDxFragment;

// Makes and redefines the unfolds and refolds of a sheet-metal part.
class KxUnfoldEditor final : public IKxUnfoldOperations {
 public:
  explicit KxUnfoldEditor(RDxFragment& part) : part_(part) {}

  HRESULT CreateUnfold(const KxUnfoldingValues& values, MBxUnBendFeature*& unfold) override;
  HRESULT CreateRefold(const KxUnfoldingValues& values, MBxRefoldFeature*& refold) override;
  HRESULT RedefineUnfold(RDxFeature& feature, const KxUnfoldingValues& values) override;
  HRESULT RedefineRefold(RDxFeature& feature, const KxUnfoldingValues& values) override;

 private:
  // Not owned: the part must outlive the editor.
  RDxFragment& part_;
};

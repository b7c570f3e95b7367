/*
 * Declares the fold implementation of IKxFoldOperations; it adds no fields, so each call works
 * from its arguments alone and reports failure through its HRESULT.
 */
#pragma once

#include "featsvc/sheetmetal/fold_operations.h"

// Makes and edits the folds of a sheet-metal part.
class KxFoldEditor final : public IKxFoldOperations {
 public:
  HRESULT CreateFold(const KxFoldValues& values, RDxFeature*& fold) override;
  HRESULT RedefineFold(RDxFeature& fold, const KxFoldValues& values) override;
  HRESULT SetFoldLine(RDxFeature& fold, RDxLine2& line) override;
  HRESULT SetFirstOption(RDxFeature& fold, bool option) override;
  HRESULT SetFoldType(RDxFeature& fold, LONG foldType) override;
  HRESULT SetUnfoldStyle(RDxFeature& fold, MBxSheetMetalUnfoldStyle* style) override;
};

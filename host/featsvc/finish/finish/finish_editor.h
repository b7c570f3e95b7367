#pragma once

#include "featsvc/finish/finish_operations.h"

// Makes and edits finishes. A finish shapes nothing; it keeps what the record holds.
class KxFinishEditor final : public IKxFinishOperations {
 public:
  HRESULT CreateFinish(const CMxFinishData& record, CMxFinishConstraint*& finish) override;
  HRESULT EditFinish(const CMxFinishData& record, CMxFinishConstraint& finish) override;
  HRESULT RenameFinish(CMxFinishConstraint& finish, const std::wstring& name) override;
  HRESULT SuppressFinishes(const RDxNodes& finishes, bool suppress) override;
  HRESULT DeleteFinishes(const RDxNodes& finishes) override;
};

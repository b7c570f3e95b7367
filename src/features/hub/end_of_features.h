#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/features/part_features.h"
#include "objstore/ref.h"

// The end-of-features marker of a document.
class CKxEndOfFeatures final : public KxAutomation<XObjectSupport, EndOfFeatures> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kEndOfFeaturesObject; }

  // It stands for the first marker that it is given. E_FAIL while it has been given none.
  HRESULT Adopt(RSeIDed* marker);

  KX_MEMBERS(EndOfFeatures);
  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

 private:
  RSeFatTransactedRef marker_;
};

#pragma once

#include "core/automation.h"
#include "idl/features/extents.h"

// A To extent of a definition whose feature is yet to be made: a copy of the definition's end,
// to-surface flag and direction as they were when it was asked for. What a client changes in it
// stays in it.
class CKxTransientToExtent final : public KxAutomation<KxObject, ToExtent> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kToExtentObject; }

  KX_MEMBERS(ToExtent);

 private:
  CComPtr<IUnknown> entity_;
  VARIANT_BOOL toSurface_ = VARIANT_FALSE;
  VARIANT_BOOL terminationFlag_ = VARIANT_FALSE;
  VARIANT_BOOL reversed_ = VARIANT_FALSE;
  PartFeatureExtentDirectionEnum direction_ = kDefaultExtentDirection;
};

// The snapshot that a definition hands out for its end, to-surface flag and direction; the
// failure of a value that the extent refuses, such as a missing end.
HRESULT KxMakeTransientToExtent(KxOwner owner, IUnknown* entity, VARIANT_BOOL toSurface,
                                PartFeatureExtentDirectionEnum direction,
                                PartFeatureExtent** result);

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

  HRESULT get_Parent(PartFeature** result) override;
  HRESULT get_ToFace(IDispatch** result) override { return get_ToEntity(result); }
  HRESULT put_ToFace(IDispatch* face) override { return put_ToEntity(face); }
  HRESULT get_ToEntity(IDispatch** result) override;
  HRESULT put_ToEntity(IDispatch* entity) override;
  HRESULT get_ToSurface(VARIANT_BOOL* value) override;
  HRESULT put_ToSurface(VARIANT_BOOL value) override;
  HRESULT get_TerminationFlag(VARIANT_BOOL* value) override;
  HRESULT put_TerminationFlag(VARIANT_BOOL value) override;
  HRESULT get_Reversed(VARIANT_BOOL* value) override;
  HRESULT put_Reversed(VARIANT_BOOL value) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override;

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

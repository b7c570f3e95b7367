#pragma once

#include "dsgmodel/features/sketched/revolve.h"
#include "features/base/feature_collection.h"
#include "idl/features/sketched/revolve.h"

struct KxRevolveExtent;

// The revolutions of a part, and the way to make new ones.
class CKxRevolveFeatures final
    : public KxFeatureCollection<RevolveFeatures, RevolveFeature, RDxRevolution> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kRevolveFeaturesObject; }

  HRESULT Add(IDispatch* profile, IDispatch* axis, FeatureOperationEnum operation,
              RevolveFeature** result) override {
    return AddFullSweep(profile, axis, operation, result);
  }
  HRESULT AddWithAngle(IDispatch* profile, IDispatch* axis, VARIANT angle,
                       PartFeatureExtentDirectionEnum direction, FeatureOperationEnum operation,
                       RevolveFeature** result) override {
    return AddByAngle(profile, axis, angle, direction, operation, result);
  }
  HRESULT AddFullSweep(IDispatch* profile, IDispatch* axis, FeatureOperationEnum operation,
                       RevolveFeature** result) override;
  HRESULT AddByAngle(IDispatch* profile, IDispatch* axis, VARIANT angle,
                     PartFeatureExtentDirectionEnum direction, FeatureOperationEnum operation,
                     RevolveFeature** result) override;
  HRESULT AddFromTo(IDispatch* profile, IDispatch* axis, IDispatch* fromEntity,
                    VARIANT_BOOL fromFlag, IDispatch* toEntity, VARIANT_BOOL toFlag, LONG option,
                    VARIANT_BOOL thirdFlag, FeatureOperationEnum operation,
                    RevolveFeature** result) override;
  HRESULT AddTo(IDispatch* profile, IDispatch* axis, IDispatch* toEntity, VARIANT_BOOL toFlag,
                LONG option, VARIANT_BOOL secondFlag, FeatureOperationEnum operation,
                RevolveFeature** result) override;
  HRESULT AddToNext(IDispatch* profile, IDispatch* axis, PartFeatureExtentDirectionEnum direction,
                    IDispatch* terminator, FeatureOperationEnum operation,
                    RevolveFeature** result) override;

 private:
  // The steps that every Add shares, once its own arguments are read.
  HRESULT Create(IDispatch* profile, IDispatch* axis, const KxRevolveExtent& extent, LONG operation,
                 RevolveFeature** result);
};

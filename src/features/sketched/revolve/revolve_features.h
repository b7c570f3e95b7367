#pragma once

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "features/base/twin_collection.h"
#include "idl/features/sketched/revolve.h"

struct KxRevolveExtent;

// Revolutions as the features of a part and those of an assembly know them.
struct KxRevolveKind {
  static constexpr UTxGUID g_guid = RDxRevolution::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kRevolve;
};

// The revolutions of a part or of an assembly, and the ways to make new ones; an assembly's only
// cut, across the occurrences that they meet.
class CKxRevolveFeatures final
    : public KxTwinFeatureCollection<RevolveFeatures, RevolveFeature, KxRevolveKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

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

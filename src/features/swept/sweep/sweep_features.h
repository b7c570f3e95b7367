#pragma once

#include "dsgmodel/features/swept/sweep.h"
#include "features/base/feature_collection.h"
#include "idl/features/swept/sweep.h"

struct KxSweepInputs;

// The sweeps of a part.
class CKxSweepFeatures final : public KxFeatureCollection<SweepFeatures, SweepFeature, RDxSweep> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSweepFeaturesObject; }

  HRESULT CreatePath(IDispatch* curve, Path** result) override;
  HRESULT Add(IDispatch* profile, Path* path, FeatureOperationEnum operation, VARIANT taperAngle,
              SweepFeature** result) override;
  HRESULT AddUsingPath(IDispatch* profile, Path* path, FeatureOperationEnum operation,
                       SweepProfileOrientationEnum orientation, VARIANT taperAngle,
                       SweepFeature** result) override;
  HRESULT AddUsingPathAndGuideRail(IDispatch* profile, Path* path, Path* guideRail,
                                   FeatureOperationEnum operation, SweepProfileScalingEnum scaling,
                                   SweepFeature** result) override;
  HRESULT AddUsingPathAndGuideSurface(IDispatch* profile, Path* path, IDispatch* surfaces,
                                      FeatureOperationEnum operation,
                                      SweepFeature** result) override;
  HRESULT AddUsingPathAndSectionTwists(IDispatch* profile, Path* path,
                                       FeatureOperationEnum operation, IDispatch* points,
                                       IDispatch* directions,
                                       SweepProfileOrientationEnum orientation, VARIANT taperAngle,
                                       SweepFeature** result) override;
  HRESULT GetSectionTwistDirections(IDispatch* curve, IDispatch* startVector, IDispatch* endVector,
                                    SAFEARRAY** values, ObjectsEnumerator** result) override;
  HRESULT GetPathCurvesAtPoint(IDispatch* path, IDispatch* point, IDispatch** result) override;
  HRESULT CreateSweepDefinition(SweepDefinitionTypeEnum type, IDispatch* profile, Path* path,
                                FeatureOperationEnum operation, SweepDefinition** result) override;
  HRESULT CreateSolidSweepDefinition(IDispatch* body, Path* path, FeatureOperationEnum operation,
                                     ObjectCollection* bodies, VARIANT_BOOL flag,
                                     SolidSweepDefinition** result) override;
  HRESULT AddByDefinition(SweepDefinition* definition, SweepFeature** result) override;
  HRESULT AddBySolidSweepDefinition(SolidSweepDefinition* definition,
                                    SweepFeature** result) override;

 private:
  // Reads the profile and the path, then has the host make the sweep.
  HRESULT AddSweep(IDispatch* profile, Path* path, KxSweepInputs& inputs, SweepFeature** result);
};

#pragma once

#include <vector>

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/swept/sweep.h"
#include "features/base/twin_collection.h"
#include "idl/features/swept/sweep.h"

struct KxSweepInputs;

// Sweeps as the features of a part and those of an assembly know them.
struct KxSweepFeatureKind {
  static constexpr UTxGUID g_guid = RDxSweep::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kSweep;
};

// The sweeps of a part or of an assembly, and the ways to make new ones; an assembly's only cut,
// along a path or a path and a guide rail of its own sketches, across the occurrences that they
// meet or that its definition names.
class CKxSweepFeatures final
    : public KxTwinFeatureCollection<SweepFeatures, SweepFeature, KxSweepFeatureKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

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
  // The host's sweep of the inputs: a part's, or an assembly's cut across the occurrences.
  HRESULT CreateSweep(const KxSweepInputs& inputs,
                      const std::vector<RDxOccurrencePath>& occurrences, SweepFeature** result);
};

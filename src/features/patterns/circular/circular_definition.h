#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "features/patterns/base/boundary_inputs.h"
#include "features/patterns/base/pattern_definition.h"
#include "features/patterns/irregular/irregular_distributions.h"
#include "idl/features/patterns/circular_serve.h"
#include "sketch/patterns/boundary_setting.h"

// What both circular definitions answer themselves, the live and the transient; the bases of
// pattern definitions serve the other members of the interface.
#define KX_CIRCULAR_DEFINITION_MEMBERS                                           \
  HRESULT get_Angle(VARIANT* angle) override;                                    \
  HRESULT put_Angle(VARIANT angle) override;                                     \
  HRESULT get_OccurrenceCount(VARIANT* count) override;                          \
  HRESULT put_OccurrenceCount(VARIANT count) override;                           \
  HRESULT get_IrregularDistributionSet(IrregularDistributionSet** set) override; \
  HRESULT get_UsePointEntity(VARIANT_BOOL* use) override;                        \
  HRESULT put_UsePointEntity(VARIANT_BOOL use) override;                         \
  HRESULT get_PointEntity(IDispatch** point) override;                           \
  HRESULT put_PointEntity(IDispatch* point) override;                            \
  HRESULT get_RotationAxis(IDispatch** axis) override;                           \
  HRESULT put_RotationAxis(IDispatch* axis) override;                            \
  HRESULT get_MidPlane(VARIANT_BOOL* midPlane) override;                         \
  HRESULT put_MidPlane(VARIANT_BOOL midPlane) override;                          \
  HRESULT get_DefaultAxisDirection(VARIANT_BOOL* natural) override;              \
  HRESULT put_DefaultAxisDirection(VARIANT_BOOL natural) override;               \
  HRESULT get_PositioningMethod(PatternPositioningMethodEnum* method) override;  \
  HRESULT put_PositioningMethod(PatternPositioningMethodEnum method) override;   \
  HRESULT Copy(CircularPatternFeatureDefinition** copy) override;                \
  HRESULT get_BoundarySetting(PatternBoundarySetting** setting) override;        \
  HRESULT put_BoundarySetting(PatternBoundarySetting* setting) override;         \
  HRESULT get_HasBoundary(VARIANT_BOOL* hasBoundary) override;                   \
  HRESULT put_HasBoundary(VARIANT_BOOL hasBoundary) override;                    \
  static_assert(true)

class CKxCircularPatternFeatures;

// How a circular pattern is defined, read from its pattern on every call and edited through the
// feature creator. The pattern's count and angle are parameters, edited through them.
class CKxCircularPatternFeatureDefinition final
    : public KxServe<CircularPatternFeatureDefinition, CKxPatternDefinitionBase,
                     KxAutomation<CKxPatternDefinitionBase, CircularPatternFeatureDefinition>>,
      public KxIrregularDistributionOwner,
      public KxBoundarySettingOwner {
  using Served = KxServe<CircularPatternFeatureDefinition, CKxPatternDefinitionBase,
                         KxAutomation<CKxPatternDefinitionBase, CircularPatternFeatureDefinition>>;

 public:
  explicit CKxCircularPatternFeatureDefinition(const KxFeatureOwner& owner) : Served(owner) {}

  LONG TypeCode() const override { return kCircularPatternFeatureDefinitionObject; }

  RDxPattern* GetDistributionPattern() const override;
  HRESULT GetDistributionCount(int direction, VARIANT& count) override;
  const KxFeatureOwner* GetBoundaryFeatureOwner() const override { return &Owner(); }

  KX_CIRCULAR_DEFINITION_MEMBERS;

 private:
  HRESULT GetPolar(RDxPolarPattern*& pattern) const { return GetPattern(pattern); }
  HRESULT GetParameterObject(RDxReal* parameter, VARIANT* value);

  KxChild<CKxIrregularDistributionSet> irregular_;
  KxChild<CKxPatternBoundarySetting> boundary_;
};

// A circular pattern yet to be made: it holds every value, and the collection's AddByDefinition
// reads them through its interface.
class CKxTransientCircularPatternFeatureDefinition final
    : public KxServe<
          CircularPatternFeatureDefinition, CKxTransientPatternDefinitionBase,
          KxAutomation<CKxTransientPatternDefinitionBase, CircularPatternFeatureDefinition>>,
      public KxIrregularDistributionOwner {
  using Served =
      KxServe<CircularPatternFeatureDefinition, CKxTransientPatternDefinitionBase,
              KxAutomation<CKxTransientPatternDefinitionBase, CircularPatternFeatureDefinition>>;

 public:
  // With the defaults, for a copy of a live definition.
  explicit CKxTransientCircularPatternFeatureDefinition(KxObject& maker) : Served(maker) {}

  LONG TypeCode() const override { return kCircularPatternFeatureDefinitionObject; }

  RDxPattern* GetDistributionPattern() const override { return nullptr; }
  HRESULT GetDistributionCount(int direction, VARIANT& count) override;
  // The irregular items that the host takes; none while the set holds none.
  HRESULT ReadIrregularInputs(std::vector<KxIrregularSpacingInput>& inputs);

  // The values that the collection's CreateDefinition gives; the first refused one is returned.
  HRESULT Init(ObjectCollection* features, IDispatch* axis, VARIANT_BOOL defaultDirection,
               const VARIANT& count, const VARIANT& angle, VARIANT_BOOL spreadWithinAngle);
  // The values of a live definition; the first failure stops the filling and is returned.
  HRESULT InitFromDefinition(CKxCircularPatternFeatureDefinition& live);

  KX_CIRCULAR_DEFINITION_MEMBERS;

 private:
  KxTransientMeasure angle_{RDxUnitKind::kAngle, L"360 deg", 360.0};
  KxTransientMeasure count_{RDxUnitKind::kUnitless, L"6", 6, KxTransientMeasure::TextNumber::kZero,
                            true};
  bool usePointEntity_ = false;
  CComPtr<IDispatch> pointEntity_;
  CComPtr<IDispatch> rotationAxis_;
  bool midPlane_ = false;
  bool defaultAxisDirection_ = true;
  PatternPositioningMethodEnum positioning_ = kFittedPatternPositioning;
  KxChild<CKxTransientPatternBoundarySetting> boundary_;
  KxChild<CKxTransientIrregularDistributionSet> irregular_;
};

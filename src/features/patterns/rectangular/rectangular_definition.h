#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/boundary_inputs.h"
#include "features/patterns/base/pattern_definition.h"
#include "features/patterns/irregular/irregular_distributions.h"
#include "idl/features/patterns/rectangular_serve.h"
#include "sketch/patterns/boundary_setting.h"

// The directions of a rectangular pattern, as the host counts them.
inline constexpr int kFirstDirection = 1;
inline constexpr int kSecondDirection = 2;

// Whether the pattern has the direction, with its entity.
bool KxHasRectangularDirection(const RDxRectangularPattern& pattern, int direction);

// The spacing type of a direction (1 or 2) and the orientation method that a rectangular pattern
// keeps.
RectangularPatternSpacingTypeEnum KxRectangularSpacingTypeOf(const RDxRectangularPattern& pattern,
                                                             int direction);
// The spacing of the model for a client's code, which the host checks.
RDxPatternSpacingEnum KxRectangularSpacingOf(LONG type);
PatternOrientationEnum KxRectangularOrientationOf(const RDxRectangularPattern& pattern);

// What the rectangular definitions share beyond the base of their kind: the irregular
// distribution set of each direction, made on first use.
template <class Base, class Set>
// What both rectangular definitions answer themselves, the live and the transient; the bases of
// pattern definitions and KxRectangularDefinitionOf serve the other members of the interface.
#define KX_RECTANGULAR_DEFINITION_MEMBERS                                                \
  HRESULT get_DirectionOneDefault(VARIANT_BOOL* natural) override;                       \
  HRESULT put_DirectionOneDefault(VARIANT_BOOL natural) override;                        \
  HRESULT get_DirectionTwoDefault(VARIANT_BOOL* natural) override;                       \
  HRESULT put_DirectionTwoDefault(VARIANT_BOOL natural) override;                        \
  HRESULT get_OrientationMethod(PatternOrientationEnum* method) override;                \
  HRESULT put_OrientationMethod(PatternOrientationEnum method) override;                 \
  HRESULT get_DirectionOneCount(VARIANT* count) override;                                \
  HRESULT put_DirectionOneCount(VARIANT count) override;                                 \
  HRESULT get_DirectionOneEntity(IDispatch** entity) override;                           \
  HRESULT put_DirectionOneEntity(IDispatch* entity) override;                            \
  HRESULT get_DirectionOneSpacingType(RectangularPatternSpacingTypeEnum* type) override; \
  HRESULT put_DirectionOneSpacingType(RectangularPatternSpacingTypeEnum type) override;  \
  HRESULT get_DirectionOneStartPoint(IDispatch** point) override;                        \
  HRESULT put_DirectionOneStartPoint(IDispatch* point) override;                         \
  HRESULT get_DirectionOneSpacing(VARIANT* spacing) override;                            \
  HRESULT put_DirectionOneSpacing(VARIANT spacing) override;                             \
  HRESULT get_DirectionOneMidPlane(VARIANT_BOOL* value) override;                        \
  HRESULT put_DirectionOneMidPlane(VARIANT_BOOL value) override;                         \
  HRESULT get_DirectionTwoCount(VARIANT* count) override;                                \
  HRESULT put_DirectionTwoCount(VARIANT count) override;                                 \
  HRESULT get_DirectionTwoEntity(IDispatch** entity) override;                           \
  HRESULT put_DirectionTwoEntity(IDispatch* entity) override;                            \
  HRESULT get_DirectionTwoSpacingType(RectangularPatternSpacingTypeEnum* type) override; \
  HRESULT put_DirectionTwoSpacingType(RectangularPatternSpacingTypeEnum type) override;  \
  HRESULT get_DirectionTwoStartPoint(IDispatch** point) override;                        \
  HRESULT put_DirectionTwoStartPoint(IDispatch* point) override;                         \
  HRESULT get_DirectionTwoSpacing(VARIANT* spacing) override;                            \
  HRESULT put_DirectionTwoSpacing(VARIANT spacing) override;                             \
  HRESULT get_DirectionTwoMidPlane(VARIANT_BOOL* value) override;                        \
  HRESULT put_DirectionTwoMidPlane(VARIANT_BOOL value) override;                         \
  HRESULT Copy(RectangularPatternFeatureDefinition** copy) override;                     \
  HRESULT get_BoundarySetting(PatternBoundarySetting** setting) override;                \
  HRESULT put_BoundarySetting(PatternBoundarySetting* setting) override;                 \
  HRESULT get_HasBoundary(VARIANT_BOOL* value) override;                                 \
  HRESULT put_HasBoundary(VARIANT_BOOL value) override;                                  \
  static_assert(true)

class KxRectangularDefinitionOf
    : public KxServe<RectangularPatternFeatureDefinition, Base,
                     KxAutomation<Base, RectangularPatternFeatureDefinition>>,
      public KxIrregularDistributionOwner {
  using Served = KxServe<RectangularPatternFeatureDefinition, Base,
                         KxAutomation<Base, RectangularPatternFeatureDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override {
    return kRectangularPatternFeatureDefinitionObject;
  }

  HRESULT get_DirectionOneIrregularDistributionSet(IrregularDistributionSet** result) override {
    return KxHandOutMade(
        directionOne_.GetOrCreate(*this, KxIrregularDistributionPlace{this, 1, true}),
        KX_IID_AND_OUT(result));
  }
  HRESULT get_DirectionTwoIrregularDistributionSet(IrregularDistributionSet** result) override {
    return KxHandOutMade(
        directionTwo_.GetOrCreate(*this, KxIrregularDistributionPlace{this, 2, true}),
        KX_IID_AND_OUT(result));
  }

 protected:
  KxChild<Set> directionOne_;
  KxChild<Set> directionTwo_;
};

// The definition of a rectangular pattern that is made: it reads and edits the pattern.
class CKxRectangularPatternFeatureDefinition final
    : public KxRectangularDefinitionOf<CKxPatternDefinitionBase, CKxIrregularDistributionSet>,
      public KxBoundarySettingOwner {
 public:
  explicit CKxRectangularPatternFeatureDefinition(CKxPartFeatureBase& feature);

  const KxFeatureOwner* GetBoundaryFeatureOwner() const override { return &Owner(); }

  RDxPattern* GetDistributionPattern() const override;
  HRESULT GetDistributionCount(int direction, VARIANT& count) override;

  KX_RECTANGULAR_DEFINITION_MEMBERS;

 private:
  HRESULT GetRectangular(RDxRectangularPattern*& pattern) const;
  template <class Edit>
  HRESULT EditPattern(Edit edit) const {
    RDxPattern* pattern = nullptr;
    IKxPatternEdits* edits = nullptr;
    KX_TRY(BeginPatternEdit(pattern, edits));
    return edit(*edits, *pattern);
  }

  HRESULT GetDefault(int direction, VARIANT_BOOL* natural) const;
  HRESULT GetCount(int direction, VARIANT* count);
  HRESULT GetSpacing(int direction, VARIANT* spacing);
  HRESULT GetEntity(int direction, IDispatch** entity);
  HRESULT GetSpacingType(int direction, RectangularPatternSpacingTypeEnum* type) const;
  HRESULT GetStartPoint(int direction, IDispatch** point);
  HRESULT GetMidPlane(int direction, VARIANT_BOOL* value) const;

  KxChild<CKxPatternBoundarySetting> boundary_;
};

// One direction of a rectangular pattern yet to be made.
struct KxTransientRectangularDirection {
  VARIANT_BOOL natural = VARIANT_FALSE;
  KxTransientMeasure count{RDxUnitKind::kUnitless, L"2", 2, KxTransientMeasure::TextNumber::kZero,
                           true};
  CComPtr<IDispatch> entity;
  RectangularPatternSpacingTypeEnum spacingType = kDefaultRectangularPatternSpacing;
  CComPtr<IDispatch> startPoint;
  KxTransientMeasure spacing{RDxUnitKind::kLength, L"1.0 in", 1.0};
  VARIANT_BOOL midPlane = VARIANT_FALSE;
};

// A pattern to make, with what its record points to.
struct KxRectangularCreation {
  KxRectangularPatternRecord record;
  CComPtr<ObjectCollection> features;
  CComPtr<ObjectCollection> solids;
  KxBoundaryObjects boundary;
};

// The definition of a rectangular pattern yet to be made, which the collection's Add reads.
class CKxTransientRectangularPatternFeatureDefinition final
    : public KxRectangularDefinitionOf<CKxTransientPatternDefinitionBase,
                                       CKxTransientIrregularDistributionSet> {
 public:
  explicit CKxTransientRectangularPatternFeatureDefinition(KxObject& maker);

  // The definition that CreateDefinition gives: E_INVALIDARG, and none, for a count or a spacing
  // that is refused.
  static HRESULT Create(KxObject& maker, ObjectCollection* features, IDispatch* entity,
                        VARIANT_BOOL natural, const VARIANT& count, const VARIANT& spacing,
                        RectangularPatternSpacingTypeEnum spacingType,
                        CComPtr<CKxTransientRectangularPatternFeatureDefinition>& made);

  RDxPattern* GetDistributionPattern() const override { return nullptr; }
  HRESULT GetDistributionCount(int direction, VARIANT& count) override;

  // All that the host takes to make the pattern, read as the collection's AddByDefinition reads
  // it.
  HRESULT ReadForCreation(KxRectangularCreation& creation);
  // The values of a made pattern's definition, as far as they can be read.
  HRESULT CopyFrom(CKxRectangularPatternFeatureDefinition& live);

  KX_RECTANGULAR_DEFINITION_MEMBERS;

 private:
  KxTransientRectangularDirection& DirectionAt(int direction) {
    return direction == 1 ? one_ : two_;
  }
  HRESULT CopyDirection(CKxRectangularPatternFeatureDefinition& live,
                        const RDxRectangularPattern& pattern, int direction);

  PatternOrientationEnum orientation_ = kIdenticalPatternOrientation;
  KxChild<CKxTransientPatternBoundarySetting> boundary_;
  KxTransientRectangularDirection one_;
  KxTransientRectangularDirection two_;
};

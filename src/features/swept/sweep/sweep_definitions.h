#pragma once

#include "core/automation.h"
#include "dsgmodel/features/swept/sweep.h"
#include "idl/features/swept/sweep.h"

class CKxSweepFeature;

// What the definitions of a sweep's own kind share: they keep no values, and read their feature's
// states while its sweep is of their kind.
template <class Interface>
class KxSweepKindDefinition : public KxAutomation<KxObject, Interface> {
 public:
  explicit KxSweepKindDefinition(CKxSweepFeature& owner)
      : KxSweepKindDefinition::KxAutomation(owner) {}

  HRESULT get_Parent(SweepFeature** result) override;

  // The sweep type that its class describes.
  virtual RDxSweepTypeEnum Describes() const = 0;

 protected:
  CKxSweepFeature& Owner() const { return this->template OwnerAs<CKxSweepFeature>(); }
  // E_FAIL unless the owner's sweep is there and of this kind.
  HRESULT GetSweep(RDxFeature*& sweep) const;
  HRESULT GetTaperAngleOfKind(Parameter** result);
  HRESULT GetOrientationOfKind(SweepProfileOrientationEnum* orientation) const;
};

// A sweep along a path.
class CKxPathSweepDef final : public KxSweepKindDefinition<PathSweepDef> {
 public:
  using KxSweepKindDefinition::KxSweepKindDefinition;

  LONG TypeCode() const override { return kPathSweepDefObject; }
  RDxSweepTypeEnum Describes() const override { return RDxSweepTypeEnum::kPath; }

  HRESULT get_ProfileOrientation(SweepProfileOrientationEnum* orientation) override {
    return GetOrientationOfKind(orientation);
  }
  HRESULT put_ProfileOrientation(SweepProfileOrientationEnum orientation) override;
  HRESULT get_TaperAngle(Parameter** result) override { return GetTaperAngleOfKind(result); }
};

// A sweep along a path with a guide rail.
class CKxPathAndGuideRailSweepDef final : public KxSweepKindDefinition<PathAndGuideRailSweepDef> {
 public:
  using KxSweepKindDefinition::KxSweepKindDefinition;

  LONG TypeCode() const override { return kPathAndGuideRailSweepDefObject; }
  RDxSweepTypeEnum Describes() const override { return RDxSweepTypeEnum::kPathAndGuideRail; }

  HRESULT get_ScaleMode(SweepProfileScalingEnum* scaling) override;
  HRESULT put_ScaleMode(SweepProfileScalingEnum scaling) override;
  HRESULT get_GuideRail(Path** result) override;
  HRESULT put_GuideRail(Path* rail) override;
};

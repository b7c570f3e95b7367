#pragma once

#include "core/automation.h"
#include "dsgmodel/features/swept/sweep.h"
#include "features/swept/sweep/sweep_feature.h"
#include "idl/features/swept/sweep.h"

class KxSweepOwner;

// The sweep type that a definition of a sweep's own kind describes.
class KxSweepKind {
 public:
  virtual ~KxSweepKind() = default;
  virtual RDxSweepTypeEnum Describes() const = 0;
};

// What guides a sweep by surfaces, as a client sees it: its work plane, or its faces. S_OK with
// nothing once one of its faces is gone; E_FAIL for a sweep guided by neither.
HRESULT KxGetGuideSurfaceObject(KxSweepOwner& owner, const RDxFeature& sweep, IDispatch** result);

// What the definitions of a sweep's own kind share: they keep no values, and read their feature's
// states while its sweep is of their kind.
// The twists of a sweep of section twists, as a client sees them: its points, each once, and a
// transient vector for each direction. E_FAIL for a sweep without twists, or with directions not
// as many as its points.
HRESULT KxGetSectionTwistObjects(KxSweepOwner& owner, const RDxFeature& sweep,
                                 ObjectCollection** points, ObjectCollection** directions);

// Gives a sweep of section twists new twists read from a client's enumerators.
HRESULT KxSetSectionTwists(KxSweepOwner& owner, IDispatch* points, IDispatch* directions);

template <class Interface>
class KxSweepKindDefinition : public KxAutomation<KxObject, Interface>, public KxSweepKind {
 public:
  explicit KxSweepKindDefinition(KxSweepOwner& owner)
      : KxSweepKindDefinition::KxAutomation(owner.SweepObject()) {}

  HRESULT get_Parent(SweepFeature** result) override;

 protected:
  KxSweepOwner& Owner() const {
    return dynamic_cast<KxSweepOwner&>(this->template OwnerAs<CKxPartFeatureBase>());
  }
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

// A sweep along a path guided by a work plane or by faces.
class CKxPathAndGuideSurfaceSweepDef final
    : public KxSweepKindDefinition<PathAndGuideSurfaceSweepDef> {
 public:
  using KxSweepKindDefinition::KxSweepKindDefinition;

  LONG TypeCode() const override { return kPathAndGuideSurfaceSweepDefObject; }
  RDxSweepTypeEnum Describes() const override { return RDxSweepTypeEnum::kPathAndGuideSurface; }

  HRESULT get_GuideSurface(IDispatch** result) override;
  HRESULT put_GuideSurface(IDispatch* surfaces) override;
};

// A sweep along a path whose section turns at points.
class CKxPathAndSectionTwistsSweepDef final
    : public KxSweepKindDefinition<PathAndSectionTwistsSweepDef> {
 public:
  using KxSweepKindDefinition::KxSweepKindDefinition;

  LONG TypeCode() const override { return kPathAndSectionTwistsSweepDefObject; }
  RDxSweepTypeEnum Describes() const override { return RDxSweepTypeEnum::kPathAndSectionTwists; }

  HRESULT get_TaperAngle(Parameter** result) override { return GetTaperAngleOfKind(result); }
  HRESULT get_ProfileOrientation(SweepProfileOrientationEnum* orientation) override {
    return GetOrientationOfKind(orientation);
  }
  HRESULT put_ProfileOrientation(SweepProfileOrientationEnum orientation) override;
  HRESULT GetSectionTwists(ObjectCollection** points, ObjectCollection** directions) override;
  HRESULT SetSectionTwists(IDispatch* points, IDispatch* directions) override;
};

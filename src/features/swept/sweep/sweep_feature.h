#pragma once

#include "core/child.h"
#include "dsgmodel/features/swept/sweep.h"
#include "features/base/part_feature.h"
#include "features/base/part_feature_base.h"
#include "features/swept/path/path_owner.h"
#include "idl/features/swept/sweep.h"

class CKxSolidSweepDefinition;
class CKxSweepDefinition;
class CKxSweepFeatures;
class IKxSweepOperations;

// What the definitions of a sweep ask of it, whether it is a part's or an assembly's.
class KxSweepOwner {
 public:
  virtual CKxPartFeatureBase& SweepObject() = 0;
  virtual SweepFeature& SweepMembers() = 0;
  // The collection of sweeps that makes copies of its definitions.
  virtual CComPtr<CKxSweepFeatures> SweepCollection() = 0;
  // The hub that keeps its path objects.
  virtual KxPathOwner& SweepPaths() = 0;

  // The sweep and the host's operations on it, for an edit; E_FAIL for an assembly's sweep,
  // which is edited only through its participants.
  HRESULT BeginSweepEdit(RDxFeature*& sweep, IKxSweepOperations*& operations);
  HRESULT GetSweepTypeCode(LONG& type);
  // The path object of a loop, as the sweep's occurrence sees it.
  HRESULT GetPathObject(RSeIDed* loop, REFIID iid, void** result);

 protected:
  ~KxSweepOwner() = default;
};

// What a sweep of a part and one of an assembly read alike of their states; the member of each is
// a line over these.
struct KxSweepReading {
  static HRESULT GetOperation(KxSweepOwner& sweep, FeatureOperationEnum* operation);
  static HRESULT GetPath(KxSweepOwner& sweep, Path** result);
  static HRESULT GetProfile(KxSweepOwner& sweep, Profile** result);
  static HRESULT GetTaperAngle(KxSweepOwner& sweep, Parameter** result);
  static HRESULT GetDefinition(KxSweepOwner& sweep, KxChild<KxObject>& slot,
                               _SweepDefinition** result);
  static HRESULT GetSweepType(KxSweepOwner& sweep, SweepTypeEnum* type);
  static HRESULT GetSweepDefinition(KxSweepOwner& sweep, KxChild<CKxSweepDefinition>& slot,
                                    SweepDefinition** result);
  static HRESULT GetIsSolidSweep(KxSweepOwner& sweep, VARIANT_BOOL* solid);
  static HRESULT GetSolidSweepDefinition(KxSweepOwner& sweep,
                                         KxChild<CKxSolidSweepDefinition>& slot,
                                         SolidSweepDefinition** result);
};

// The class of a sweep over `Base`, the base of a part's features or of an assembly's: the members
// that both read alike of the states.
template <class Base>
class CKxSweepOf : public CKxPartFeature<SweepFeature, SweepFeatureProxy, Base>,
                   public KxSweepOwner {
  using Reading = KxSweepReading;

 public:
  using CKxSweepOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kSweepFeatureProxyObject : kSweepFeatureObject;
  }

  CKxPartFeatureBase& SweepObject() override { return *this; }
  // Its members as clients reach them, through either interface.
  SweepFeature& SweepMembers() override { return static_cast<SweepFeatureProxy&>(*this); }

  HRESULT get_FacesOfKind0(Faces** result) override {
    return this->GetFacesOfType(FaceQueryType::kStart, result);
  }
  HRESULT get_FacesOfKind1(Faces** result) override {
    return this->GetFacesOfType(FaceQueryType::kEnd, result);
  }
  HRESULT get_FacesOfKind2(Faces** result) override {
    return this->GetFacesOfType(FaceQueryType::kSide, result);
  }
  HRESULT get_Operation(FeatureOperationEnum* operation) override {
    return Reading::GetOperation(*this, operation);
  }
  HRESULT get_Path(Path** result) override { return Reading::GetPath(*this, result); }
  HRESULT get_Profile(Profile** result) override { return Reading::GetProfile(*this, result); }
  HRESULT get_TaperAngle(Parameter** result) override {
    return Reading::GetTaperAngle(*this, result);
  }
  HRESULT get_Definition(_SweepDefinition** result) override {
    return Reading::GetDefinition(*this, definition_, result);
  }
  HRESULT get_SweepType(SweepTypeEnum* type) override { return Reading::GetSweepType(*this, type); }
  HRESULT get_SweepDefinition(SweepDefinition** result) override {
    return Reading::GetSweepDefinition(*this, sweepDefinition_, result);
  }

 protected:
  KxChild<CKxSolidSweepDefinition>& SolidDefinitionSlot() { return solidDefinition_; }

 private:
  KxChild<KxObject> definition_;
  KxChild<CKxSweepDefinition> sweepDefinition_;
  KxChild<CKxSolidSweepDefinition> solidDefinition_;
};

// A profile swept along a path, seen directly or through an occurrence.
class CKxSweepFeature final : public CKxSweepOf<CKxPartFeatureBase> {
 public:
  using CKxSweepOf::CKxSweepOf;

  CComPtr<CKxSweepFeatures> SweepCollection() override;
  KxPathOwner& SweepPaths() override;

  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT put_Path(Path* path) override;
  HRESULT put_Profile(Profile* profile) override;
  HRESULT SetProfileOrientation(SweepProfileOrientationEnum orientation,
                                VARIANT taperAngle) override;
  HRESULT SetGuideRail(Path* guideRail, SweepProfileScalingEnum scaling) override;
  HRESULT SetGuideSurfaces(IDispatch* surfaces) override;
  HRESULT SetSectionTwists(IDispatch* points, IDispatch* directions,
                           SweepProfileOrientationEnum orientation, VARIANT taperAngle) override;
  HRESULT put_SweepDefinition(SweepDefinition* definition) override;
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }
  HRESULT get_IsSolidSweep(VARIANT_BOOL* solid) override {
    return KxSweepReading::GetIsSolidSweep(*this, solid);
  }
  HRESULT get_SolidSweepDefinition(SolidSweepDefinition** result) override {
    return KxSweepReading::GetSolidSweepDefinition(*this, SolidDefinitionSlot(), result);
  }
  HRESULT put_SolidSweepDefinition(SolidSweepDefinition* definition) override;
};

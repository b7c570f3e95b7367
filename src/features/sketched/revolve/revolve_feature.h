#pragma once

#include "dsgmodel/features/sketched/revolve.h"
#include "features/base/part_feature.h"
#include "features/base/part_feature_base.h"
#include "features/extents/extent.h"
#include "idl/features/sketched/revolve.h"

class IKxRevolveOperations;
class RDxBody;
struct KxRevolveExtent;

// The body at whose next face a revolution ends: E_INVALIDARG, naming the terminator, for none or
// for what is no body; E_FAIL for an object of no model.
HRESULT KxReadRevolveTerminator(IDispatch* terminator, RDxBody*& body);

// What a revolution of a part and one of an assembly read alike of their states; the member of
// each is a line over these.
struct KxRevolveReading {
  static HRESULT GetExtentType(const CKxPartFeatureBase& revolution, PartFeatureExtentEnum& kind);
  static HRESULT GetAxis(CKxPartFeatureBase& revolution, IDispatch** result);
  static HRESULT GetAxisSketchLine(CKxPartFeatureBase& revolution, SketchLine** result);
  static HRESULT GetProfile(CKxPartFeatureBase& revolution, Profile** result);
  static HRESULT GetOperation(const CKxPartFeatureBase& revolution,
                              FeatureOperationEnum* operation);
  static HRESULT GetExtentKind(const CKxPartFeatureBase& revolution, PartFeatureExtentEnum* kind);
  static HRESULT GetExtent(CKxPartFeatureBase& revolution, KxExtentSlot& slot,
                           PartFeatureExtent** result);
  static HRESULT GetSecondExtent(CKxPartFeatureBase& revolution, KxExtentSlot& slot,
                                 PartFeatureExtent** result);
  static HRESULT GetSecondExtentKind(const CKxPartFeatureBase& revolution,
                                     PartFeatureExtentEnum* kind);
  static HRESULT GetHasSecondExtent(const CKxPartFeatureBase& revolution, VARIANT_BOOL* value);
};

// The class of a revolution over `Base`, the base of a part's features or of an assembly's: the
// members that both read alike of the states.
template <class Base>
class CKxRevolveOf : public CKxPartFeature<RevolveFeature, RevolveFeatureProxy, Base> {
  using Reading = KxRevolveReading;

 public:
  using CKxRevolveOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kRevolveFeatureProxyObject : kRevolveFeatureObject;
  }
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override {
    return Reading::GetExtentType(*this, kind);
  }

  HRESULT get_Axis(IDispatch** result) override { return Reading::GetAxis(*this, result); }
  HRESULT get_AxisSketchLine(SketchLine** result) override {
    return Reading::GetAxisSketchLine(*this, result);
  }
  HRESULT get_FacesOfKind0(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kStart, faces);
  }
  HRESULT get_FacesOfKind1(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kEnd, faces);
  }
  HRESULT get_FacesOfKind2(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kSide, faces);
  }
  HRESULT get_Profile(Profile** result) override { return Reading::GetProfile(*this, result); }
  HRESULT get_Operation(FeatureOperationEnum* operation) override {
    return Reading::GetOperation(*this, operation);
  }
  HRESULT get_ExtentType(PartFeatureExtentEnum* kind) override {
    return Reading::GetExtentKind(*this, kind);
  }
  HRESULT get_Extent(PartFeatureExtent** result) override {
    return Reading::GetExtent(*this, extent_, result);
  }
  HRESULT get_SecondExtent(PartFeatureExtent** result) override {
    return Reading::GetSecondExtent(*this, secondExtent_, result);
  }
  HRESULT get_SecondExtentType(PartFeatureExtentEnum* kind) override {
    return Reading::GetSecondExtentKind(*this, kind);
  }
  HRESULT get_HasSecondExtent(VARIANT_BOOL* value) override {
    return Reading::GetHasSecondExtent(*this, value);
  }

 private:
  KxExtentSlot extent_;
  KxExtentSlot secondExtent_;
};

// A revolution of a part, seen directly or through an occurrence.
class CKxRevolveFeature final : public CKxRevolveOf<CKxPartFeatureBase> {
 public:
  using CKxRevolveOf::CKxRevolveOf;

  HRESULT put_Axis(IDispatch* axis) override;
  HRESULT put_AxisSketchLine(IDispatch* line) override { return put_Axis(line); }
  HRESULT put_Profile(IDispatch* profile) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT SetFullSweepExtent() override;
  HRESULT SetAngleExtent(VARIANT angle, PartFeatureExtentDirectionEnum direction) override;
  HRESULT SetFromToExtent(IDispatch* fromEntity, VARIANT_BOOL fromFlag, IDispatch* toEntity,
                          VARIANT_BOOL toFlag, LONG option, VARIANT_BOOL thirdFlag) override;
  HRESULT SetToExtent(IDispatch* toEntity, VARIANT_BOOL toFlag, LONG option,
                      VARIANT_BOOL secondFlag) override;
  HRESULT SetToNextExtent(PartFeatureExtentDirectionEnum direction, IDispatch* terminator) override;
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }

 private:
  HRESULT SetExtent(const KxRevolveExtent& extent);
};

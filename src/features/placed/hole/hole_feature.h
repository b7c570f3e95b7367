#pragma once

#include <string_view>

#include "dsgmodel/features/placed/hole.h"
#include "featsvc/feature_value.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "features/placed/clearance/hole_clearance_info.h"
#include "features/placed/placement/hole_placement.h"
#include "features/placed/thread/thread_info.h"
#include "idl/features/placed/hole.h"

class IKxHoleOperations;
struct _IKxTarvelonDocumentSupport;
struct KxHoleExtent;
struct KxHoleShape;

// The class of a hole over `Base`, the base of a part's features or of an assembly's: a feature
// of the hole template that is no slot, whose members read its states alike on either side. It
// keeps nothing of the hole but the objects that it hands out. Its members are defined in
// hole_feature_members.h, for the two bases.
template <class Base>
class CKxHoleOf : public CKxPartFeature<HoleFeature, HoleFeatureProxy, Base> {
 public:
  using CKxHoleOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kHoleFeatureProxyObject : kHoleFeatureObject;
  }
  bool FitsFeature() const override;
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;

  // The first line of an edit through the feature service.
  HRESULT BeginHoleEdit(RDxFeature*& feature, IKxHoleOperations*& operations);

  HRESULT get_HoleType(LONG* type) override;
  HRESULT get_HasThread(VARIANT_BOOL* value) override;
  HRESULT put_HasThread(VARIANT_BOOL value) override;
  HRESULT get_ThreadInfo(IDispatch** result) override;
  HRESULT put_ThreadInfo(IUnknown* info) override;
  HRESULT get_IsDrillPointFlat(VARIANT_BOOL* value) override;
  HRESULT get_DrillPointAngle(Parameter** result) override;
  HRESULT get_HoleDiameter(Parameter** result) override;
  HRESULT get_CounterboreDiameter(Parameter** result) override {
    return GetBoreParameter(kCounterboreHole, RDxHole::kBoreDiameter, result);
  }
  HRESULT get_CountersinkDiameter(Parameter** result) override {
    return GetBoreParameter(kCountersinkHole, RDxHole::kBoreDiameter, result);
  }
  HRESULT get_CounterboreDepth(Parameter** result) override {
    return GetBoreParameter(kCounterboreHole, RDxHole::kBoreDepth, result);
  }
  HRESULT get_CountersinkAngle(Parameter** result) override {
    return GetBoreParameter(kCountersinkHole, RDxHole::kCountersinkAngle, result);
  }
  HRESULT get_SpotfaceDiameter(Parameter** result) override {
    return GetBoreParameter(kSpotfaceHole, RDxHole::kBoreDiameter, result);
  }
  HRESULT get_SpotfaceDepth(Parameter** result) override {
    return GetBoreParameter(kSpotfaceHole, RDxHole::kBoreDepth, result);
  }
  HRESULT get_FacesOfKind1(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kEnd, faces);
  }
  HRESULT get_FacesOfKind2(Faces** faces) override {
    return this->GetFacesOfType(FaceQueryType::kSide, faces);
  }
  HRESULT get_Sketch(PlanarSketch** result) override;
  HRESULT get_CenterPoints(ObjectCollection** result) override;
  HRESULT put_CenterPoints(IUnknown* points) override;
  HRESULT get_ExtentType(LONG* kind) override;
  HRESULT get_Extent(PartFeatureExtent** result) override;
  HRESULT SetPlain() override;
  HRESULT SetCounterbore(VARIANT diameter, VARIANT depth) override {
    return SetShape(RDxHoleTypeEnum::kCounterbore, diameter, depth);
  }
  HRESULT SetCountersink(VARIANT diameter, VARIANT angle) override {
    return SetShape(RDxHoleTypeEnum::kCountersink, diameter, angle);
  }
  HRESULT SetSpotface(VARIANT diameter, VARIANT depth) override {
    return SetShape(RDxHoleTypeEnum::kSpotface, diameter, depth);
  }
  HRESULT get_HoleDepth(double* depth) override;
  HRESULT get_ClearanceInfo(HoleClearanceInfo** result) override;
  HRESULT put_ClearanceInfo(HoleClearanceInfo* info) override;
  HRESULT get_IsClearanceHole(VARIANT_BOOL* value) override;
  HRESULT get_CountersinkDepth(double* depth) override;
  HRESULT SetDistanceExtent(VARIANT distance, LONG direction, VARIANT_BOOL flat,
                            VARIANT angle) override;
  HRESULT SetToExtent(IDispatch* termination, VARIANT_BOOL flag) override;
  HRESULT SetThroughAllExtent(LONG direction) override;
  HRESULT get_PlacementType(LONG* type) override;
  HRESULT get_PlacementDefinition(HolePlacementDefinition** result) override;
  HRESULT put_PlacementDefinition(HolePlacementDefinition* definition) override;
  HRESULT get_TerminationFlag(VARIANT_BOOL* value) override;
  HRESULT put_TerminationFlag(VARIANT_BOOL value) override;
  HRESULT get_DrillPointType(LONG* type) override;
  HRESULT put_DrillPointType(LONG type) override;
  HRESULT SetDistanceExtentWithDrillPoint(VARIANT distance, LONG direction, VARIANT drillPointType,
                                          VARIANT angle) override;
  HRESULT SetToExtentWithDrillPoint(IDispatch* termination, VARIANT_BOOL flag,
                                    VARIANT drillPointType, VARIANT angle) override;

 protected:
  // What a value given as text must be before it is sent: anything on a part's hole.
  virtual HRESULT CheckExpression(const KxFeatureValue&, RDxUnitKind) { return S_OK; }

 private:
  HRESULT GetHoleKind(RDxHoleTypeEnum& kind) const;
  // `result`, having dropped the thread information kept when the hole's own rule asks it.
  HRESULT ForgetThreadInfoAfter(HRESULT result);
  // Null unless the hole is of the kind.
  HRESULT GetBoreParameter(LONG kind, RDxStateSlot<RDxReal> slot, Parameter** result);
  HRESULT SetShape(RDxHoleTypeEnum kind, const VARIANT& diameter, const VARIANT& value);
  HRESULT SetExtent(const KxHoleExtent& extent);
  // The model's data of the hole; E_FAIL when it has none.
  HRESULT GetHoleData(MIxHoleData& data) const;

  KxExtentSlot extent_;
  KxKindChild<CKxThreadInfoBase> threadInfo_;
  KxKindChild<CKxHolePlacementDefinitionBase> placement_;
  KxChild<CKxHoleClearanceInfo> clearanceInfo_;
};

// A hole of a part, seen directly or through an occurrence.
class CKxHoleFeature final : public CKxHoleOf<CKxPartFeatureBase> {
 public:
  using CKxHoleOf::CKxHoleOf;

  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }
};

// A drill point code that may be left out, for 0x1F002; E_INVALIDARG for one that cannot be read
// or lies outside the codes, naming drillPointType.
HRESULT KxVariantToHoleEnum(const VARIANT& value, LONG& code);

// E_INVALIDARG, naming the argument, for a code that is no DrillPointTypeEnum.
HRESULT KxRequireDrillPointType(LONG code, std::wstring_view argument);

// E_INVALIDARG, naming the argument, unless the object that places or ends a hole is one of the
// document or seen by it: one left out, deleted, of no model or of another document.
HRESULT KxRequireHoleInput(IUnknown* input, _IKxTarvelonDocumentSupport* document,
                           std::wstring_view argument);

// The same for the face or work plane that a hole is drilled to; a document of null leaves the
// document unchecked.
HRESULT KxRequireHoleEnd(IDispatch* termination, _IKxTarvelonDocumentSupport* document);

// The angle of a drill point that takes one: left out, 118 degrees.
HRESULT KxReadDrillPointAngle(const VARIANT& angle, KxFeatureValue& value);

/*
 * Declares the API object of a loft and the collection through which lofts are found and made.
 * Values that exist at both ends share one private helper per kind, and a flag picks the end, so
 * start and end behave alike. Other loft classes call back through the public methods that are not
 * overrides: the live definition and the rails start a write with BeginLoftEdit, and the rails
 * read the model through the wire methods. The rails, the section dimensions and the live
 * definition are children held by the feature.
 */
#pragma once

#include "core/child.h"
#include "dsgmodel/features/swept/loft.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/swept/loft/loft_definition.h"

// A loft of a part, seen directly or through an occurrence.
class CKxLoftFeature final : public CKxPartFeature<LoftFeature, LoftFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  // One class serves both views of a loft, so a caller tells a proxy from the loft itself by this
  // code.
  LONG TypeCode() const override {
    return InContext() ? kLoftFeatureProxyObject : kLoftFeatureObject;
  }

  // The host's family of loft edits, and the loft to edit.
  HRESULT BeginLoftEdit(RDxFeature*& feature, IKxLoftOperations*& operations) const;
  // The wires of the sections; E_FAIL without them.
  HRESULT GetSectionWires(std::vector<RDxLoftWire*>& wires) const;
  // The live section dimensions; null unless the loft follows a centre line.
  HRESULT GetSectionDimensions(CComPtr<CKxLoftSectionDimensions>& dimensions);
  // The object that a wire was made from.
  HRESULT GetWireInput(RDxLoftWire* wire, IUnknown** result);
  HRESULT GetWireTangentPlane(RDxLoftWire* wire, IDispatch** result);

  HRESULT get_Closed(VARIANT_BOOL* closed) override;
  HRESULT get_StartFace(Face** face) override { return GetEndFace(true, face); }
  HRESULT get_EndFace(Face** face) override { return GetEndFace(false, face); }
  HRESULT get_FacesOfKind2(Faces** faces) override;
  // The flags are start and then angle: true, true reads the start angle, true, false the start
  // weight and false, true the end angle. Swapping them still compiles and quietly reads another
  // value.
  HRESULT get_StartAngle(Parameter** angle) override { return GetEndParameter(true, true, angle); }
  HRESULT get_StartCondition(LoftConditionEnum* condition) override {
    return GetCondition(true, condition);
  }
  HRESULT get_StartWeight(Parameter** weight) override {
    return GetEndParameter(true, false, weight);
  }
  HRESULT get_EndAngle(Parameter** angle) override { return GetEndParameter(false, true, angle); }
  HRESULT get_EndCondition(LoftConditionEnum* condition) override {
    return GetCondition(false, condition);
  }
  HRESULT get_EndWeight(Parameter** weight) override {
    return GetEndParameter(false, false, weight);
  }
  HRESULT get_MapPointCurves(MapPointCurves** curves) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT get_RailEntities(ObjectCollection** rails) override;
  // The order matters to callers: the live definition takes item 1 as the start section and the
  // last item as the end section.
  HRESULT get_Sections(ObjectCollection** sections) override;
  HRESULT get_CentreLine(IDispatch** centreLine) override;
  HRESULT get_StartFlipTakeOffDirection(VARIANT_BOOL* flip) override { return GetFlip(true, flip); }
  HRESULT get_StartTangentPlane(IDispatch** plane) override { return GetTangentPlane(true, plane); }
  HRESULT get_EndFlipTakeOffDirection(VARIANT_BOOL* flip) override { return GetFlip(false, flip); }
  HRESULT get_EndTangentPlane(IDispatch** plane) override { return GetTangentPlane(false, plane); }
  HRESULT get_Rails(LoftRails** rails) override;
  // Edits are gated on this value: rails are added only to a regular or rail loft, a centre line
  // is set only on a regular or centre-line loft, and a rail loft refuses a change of its closed
  // flag.
  HRESULT get_LoftType(LoftTypeEnum* type) override;
  HRESULT get_LoftOption(VARIANT_BOOL* option) override;
  HRESULT get_Definition(LoftDefinition** definition) override;
  HRESULT put_Definition(LoftDefinition* definition) override;

 private:
  HRESULT GetEndWire(bool start, RDxLoftWire*& wire) const;
  HRESULT GetEndFace(bool start, Face** face);
  HRESULT GetCondition(bool start, LoftConditionEnum* condition);
  // Success with a null parameter is a valid answer to the live definition, which passes it on as
  // an empty object.
  HRESULT GetEndParameter(bool start, bool angle, Parameter** result);
  HRESULT GetFlip(bool start, VARIANT_BOOL* flip);
  HRESULT GetTangentPlane(bool start, IDispatch** plane);
  // The objects that the wires of a set were made from; S_FALSE and nothing when none is.
  HRESULT GetWireSetInputs(const RDxLoftWireSet* set, ObjectCollection** result);

  KxChild<CKxLoftRails> rails_;
  KxChild<CKxLoftSectionDimensions> dimensions_;
  KxChild<CKxLoftDefinitionLF, KxKeep::kWhileInUse> definition_;
};

// The lofts of a part, and the ways to make new ones.
class CKxLoftFeatures final : public KxFeatureCollection<LoftFeatures, LoftFeature, RDxLoft> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kLoftFeaturesObject; }

  HRESULT CreateMapPointCurves(ObjectCollection* sections, MapPointCurves** result) override;
  HRESULT Add(IDispatch* sections, FeatureOperationEnum operation, LoftConditionEnum startCondition,
              VARIANT startWeight, VARIANT startAngle, LoftConditionEnum endCondition,
              VARIANT endWeight, VARIANT endAngle, VARIANT_BOOL closed, VARIANT rails,
              VARIANT mapPointCurves, LoftFeature** result) override;
  HRESULT AddByDefinition(LoftDefinition* definition, LoftFeature** result) override;
  HRESULT CreateLoftDefinition(ObjectCollection* sections, FeatureOperationEnum operation,
                               LoftDefinition** result) override;
};

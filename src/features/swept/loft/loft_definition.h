#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "featsvc/swept/loft_operations.h"
#include "features/swept/loft/loft_rails.h"
#include "features/swept/loft/loft_rules.h"
#include "features/swept/loft/loft_section_dimensions.h"
#include "features/swept/loft/map_point_curves.h"

class CKxLoftFeature;

// Everything that a definition says, read through its interface, as the host takes it. It holds
// what the inputs point to.
struct KxLoftDefinitionValues {
  KxLoftInputs inputs;
  CComPtr<ObjectCollection> sections;
  CComPtr<IDispatch> centreLine;
  CComPtr<IDispatch> startPlane;
  CComPtr<IDispatch> endPlane;
  CComPtr<ObjectCollection> rails;
  CComPtr<LoftSectionDimensions> dimensions;
};

// Reads a definition for a new loft or a rebuilt one. The first failure ends it.
HRESULT KxReadLoftDefinition(LoftDefinition& definition, KxLoftDefinitionValues& values);

// How a loft leaves one end, as a definition holds it.
struct KxLoftEndValues {
  CComPtr<IDispatch> tangentPlane;
  CComVariant angle{kLoftRightAngle};
  CComVariant weight{0, VT_I4};
  LONG condition = kFreeLoftCondition;
  bool flip = false;
};

// A loft that a client describes before adding it, or before rebuilding a loft from it.
class CKxLoftDefinition final : public KxAutomation<XObjectSupport, LoftDefinition> {
 public:
  // The sections are the client's collection, which it clones.
  CKxLoftDefinition(KxObject& owner, ObjectCollection* sections, LONG operation);

  // Without memory for its own clone of the sections the definition is of no use; a collection
  // that cannot be cloned for another reason leaves it without sections.
  HRESULT CheckMade() const { return cloned_ == E_OUTOFMEMORY ? cloned_ : S_OK; }

  // All the values of a copy. A missing angle of a direction condition becomes a right angle, a
  // missing weight 0; the rails and section dimensions are copied from `rails` and `dimensions`.
  struct CopiedValues {
    IDispatch* centreLine = nullptr;
    bool closed = false;
    bool loftOption = false;
    CKxMapPointCurves* mapPoints = nullptr;
    LoftRails* rails = nullptr;
    LONG loftType = kRegularLoft;
    KxLoftEndValues start;
    KxLoftEndValues end;
    LoftSectionDimensions* dimensions = nullptr;
  };
  HRESULT Fill(const CopiedValues& values);

  HRESULT UpdateLoftType();

  HRESULT get_CentreLine(IDispatch** centreLine) override;
  HRESULT put_CentreLine(IDispatch* centreLine) override;
  HRESULT get_Closed(VARIANT_BOOL* closed) override;
  HRESULT put_Closed(VARIANT_BOOL closed) override;
  HRESULT get_StartAngle(VARIANT* angle) override { return GetAngle(start_, angle); }
  HRESULT put_StartAngle(VARIANT angle) override { return SetAngle(true, angle); }
  HRESULT get_StartCondition(LoftConditionEnum* condition) override;
  HRESULT put_StartCondition(LoftConditionEnum condition) override {
    return SetCondition(true, condition);
  }
  HRESULT get_StartWeight(VARIANT* weight) override { return GetWeight(start_, weight); }
  HRESULT put_StartWeight(VARIANT weight) override { return SetWeight(true, weight); }
  HRESULT get_StartFlipTakeOffDirection(VARIANT_BOOL* flip) override;
  HRESULT put_StartFlipTakeOffDirection(VARIANT_BOOL flip) override { return SetFlip(true, flip); }
  HRESULT get_StartTangentPlane(IDispatch** plane) override;
  HRESULT put_StartTangentPlane(IDispatch* plane) override {
    return SetTangentPlane(true, plane, E_FAIL);
  }
  HRESULT get_EndAngle(VARIANT* angle) override { return GetAngle(end_, angle); }
  HRESULT put_EndAngle(VARIANT angle) override { return SetAngle(false, angle); }
  HRESULT get_EndCondition(LoftConditionEnum* condition) override;
  HRESULT put_EndCondition(LoftConditionEnum condition) override {
    return SetCondition(false, condition);
  }
  HRESULT get_EndWeight(VARIANT* weight) override { return GetWeight(end_, weight); }
  HRESULT put_EndWeight(VARIANT weight) override { return SetWeight(false, weight); }
  HRESULT get_EndFlipTakeOffDirection(VARIANT_BOOL* flip) override;
  HRESULT put_EndFlipTakeOffDirection(VARIANT_BOOL flip) override { return SetFlip(false, flip); }
  HRESULT get_EndTangentPlane(IDispatch** plane) override;
  HRESULT put_EndTangentPlane(IDispatch* plane) override {
    return SetTangentPlane(false, plane, E_INVALIDARG);
  }
  HRESULT get_Rails(LoftRails** rails) override;
  HRESULT get_SectionDimensions(LoftSectionDimensions** dimensions) override;
  HRESULT get_MapPointCurves(MapPointCurves** curves) override;
  HRESULT put_MapPointCurves(MapPointCurves* curves) override;
  HRESULT get_LoftOption(VARIANT_BOOL* option) override;
  HRESULT put_LoftOption(VARIANT_BOOL option) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_Sections(ObjectCollection** sections) override;
  HRESULT put_Sections(ObjectCollection* sections) override;
  HRESULT get_LoftType(LoftTypeEnum* type) override;
  HRESULT Copy(LoftDefinition**) override { return KxNotImplemented(); }

 private:
  KxLoftEndValues& End(bool start) { return start ? start_ : end_; }
  // The first or the last section.
  HRESULT GetEndSection(bool start, CComPtr<IDispatch>& section) const;
  HRESULT GetAngle(const KxLoftEndValues& end, VARIANT* angle) const;
  HRESULT GetWeight(const KxLoftEndValues& end, VARIANT* weight) const;
  HRESULT SetAngle(bool start, const VARIANT& angle);
  HRESULT SetCondition(bool start, LONG condition);
  HRESULT SetWeight(bool start, const VARIANT& weight);
  HRESULT SetFlip(bool start, VARIANT_BOOL flip);
  HRESULT SetTangentPlane(bool start, IDispatch* plane, HRESULT refusal);
  HRESULT RailCount(LONG& count) const;
  HRESULT DimensionCount(LONG& count) const;

  CComPtr<IDispatch> centreLine_;
  CComPtr<CKxMapPointCurves> mapPoints_;
  KxChild<CKxLoftRails> rails_;
  HRESULT cloned_ = S_OK;
  CComPtr<ObjectCollection> sections_;
  KxChild<CKxLoftSectionDimensions> dimensions_;
  bool closed_ = false;
  bool loftOption_ = false;
  KxLoftEndValues start_;
  KxLoftEndValues end_;
  LONG operation_;
  LONG loftType_ = kRegularLoft;
};

// The definition of a loft that is there: it reads the loft on every call, and its setters edit it
// through the host at once.
class CKxLoftDefinitionLF final : public KxAutomation<XObjectSupport, LoftDefinition> {
 public:
  explicit CKxLoftDefinitionLF(CKxLoftFeature& feature);

  HRESULT get_CentreLine(IDispatch** centreLine) override;
  HRESULT put_CentreLine(IDispatch* centreLine) override;
  HRESULT get_Closed(VARIANT_BOOL* closed) override;
  HRESULT put_Closed(VARIANT_BOOL closed) override;
  HRESULT get_StartAngle(VARIANT* angle) override { return GetEndParameter(true, true, angle); }
  HRESULT put_StartAngle(VARIANT) override { return KxAlwaysFail(); }
  HRESULT get_StartCondition(LoftConditionEnum* condition) override;
  HRESULT put_StartCondition(LoftConditionEnum condition) override {
    return SetCondition(true, condition);
  }
  HRESULT get_StartWeight(VARIANT* weight) override { return GetEndParameter(true, false, weight); }
  HRESULT put_StartWeight(VARIANT) override { return KxAlwaysFail(); }
  HRESULT get_StartFlipTakeOffDirection(VARIANT_BOOL* flip) override;
  HRESULT put_StartFlipTakeOffDirection(VARIANT_BOOL flip) override { return SetFlip(true, flip); }
  HRESULT get_StartTangentPlane(IDispatch** plane) override;
  HRESULT put_StartTangentPlane(IDispatch* plane) override { return SetTangentPlane(true, plane); }
  HRESULT get_EndAngle(VARIANT* angle) override { return GetEndParameter(false, true, angle); }
  HRESULT put_EndAngle(VARIANT) override { return KxAlwaysFail(); }
  HRESULT get_EndCondition(LoftConditionEnum* condition) override;
  HRESULT put_EndCondition(LoftConditionEnum condition) override {
    return SetCondition(false, condition);
  }
  HRESULT get_EndWeight(VARIANT* weight) override { return GetEndParameter(false, false, weight); }
  HRESULT put_EndWeight(VARIANT) override { return KxAlwaysFail(); }
  HRESULT get_EndFlipTakeOffDirection(VARIANT_BOOL* flip) override;
  HRESULT put_EndFlipTakeOffDirection(VARIANT_BOOL flip) override { return SetFlip(false, flip); }
  HRESULT get_EndTangentPlane(IDispatch** plane) override;
  HRESULT put_EndTangentPlane(IDispatch* plane) override { return SetTangentPlane(false, plane); }
  HRESULT get_Rails(LoftRails** rails) override;
  HRESULT get_SectionDimensions(LoftSectionDimensions** dimensions) override;
  HRESULT get_MapPointCurves(MapPointCurves** curves) override;
  HRESULT put_MapPointCurves(MapPointCurves* curves) override;
  HRESULT get_LoftOption(VARIANT_BOOL* option) override;
  HRESULT put_LoftOption(VARIANT_BOOL option) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_Sections(ObjectCollection** sections) override;
  HRESULT put_Sections(ObjectCollection* sections) override;
  HRESULT get_LoftType(LoftTypeEnum* type) override;
  HRESULT Copy(LoftDefinition** copy) override;

 private:
  CKxLoftFeature& Feature() const { return OwnerAs<CKxLoftFeature>(); }
  // The loft and its editor.
  HRESULT BeginLoftEdit(RDxFeature*& feature, IKxLoftOperations*& operations) const;
  HRESULT GetEndSection(bool start, CComPtr<IDispatch>& section) const;
  HRESULT GetEndParameter(bool start, bool angle, VARIANT* value) const;
  HRESULT SetCondition(bool start, LONG condition);
  HRESULT SetFlip(bool start, VARIANT_BOOL flip);
  HRESULT SetTangentPlane(bool start, IDispatch* plane);
  HRESULT ReadEnd(bool start, KxLoftEndValues& end);
};

// The definition behind `object`: this system's client definition, or null.
CKxLoftDefinition* KxAsLoftDefinition(IUnknown* object);

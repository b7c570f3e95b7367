#pragma once

#include <string>

#include "core/arguments/transient_measure.h"
#include "core/automation.h"
#include "idl/features/pattern_boundary.h"

class IKxPatternEdits;
class KxFeatureOwner;
class RDx2dSketchPattern;
class RDxPattern;
struct KxPatternBoundaryInputs;

// What the owner of a live boundary setting gives it: the definition of a sketch pattern, and
// through it the pattern and its document, or that of a pattern feature.
class KxBoundarySettingOwner {
 public:
  // Null while the definition's pattern is gone, and for the definition of a pattern feature.
  virtual RDx2dSketchPattern* GetBoundaryPattern() const { return nullptr; }
  // The pattern feature whose definition it is; null for a sketch pattern's definition.
  virtual const KxFeatureOwner* GetBoundaryFeatureOwner() const { return nullptr; }

 protected:
  ~KxBoundarySettingOwner() = default;
};

// The boundary of a pattern as it is. For a pattern feature it reads the pattern and edits it
// through the feature creator. For a sketch pattern it reads the pattern's boundary, and keeps
// what a client writes to it, which answers first, until its definition next edits the pattern.
class CKxPatternBoundarySetting final : public KxAutomation<KxObject, PatternBoundarySetting> {
 public:
  CKxPatternBoundarySetting(KxObject& owner, KxBoundarySettingOwner& model);

  LONG TypeCode() const override { return kPatternBoundarySettingObject; }

  // What the definition passes on to the pattern: null, or none written, for each not held.
  IDispatch* HeldProfile() const { return profile_; }
  IDispatch* HeldPoint() const { return point_; }
  bool HoldsInclusionType() const { return inclusionHeld_; }

  KX_MEMBERS(PatternBoundarySetting);

 private:
  HRESULT GetPattern(RDx2dSketchPattern*& pattern) const;
  // The pattern feature's pattern; E_FAIL once it is gone.
  HRESULT GetFeaturePattern(RDxPattern*& pattern) const;
  // The first line of an edit of a pattern feature's boundary: E_FAIL for an assembly's feature.
  HRESULT BeginBoundaryEdit(RDxPattern*& pattern, IKxPatternEdits*& edits) const;
  // The boundary as the pattern holds it, to be given back with one value changed.
  HRESULT ReadFeatureBoundary(const RDxPattern& pattern, KxPatternBoundaryInputs& inputs,
                              CComPtr<IDispatch>& boundary, CComPtr<IDispatch>& point);
  // A length as the pattern takes it: a number as it is, a text or a parameter by its value.
  HRESULT ReadOffset(const VARIANT& value, double& offset);

  KxBoundarySettingOwner& model_;
  CComPtr<IDispatch> profile_;
  CComPtr<IDispatch> point_;
  PatternBoundaryInclusionTypeEnum inclusion_ = kGeometryInsideBoundary;
  bool inclusionHeld_ = false;
};

// A boundary that is yet to be given to a new pattern: it only holds its values.
class CKxTransientPatternBoundarySetting final
    : public KxAutomation<KxObject, PatternBoundarySetting> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kPatternBoundarySettingObject; }

  // For a copy, which takes the values unchecked.
  void HoldInclusionType(PatternBoundaryInclusionTypeEnum value) { inclusion_ = value; }
  void HoldOffset(std::wstring expression, double number) {
    offset_.Set(std::move(expression), number);
  }

  KX_MEMBERS(PatternBoundarySetting);

 private:
  CComPtr<IDispatch> boundary_;
  PatternBoundaryInclusionTypeEnum inclusion_ = kGeometryInsideBoundary;
  CComPtr<IDispatch> point_;
  // An accepted text also sets the number to its length.
  KxTransientMeasure offset_{RDxUnitKind::kLength, L"0.0 in", 0,
                             KxTransientMeasure::TextNumber::kEvaluated};
  bool flip_ = false;
};

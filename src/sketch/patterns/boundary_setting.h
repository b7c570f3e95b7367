#pragma once

#include <string>

#include "core/automation.h"
#include "idl/features/pattern_boundary.h"

class RDx2dSketchPattern;

// What the owner of a live boundary setting gives it: a sketch pattern definition, and through
// it the pattern and its document.
class KxBoundarySettingOwner {
 public:
  // Null while the definition's pattern is gone.
  virtual RDx2dSketchPattern* GetBoundaryPattern() const = 0;

 protected:
  ~KxBoundarySettingOwner() = default;
};

// The boundary of a sketch pattern as it is. It reads the pattern's boundary, and keeps what a
// client writes to it, which answers first, until its definition next edits the pattern.
class CKxPatternBoundarySetting final : public KxAutomation<KxObject, PatternBoundarySetting> {
 public:
  CKxPatternBoundarySetting(KxObject& owner, KxBoundarySettingOwner& model);

  LONG TypeCode() const override { return kPatternBoundarySettingObject; }

  // What the definition passes on to the pattern: null, or none written, for each not held.
  IDispatch* HeldProfile() const { return profile_; }
  IDispatch* HeldPoint() const { return point_; }
  bool HoldsInclusionType() const { return inclusionHeld_; }

  HRESULT get_Boundary(IDispatch** value) override;
  HRESULT put_Boundary(IDispatch* value) override;
  HRESULT get_BoundaryInclusionType(PatternBoundaryInclusionTypeEnum* value) override;
  HRESULT put_BoundaryInclusionType(PatternBoundaryInclusionTypeEnum value) override;
  HRESULT get_BoundaryPoint(IDispatch** value) override;
  HRESULT put_BoundaryPoint(IDispatch* value) override;
  HRESULT get_BoundaryOffset(VARIANT* value) override;
  HRESULT put_BoundaryOffset(VARIANT value) override;
  HRESULT get_FlipBoundaryOffset(VARIANT_BOOL* value) override;
  HRESULT put_FlipBoundaryOffset(VARIANT_BOOL value) override;
  HRESULT Copy(PatternBoundarySetting** result) override;
  HRESULT SetBoundaryData(VARIANT boundary, VARIANT inclusionType, VARIANT point, VARIANT offset,
                          VARIANT flip) override;
  HRESULT GetBoundaryData(IDispatch** boundary, PatternBoundaryInclusionTypeEnum* inclusionType,
                          IDispatch** point, double* offset, VARIANT_BOOL* flip) override;

 private:
  HRESULT GetPattern(RDx2dSketchPattern*& pattern) const;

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

  // For a copy, which takes the value unchecked.
  void HoldInclusionType(PatternBoundaryInclusionTypeEnum value) { inclusion_ = value; }

  HRESULT get_Boundary(IDispatch** value) override;
  HRESULT put_Boundary(IDispatch* value) override;
  HRESULT get_BoundaryInclusionType(PatternBoundaryInclusionTypeEnum* value) override;
  HRESULT put_BoundaryInclusionType(PatternBoundaryInclusionTypeEnum value) override;
  HRESULT get_BoundaryPoint(IDispatch** value) override;
  HRESULT put_BoundaryPoint(IDispatch* value) override;
  HRESULT get_BoundaryOffset(VARIANT* value) override;
  HRESULT put_BoundaryOffset(VARIANT value) override;
  HRESULT get_FlipBoundaryOffset(VARIANT_BOOL* value) override;
  HRESULT put_FlipBoundaryOffset(VARIANT_BOOL value) override;
  HRESULT Copy(PatternBoundarySetting** result) override;
  HRESULT SetBoundaryData(VARIANT boundary, VARIANT inclusionType, VARIANT point, VARIANT offset,
                          VARIANT flip) override;
  HRESULT GetBoundaryData(IDispatch** boundary, PatternBoundaryInclusionTypeEnum* inclusionType,
                          IDispatch** point, double* offset, VARIANT_BOOL* flip) override;

 private:
  CComPtr<IDispatch> boundary_;
  PatternBoundaryInclusionTypeEnum inclusion_ = kGeometryInsideBoundary;
  CComPtr<IDispatch> point_;
  std::wstring offsetExpression_ = L"0.0 in";
  double offset_ = 0;
  bool flip_ = false;
};

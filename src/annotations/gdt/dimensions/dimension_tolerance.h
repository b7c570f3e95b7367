#pragma once

#include "paramcore/units/unit_system.h"

#include <string>
#include <string_view>

#include "annomodel/dimensions.h"
#include "core/automation.h"
#include "core/object.h"
#include "core/object_support.h"
#include "idl/parameters/object_types.h"
#include "idl/parameters/tolerance.h"

// The tolerance that a dimension's definition in memory asks for: a pending request, which the
// builder writes into the dimension. A side given as text keeps its text, and reads as
// E_UNEXPECTED until a number replaces it.
struct KxPendingTolerance {
  DUxDimTolerance tolerance;
  std::wstring upperText;
  std::wstring lowerText;
};

// The members of `Tolerance` that both tolerances of a dimension answer themselves.
#define KX_DIMENSION_TOLERANCE_MEMBERS                                                \
  HRESULT get_Parent(IDispatch** result) override;                                    \
  HRESULT get_ToleranceType(ToleranceTypeEnum* type) override;                        \
  HRESULT get_Upper(double* upper) override;                                          \
  HRESULT get_Lower(double* lower) override;                                          \
  HRESULT get_HoleTolerance(BSTR* fit) override;                                      \
  HRESULT get_ShaftTolerance(BSTR* fit) override;                                     \
  HRESULT SetToDefault() override;                                                    \
  HRESULT SetToDeviation(VARIANT upper, VARIANT lower) override;                      \
  HRESULT SetToFits(ToleranceTypeEnum type, BSTR holeFit, BSTR shaftFit) override;    \
  HRESULT SetToLimitsStacked(VARIANT upper, VARIANT lower) override;                  \
  HRESULT SetToLimits(ToleranceTypeEnum type, VARIANT upper, VARIANT lower) override; \
  HRESULT Reserved() override {                                                       \
    return E_NOTIMPL;                                                                 \
  }                                                                                   \
  HRESULT SetToSingleFit(ToleranceTypeEnum, BSTR) override {                          \
    return E_NOTIMPL;                                                                 \
  }                                                                                   \
  HRESULT SetToSymmetric(VARIANT value) override;                                     \
  HRESULT SetToMin() override;                                                        \
  HRESULT SetToMax() override;                                                        \
  HRESULT SetToType31245() override;                                                  \
  HRESULT SetToMethod2() override

// The tolerance of a dimension's definition in memory. A refused setter leaves the request as
// it was.
class CKxTransientModelDimensionTolerance final : public KxAutomation<KxObject, Tolerance> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kToleranceObject; }

  const KxPendingTolerance& Pending() const { return pending_; }
  void SetPending(const KxPendingTolerance& pending) { pending_ = pending; }

  KX_DIMENSION_TOLERANCE_MEMBERS;

 private:
  HRESULT SetMethod(int method);

  KxPendingTolerance pending_;
};

// A side of a tolerance as a client gives it, as `argument`: a number, or a text kept as it is.
// E_INVALIDARG for a null text, and what a failing conversion gives for anything else.
HRESULT KxReadToleranceSide(const VARIANT& value, std::wstring_view argument, double& number,
                            std::wstring& text);
// The measure of a tolerance whose texts carry their units: a text that is no plain number is an
// expression of the measure in the fragment's document ("0.05 mm", "0.5 deg"), read in database
// units. Without a fragment a text is only a plain number.
struct KxToleranceMeasure {
  const RDxFragment* fragment = nullptr;
  RDxUnitKind kind = RDxUnitKind::kLength;
};

// A side of a made annotation's tolerance: a number, or a text read as one. E_INVALIDARG for a
// null or an empty text, E_FAIL for one that reads as no number.
HRESULT KxReadMadeToleranceSide(const VARIANT& value, std::wstring_view argument, double& number,
                                const KxToleranceMeasure& measure = {});

// The tolerance of a made dimension, read from its box on every call and written at once. A
// side given as text is read as a number; a fit must be one of the host's (or "N/A").
class CKxModelDimensionTolerance final : public KxAutomation<XObjectSupport, Tolerance> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kToleranceObject; }

  KX_DIMENSION_TOLERANCE_MEMBERS;

 private:
  HRESULT Read(DUxDimTolerance& tolerance) const;
  HRESULT Write(const DUxDimTolerance& tolerance);
  HRESULT WriteMethod(int method);
  HRESULT SetSides(int method, const VARIANT& upper, const VARIANT& lower);
};

// A tolerance's value as the builder writes it: the number, or the text read as one, finite.
HRESULT KxToleranceValueOf(double value, const std::wstring& text,
                           const KxToleranceMeasure& measure, double& number);

#pragma once

#include <string_view>

#include "idl/parameters/tolerance.h"
#include "paramcore/parameters/real.h"
#include "parameters/children/child.h"

// The names that the interface gives the two deviations of a tolerance.
struct KxDeviationNames {
  std::wstring_view upper = L"upper";
  std::wstring_view lower = L"lower";
};

// The tolerance of a parameter. A text or a truth value has the default one, and takes no other.
class CKxTolerance final : public KxParameterChild<Tolerance, kToleranceObject> {
 public:
  using KxParameterChild::KxParameterChild;

  HRESULT get_ToleranceType(ToleranceTypeEnum* type) override;
  HRESULT get_Upper(double* upper) override;
  HRESULT get_Lower(double* lower) override;
  HRESULT get_HoleTolerance(BSTR* fit) override;
  HRESULT get_ShaftTolerance(BSTR* fit) override;

  HRESULT SetToDefault() override { return SetType(kDefaultTolerance); }
  HRESULT SetToMin() override { return SetType(kMinTolerance); }
  HRESULT SetToMax() override { return SetType(kMaxTolerance); }
  HRESULT SetToType31245() override { return SetType(kBasicTolerance); }

  HRESULT SetToSymmetric(VARIANT value) override;
  HRESULT SetToDeviation(VARIANT upper, VARIANT lower) override;
  HRESULT SetToLimitsStacked(VARIANT upper, VARIANT lower) override;
  HRESULT SetToLimits(ToleranceTypeEnum type, VARIANT upper, VARIANT lower) override;
  HRESULT SetToFits(ToleranceTypeEnum type, BSTR holeFit, BSTR shaftFit) override;
  HRESULT SetToSingleFit(ToleranceTypeEnum type, BSTR fit) override;

  HRESULT Reserved() override { return KxNotImplemented(); }
  HRESULT SetToMethod2() override { return KxNotImplemented(); }

 private:
  HRESULT Read(RDxTolerance& tolerance) const;
  HRESULT GetDeviation(double RDxTolerance::*side, double* deviation) const;
  HRESULT GetFit(std::wstring RDxTolerance::*side, BSTR* fit) const;

  HRESULT GetNumber(RDxReal*& number) const;
  // The `argument` is the value's name in the interface.
  HRESULT GetValueText(const VARIANT& value, std::wstring_view argument, const RDxUnitComplex& unit,
                       std::wstring& text) const;

  // Runs `setValues` and then sets the type, as one step: a refused value changes nothing.
  template <class SetValues>
  HRESULT Change(ToleranceTypeEnum type, SetValues setValues);
  HRESULT SetType(ToleranceTypeEnum type);
  HRESULT SetDeviations(ToleranceTypeEnum type, const VARIANT& upper, const VARIANT& lower,
                        const KxDeviationNames& names = {});
};

#pragma once

#include <optional>

#include "paramcore/expressions/expression.h"
#include "paramcore/parameters/equation.h"
#include "paramcore/parameters/scalar.h"
#include "paramcore/parameters/tolerance.h"

// A number with a unit, given by an expression. Values are in database units.
// paramcore/parameters/param_util.h makes one as a parameter of a feature or a dimension.
class KX_HOST_API RDxReal : public RDxScalar {
  RSE_OBJECT(RDxReal, RDxScalar);

  using EToleranceDisplayType = RDxToleranceDisplayType;

  explicit RDxReal(double value = 0, const RDxUnitComplex& unit = {});

  RDxValueKind GetValueKind() const final { return RDxValueKind::kNumeric; }

  // The value that the model uses: the nominal one, or a limit of the tolerance.
  double GetValue() const;
  double GetNominalValue() const { return *nominal_; }
  const RDxUnitComplex& GetUnitType() const { return *unit_; }
  const RDxExpression& GetExpression() const { return *expression_; }

  // These give E_INVALIDARG for what is malformed, not finite or of another kind than the unit.
  // The value is there at once; dependents follow, and a cycle fails, at commit.
  HRESULT SetExpression(std::wstring_view text);
  // What `SetExpression` would take, without taking it: E_INVALIDARG as it gives, and E_FAIL,
  // which says so, for an expression that would make the parameter refer to itself.
  HRESULT CheckExpression(std::wstring_view text) const;
  HRESULT SetValue(double value);
  HRESULT SetUnitType(const RDxUnitComplex& unit);

  const RDxTolerance& GetTolerance() const { return *tolerance_; }
  void SetTolerance(RDxTolerance tolerance) { tolerance_.Set(std::move(tolerance)); }
  bool HasTolerance() const { return GetToleranceType() != EToleranceDisplayType::kDefault; }
  EToleranceDisplayType GetToleranceType() const { return tolerance_->type; }
  RDxComputeType GetValueType() const { return tolerance_->computeType; }
  double GetMaxTolerance() const { return tolerance_->upper; }
  double GetMinTolerance() const { return tolerance_->lower; }
  double GetMaxValue() const { return *nominal_ + tolerance_->upper; }
  double GetMinValue() const { return *nominal_ + tolerance_->lower; }
  const std::wstring& GetHoleSym() const { return tolerance_->holeSymbol; }
  const std::wstring& GetShaftSym() const { return tolerance_->shaftSymbol; }

  // Its own, or else the document's default for lengths or for angles.
  int GetPrecision() const;
  bool HasPrecisionOverride() const { return precision_->has_value(); }
  void SetPrecision(std::optional<int> precision) { precision_.Set(precision); }

 protected:
  HRESULT Compute() override;

 private:
  void Assign(const RDxExpression& expression, double value);
  bool IsHeld(const RDxExpression& expression, double value) const;
  bool WouldReachItself(const RDxExpression& expression) const;
  std::optional<RDxExpression> ParseOwn(std::wstring_view text) const;
  std::optional<double> ValueOf(const RDxExpression& expression) const;

  RSeField<RDxUnitComplex> unit_;
  RDxInput<RDxExpression> expression_;
  RSeField<double> nominal_;
  RDxLink<RDxEquation> equation_{this};
  RDxInput<RDxTolerance> tolerance_{this};
  RSeField<std::optional<int>> precision_{this};
};

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dsgmodel/sketch/constraint2.h"
#include "paramcore/parameters/real.h"
#include "platform/export.h"

// What the geometry of a dimension measures, and between which of its places.
struct RDxMeasurement {
  double value = 0;
  std::vector<ZmGePoint2d> places;
};

// What a dimension keeps for clients; the model does not read it.
struct RDxDimensionDisplay {
  ZmGePoint2d textPosition;
  std::int64_t tag = 0;
  bool flag = false;
};

// A length or an angle with a parameter. A driving dimension depends on its parameter; the
// parameter of a driven one depends on the dimension, which gives it what the geometry measures.
class KX_HOST_API RDxDimension2 : public RDxConstraint2 {
  RSE_OBJECT(RDxDimension2, RDxConstraint2);

  // Nothing while the geometry has no such measure.
  virtual std::optional<RDxMeasurement> Measure() const = 0;

  // Makes the parameter of a new dimension. E_INVALIDARG when there is nothing to measure.
  HRESULT CreateParameter(bool driven);
  RDxReal* GetParameter() const { return *parameter_; }

  bool IsDriven() const { return GetParameter()->IsFlagOn(RDxScalar::kDrivenFlag); }
  HRESULT SetDriven(bool driven);

  // Gives the parameter the value that the geometry has now.
  HRESULT Remeasure();

  const RDxDimensionDisplay& GetDisplay() const { return *display_; }
  void SetDisplay(const RDxDimensionDisplay& display) { display_.Set(display); }

 protected:
  using RDxConstraint2::RDxConstraint2;

  virtual RDxUnitKind GetUnitKind() const { return RDxUnitKind::kLength; }

  // Brings the geometry to the value. There is no solver, so most kinds leave it as it is.
  virtual HRESULT Drive(double) { return S_OK; }

 private:
  HRESULT Compute() override;
  bool RefusesFailure(bool touched) const override { return touched || !IsDriven(); }

  RSeField<RSeRef<RDxReal>> parameter_{this};
  RSeField<RDxDimensionDisplay> display_{this};
};

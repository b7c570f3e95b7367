#pragma once

#include <memory>
#include <optional>

#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/equation_coordinates3.h"
#include "paramcore/parameters/real.h"
#include "platform/export.h"

// The three equations of a curve in space and the two parameters between whose values their
// argument t runs. The equations may use the document's parameters as well, and the shape follows
// each of them.
class KX_HOST_API RDxEquationCurve3 : public RDxNode {
  RSE_OBJECT(RDxEquationCurve3, RDxNode);

  RDxEquationCurve3(const RDxEquationDefinition3& definition, RDxReal* start, RDxReal* end);

  const RDxEquationDefinition3& GetDefinition() const { return *definition_; }
  // E_INVALIDARG for an equation that cannot be read; nothing changes then.
  HRESULT SetDefinition(const RDxEquationDefinition3& definition);

  RDxReal* GetStartParameter() const { return start_; }
  RDxReal* GetEndParameter() const { return end_; }

  // A cubic spline through points of the curve at even steps of its argument. E_INVALIDARG where
  // the equations have no value, give a measure of another kind, or give a single point.
  HRESULT Sample(ZmGeNurbCurve3d& shape) const;
  const ZmGeNurbCurve3d& GetShape() const { return *shape_; }

 private:
  HRESULT Compute() override;

  RDxInput<RDxEquationDefinition3> definition_;
  RDxLink<RDxReal> start_;
  RDxLink<RDxReal> end_;
  RSeList<RDxNode*> variables_{this};
  RSeField<ZmGeNurbCurve3d> shape_{this};
};

// A curve of a 3D sketch whose shape its equations give.
class KX_HOST_API RDxEquationSpline3 : public RDxRefSpline3 {
  RSE_OBJECT(RDxEquationSpline3, RDxRefSpline3);

  explicit RDxEquationSpline3(RDxEquationCurve3& equations);

  LONG GetTypeCode() const override;
  bool IsEquationDrivenCurve() const override { return true; }
  RDxEquationCurve3* GetEquationCurve() const { return equations_; }

  // Null while the equations give no shape.
  const ZmGeNurbCurve3d* GetSpline3() const { return shape_->has_value() ? &**shape_ : nullptr; }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

 private:
  HRESULT Compute() override;

  RDxLink<RDxEquationCurve3> equations_;
  RSeField<std::optional<ZmGeNurbCurve3d>> shape_{this};
};

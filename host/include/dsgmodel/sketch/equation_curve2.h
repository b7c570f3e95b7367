#pragma once

#include <string>

#include "dsgmodel/sketch/spline2.h"
#include "paramcore/parameters/real.h"
#include "platform/export.h"

// How the equations of a curve give its points.
enum class RDxEquationForm {
  kParametric = 0,  // Two coordinates, each a function of the plain number t.
  kExplicit = 1,    // y as a function of the plain number x, which is read in the length unit.
};

// What the coordinates of a parametric curve are.
enum class RDxEquationCoordinates {
  kCartesian = 0,  // x and y, lengths
  kPolar = 1,      // the distance from the origin, a length, and the angle
};

// The equations as they were entered. An explicit curve has no second one.
struct RDxEquationDefinition {
  RDxEquationForm form = RDxEquationForm::kParametric;
  RDxEquationCoordinates coordinates = RDxEquationCoordinates::kCartesian;
  std::wstring first;
  std::wstring second;
};

// The equations of a curve and the two parameters between whose values its argument runs. The
// equations may use the document's parameters as well. The spline that it drives takes its shape
// from it, and has its ends moved along.
class KX_HOST_API RDxEquationCurve2 : public RDxNode {
  RSE_OBJECT(RDxEquationCurve2, RDxNode);

  RDxEquationCurve2(const RDxEquationDefinition& definition, RDxReal* start, RDxReal* end);

  const RDxEquationDefinition& GetDefinition() const { return *definition_; }
  // E_INVALIDARG for an equation that cannot be read.
  HRESULT SetDefinition(const RDxEquationDefinition& definition);

  RDxReal* GetStartParameter() const { return start_; }
  RDxReal* GetEndParameter() const { return end_; }

  // A cubic spline through points of the curve at even steps of its argument. E_INVALIDARG where
  // the equations have no value, give a measure of another kind, or give a single point.
  HRESULT Sample(ZmGeNurbCurve2d& shape) const;
  const ZmGeNurbCurve2d& GetShape() const { return *shape_; }

 private:
  HRESULT Compute() override;

  RDxInput<RDxEquationDefinition> definition_;
  RDxLink<RDxReal> start_;
  RDxLink<RDxReal> end_;
  RSeList<RDxNode*> variables_{this};
  RSeField<ZmGeNurbCurve2d> shape_{this};
};

// A spline whose shape its equations give.
class KX_HOST_API RDxEquationSpline2 : public RDxRefSpline {
  RSE_OBJECT(RDxEquationSpline2, RDxRefSpline);

  // `shape` is what the equations give now.
  RDxEquationSpline2(RDxPlanarSketch& sketch, RDxPoints2 ends, RDxEquationCurve2& equations,
                     ZmGeNurbCurve2d shape);

  bool IsEquationDrivenCurve() const override { return true; }
  RDxEquationCurve2* GetEquationCurve() const { return equations_; }

 private:
  HRESULT Compute() override;

  RDxLink<RDxEquationCurve2> equations_;
};

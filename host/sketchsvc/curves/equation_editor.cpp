/*
 * Creates and edits curves given by equations over a range. The range ends are model parameters,
 * and a helper object holds them with the definition and samples the spline. Any step that fails
 * ends the transaction's body with its error, so later steps never see a half-made equation.
 */
#include "equation_editor.h"

#include "apikit/early_return.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr auto kRangeKind = RDxUnitKind::kUnitless;

}  // namespace

HRESULT KxSketchEquationEditor::AddEquationCurve(RDxPlanarSketch& sketch,
                                                 const KxEquationCurveInput& input,
                                                 RDxRefSpline*& curve) {
  return sketch.Transact(L"Sketch Equation Curve", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    RDxReal* start = nullptr;
    RDxReal* end = nullptr;
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, input.start, kRangeKind, start));
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, input.end, kRangeKind, end));
    // The constructor cannot report an error, so the definition is set once more through a call
    // whose result can be checked.
    auto* equations = fragment.CreateHelper<RDxEquationCurve2>(input.definition, start, end);
    KX_TRY(equations->SetDefinition(input.definition));

    ZmGeNurbCurve2d shape;
    // Sampling has to come first, because the two end points of the sketch are taken from the
    // sampled shape, which is then moved into the spline.
    KX_TRY(equations->Sample(shape));
    RDxPoints2 ends{sketch.AddCurvePoint(shape.startPoint()),
                    sketch.AddCurvePoint(shape.endPoint())};
    curve = sketch.Add<RDxEquationSpline2>(std::move(ends), *equations, std::move(shape));
    return S_OK;
  });
}

// The spline must be one made from an equation, not driven by something else, and still have both
// range parameters; otherwise the answer is E_FAIL before any change. The existing parameters get
// new values and are not replaced.
HRESULT KxSketchEquationEditor::EditEquationCurve(RDxRefSpline& curve,
                                                  const KxEquationCurveInput& input) {
  const auto* spline = KxMetaCast<RDxEquationSpline2>(&curve);
  RDxEquationCurve2* equations = spline ? spline->GetEquationCurve() : nullptr;
  KX_REQUIRE(equations && !curve.IsDriven(), E_FAIL);
  RDxReal* start = equations->GetStartParameter();
  RDxReal* end = equations->GetEndParameter();
  KX_REQUIRE(start && end, E_FAIL);
  return curve.Transact(L"Edit Equation Curve", [&] {
    KX_TRY(RDxParamUtil::SetParameter(*start, input.start));
    KX_TRY(RDxParamUtil::SetParameter(*end, input.end));
    KX_TRY(equations->SetDefinition(input.definition));
    ZmGeNurbCurve2d shape;
    // The sampled shape is dropped; what counts is the result, which makes the edit fail if the
    // new equation cannot be sampled over the new range.
    return equations->Sample(shape);
  });
}

/*
 * Evaluates text as a quantity of one kind, parsing it with the document's current unit for that
 * kind. Text that does not parse, has no value or measures something else gives nullopt, so asking
 * for a length never returns the number of an angle.
 */
#include "paramcore/parameters/measure_text.h"

#include "paramcore/expressions/expression.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/units/unit_util.h"

namespace RDxParamUtil {

std::optional<double> EvaluateMeasure(const RDxFragment& fragment, std::wstring_view text,
                                      RDxUnitKind kind) {
  const RDxUnitContext context = GetUnitContext(&fragment);
  const RDxUnitComplex unit = context.CurrentUnitSystem().Instance(kind);
  const std::optional<RDxExpression> expression =
      RDxExpression::Parse(text, context, &fragment, unit);
  const std::optional<RDxQuantity> quantity = expression ? expression->Evaluate() : std::nullopt;
  if (!quantity || !RDxUnitUtil::IsOfMeasure(quantity->type, unit.BaseType()))
    return std::nullopt;
  return quantity->value;
}

}  // namespace RDxParamUtil

#pragma once

#include <optional>
#include <string_view>

#include "paramcore/units/unit_system.h"
#include "platform/export.h"

class RDxFragment;

namespace RDxParamUtil {

// The value, in database units, of an expression of the measure in the fragment's document, as a
// parameter of that measure would take it; nothing for a text that is no such expression. The
// value may be infinite or not a number, which the caller judges.
KX_HOST_API std::optional<double> EvaluateMeasure(const RDxFragment& fragment,
                                                  std::wstring_view text, RDxUnitKind kind);

}  // namespace RDxParamUtil

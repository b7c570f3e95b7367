#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "idl/parameters/units.h"
#include "paramcore/expressions/expression.h"

// Units as clients know them: by their codes.
namespace UCxUnitUtil {

KX_HOST_API std::optional<std::wstring> GetStringFromType(const RDxUnitContext& context,
                                                          UnitsTypeEnum type);
// A unit that has no code of its own gives kCompoundUnit.
KX_HOST_API std::optional<UnitsTypeEnum> GetTypeFromString(std::wstring_view text);

// The base quantity whose current unit `type` stands for, if it is such a code.
KX_HOST_API std::optional<RDxBaseQuantity> GetCurrentUnitQuantity(UnitsTypeEnum type);

KX_HOST_API bool IsImperialUnit(const RDxUnitComplex& unit);
KX_HOST_API bool IsImperialCurrentUnitSystem(const RDxUnitContext& context);

// The same number as an expression in another format.
KX_HOST_API std::wstring ConvertValueFormat(const RDxUnitContext& context, RDxExprNumeric numeric,
                                            RDxEnglishLengthDisplay format);

}  // namespace UCxUnitUtil

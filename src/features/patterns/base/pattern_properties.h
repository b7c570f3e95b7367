#pragma once

#include <span>

#include "apikit/property_of_argument.h"

// Add of a pattern's definition in memory, which passes its properties on as the members of the
// record that the one-call members fill: a refusal that names the record's argument names the
// definition's property that held it, for what every pattern takes and for the kind's own
// `properties`. Answers `result`.
inline HRESULT KxNamePatternProperties(HRESULT result,
                                       std::span<const KxPropertyOfArgument> properties) {
  static constexpr KxPropertyOfArgument kCommon[] = {{L"features", L"PatternedFeatures"},
                                                     {L"solids", L"ParticipatingSolids"},
                                                     {L"creationMethod", L"CreationMethod"}};
  return KxNameThePropertyOfArgument(KxNameThePropertyOfArgument(result, kCommon), properties);
}

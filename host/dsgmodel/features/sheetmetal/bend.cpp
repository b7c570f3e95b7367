/*
 * Explains why a bend makes nothing by passing its radius, or no value if that is missing, to the
 * shared check.
 */
#include "dsgmodel/features/sheetmetal/bend.h"

#include "dsgmodel/features/sheetmetal/making_checks.h"

RSE_DEFINE_OBJECT(MBxBend);

std::wstring MBxBend::WhyNothingIsMade() const {
  const RDxReal* radius = GetState(kBendRadius);
  return MBxWhyBendRadiusMakesNothing(radius ? std::optional(radius->GetValue()) : std::nullopt);
}

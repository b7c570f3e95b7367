#include "parameters/parameter/driving_expression.h"

#include "asmmodel/constraints.h"
#include "compmodel/occurrence_pattern_service.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "core/type_codes.h"
#include "paramcore/parameters/real.h"

namespace {

// Angle, insert, tangent and mate; flush.
constexpr KxCodeRange kConstraintsWithOffset[] = {{0x6000700, 0x6000A00}, 0x6000C00};

}  // namespace

HRESULT KxSetDrivingExpression(const CCalvoraPvtFactory& factory, const RDxScalar& parameter,
                               const std::wstring& expression) {
  IKxOccurrencePatternService* service = nullptr;
  KX_REQUIRE(KxIsA<RDxReal>(&parameter), S_FALSE);
  KX_REQUIRE(SUCCEEDED(factory.GetOccurrencePatternService(service)), S_FALSE);

  for (RDxNode* dependent : parameter.Dependents()) {
    const LONG code = dependent->GetTypeCode();
    if (KxIsAmong(code, KxCodes::kAssemblyConstraint)) {
      auto* constraint = KxMetaCast<RDxAssyConstraint>(dependent);
      return constraint && KxIsAmong(code, kConstraintsWithOffset)
                 ? service->SetConstraintOffset(*constraint, expression)
                 : S_FALSE;
    }
    if (KxIsAmong(code, KxCodes::kOccurrencePattern)) {
      return KxNotYetAvailable("occurrence patterns");
    }
  }
  return S_FALSE;
}

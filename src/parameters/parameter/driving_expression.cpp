/*
 * Finds out whether an assembly constraint or a component pattern depends on a parameter, and if
 * so passes the new expression to the occurrence pattern service. The dependents are searched in
 * order, and the first one that settles the question ends the search.
 */
#include "parameters/parameter/driving_expression.h"

#include "asmmodel/constraints.h"
#include "compmodel/component_pattern.h"
#include "compmodel/occurrence_pattern_service.h"
#include "core/factory/private_factory.h"
#include "core/type_codes.h"
#include "paramcore/parameters/real.h"

namespace {

// Angle, insert, tangent and mate; flush.
constexpr KxCodeRange kConstraintsWithOffset[] = {{0x6000700, 0x6000A00}, 0x6000C00};

}  // namespace

HRESULT KxSetDrivingExpression(const CCalvoraPvtFactory& factory, const RDxScalar& parameter,
                               const std::wstring& expression) {
  IKxOccurrencePatternService* service = nullptr;
  // Parameters that are not real numbers, and documents that give no such service, are answered
  // like parameters that drive nothing here.
  KX_REQUIRE(KxIsA<RDxReal>(&parameter), S_FALSE);
  KX_REQUIRE(SUCCEEDED(factory.GetOccurrencePatternService(service)), S_FALSE);

  for (RDxNode* dependent : parameter.Dependents()) {
    const LONG code = dependent->GetTypeCode();
    // The first assembly constraint decides, even when it has no offset to set; later dependents
    // are then not looked at.
    if (KxIsAmong(code, KxCodes::kAssemblyConstraint)) {
      auto* constraint = KxMetaCast<RDxAssyConstraint>(dependent);
      return constraint && KxIsAmong(code, kConstraintsWithOffset)
                 ? service->SetConstraintOffset(*constraint, expression)
                 : S_FALSE;
    }
    // A pattern's count: the copy node that it drives names the pattern and which count it is.
    auto* copy = KxMetaCast<RDxComponentPatternConstraint>(dependent);
    if (!copy)
      continue;
    // The copy node does not point to its pattern directly. The path goes to the pattern node and
    // then to the first of that node's dependents that is a component pattern.
    RDxNode* patternNode = copy->GetPatternNode();
    KX_REQUIRE(patternNode, E_FAIL);
    RDxComponentPattern* pattern = nullptr;
    for (RDxNode* follower : patternNode->Dependents()) {
      if ((pattern = KxMetaCast<RDxComponentPattern>(follower)))
        break;
    }
    if (!pattern)
      continue;
    int which = 0;
    // A rectangular copy has two counts, told apart by comparing parameter addresses: the column
    // count gives 4 and the row count 5. A parameter that is neither is an error, not a reason to
    // search on. A polar copy has a single case, 6.
    if (const auto* rect = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(copy)) {
      which = rect->GetColumnCountParameter() == &parameter ? 4
              : rect->GetRowCountParameter() == &parameter  ? 5
                                                            : 0;
      KX_REQUIRE(which != 0, E_FAIL);
    } else if (KxIsA<RDxPolarUnassociatedComponentPatternCopy>(copy)) {
      which = 6;
    } else {
      continue;
    }
    return service->SetPatternCount(*pattern, expression, which);
  }
  return S_FALSE;
}

#pragma once

#include "asmmodel/assembly_service.h"

// The edits of relations between occurrences that the assembly service makes.
namespace KxConstraintOperations {

HRESULT Define(RDxAssembly& assembly, const KxConstraintRecord& record,
               RDxAssyConstraint*& constraint);
HRESULT SetLimitFlags(RDxAssyConstraint& constraint, bool extra, bool lower, bool upper);
HRESULT GetEntityKind(const FBxPathedObject& entity, KxConstraintEntityKind& kind);

}  // namespace KxConstraintOperations

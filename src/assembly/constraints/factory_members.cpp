// The private factory's ways to the constraints of an assembly.

#include "assembly/constraints/constraints.h"
#include "core/factory/private_factory.h"

// Asks for the same per-document collection that GetAssemblyConstraintObjectInContext draws its
// objects from.
HRESULT CCalvoraPvtFactory::GetAssemblyConstraints(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxAssemblyConstraints>(), iid, result);
}

// The reference must resolve to a constraint: a null one and one of another type are both refused
// with E_INVALIDARG before the collection is fetched.
HRESULT CCalvoraPvtFactory::GetAssemblyConstraintObjectInContext(
    const RSeFatTransactedRef* constraint, IKxComponentOccurrence* context,
    AssemblyConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(constraint, E_INVALIDARG);
  auto* internal = constraint->As<RDxAssyConstraint>();
  KX_REQUIRE(internal, E_INVALIDARG);
  CComPtr<CKxAssemblyConstraints> constraints;
  KX_TRY(PerDocument(constraints));
  return constraints->GetOrCreateConstraintObject(*internal, context, KX_IID_AND_OUT(result));
}

// A null context asks for the constraint without an occurrence; all checks are left to the call
// below.
HRESULT CCalvoraPvtFactory::GetAssemblyConstraintObject(const RSeFatTransactedRef* constraint,
                                                        AssemblyConstraint** result) {
  return GetAssemblyConstraintObjectInContext(constraint, nullptr, result);
}

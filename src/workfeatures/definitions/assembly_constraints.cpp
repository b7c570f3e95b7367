/*
 * Walks the immediate dependents of a work feature, keeps the constraints that are not joints, and
 * hands out their objects in an enumerator keyed by name.
 */
#include "workfeatures/definitions/assembly_constraints.h"

#include "asmmodel/constraints.h"
#include "core/enumerators/named_enumerator.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/geometry3.h"
#include "idl/assembly/constraints.h"
#include "idl/assembly/constraints_enumerator.h"
#include "paramcore/fragment.h"

namespace {

using CKxAssemblyConstraintsEnumerator =
    CKxVariantEnumT<AssemblyConstraintsEnumerator, AssemblyConstraint,
                    kAssemblyConstraintsEnumeratorObject>;

// With "Mate" and "Mate2" both taken, a further "Mate" tries "Mate2" and ends as "Mate3". The loop
// runs until a key is free, so no entry is overwritten.
std::wstring FreeKey(const KxNamedItems& items, const std::wstring& name) {
  std::wstring key = name;
  for (int counter = 2; items.contains(key); ++counter) {
    key = name + std::to_wstring(counter);
  }
  return key;
}

}  // namespace

HRESULT KxGetAssemblyConstraints(CCalvoraPvtFactory& factory, const RDxGeometry3& feature,
                                 AssemblyConstraintsEnumerator** result) {
  KxNamedItems items;
  for (RDxNode* dependent : RDxFragment::GetImmediateDependents(feature)) {
    auto* constraint = KxMetaCast<RDxAssyConstraint>(dependent);
    // Joints are listed by the assembly's joints, not among its constraints.
    if (!constraint || constraint->IsJoint()) {
      continue;
    }
    const RSeFatTransactedRef reference(constraint);
    CComPtr<AssemblyConstraint> object;
    // One failure ends the whole call, so a client does not get a partial list.
    KX_TRY(factory.GetAssemblyConstraintObject(&reference, &object));
    items[FreeKey(items, constraint->GetName())] = object;
  }
  return KxCreate<CKxAssemblyConstraintsEnumerator>(result, items);
}

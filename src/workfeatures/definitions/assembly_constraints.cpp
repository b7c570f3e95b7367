#include "workfeatures/definitions/assembly_constraints.h"

#include "asmmodel/constraints.h"
#include "core/enumerators/named_enumerator.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/geometry3.h"
#include "idl/assembly/constraints_enumerator.h"

namespace {

using CKxAssemblyConstraintsEnumerator =
    CKxVariantEnumT<AssemblyConstraintsEnumerator, AssemblyConstraint,
                    kAssemblyConstraintsEnumeratorObject>;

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
  for (RDxAssyConstraint* constraint : feature.Dependents().Items<RDxAssyConstraint>()) {
    CComPtr<IDispatch>& item = items[FreeKey(items, constraint->GetName())];
    KX_TRY(factory.GetObjectFromRef(constraint, KX_IID_AND_OUT(&item)));
  }
  return KxCreate<CKxAssemblyConstraintsEnumerator>(result, items);
}

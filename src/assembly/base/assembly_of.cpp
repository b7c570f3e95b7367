/*
 * Finds the assembly at the root of a factory's document, and answers E_FAIL for a null factory, a
 * missing root fragment or a container of another type.
 */
#include "assembly/base/assembly_of.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "paramcore/fragment.h"

HRESULT KxAssemblyOf(CCalvoraPvtFactory* factory, RDxAssembly*& assembly) {
  assembly = nullptr;
  RDxFragment* root = nullptr;
  KX_REQUIRE(factory && SUCCEEDED(factory->GetRootFragment(root)) && root, E_FAIL);
  assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  return assembly ? S_OK : KxFailBecause(E_FAIL, L"the document is not an assembly");
}

/*
 * Ties one RDxDesignUnit to the container of the outermost fragment, so that nested fragments
 * share the same units, tolerances, tables, folders and parameter names. Of only looks it up and
 * can return nullptr, while callers of Ensure always get one.
 */
#include "paramcore/parameters/design_unit.h"

#include "paramcore/fragment.h"
#include "paramcore/parameters/custom_folder.h"
#include "paramcore/parameters/external_folder.h"
#include "paramcore/parameters/tolerance_manager.h"
#include "paramcore/units/unit_manager.h"

namespace {

RDxObject* RootContainerOf(const RDxFragment& fragment) {
  const RDxFragment* root = &fragment;
  while (root->GetParentFragment()) {
    root = root->GetParentFragment();
  }
  return root->GetContainer();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxDesignUnit);

RDxDesignUnit* RDxDesignUnit::Of(const RDxFragment* fragment) {
  return fragment ? KxFindAttribute<RDxDesignUnit>(RootContainerOf(*fragment)) : nullptr;
}

RDxDesignUnit& RDxDesignUnit::Ensure(const RDxFragment& fragment) {
  return *KxEnsureAttribute<RDxDesignUnit>(*RootContainerOf(fragment));
}

void RDxDesignUnit::OnCreated() {
  units_ = Database()->Create<RDxUnitManager>();
  tolerances_ = Database()->Create<RDxToleranceMgr>();
  tables_ = Database()->Create<RDxExternalParamMgr>();
  groups_ = Database()->Create<RDxCustomParamMgr>();
}

// Issues the next free name of the form d0, d1 and so on. With namesIssued_ at 3 and d3 already
// taken, it returns d4 and stores 5, so the search does not start over from the beginning next
// time.
std::wstring RDxDesignUnit::IssueName() {
  int number = *namesIssued_;
  std::wstring name;
  do {
    name = L'd' + std::to_wstring(number++);
  } while (FindParameter(name));
  namesIssued_.Set(number);
  return name;
}

/*
 * Groups parameters into folders, which a manager looks up by private name and deletes.
 */
#include "paramcore/parameters/custom_folder.h"

#include <algorithm>

RSE_DEFINE_OBJECT(RDxCustomParamFolder);
RSE_DEFINE_OBJECT(RDxCustomParamMgr);

RDxScalars RDxCustomParamFolder::GetRDxParameters() const {
  RDxScalars parameters = parameters_.Items();
  // Filters a copy: deleted parameters stay in parameters_ and are only left out of the result.
  std::erase_if(parameters, [](const RDxScalar* parameter) { return parameter->IsDeleted(); });
  return parameters;
}

void RDxCustomParamFolder::Add(RDxScalar& parameter) {
  if (!parameters_.Contains(&parameter)) {
    parameters_.Append(&parameter);
  }
}

RDxCustomParamFolder* RDxCustomParamMgr::FindFolder(const std::wstring& privateName) const {
  const auto found =
      std::ranges::find(folders_, privateName, &RDxCustomParamFolder::GetPrivateName);
  return found == folders_.end() ? nullptr : *found;
}

void RDxCustomParamMgr::Delete(RDxCustomParamFolder& folder) {
  // Taken off the list first, so that the manager does not keep a pointer to an erased folder.
  folders_.Remove(&folder);
  folder.Erase();
}

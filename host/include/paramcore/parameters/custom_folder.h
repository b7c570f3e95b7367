#pragma once

#include <string>
#include <vector>

#include "paramcore/parameters/scalar.h"

// A group in which a client gathers parameters. It lists them and does not own them.
class KX_HOST_API RDxCustomParamFolder : public RDxObject {
  RSE_OBJECT(RDxCustomParamFolder, RDxObject);

  RDxCustomParamFolder(std::wstring privateName, std::wstring clientId)
      : privateName_(std::move(privateName)), clientId_(std::move(clientId)) {}

  const std::wstring& GetDisplayName() const { return GetName(); }
  const std::wstring& GetPrivateName() const { return privateName_; }
  const std::wstring& GetClientId() const { return clientId_; }

  bool IsDeletable() const { return *deletable_; }
  void SetDeletable(bool deletable) { deletable_.Set(deletable); }

  // Those that are not deleted, in the order in which they were added.
  RDxScalars GetRDxParameters() const;
  void Add(RDxScalar& parameter);
  bool Remove(RDxScalar& parameter) { return parameters_.Remove(&parameter); }

 private:
  const std::wstring privateName_;
  const std::wstring clientId_;
  RSeField<bool> deletable_{this, true};
  RSeList<RDxScalar*> parameters_{this};
};

// The parameter groups of a document.
class KX_HOST_API RDxCustomParamMgr : public RSeIDed {
  RSE_OBJECT(RDxCustomParamMgr, RSeIDed);

  const std::vector<RDxCustomParamFolder*>& GetFolders() const { return folders_.Items(); }
  RDxCustomParamFolder* FindFolder(const std::wstring& privateName) const;

  void Add(RDxCustomParamFolder& folder) { folders_.Append(&folder); }
  void Delete(RDxCustomParamFolder& folder);

 private:
  RSeList<RDxCustomParamFolder*> folders_{this};
};

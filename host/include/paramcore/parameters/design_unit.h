#pragma once

#include <string>
#include <string_view>

#include "objstore/map.h"
#include "paramcore/attribute.h"
#include "paramcore/parameters/scalar.h"

class RDxCustomParamMgr;
class RDxExternalParamMgr;
class RDxToleranceMgr;
class RDxUnitManager;

// What the root of a document's model keeps about its parameters: their names and their managers.
class KX_HOST_API RDxDesignUnit : public RDxAttribute {
  RSE_OBJECT(RDxDesignUnit, RDxAttribute);

  // Of the document that holds the fragment. `Ensure` adds it, within a transaction.
  static RDxDesignUnit* Of(const RDxFragment* fragment);
  static RDxDesignUnit& Ensure(const RDxFragment& fragment);

  RDxUnitManager& GetUnitManager() const { return *units_; }
  RDxToleranceMgr& GetToleranceMgr() const { return *tolerances_; }
  RDxExternalParamMgr& GetExternalParamMgr() const { return *tables_; }
  RDxCustomParamMgr& GetCustomParamMgr() const { return *groups_; }

  RDxScalar* FindParameter(std::wstring_view name) const { return names_.ValueOr(name); }
  // In the order of their creation, whichever fragment holds them.
  const RSeObjectList<RDxScalar>& GetParameters() const { return parameters_; }

 private:
  friend class RDxScalar;

  void OnCreated() override;
  std::wstring IssueName();

  RDxUnitManager* units_ = nullptr;
  RDxToleranceMgr* tolerances_ = nullptr;
  RDxExternalParamMgr* tables_ = nullptr;
  RDxCustomParamMgr* groups_ = nullptr;
  RSeObjectList<RDxScalar> parameters_{this};
  RSeMap<std::wstring, RDxScalar*> names_{this};
  RSeField<int> namesIssued_{this};
};

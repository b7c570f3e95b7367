#pragma once

#include "core/automation.h"
#include "core/node_object.h"
#include "idl/parameters/object_types.h"
#include "idl/parameters/tables.h"
#include "paramcore/parameters/external_folder.h"

// A workbook, linked or embedded, whose rows give parameters. The host does all the reading.
class CKxParameterTable final : public KxAutomation<KxNodeObject, ParameterTable> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kParameterTableObject; }

  // E_UNEXPECTED while the table is deleted.
  HRESULT GetFolder(RDxExternalParamFolder*& folder) const;

  KX_MEMBERS(ParameterTable);

 private:
  template <class Operation, class... Arguments>
  HRESULT CallWithFolder(Operation operation, Arguments&&... arguments);
};

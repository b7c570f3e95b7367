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

  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT get_CompanionObject(IUnknown** result) override;
  HRESULT get_TableParameters(TableParameters** result) override;
  HRESULT get_Linked(VARIANT_BOOL* linked) override;
  HRESULT get_FileName(BSTR* fileName) override;
  HRESULT put_FileName(BSTR fileName) override;
  HRESULT get_StartCell(BSTR* cell) override;
  HRESULT put_StartCell(BSTR cell) override;
  HRESULT get_ReferencedFileDescriptor(IDispatch** result) override;
  HRESULT RunTableCommand() override;
  HRESULT QueryTable(BSTR* rows) override;
  HRESULT Export(BSTR fileName, ParameterTableFormatEnum format) override;

 private:
  template <class Operation, class... Arguments>
  HRESULT CallWithFolder(Operation operation, Arguments&&... arguments);
};

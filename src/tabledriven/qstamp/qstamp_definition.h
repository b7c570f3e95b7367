#pragma once

#include <cstdint>

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "idl/tabledriven/qstamp.h"
#include "tabledriven/table/table_core.h"

class CKxPartFeatureBase;
class CKxqStampTable;
class IKxTableService;
class RDxFeature;

// A qStamp template as a file or a placed qStamp defines it. It keeps no template data: the
// document's table service knows it by a handle. A definition of a file has one fixed handle and
// is current only in the transaction that made it; one of a placed qStamp (or punch tool) makes
// its handle anew in the first call after each transaction.
class CKxqStampDefinition final : public KxAutomation<XObjectSupport, qStampDefinition> {
 public:
  // Of a file, whose handle the service has issued; `owner` leads to the document.
  CKxqStampDefinition(KxObject& owner, ULONGLONG handle);
  // Of a placed qStamp or punch tool, which it keeps alive while clients hold it.
  CKxqStampDefinition(CKxPartFeatureBase& source, bool punchTool);
  // Of a qStamp component, whose handle the service has issued; current in this transaction.
  struct OfComponent {};
  CKxqStampDefinition(KxObject& component, ULONGLONG handle, OfComponent);
  ~CKxqStampDefinition() override;

  LONG TypeCode() const override { return kqStampDefinitionObject; }

  bool IsCurrent();
  // Made from a file: neither a placed qStamp, nor a punch tool, nor a component made it.
  bool IsFresh() const { return !source_ && !ofComponent_; }
  // The handle for the present transaction; 0 when none can be had.
  ULONGLONG GetDefinitionHandle();
  // The same, telling why there is none: E_OUTOFMEMORY when memory ran out, else E_FAIL.
  HRESULT FindDefinitionHandle(ULONGLONG& handle);
  // After the definition was placed as a component: its handle is given back, so that it is
  // placed at most once; one of a placed qStamp makes itself a new handle.
  void UseUp();
  HRESULT GetTableService(IKxTableService*& service);
  // Whether a placed qStamp, not a punch tool, made the definition.
  bool HasSourceStamp() const { return source_ && !punchTool_; }
  // The placed feature that made the definition; S_OK and null for one of a file.
  HRESULT GetSource(RDxFeature*& feature);

  HRESULT get_qStampInputs(qStampInputs** result) override;
  HRESULT get_qStampTable(qStampTable** result) override;
  HRESULT get_HasTable(VARIANT_BOOL* result) override;
  HRESULT get_DefinitionFlag(VARIANT_BOOL* result) override;
  HRESULT get_DefinitionText(BSTR* result) override;
  HRESULT get_ActiveTableRow(qStampTableRow** result) override;
  HRESULT put_ActiveTableRow(qStampTableRow* row) override;

 private:
  // The handle for the present transaction and the service: E_FAIL without either.
  HRESULT GetHandleAndService(ULONGLONG& handle, IKxTableService*& service);
  // A flag of the handle's template, through one of the service's readers.
  HRESULT ReadFlag(HRESULT (IKxTableService::*reader)(ULONGLONG, bool&), VARIANT_BOOL* result);

  CKxPartFeatureBase* source_ = nullptr;
  bool punchTool_ = false;
  bool ofComponent_ = false;
  ULONGLONG handle_ = 0;
  KxTableStamp made_;
  KxChild<CKxqStampTable> table_;
};

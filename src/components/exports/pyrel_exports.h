#pragma once

#include "components/exports/pyrel_export_definition.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"

class CKxPyrelExports;
class RDxComplexTemplate;

// An export of the assembly to a building-model file that stays associated with it. Deleting it
// leaves the object to its clients, no longer live, even where undo brings the export back.
class CKxPyrelExport final : public KxAutomation<KxNodeObject, PyrelExport> {
 public:
  CKxPyrelExport(CKxPyrelExports& owner, RDxPyrelAssociativeExport* exported);

  LONG TypeCode() const override { return kPyrelExportObject; }

  CKxPyrelExports& Collection() const;
  // Runs the export again with the settings of `definition`.
  HRESULT RunAgain(CKxPyrelExportDefinition& definition);

  KX_MEMBERS(PyrelExport);

 protected:
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;
  HRESULT RevisionIdImpl(GUID* result) override;
};

// The building-model exports of an assembly, in the order of the document; names find none.
class CKxPyrelExports final : public KxCollection<KxAutomation<KxObject, PyrelExports>, PyrelExport,
                                                  RDxPyrelAssociativeExport*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kPyrelExportsObject; }

  HRESULT GetRoot(RDxComplexTemplate*& root);
  HRESULT GetExports(std::vector<RDxPyrelAssociativeExport*>& exports);
  HRESULT GetExportObject(RDxPyrelAssociativeExport* exported, PyrelExport** result);
  // A deleted export's object leaves the cache, and is not handed out again.
  void Forget(const RSeFatTransactedRef& exported) { exports_.Erase(exported); }
  // The one definition of an export while a client holds it, or a new one of no export.
  HRESULT GetDefinitionFor(RDxPyrelAssociativeExport* exported,
                           CComPtr<CKxPyrelExportDefinition>& definition);

  HRESULT Add(PyrelExportDefinition* definition, PyrelExport** result) override;
  HRESULT get_TypedApplication(HostApplication** result) override;
  HRESULT CreateDefinition(PyrelExportDefinition** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT ListItems(Entries& exports) override { return GetExports(exports); }
  HRESULT WrapItem(RDxPyrelAssociativeExport* const& exported, PyrelExport** result) override {
    return GetExportObject(exported, result);
  }
  KxItemRules ItemRules() const override { return {.unknownName = E_NOTIMPL, .whenEmpty = E_FAIL}; }

  KxCache<RSeFatTransactedRef, CKxPyrelExport> exports_;
  KxCache<RSeFatTransactedRef, CKxPyrelExportDefinition> definitions_;
};

// The application as its own interface.
HRESULT KxGetTypedApplication(HostApplication** result);

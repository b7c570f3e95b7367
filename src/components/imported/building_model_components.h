#pragma once

#include "compmodel/imports.h"
#include "components/imported/imported_component.h"

class CKxImportedDataExchangeComponentDefinition;
class CKxImportedQBXComponentDefinition;

// A building model imported from its file; it may be deleted whatever release saved the file.
class CKxImportedQBXComponentBase : public CKxImportedComponentBase {
 public:
  using CKxImportedComponentBase::CKxImportedComponentBase;

  LONG TypeCode() const override {
    return InContext() ? kImportedQBXComponentProxyObject : kImportedQBXComponentObject;
  }

 protected:
  HRESULT GetDefinition(IDispatch** result) override;
  bool RefusesFutureFiles() const override { return false; }

 private:
  KxChild<CKxImportedQBXComponentDefinition> definition_;
};

class CKxImportedQBXComponent final
    : public CKxImportedComponent<ImportedQBXComponent, ImportedQBXComponentProxy,
                                  CKxImportedQBXComponentBase> {
 public:
  using CKxImportedComponent::CKxImportedComponent;
};

// A building model imported from an item of the data-exchange service, which always counts as
// linked, and whose health also tells whether the service holds a newer version.
class CKxImportedDataExchangeComponentBase : public CKxImportedComponentBase {
 public:
  using CKxImportedComponentBase::CKxImportedComponentBase;

  LONG TypeCode() const override {
    return InContext() ? kImportedDataExchangeComponentProxyObject
                       : kImportedDataExchangeComponentObject;
  }

  HRESULT get_UpdateAvailable(VARIANT_BOOL* available);
  HRESULT get_ItemCookie(BSTR* cookie);
  HRESULT Update(VARIANT options);
  HRESULT get_Urn(BSTR* urn);

 protected:
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetDefinition(IDispatch** result) override;
  bool RefusesFutureFiles() const override { return false; }

 private:
  // The options of a data-exchange import: S_FALSE for an import of another kind.
  HRESULT GetExchangeOptions(CMxAssociativeImportOptions& options);
  HRESULT GetAttachedDefinition(CComPtr<CKxImportedDataExchangeComponentDefinition>& definition);

  KxChild<CKxImportedDataExchangeComponentDefinition> definition_;
};

class CKxImportedDataExchangeComponent final
    : public CKxImportedComponent<ImportedDataExchangeComponent, ImportedDataExchangeComponentProxy,
                                  CKxImportedDataExchangeComponentBase> {
 public:
  using CKxImportedComponent::CKxImportedComponent;
};

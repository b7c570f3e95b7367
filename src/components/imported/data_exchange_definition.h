#pragma once

#include <map>
#include <memory>
#include <string>

#include "components/imported/imported_definition.h"
#include "core/automation.h"

struct NameValueMap;

// The options by which a data-exchange item is imported: "Urn", "EditData", "UpdateAvailable"
// and "Progress".
using KxDataExchangeOptions = std::map<std::wstring, std::wstring>;

// How an item of the data-exchange service is imported into an assembly: by its address, with
// the translator's options. An attached definition updates its import.
class CKxImportedDataExchangeComponentDefinition final
    : public KxAutomation<CKxImportedDefinitionBase, ImportedDataExchangeComponentDefinition> {
 public:
  // A free definition, whose file is the item's address.
  CKxImportedDataExchangeComponentDefinition(CKxImportedComponents& collection,
                                             KxDataExchangeOptions options);
  CKxImportedDataExchangeComponentDefinition(CKxImportedComponentBase& component, Attached);

  LONG TypeCode() const override { return kImportedDataExchangeComponentDefinitionObject; }

  // Imports the item into the assembly of `collection`.
  HRESULT AddTo(CKxImportedComponents& collection, ImportedComponent** result);
  // Imports the item of an attached definition again, or only marks that it has a newer version.
  HRESULT UpdateImport(NameValueMap* values);

  KX_MEMBERS(ImportedDataExchangeComponentDefinition);

 private:
  struct Data {
    std::unique_ptr<FWxImportOptions> options;
    const FWxTransUtilsSupport* translator = nullptr;
  };

  Data& GetData();

  KxDataExchangeOptions options_;
  std::unique_ptr<Data> data_;
};

// An argument of options that may be left out, be null or be an object; E_INVALIDARG for
// anything else. `object` is null for none.
HRESULT KxReadOptionsArgument(const VARIANT& options, IDispatch*& object);

// Reads a client's named values, each of which must be a text.
HRESULT KxReadDataExchangeOptions(NameValueMap& values, KxDataExchangeOptions& options);

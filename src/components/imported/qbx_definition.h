#pragma once

#include <memory>
#include <string>

#include "components/imported/imported_definition.h"
#include "core/automation.h"

// How a building model is imported from its file: the view of the model, the language that the
// translator reads it in, and the translator's options. An attached definition imports again at
// once when its view changes, and refuses the settings that only a new import takes.
class CKxImportedQBXComponentDefinition final
    : public KxAutomation<CKxImportedDefinitionBase, ImportedQBXComponentDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kImportedQBXComponentDefinitionObject; }

  // Imports the file into the document of `collection`.
  HRESULT AddTo(CKxImportedComponents& collection, ImportedComponent** result);

  KX_MEMBERS(ImportedQBXComponentDefinition);

 private:
  struct Data {
    std::unique_ptr<FWxImportOptions> options;
    const FWxTransUtilsSupport* translator = nullptr;
    std::wstring fileName;
    std::wstring viewName;
    LONGLONG viewId = -1;
    LONG language = 1033;
  };

  Data& GetData();
  // The options for a member: E_FAIL without them.
  HRESULT GetOptions(FWxImportOptions*& options);

  std::unique_ptr<Data> data_;
};

#pragma once

#include <vector>

#include "components/imported/imported_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"

class CKxReferenceComponents;
class RDxComplexTemplate;
class RDxNode;

// The models of other applications imported into a part or assembly, and the drawings laid under
// it, in the order of the document. It makes the one object of each in each context, for every
// area that hands one out, and the definitions from which new ones are imported.
class CKxImportedComponents final
    : public KxCollection<KxAutomation<KxObject, ImportedComponents>, ImportedComponent, RDxNode*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kImportedComponentsObject; }

  CKxReferenceComponents& Hub() const;

  // The document's part or assembly: E_FAIL without one.
  HRESULT GetRoot(RDxComplexTemplate*& root);
  HRESULT GetImports(std::vector<RDxNode*>& imports);

  HRESULT GetOrCreateComponent(RDxNode* component, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxImportedComponentBase>& object);
  HRESULT GetComponentObject(RDxNode* component, IKxComponentOccurrence* occurrence, REFIID iid,
                             void** result);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(ImportedComponentDefinition* definition, ImportedComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, ImportedComponentDefinition** result) override;
  HRESULT CreateDataExchangeDefinition(BSTR address, VARIANT options,
                                       ImportedComponentDefinition** result) override;

 private:
  HRESULT ListItems(Entries& imports) override { return GetImports(imports); }
  HRESULT WrapItem(RDxNode* const& component, ImportedComponent** result) override;
  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxNode* const& component) override;

  KxCache<KxRefContextKey, CKxImportedComponentBase> components_;
};

// The imported components of the factory's part or assembly; null when memory is exhausted.
CComPtr<CKxImportedComponents> KxGetImportedComponents(CCalvoraPvtFactory& factory);

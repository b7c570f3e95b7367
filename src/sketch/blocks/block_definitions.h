#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "dsgmodel/sketch/block.h"
#include "idl/sketch/blocks.h"

class CKxSketchBase;
class CKxSketchFactory;

// The block definitions of one document, and the keeper of their objects.
class CKxSketchBlockDefinitions final
    : public KxCollection<KxAutomation<KxObject, SketchBlockDefinitions>, SketchBlockDefinition,
                          RDxSketchRigidSetDef*> {
 public:
  explicit CKxSketchBlockDefinitions(CKxSketchFactory& factory);

  LONG TypeCode() const override { return kSketchBlockDefinitionsObject; }

  HRESULT GetDefinitionObject(RDxSketchRigidSetDef& definition, IKxComponentOccurrence* context,
                              CComPtr<CKxSketchBase>& result);

  HRESULT Add(BSTR name, VARIANT insertPoint, SketchBlockDefinition** result) override;

 private:
  HRESULT ListItems(std::vector<RDxSketchRigidSetDef*>& definitions) override;
  HRESULT WrapItem(RDxSketchRigidSetDef* const& definition,
                   SketchBlockDefinition** result) override;
  KxItemNames NamesOf(RDxSketchRigidSetDef* const& definition) override;

  KxCache<KxRefContextKey, CKxSketchBase> definitions_;
};

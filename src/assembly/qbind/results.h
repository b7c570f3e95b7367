#pragma once

#include <vector>

#include "asmmodel/constraints.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/assembly/qbind.h"

class CKxqBindResult;
class IKxAssemblyService;
class RDxAssembly;

// The relations that connection halves made in an assembly, and the one object of each as seen
// directly or through each occurrence.
class CKxqBindResults final
    : public KxCollection<KxAutomation<KxObject, qBindResults>, qBindResult, RDxAssyConstraint*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kqBindResultsObject; }

  // S_FALSE for a relation that no halves made.
  HRESULT GetOrCreateResultObject(RDxAssyConstraint& constraint, IKxComponentOccurrence* context,
                                  REFIID iid, void** result);

  // Makes the relation, or rebuilds `constraint` so, from two halves, or from a half and an
  // entity of the assembly.
  HRESULT CreateFromDefinitions(IUnknown* one, IUnknown* two, RDxAssyConstraint*& constraint);
  HRESULT CreateFromDefinitionAndEntity(IUnknown* definition, IUnknown* entity,
                                        const VARIANT& entityBias, const VARIANT& flag,
                                        RDxAssyConstraint*& constraint);

  HRESULT GetAssembly(RDxAssembly*& assembly);

  HRESULT AddWithEntity(qBindDefinition* definition, IUnknown* entity, VARIANT entityBias,
                        VARIANT flag, qBindResult** result);
  HRESULT Add(qBindDefinition* one, qBindDefinition* two, qBindResult** result);

 private:
  HRESULT ListItems(std::vector<RDxAssyConstraint*>& constraints) override;
  HRESULT WrapItem(RDxAssyConstraint* const& constraint, qBindResult** result) override;
  KxItemNames NamesOf(RDxAssyConstraint* const& constraint) override {
    return {constraint->GetName()};
  }

  KxCache<KxRefContextKey, CKxqBindResult> results_;
};

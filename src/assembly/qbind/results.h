#pragma once

#include <string_view>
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
    : public KxCollection<KxAutomation<KxObject, qBindResults>, qBindResult, RDxConstraint*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kqBindResultsObject; }

  // A member relation of a composite result, or an assembly constraint that halves made, or a
  // composite result. S_FALSE for a relation that no halves made.
  HRESULT GetOrCreateResultObject(RDxConstraint& constraint, IKxComponentOccurrence* context,
                                  REFIID iid, void** result);

  // Makes the relation, or rebuilds `constraint` so, from two halves, or from a half and an
  // entity of the assembly.
  // `first` and `second` are what the member calls the two halves.
  HRESULT CreateFromDefinitions(IUnknown* one, IUnknown* two, std::wstring_view first,
                                std::wstring_view second, RDxConstraint*& constraint);
  // `entityName` and `biasName` are what the member calls the entity and its point.
  HRESULT CreateFromDefinitionAndEntity(IUnknown* definition, IUnknown* entity,
                                        std::wstring_view entityName, const VARIANT& entityBias,
                                        std::wstring_view biasName, const VARIANT& flag,
                                        RDxAssyConstraint*& constraint);

  HRESULT GetAssembly(RDxAssembly*& assembly);

  HRESULT AddWithEntity(qBindDefinition* definition, IUnknown* entity, VARIANT entityBias,
                        VARIANT flag, qBindResult** result);
  HRESULT Add(qBindDefinition* one, qBindDefinition* two, qBindResult** result);

 private:
  HRESULT ListItems(std::vector<RDxConstraint*>& constraints) override;
  HRESULT WrapItem(RDxConstraint* const& constraint, qBindResult** result) override;
  KxItemNames NamesOf(RDxConstraint* const& constraint) override { return {constraint->GetName()}; }

  KxCache<KxRefContextKey, CKxqBindResult> results_;
};

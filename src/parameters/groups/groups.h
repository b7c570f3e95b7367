/*
 * Declares the collection of custom parameter groups, which supplies its base class with the
 * folders, their names and their wrappers.
 */
#pragma once

#include "core/cache.h"
#include "parameters/groups/group.h"

// The parameter groups of a document, which are found by their exact internal names.
class CKxCustomParameterGroups final
    : public KxCollection<KxAutomation<XObjectSupport, CustomParameterGroups>, CustomParameterGroup,
                          RDxCustomParamFolder*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kCustomParameterGroupsObject; }

  HRESULT Add(BSTR displayName, BSTR internalName, BSTR clientId,
              CustomParameterGroup** result) override;

 private:
  HRESULT ListItems(Entries& folders) override;
  HRESULT WrapItem(RDxCustomParamFolder* const& folder, CustomParameterGroup** result) override;
  KxItemRules ItemRules() const override { return {.names = KxNameMatch::kExact}; }
  // A lookup by name compares with the folder's private name, so a group's displayed title does
  // not find it.
  KxItemNames NamesOf(RDxCustomParamFolder* const& folder) override {
    return {folder->GetPrivateName()};
  }

  // Client objects by folder, filled by WrapItem.
  KxCache<RSeFatTransactedRef, CKxCustomParameterGroup> groups_;
};

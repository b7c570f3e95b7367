#pragma once

#include "core/collection.h"
#include "parameters/tables/parameter_table.h"

// The workbooks from which a document reads parameters.
class CKxParameterTables final : public KxCollection<KxAutomation<XObjectSupport, ParameterTables>,
                                                     ParameterTable, RDxExternalParamFolder*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kParameterTablesObject; }

  HRESULT Add(BSTR fileName, BSTR startCell, VARIANT_BOOL link, ParameterTable** result) override;

 private:
  HRESULT ListItems(Entries& folders) override;
  HRESULT WrapItem(RDxExternalParamFolder* const& folder, ParameterTable** result) override;
  KxItemRules ItemRules() const override { return {.names = KxNameMatch::kExact}; }
  KxItemNames NamesOf(RDxExternalParamFolder* const& folder) override {
    return {folder->GetFileName(), folder->GetEmbeddingName()};
  }
};

#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "parameters/tables/derived_table.h"

// All that brings parameters of other documents into this one.
class CKxDerivedParameterTables final
    : public KxCollection<KxAutomation<XObjectSupport, DerivedParameterTables>,
                          DerivedParameterTable, RDxDirectedConstraint*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedParameterTablesObject; }

  CComPtr<CKxDerivedParameterTable> GetDerivedParameterTableObject(
      RDxDirectedConstraint& constraint);

  HRESULT Count(LONG* count) override { return count ? GetCount(count) : E_FAIL; }
  HRESULT Add(BSTR fileName, DerivedParameterTable** result) override;
  HRESULT AddWithParameters(BSTR fileName, VARIANT parameters,
                            DerivedParameterTable** result) override;

 private:
  HRESULT ListItems(Entries& constraints) override;
  HRESULT WrapItem(RDxDirectedConstraint* const& constraint,
                   DerivedParameterTable** result) override;

  KxCache<RSeFatTransactedRef, CKxDerivedParameterTable> tables_;
};

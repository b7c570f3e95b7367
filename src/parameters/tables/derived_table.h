#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/node_object.h"
#include "idl/parameters/derived_tables.h"
#include "idl/parameters/object_types.h"
#include "partmodel/derived_parameters.h"

// What brings parameters from another document: a copier, or a derived component seen from this
// side. While that is deleted the object answers none of its interfaces.
class CKxDerivedParameterTable final : public KxAutomation<KxNodeObject, DerivedParameterTable> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kDerivedParameterTableObject; }
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  KX_MEMBERS(DerivedParameterTable);

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;

  // Null for the table of a derived component.
  HRESULT FindCopier(RDxDerivedParameterCopier*& copier) const;

  KxChild<KxObject> parameters_;
};

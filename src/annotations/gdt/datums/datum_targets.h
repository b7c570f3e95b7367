#pragma once

#include "annomodel/gdt.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/collection.h"
#include "idl/annotations/gdt/datums.h"

class CKxModelAnnotations;
class CKxModelDatum;
class CKxModelDatumTargetsDefinition;

// The targets of one datum, in the order in which they were made; it adds targets to the datum
// and deletes them all.
class CKxModelDatumTargets final : public KxCollection<KxAutomation<KxObject, ModelDatumTargets>,
                                                       ModelDatumTarget, DUx3DAnnotation*> {
 public:
  explicit CKxModelDatumTargets(CKxModelDatum& datum);

  LONG TypeCode() const override { return kModelDatumTargetsObject; }

  CKxModelDatum& Datum() const;
  CKxModelAnnotations& Hub() const;
  // E_FAIL while the datum, or its document, is gone.
  HRESULT GetDatum(DUx3daDatumCollector*& datum) const;

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Definition(ModelDatumTargetsDefinition** result) override;
  HRESULT Add(ModelDatumTargetsDefinition* definition) override;
  HRESULT Delete() override;

 protected:
  HRESULT ListItems(Entries& targets) override;
  HRESULT WrapItem(DUx3DAnnotation* const& target, ModelDatumTarget** result) override;
  KxItemNames NamesOf(DUx3DAnnotation* const& target) override;

 private:
  // Made on first use; it reads the targets live, so it is kept as long as the collection.
  KxChild<CKxModelDatumTargetsDefinition> definition_;
};

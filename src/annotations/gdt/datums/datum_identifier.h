#pragma once

#include "annomodel/gdt.h"
#include "annotations/core/annotation_base.h"
#include "annotations/leaders/leaders.h"
#include "core/child.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/datums_serve.h"

class CKxModelDatumIdentifierDefinition;

// The boxed label of a datum, attached to the model by its leader. It shows its datum's label,
// which every identifier and target of that datum shares.
class CKxModelDatumIdentifier final
    : public CKxModelAnnotation<ModelDatumIdentifier, ModelDatumIdentifierProxy,
                                kModelDatumIdentifierObject>,
      public KxLeaderHolder {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT GetIdentifier(DUx3daDatumIdConstraint*& identifier) const { return GetNode(identifier); }

  HRESULT get_Definition(ModelDatumIdentifierDefinition** result) override;
  HRESULT put_Definition(ModelDatumIdentifierDefinition* definition) override;
  HRESULT get_HasDatum(VARIANT_BOOL* has) override;
  HRESULT get_Datum(ModelDatum** result) override;

  HRESULT GetLeaderObject(CComPtr<CKxModelLeader>& leader) override;

 private:
  CComPtr<CKxModelDatumIdentifierDefinition> Definition();

  // Made on first use; it reads the identifier afresh on every call.
  KxChild<CKxModelDatumIdentifierDefinition> definition_;
};

// The hub's maker of a datum identifier's object.
HRESULT KxMakeDatumIdentifierObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                    IKxComponentOccurrence* occurrence,
                                    CComPtr<CKxModelAnnotationBase>& object);

#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/gdt/datums.h"

// The datum identifiers of a part or an assembly, which it also makes; and the labels that new
// ones may take.
class CKxModelDatumIdentifiers final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelDatumIdentifiers>,
                                    ModelDatumIdentifier, kModelDatumIdentifierObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelDatumIdentifiersObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelDatumIdentifierDefinition* definition, ModelDatumIdentifier** result) override;
  HRESULT CreateDefinition(GeometryIntent* intent, AnnotationPlaneDefinition* plane,
                           IDispatch* position, ModelDatumIdentifierDefinition** result) override;
  HRESULT get_NextLabel(BSTR* label) override;
  HRESULT get_ExcludedLabelCharacters(BSTR* characters) override;
};

/*
 * Declares the collection object through which clients define and add composite annotations. It
 * takes its shared collection behaviour and its constructors from KxAnnotationCollection and adds
 * the two steps in their order of use: CreateDefinition, then Add.
 */
#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/composite.h"

// The composite annotations of a part or an assembly.
class CKxModelCompositeAnnotations final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelCompositeAnnotations>,
                                    ModelCompositeAnnotation, kModelCompositeAnnotationObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelCompositeAnnotationsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelCompositeAnnotationDefinition* definition, VARIANT clientId,
              ModelCompositeAnnotation** result) override;
  // The second argument is accepted for the interface's sake and is not read.
  HRESULT CreateDefinition(ModelAnnotation* primary, VARIANT unused,
                           ModelCompositeAnnotationDefinition** result) override;
};

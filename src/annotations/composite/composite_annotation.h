#pragma once

#include <vector>

#include "annotations/core/annotation_base.h"
#include "core/automation.h"
#include "core/child.h"
#include "idl/annotations/composite.h"
#include "idl/annotations/composite_serve.h"

class CKxModelCompositeAnnotationDefinition;

// Annotations grouped under a primary one, which act as one.
class CKxModelCompositeAnnotation final
    : public CKxModelAnnotation<ModelCompositeAnnotation, ModelCompositeAnnotationProxy,
                                kModelCompositeAnnotationObject> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT GetComposite(DUx3DCompositeAnnotation*& composite) const { return GetNode(composite); }

  HRESULT get_Definition(ModelCompositeAnnotationDefinition** result) override;
  HRESULT put_Definition(ModelCompositeAnnotationDefinition* definition) override;
  HRESULT get_ClientId(BSTR* id) override;

 private:
  KxChild<CKxModelCompositeAnnotationDefinition> definition_;
};

// What a made composite holds: read from it on every call, and grouped again at once.
class CKxModelCompositeAnnotationDefinition final
    : public KxAutomation<KxObject, ModelCompositeAnnotationDefinition> {
 public:
  explicit CKxModelCompositeAnnotationDefinition(CKxModelCompositeAnnotation& composite)
      : KxAutomation(composite) {}

  LONG TypeCode() const override { return kModelCompositeAnnotationDefinitionObject; }

  KX_MEMBERS(ModelCompositeAnnotationDefinition);

 private:
  CKxModelCompositeAnnotation& Composite() const { return OwnerAs<CKxModelCompositeAnnotation>(); }
  // Groups the composite again with the annotation added to its children or taken out of them.
  HRESULT Regroup(ModelAnnotation* annotation, bool adding);
};

// A composite that a client describes before it is made: a primary annotation and the others, in
// the order in which they were added.
class CKxTransientModelCompositeAnnotationDefinition final
    : public KxAutomation<KxObject, ModelCompositeAnnotationDefinition> {
 public:
  CKxTransientModelCompositeAnnotationDefinition(KxOwner owner, ModelAnnotation* primary)
      : KxAutomation(owner), primary_(primary) {}

  LONG TypeCode() const override { return kModelCompositeAnnotationDefinitionObject; }

  KX_MEMBERS(ModelCompositeAnnotationDefinition);

 private:
  CComPtr<ModelAnnotation> primary_;
  std::vector<CComPtr<ModelAnnotation>> members_;
};

// The annotation that a client's object stands for: E_FAIL for an object that is not an
// annotation of the library, or whose annotation is gone.
HRESULT KxGetInternalAnnotation(ModelAnnotation* annotation, DUx3DAnnotation*& internal);

// The primary annotation of a definition and the internal annotations of the others, read
// through its members; the primary's own pointer among them is skipped.
HRESULT KxReadCompositeDefinition(ModelCompositeAnnotationDefinition& definition,
                                  CComPtr<ModelAnnotation>& primary, DUx3DAnnotation*& base,
                                  std::vector<DUx3DAnnotation*>& children);

// The hub's maker of a composite's object.
HRESULT KxMakeCompositeAnnotationObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                        IKxComponentOccurrence* occurrence,
                                        CComPtr<CKxModelAnnotationBase>& object);

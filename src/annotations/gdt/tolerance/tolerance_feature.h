#pragma once

#include "annomodel/gdt.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "annotations/gdt/objects/gdt_object.h"
#include "core/automation.h"
#include "core/child.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/annotations/gdt/tolerance_features_serve.h"

class CKxModelToleranceFeatures;
class IKxGdtService;
class RDxComplexTemplate;
struct KxToleranceFeatureRecord;

// Faces of the model that tolerances control together, with the annotations, datum and child
// features that belong to them. It is no annotation.
class CKxModelToleranceFeature final
    : public CKxGdtObject<CKxModelToleranceFeatures, ModelToleranceFeature,
                          ModelToleranceFeatureProxy, kModelToleranceFeatureObject> {
 public:
  using CKxGdtObject::CKxGdtObject;

  // E_FAIL while the feature, or its document, is gone.
  HRESULT GetToleranceFeature(DUx3daToleranceFeature*& feature) const { return GetNode(feature); }
  // The feature's kind, faces, children and client as they are now.
  HRESULT ReadFeature(KxToleranceFeatureRecord& record) const;
  // Gives the feature what the record says, keeping its client; one edit of the document.
  HRESULT Redefine(const KxToleranceFeatureRecord& record);

  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_ClientId(BSTR* id) override;
  HRESULT get_Definition(ModelToleranceFeatureDefinition** result) override;
  HRESULT put_Definition(ModelToleranceFeatureDefinition* definition) override;
  HRESULT DeleteAlternate() override;
  HRESULT get_ParentFeature(ModelToleranceFeature** result) override;
  HRESULT Reserved1() override;
  HRESULT Reserved2() override;
  HRESULT get_Faces(FaceCollection** result) override;
  HRESULT put_ConstrainedStatus(ModelToleranceFeatureConstrainedStatusEnum status) override;
  HRESULT get_ConstrainedStatus(ModelToleranceFeatureConstrainedStatusEnum* status) override;
  HRESULT get_DatumFeature(ModelDatumFeature** result) override;

 private:
  // Made on first use; it reads the feature live, so it is kept as long as the feature.
  KxChild<KxObject> definition_;
};

// The tolerance features of the factory's part or assembly that have no parent: a child is
// reached through its parent's definition.
class CKxModelToleranceFeatures final
    : public KxGdtCollection<KxAutomation<KxObject, ModelToleranceFeatures>, ModelToleranceFeature,
                             DUx3daToleranceFeature, CKxModelToleranceFeature> {
 public:
  using KxGdtCollection::KxGdtCollection;

  LONG TypeCode() const override { return kModelToleranceFeaturesObject; }

  HRESULT Add(ModelToleranceFeatureDefinition* definition, VARIANT name,
              ModelToleranceFeature** result) override;
  HRESULT AddChild(ModelToleranceFeatureDefinition* definition, ModelToleranceFeature* parent,
                   VARIANT name, ModelToleranceFeature** result) override;
  HRESULT CreateDefinition(ToleranceFeatureTypeEnum type, VARIANT faces,
                           ModelToleranceFeatureDefinition** result) override;
  HRESULT GetToleranceFeature(IDispatch* entity, ModelToleranceFeature** result) override;
  HRESULT DocumentOperation1() override;
  HRESULT DocumentOperation2() override;
  HRESULT DocumentOperation3() override;
  HRESULT get_DocumentFlag(VARIANT_BOOL* flag) override;

 protected:
  bool IsItem(const DUx3daToleranceFeature& feature) const override { return !feature.GetParent(); }

 private:
  HRESULT AddFeature(ModelToleranceFeatureDefinition* definition, ModelToleranceFeature* parent,
                     const VARIANT& name, ModelToleranceFeature** result);
  HRESULT RunAnalysis(int step);
};

// The collection of the factory's part representation; null when memory is exhausted.
HRESULT KxGetModelToleranceFeatures(CCalvoraPvtFactory& factory,
                                    CComPtr<CKxModelToleranceFeatures>& kept);

// The document's GD&T edits and the component in which they make new records. E_FAIL without
// document, component or service.
HRESULT KxGetGdtEditService(CCalvoraPvtFactory* factory, RDxComplexTemplate*& component,
                            IKxGdtService*& service);

// The host's companion of a GD&T object that is no annotation.
HRESULT KxGetGdtCompanion(CKxGdtObjectBase& object, Companion** result);

// The text of an optional name: empty when it is left out.
HRESULT KxReadGdtObjectName(const VARIANT& name, std::wstring& text);

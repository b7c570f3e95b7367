#pragma once

#include "annomodel/gdt.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "annotations/gdt/objects/gdt_object.h"
#include "core/automation.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/datums_serve.h"

class CKxModelDatumFeaturesEnumerator;

// The datum side of a tolerance feature: the faces of a datum that the feature has as a child,
// with that datum's label. It only reads.
class CKxModelDatumFeature final
    : public CKxGdtObject<CKxModelDatumFeaturesEnumerator, ModelDatumFeature,
                          ModelDatumFeatureProxy, kModelDatumFeatureObject> {
 public:
  using CKxGdtObject::CKxGdtObject;

  // E_FAIL while the datum feature, or its document, is gone.
  HRESULT GetDatumFeature(DUx3daDatumFeature*& feature) const { return GetNode(feature); }

  HRESULT get_ToleranceFeature(ModelToleranceFeature** result) override;
  HRESULT get_ClientId(BSTR* id) override;
  HRESULT Reserved1() override;
  HRESULT Reserved2(IDispatch** unused) override;
  HRESULT get_Label(BSTR* label) override;
  HRESULT Reserved3() override;
  HRESULT get_DatumFeatureType(DatumFeatureTypeEnum* type) override;

 private:
  HRESULT GetToleranceFeature(DUx3daToleranceFeature*& feature) const;
};

// Every datum feature of the factory's part or assembly, found by its label; the one keeper of
// their objects.
class CKxModelDatumFeaturesEnumerator final
    : public KxGdtCollection<KxAutomation<KxObject, ModelDatumFeaturesEnumerator>,
                             ModelDatumFeature, DUx3daDatumFeature, CKxModelDatumFeature> {
 public:
  using KxGdtCollection::KxGdtCollection;

  LONG TypeCode() const override { return kModelDatumFeaturesEnumeratorObject; }

  // The datum feature's object in the context, by the names that tolerance features know.
  HRESULT GetOrCreateDatumFeatureObject(DUx3daDatumFeature* feature,
                                        IKxComponentOccurrence* occurrence,
                                        CComPtr<CKxModelDatumFeature>& object) {
    return GetOrCreateObject(feature, occurrence, object);
  }
  HRESULT GetDatumFeatureObjectAs(DUx3daDatumFeature* feature, IKxComponentOccurrence* occurrence,
                                  REFIID iid, void** result) {
    return GetObjectAs(feature, occurrence, iid, result);
  }
  HRESULT GetDatumFeatureObject(DUx3daDatumFeature* feature, IKxComponentOccurrence* occurrence,
                                ModelDatumFeature** result) {
    return GetObjectAs(feature, occurrence, KX_IID_AND_OUT(result));
  }

 protected:
  KxItemNames NamesOf(DUx3daDatumFeature* const& feature) override { return {feature->GetLabel()}; }
};

// The enumerator of the factory's representation; null when memory is exhausted.
HRESULT KxGetModelDatumFeatures(CCalvoraPvtFactory& factory,
                                CComPtr<CKxModelDatumFeaturesEnumerator>& kept);

#pragma once

#include "annomodel/gdt.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "annotations/gdt/objects/gdt_object.h"
#include "core/automation.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/datums_serve.h"

class CKxModelAnnotations;
class CKxModelDatums;
struct UCx3daDatumTargetUtil;

// A datum: the label that GD&T refers to, which its identifiers show and its targets put on the
// part. It is no annotation, and has no plane or text of its own.
class CKxModelDatum final
    : public CKxGdtObject<CKxModelDatums, ModelDatum, ModelDatumProxy, kModelDatumObject> {
 public:
  using CKxGdtObject::CKxGdtObject;

  // E_FAIL while the datum, or its document, is gone.
  HRESULT GetDatum(DUx3daDatumCollector*& datum) const { return GetNode(datum); }

  HRESULT get_Definition(ModelDatumDefinition** result) override;
  HRESULT put_Definition(ModelDatumDefinition* definition) override;
  HRESULT get_DatumTargets(ModelDatumTargets** result) override;
  HRESULT get_HasDatumIdentifier(VARIANT_BOOL* has) override;
  HRESULT get_DatumIdentifier(ModelDatumIdentifier** result) override;
  HRESULT get_IsCompositeMember(VARIANT_BOOL* member) override;
  HRESULT get_CompositeAnnotation(ModelCompositeAnnotation** result) override;

 private:
  // The composite that shows the datum's first identifier among its children; null for none.
  HRESULT FindComposite(DUx3DAnnotation*& composite) const;

  // Made on first use; it reads the datum live, so it is kept as long as the datum.
  KxChild<KxObject> definition_;
  KxChild<KxObject> targets_;
};

// The datums of the factory's part or assembly that stand by themselves: a datum that a tolerance
// feature has as a child is its datum feature instead.
class CKxModelDatums final : public KxGdtCollection<KxAutomation<KxObject, ModelDatums>, ModelDatum,
                                                    DUx3daDatumCollector, CKxModelDatum> {
 public:
  using KxGdtCollection::KxGdtCollection;

  LONG TypeCode() const override { return kModelDatumsObject; }
  CKxModelAnnotations& Hub() const { return OwnerAs<CKxModelAnnotations>(); }

  // The datum's object in the context, by the names that its identifiers and targets know.
  HRESULT GetOrCreateDatumObject(DUx3daDatumCollector* datum, IKxComponentOccurrence* occurrence,
                                 CComPtr<CKxModelDatum>& object) {
    return GetOrCreateObject(datum, occurrence, object);
  }
  HRESULT GetDatumObjectAs(DUx3daDatumCollector* datum, IKxComponentOccurrence* occurrence,
                           REFIID iid, void** result) {
    return GetObjectAs(datum, occurrence, iid, result);
  }
  HRESULT GetDatumObject(DUx3daDatumCollector* datum, IKxComponentOccurrence* occurrence,
                         ModelDatum** result) {
    return GetObjectAs(datum, occurrence, KX_IID_AND_OUT(result));
  }

  HRESULT Add(ModelDatumDefinition* definition, ModelDatum** result) override;
  HRESULT AddFromDefinition(IDispatch* definition, ModelDatum** result) override;
  HRESULT CreateDatumIdentifierDefinition(IDispatch* attachment, IDispatch* plane,
                                          IDispatch* leaderPoint,
                                          ModelDatumIdentifierDefinition** result) override;
  HRESULT CreateDatumTargetsDefinition(ObjectCollection* targetPoints, VARIANT options,
                                       ModelDatumTargetsDefinition** result) override;
  HRESULT CreateDefinition(ObjectCollection* targetPoints, VARIANT targetPlanes,
                           VARIANT textPositions, VARIANT indices, VARIANT targetType,
                           VARIANT areaValuesOne, VARIANT areaValuesTwo, VARIANT label,
                           ModelDatumDefinition** result) override;
  HRESULT GetNextDatumLabel(BSTR* label) override;

 protected:
  // Makes the targets, with the datum of the label when there is none, as `Add` does.
  HRESULT AddTargets(std::vector<UCx3daDatumTargetUtil>& utils, const std::wstring& label,
                     RDxNode* geometry, ModelDatum** result);

  bool IsItem(const DUx3daDatumCollector& datum) const override {
    return !datum.GetParentFeature();
  }
};

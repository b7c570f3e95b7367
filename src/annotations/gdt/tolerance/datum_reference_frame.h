#pragma once

#include "annomodel/gdt.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "annotations/gdt/objects/gdt_object.h"
#include "core/automation.h"
#include "core/child.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/annotations/gdt/tolerance_features_serve.h"

class CKxModelDatumReferenceFrames;
struct KxDatumReferenceFrameRecord;

// A datum reference frame: up to three datums, each with a co-datum, a modifier for each, and a
// coordinate system. It is no annotation.
class CKxModelDatumReferenceFrame final
    : public CKxGdtObject<CKxModelDatumReferenceFrames, ModelDatumReferenceFrame,
                          ModelDatumReferenceFrameProxy, kModelDatumReferenceFrameObject> {
 public:
  using CKxGdtObject::CKxGdtObject;

  // E_FAIL while the frame, or its document, is gone.
  HRESULT GetFrame(DUx3daDRF*& frame) const { return GetNode(frame); }
  // The frame's datums, modifiers, matrix, label and client as they are now.
  HRESULT ReadFrame(KxDatumReferenceFrameRecord& record) const;
  // Gives the frame the record's datums, modifiers and matrix; one edit of the document.
  HRESULT Redefine(const KxDatumReferenceFrameRecord& record);

  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_ClientId(BSTR* id) override;
  HRESULT get_Definition(ModelDatumReferenceFrameDefinition** result) override;
  HRESULT put_Definition(ModelDatumReferenceFrameDefinition* definition) override;
  HRESULT Reserved1() override;
  HRESULT Reserved2() override;
  HRESULT get_Label(BSTR* label) override;

 private:
  // Made on first use; it reads the frame live, so it is kept as long as the frame.
  KxChild<KxObject> definition_;
};

// The datum reference frames of the factory's part or assembly.
class CKxModelDatumReferenceFrames final
    : public KxGdtCollection<KxAutomation<KxObject, ModelDatumReferenceFrames>,
                             ModelDatumReferenceFrame, DUx3daDRF, CKxModelDatumReferenceFrame> {
 public:
  using KxGdtCollection::KxGdtCollection;

  LONG TypeCode() const override { return kModelDatumReferenceFramesObject; }

  HRESULT Add(ModelDatumReferenceFrameDefinition* definition, VARIANT name,
              ModelDatumReferenceFrame** result) override;
  HRESULT CreateDefinition(IDispatch* ucs, ModelToleranceFeature* datumA, VARIANT datumB,
                           VARIANT datumC, ModelDatumReferenceFrameDefinition** result) override;
};

// The collection of the factory's part representation; null when memory is exhausted.
HRESULT KxGetModelDatumReferenceFrames(CCalvoraPvtFactory& factory,
                                       CComPtr<CKxModelDatumReferenceFrames>& kept);

#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "idl/features/sheetmetal/punch_tool.h"
#include "sheetmodel/punch_tool.h"

class CKxqStampDefinition;
class IKxPunchToolService;

// The punch-tool service of a document; E_FAIL in a document that has none.
HRESULT KxGetPunchToolService(CCalvoraPvtFactory* factory, IKxPunchToolService*& service);

// A punch tool of a sheet-metal part, seen directly or through an occurrence. Its definition is
// that of the qStamp template that it was placed from, made on the first request and kept.
class CKxPunchToolFeature final : public CKxPartFeature<PunchToolFeature, PunchToolFeatureProxy> {
 public:
  explicit CKxPunchToolFeature(const KxFeatureSubject& subject);
  ~CKxPunchToolFeature() override;

  LONG TypeCode() const override {
    return InContext() ? kPunchToolFeatureProxyObject : kPunchToolFeatureObject;
  }

  HRESULT get_Definition(qStampDefinition** definition) override;
  HRESULT put_Definition(qStampDefinition* definition) override;
  HRESULT get_TemplateDescriptor(IDispatch** descriptor) override;
  HRESULT get_Centers(ObjectCollection** centers) override;
  HRESULT put_Centers(ObjectCollection* centers) override;
  HRESULT get_Angle(Parameter** angle) override;
  HRESULT get_Depth(Parameter** depth) override;
  HRESULT get_PunchAcrossBends(VARIANT_BOOL* value) override;
  HRESULT put_PunchAcrossBends(VARIANT_BOOL value) override;
  HRESULT get_Unfoldable(VARIANT_BOOL* value) override;
  HRESULT put_Unfoldable(VARIANT_BOOL value) override;
  HRESULT get_PunchRepresentation(PunchRepresentationTypeEnum* value) override;
  HRESULT put_PunchRepresentation(PunchRepresentationTypeEnum value) override;

 private:
  MBRDxPunchToolFeature* PunchNode() const { return NodeAs<MBRDxPunchToolFeature>(); }
  // The first line of an edit.
  HRESULT BeginEdit(MBRDxPunchToolFeature*& punch, IKxPunchToolService*& service) const;
  HRESULT GetTransformMap(const RDxPunchToolTransformMap*& map) const;

  // It goes with its last client, and gives its handle back.
  KxChild<CKxqStampDefinition, KxKeep::kWhileInUse> definition_;
};

// The punch tools of a sheet-metal part.
class CKxPunchToolFeatures final
    : public KxFeatureCollection<PunchToolFeatures, PunchToolFeature, MBRDxPunchToolFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kPunchToolFeaturesObject; }

  HRESULT Add(ObjectCollection* centers, qStampDefinition* definition, VARIANT angle,
              PunchToolFeature** result) override;
  HRESULT AddEx(ObjectCollection* centers, qStampDefinition* definition, VARIANT angle,
                VARIANT_BOOL option, PunchToolFeature** result) override;
  HRESULT CreateqStampDefinition(BSTR fileName, qStampDefinition** result) override;

 private:
  HRESULT AddPunchTool(ObjectCollection* centers, qStampDefinition* definition,
                       const VARIANT& angle, bool option, PunchToolFeature** result);
};

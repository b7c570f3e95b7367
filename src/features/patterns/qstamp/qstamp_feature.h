#pragma once

#include "core/child.h"
#include "features/base/feature_list.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/features/patterns/qstamp.h"

class CKxqStampDefinition;

// A qStamp placed in the part: a reference feature made from its template, which it shapes
// nothing of. Its definition is made on the first request and kept.
class CKxqStamp final : public CKxReferenceFeatureTemplate<qStamp, qStampProxy> {
 public:
  explicit CKxqStamp(const KxFeatureSubject& subject);
  ~CKxqStamp() override;

  LONG TypeCode() const override { return InContext() ? kqStampProxyObject : kqStampObject; }

  HRESULT get_ReferencedEntity(IDispatch** result) override { return GetReferencedEntity(result); }
  HRESULT get_ReferenceComponent(IDispatch** result) override {
    return GetReferenceComponent(result);
  }
  HRESULT get_qStampDefinition(qStampDefinition** result) override;
  HRESULT get_TemplateDescriptor(qStampTemplateDescriptor** result) override;
  HRESULT get_Sketches(SketchesEnumerator** result) override;

 private:
  // It goes with its last client, and gives its handle back.
  KxChild<CKxqStampDefinition, KxKeep::kWhileInUse> definition_;
};

// The qStamps of a part, in the browser's order; they are placed from definitions of files.
class CKxqStamps final : public KxFeatureList<KxAutomation<XObjectSupport, qStamps>, qStamp> {
 public:
  explicit CKxqStamps(CKxPartFeatures& hub) : KxFeatureList(hub) {}

  LONG TypeCode() const override { return kqStampsObject; }

  HRESULT Add(qStampDefinition* definition, qStamp** result) override;
  HRESULT CreateqStampDefinition(BSTR fileName, qStampDefinition** result) override;

 protected:
  HRESULT ListItems(RDxNodes& features) override;
  HRESULT WrapItem(RDxNode* const& feature, qStamp** result) override;
  // A name that no qStamp bears is E_FAIL.
  KxItemRules ItemRules() const override { return {.unknownName = E_FAIL}; }

 private:
  CKxPartFeatures& Hub() const { return OwnerAs<CKxPartFeatures>(); }
};

// The qStamps placed in the factory's part, in the browser's order: E_FAIL without a part.
HRESULT KxCollectQStampFeatures(CCalvoraPvtFactory& factory, RDxNodes& features);

// The sketches that a placed qStamp or punch tool takes its places from, seen through the
// occurrence if one is given; S_OK and null for none.
HRESULT KxGetStampSketches(CCalvoraPvtFactory* factory, const RDxFeature* feature,
                           IKxComponentOccurrence* occurrence, SketchesEnumerator** result);

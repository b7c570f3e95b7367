#pragma once

#include "features/base/part_feature.h"
#include "sheetmodel/parent_features.h"

class IKxSheetMetalFeatureService;

// The sheet-metal feature service of an object's document; E_FAIL in a document that has none.
HRESULT KxGetSheetMetalService(CCalvoraPvtFactory* factory, IKxSheetMetalFeatureService*& service);

// A sheet-metal feature that the model keeps as a group: a face, a flange, a contour or lofted
// flange with their plate and bend, or an unfold or refold with the feature that it wraps. Its
// node is the group, which has the name, health and suppression; its internal feature is the one
// that stands for it, from which the definitions read.
class CKxSheetMetalFeatureBase : public CKxPartFeatureBase {
 public:
  using CKxPartFeatureBase::CKxPartFeatureBase;

  RDxFeature* GetInternalFeature() const override;

  MBxParentFeature* GroupNode() const { return NodeAs<MBxParentFeature>(); }
  MBxBaseFlangeFeature* BaseFlangeNode() const { return NodeAs<MBxBaseFlangeFeature>(); }
  MBxURBaseFeature* UnfoldingNode() const { return NodeAs<MBxURBaseFeature>(); }
  HRESULT GetSheetMetalService(IKxSheetMetalFeatureService*& service) const;
  // The automation object of the group's bend, seen as this feature is; S_OK and null without.
  HRESULT GetBendObject(REFIID iid, void** result);

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT get_RangeBox(Box** result) override;
  HRESULT get_Faces(Faces** result) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;

 private:
  HRESULT ListFaces(std::vector<MIxENTITY>& faces) const;
};

// A grouped sheet-metal feature of one kind: `Plain` and `Proxy` are its interfaces.
template <class Plain, class Proxy>
class CKxSheetMetalFeature : public CKxPartFeature<Plain, Proxy, CKxSheetMetalFeatureBase> {
 public:
  explicit CKxSheetMetalFeature(const KxFeatureSubject& subject)
      : CKxPartFeature<Plain, Proxy, CKxSheetMetalFeatureBase>(subject) {}
};

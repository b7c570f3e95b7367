#pragma once

#include <vector>

#include "compmodel/client_feature.h"
#include "core/child.h"
#include "features/base/group_aggregation.h"
#include "features/base/twin_feature.h"
#include "idl/features/client/client_features.h"
#include "idl/features/client/client_features_serve.h"

class CKxClientFeatureDefinition;
class FBxPathedObject;
class RDxReal;

// What every client feature is, in a part or an assembly: the members of `ClientFeature`,
// written once over what the feature's own class tells of it.
class CKxClientFeature : public KxTwinFeature {
 public:
  // Null once the feature is gone.
  RDxClientFeature* GetInternalClientFeature() const;
  HRESULT GetClientFeature(RDxClientFeature*& feature) const;
  // The node, through the feature's occurrence when it has one.
  HRESULT BuildPathedObject(FBxPathedObject& object);
  // The live definition, made on first use; it leaves when its last client lets go.
  HRESULT GetDefinitionObject(CComPtr<CKxClientFeatureDefinition>& definition);
  void ReleaseDefinition();
  // The objects that the elements stand for, when they answer `PartFeature`.
  HRESULT CollectElementFeatures(std::vector<CComPtr<PartFeature>>& features);
  HRESULT CollectBroughtFeatures(IDispatch* component, std::vector<CComPtr<PartFeature>>& features);

  HRESULT get_ClientId(BSTR* id);
  HRESULT get_Definition(ClientFeatureDefinition** result);
  HRESULT get_HostDataObject(IUnknown** result);
  HRESULT get_Dependencies(ObjectCollection** result);
  HRESULT SetDependencies(IDispatch* objects);
  HRESULT get_RequiresUpdate(VARIANT_BOOL* value);
  HRESULT put_RequiresUpdate(VARIANT_BOOL value);
  HRESULT get_Visibility(ClientFeatureVisibilityEnum* visibility);
  HRESULT put_Visibility(ClientFeatureVisibilityEnum visibility);

 protected:
  CKxClientFeature();
  ~CKxClientFeature();

  // The parameters that the feature depends on, with those that its members brought.
  virtual HRESULT CollectParameters(const RDxClientFeature& feature,
                                    std::vector<RDxReal*>& parameters) = 0;

 private:
  HRESULT GetGraphics(ClientGraphicsCollection** graphics);
  HRESULT CollectKeptParameters(const RDxClientFeature& feature, RDxNodes& parameters);

  KxChild<CKxClientFeatureDefinition, KxKeep::kWhileInUse> definition_;
  CComPtr<IUnknown> hostData_;
};

// A client feature of a part, seen directly or through an occurrence. Its node is a group, not a
// feature of the modeller, so the part-feature members that read a feature read the group here.
class CKxPmClientFeature final
    : public CKxPartTwinFeature<ClientFeature, ClientFeatureProxy, CKxClientFeature> {
 public:
  using CKxPartTwinFeature::CKxPartTwinFeature;

  LONG TypeCode() const override {
    return InContext() ? kClientFeatureProxyObject : kClientFeatureObject;
  }

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Adaptive(VARIANT_BOOL* value) override;
  HRESULT put_Adaptive(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT get_RangeBox(Box** result) override;
  HRESULT get_Faces(Faces** result) override;
  HRESULT get_SurfaceBody(SurfaceBody** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;
  HRESULT get_Parameters(ParametersEnumerator** result) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value) override;
  HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) override;
  HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) override;
  HRESULT get_Appearance(Asset** result) override;
  HRESULT put_Appearance(Asset* appearance) override;
  HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source) override;
  HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source) override;

 protected:
  HRESULT CollectParameters(const RDxClientFeature& feature,
                            std::vector<RDxReal*>& parameters) override;

 private:
  HRESULT GetEditor(RDxClientFeature*& feature, IKxFeatureCreator*& creator);
  // Each member feature's object, as this feature's occurrence sees it.
  template <class Read>
  HRESULT WalkMembers(const Read& read);
  // The appearances of the pieces of the feature's graphics, by name.
  HRESULT WalkGraphicsAppearances(KxAgreedAsset& agreed, LONG source);
  HRESULT AgreeOnAppearance(KxAgreedAppearance& agreed);
  HRESULT AgreeOnStyle(KxAgreedStyle& agreed);
};

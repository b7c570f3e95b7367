#pragma once

#include "assembly/features/base/assembly_twin_feature.h"
#include "features/client/client_feature.h"

// A client feature of an assembly, seen directly or through an occurrence. It groups features of
// the assembly, and is edited as a node of its browser.
class CKxAmClientFeature final
    : public CKxAssemblyTwinFeature<ClientFeature, ClientFeatureProxy, CKxClientFeature> {
 public:
  using CKxAssemblyTwinFeature::CKxAssemblyTwinFeature;

  LONG TypeCode() const override {
    return InContext() ? kClientFeatureProxyObject : kClientFeatureObject;
  }

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT ApplyNodeFlagOperation(VARIANT_BOOL before) override;
  HRESULT get_Participants(ComponentOccurrencesEnumerator** result) override;
  HRESULT RemoveParticipant(ComponentOccurrence* occurrence) override;
  HRESULT get_Parameters(ParametersEnumerator** result) override;
  HRESULT get_IsOwnedByFeature(VARIANT_BOOL* value) override;
  HRESULT get_OwningFeature(PartFeature** result) override;
  HRESULT get_RangeBox(Box** result) override;
  HRESULT get_Faces(Faces** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;

 protected:
  HRESULT CollectParameters(const RDxClientFeature& feature,
                            std::vector<RDxReal*>& parameters) override;

 private:
  // The first line of an edit: the feature and the node edits of the assembly.
  HRESULT BeginNodeEdit(RDxClientFeature*& feature, IKxAssemblyFeatureOperations*& operations);
  // The features that it groups, in browser order.
  HRESULT ListChildren(const RDxClientFeature& feature, RDxNodes& children) const;
};

#pragma once

#include <optional>
#include <unordered_set>

#include "apikit/object_list.h"
#include "asmmodel/features/body_modifying.h"
#include "features/base/feature_participants.h"
#include "features/base/part_feature_base.h"

class CKxFeatures;
class IKxAssemblyFeatureOperations;

// A feature that an assembly makes across the occurrences that it places, seen directly or
// through an occurrence of an assembly that places this one. It stands for the body-modifying
// feature; what a kind reads of its values it reads of the primitive, which serves as the internal
// feature of every member written for parts. Its members named as those of `PartFeature` serve
// them when it is the `Base` of CKxPartFeature.
class CKxAssemblyPartFeatureBase : public CKxPartFeatureBase, public KxAssemblyParticipants {
 public:
  using CKxPartFeatureBase::CKxPartFeatureBase;

  bool IsAssemblyFeature() const override { return true; }
  RDxFeature* GetInternalFeature() const override;
  // Null while the feature is gone.
  RDxBodyModifyingFeature* GetBodyModifyingFeature() const {
    return NodeAs<RDxBodyModifyingFeature>();
  }
  CKxFeatures& FeaturesHub() const;

  // The first line of an edit through the assembly's feature service.
  HRESULT BeginAssemblyEdit(RDxBodyModifyingFeature*& feature,
                            IKxAssemblyFeatureOperations*& operations);

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Adaptive(VARIANT_BOOL* value) override;
  HRESULT put_Adaptive(VARIANT_BOOL value) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT put_Shared(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT ApplyNodeFlagOperation(VARIANT_BOOL before) override;

  HRESULT get_Participants(ComponentOccurrencesEnumerator** result) override;
  HRESULT RemoveParticipant(ComponentOccurrence* occurrence) override;
  HRESULT AddParticipant(ComponentOccurrence* occurrence);
  HRESULT GetParticipantPaths(std::vector<RDxOccurrencePath>& paths) override;
  HRESULT SetParticipantPaths(const std::vector<RDxOccurrencePath>& paths) override;
  HRESULT get_Parameters(ParametersEnumerator** result) override;
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value) override;
  HRESULT SetChildrenFlag(VARIANT_BOOL value) override;
  HRESULT get_IsOwnedByFeature(VARIANT_BOOL* value) override;
  HRESULT get_OwningFeature(PartFeature** result) override;

  HRESULT get_RangeBox(Box** result) override;
  HRESULT get_Faces(Faces** result) override;
  // Hides the part's: the faces of one kind are among the participants' faces.
  HRESULT GetFacesOfType(FaceQueryType type, Faces** result);
  HRESULT get_SurfaceBody(SurfaceBody** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;
  HRESULT SetAffectedBodies(ObjectCollection* bodies) override;
  HRESULT ApplyObjectOperation(IDispatch* body) override;

  HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) override;
  HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) override;
  HRESULT get_Appearance(Asset** result) override;
  HRESULT put_Appearance(Asset* appearance) override;
  HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source) override;
  HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source) override;
  HRESULT GetConditionalSuppression(Parameter** parameter, SuppressionConditionEnum* condition,
                                    VARIANT* value, VARIANT_BOOL* active) override;
  HRESULT SetConditionalSuppression(Parameter* parameter, SuppressionConditionEnum condition,
                                    VARIANT value) override;

 protected:
  // The faces that the feature makes in every participant, of one kind or of all.
  HRESULT CollectParticipantFaces(std::optional<FaceQueryType> type, Faces** result);

  // Appends the occurrence of each participant of the feature, as this object's occurrence sees
  // it, that is not among those `listed` yet, and adds it to them.
  HRESULT AppendParticipantOccurrences(const RDxBodyModifyingFeature& feature,
                                       KxObjectList& occurrences,
                                       std::unordered_set<IUnknown*>& listed) const;

 private:
  // The path, in the assembly at the top, of a client's occurrence; E_INVALIDARG for one that
  // this feature's assembly does not see.
  HRESULT ReadParticipantPath(ComponentOccurrence* occurrence, RDxOccurrencePath& path) const;
};

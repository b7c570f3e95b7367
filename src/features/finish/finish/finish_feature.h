#pragma once

#include "core/child.h"
#include "features/base/twin_feature.h"
#include "features/finish/finish/finish_definition.h"
#include "idl/features/finish/finish.h"
#include "idl/features/finish/finish_serve.h"

class CMxFinishConstraint;

// What every finish feature is, of a part or of an assembly: the members that the finish answers
// itself. It shapes nothing, so most members of a feature have nothing to say.
class CKxFinishFeature : public KxTwinFeature {
 public:
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_HealthStatus(HealthStatusEnum* status);
  HRESULT get_Adaptive(VARIANT_BOOL* value);
  HRESULT put_Adaptive(VARIANT_BOOL value);
  // Deletes the finish, whatever the flags.
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second, VARIANT_BOOL third);
  HRESULT get_RangeBox(Box** box);
  // The faces that it finishes on their own.
  HRESULT get_Faces(Faces** faces);
  HRESULT get_SurfaceBody(SurfaceBody** body);
  HRESULT get_Suppressed(VARIANT_BOOL* value);
  HRESULT put_Suppressed(VARIANT_BOOL value);
  HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style);
  HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style);
  HRESULT ApplyNodeFlagOperation(VARIANT_BOOL before);
  HRESULT get_Participants(ComponentOccurrencesEnumerator** occurrences);
  HRESULT RemoveParticipant(ComponentOccurrence* occurrence);
  HRESULT get_Parameters(ParametersEnumerator** parameters);
  HRESULT get_Shared(VARIANT_BOOL* value);
  HRESULT put_Shared(VARIANT_BOOL value);
  HRESULT GetConditionalSuppression(Parameter** parameter, SuppressionConditionEnum* condition,
                                    VARIANT* value, VARIANT_BOOL* active);
  HRESULT SetConditionalSuppression(Parameter* parameter, SuppressionConditionEnum condition,
                                    VARIANT value);
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value);
  HRESULT SetChildrenFlag(VARIANT_BOOL value);
  HRESULT get_FeatureDimensions(FeatureDimensions** dimensions);
  HRESULT get_SurfaceBodies(SurfaceBodies** bodies);
  HRESULT SetAffectedBodies(ObjectCollection* bodies);
  HRESULT ApplyObjectOperation(IDispatch* body);
  HRESULT get_Appearance(Asset** appearance);
  HRESULT put_Appearance(Asset* appearance);
  HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source);
  HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source);
  // The same definition while a client holds it.
  HRESULT get_Definition(FinishDefinition** definition);
  HRESULT put_Definition(FinishDefinition* definition);

 protected:
  CKxFinishFeature() = default;
  ~CKxFinishFeature() = default;

 private:
  HRESULT GetFinish(CMxFinishConstraint*& finish);
  HRESULT GetFinishOperations(CMxFinishConstraint*& finish, IKxFeatureService*& service);

  KxChild<CKxFinishDefinition, KxKeep::kWhileInUse> definition_;
};

// A finish of a part, seen directly or through an occurrence.
class CKxPmFinishFeature final
    : public CKxPartTwinFeature<FinishFeature, FinishFeatureProxy, CKxFinishFeature> {
 public:
  using CKxPartTwinFeature::CKxPartTwinFeature;

  LONG TypeCode() const override {
    return InContext() ? kFinishFeatureProxyObject : kFinishFeatureObject;
  }
};

#pragma once

#include <span>

#include "apikit/get_value.h"
#include "core/child.h"
#include "core/node_object.h"
#include "core/stock_members.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/feature_faces.h"
#include "idl/features/extents.h"
#include "idl/features/part_feature.h"

class CKxFeatureDimensions;
class CKxPartFeatures;
class IKxCommonFeatureOperations;
class IKxFeatureCreator;
class IKxFeatureService;
class MIxENTITY;
class UCxFeatureDimensionStateAttr;

// What a new feature object stands for, and the hub that owns it: a part's features, or an
// assembly's.
struct KxFeatureSubject {
  KxObject& hub;
  RDxNode& node;
  IKxComponentOccurrence* occurrence;
};

// E_INVALIDARG for a null feature.
HRESULT KxGetFeatureHealthStatus(const RDxNode* feature, HealthStatusEnum* status);

// A feature of a part, seen directly or through an occurrence. Its members named as those of
// `PartFeature` serve them (CKxPartFeature puts them on the interface), so a kind that differs
// overrides them.
class CKxPartFeatureBase : public KxNodeObject {
 public:
  explicit CKxPartFeatureBase(const KxFeatureSubject& subject);
  ~CKxPartFeatureBase() override;

  CKxPartFeatures& Hub() const;

  // Null while the feature is gone; E_FAIL for the first line of a member.
  virtual RDxFeature* GetInternalFeature() const { return NodeAs<RDxFeature>(); }
  HRESULT GetFeature(RDxFeature*& feature) const;
  // The first line of an edit.
  HRESULT BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const;

  // True for a feature that an assembly makes across its occurrences (assembly/features/).
  virtual bool IsAssemblyFeature() const { return false; }

  // False once the feature has become of a kind that another class serves, as a hole may a slot.
  virtual bool FitsFeature() const { return true; }
  // E_FAIL for a kind that has no extent.
  virtual HRESULT GetExtentType(PartFeatureExtentEnum&) const { return E_FAIL; }

  bool IsBodyBaseFeature() const;
  HRESULT IsInFlatPattern(bool& inFlatPattern) const;

  // Bodies for a kind's own members. Each gives E_FAIL when the state is absent.
  HRESULT GetStateFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* value) const;
  HRESULT GetStateParameter(RDxStateSlot<RDxReal> slot, Parameter** result);
  template <class Value>
  HRESULT GetStateValue(RDxStateSlot<Value> slot, Value& value) const {
    const RDxFeature* feature = GetInternalFeature();
    const std::optional<Value> stored = feature ? feature->GetValue(slot) : std::nullopt;
    KX_REQUIRE(stored.has_value(), E_FAIL);
    value = *stored;
    return S_OK;
  }
  template <class Node>
  HRESULT GetState(RDxStateSlot<Node> slot, Node*& state) const {
    const RDxFeature* feature = GetInternalFeature();
    state = feature ? feature->GetState(slot) : nullptr;
    return state ? S_OK : E_FAIL;
  }
  // The automation object of a state, as this feature's occurrence sees it.
  template <class Node, class Interface>
  HRESULT GetStateObject(RDxStateSlot<Node> slot, Interface** result) {
    KX_CLEAR_OUT(result);
    Node* state = nullptr;
    KX_TRY(GetState(slot, state));
    return WrapInContext(state, KX_IID_AND_OUT(result));
  }
  HRESULT WrapInContext(RSeIDed* node, REFIID iid, void** result);
  HRESULT MakeFaces(std::span<const MIxENTITY> faces, Faces** result);
  HRESULT GetFacesOfType(FaceQueryType type, Faces** result);
  HRESULT GetRangeBoxOfFaces(std::span<const MIxENTITY> faces, Box** result);
  // A FeatureOperationEnum.
  HRESULT GetFeatureOperation(LONG* operation) const;
  HRESULT SetFeatureOperation(LONG operation);

  HRESULT GetFeatureDimensionObject(UCxFeatureDimensionStateAttr* dimension, REFIID iid,
                                    void** result);

  // Only an assembly's features have participants.
  virtual HRESULT RemoveParticipant(ComponentOccurrence*) { return KxNotImplemented(); }
  virtual HRESULT get_Name(BSTR* name);
  virtual HRESULT put_Name(BSTR name);
  virtual HRESULT get_HealthStatus(HealthStatusEnum* status);
  virtual HRESULT get_Adaptive(VARIANT_BOOL* value);
  virtual HRESULT put_Adaptive(VARIANT_BOOL value);
  virtual HRESULT get_Suppressed(VARIANT_BOOL* value);
  virtual HRESULT put_Suppressed(VARIANT_BOOL value);
  virtual HRESULT get_Shared(VARIANT_BOOL* value);
  virtual HRESULT put_Shared(VARIANT_BOOL value);
  virtual HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                          VARIANT_BOOL third);
  virtual HRESULT ApplyNodeFlagOperation(VARIANT_BOOL before);

  virtual HRESULT get_Parent(ComponentDefinition** parent);
  virtual HRESULT get_Participants(ComponentOccurrencesEnumerator** result);
  virtual HRESULT get_Parameters(ParametersEnumerator** result);
  virtual HRESULT get_FeatureDimensions(FeatureDimensions** result);
  virtual HRESULT get_HasBrowserChildren(VARIANT_BOOL* value);
  virtual HRESULT SetChildrenFlag(VARIANT_BOOL value);
  virtual HRESULT get_IsOwnedByFeature(VARIANT_BOOL* value);
  virtual HRESULT get_OwningFeature(PartFeature** result);

  virtual HRESULT get_RangeBox(Box** result);
  virtual HRESULT get_Faces(Faces** result);
  virtual HRESULT get_SurfaceBody(SurfaceBody** result);
  virtual HRESULT get_SurfaceBodies(SurfaceBodies** result);
  virtual HRESULT SetAffectedBodies(ObjectCollection* bodies);
  virtual HRESULT ApplyObjectOperation(IDispatch* body);

  virtual HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style);
  virtual HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style);
  virtual HRESULT get_Appearance(Asset** result);
  virtual HRESULT put_Appearance(Asset* appearance);
  virtual HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source);
  virtual HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source);

  virtual HRESULT GetConditionalSuppression(Parameter** parameter,
                                            SuppressionConditionEnum* condition, VARIANT* value,
                                            VARIANT_BOOL* active);
  virtual HRESULT SetConditionalSuppression(Parameter* parameter,
                                            SuppressionConditionEnum condition, VARIANT value);

 protected:
  HRESULT GetCommonOperations(IKxCommonFeatureOperations*& operations) const;
  HRESULT BeginEdit(RDxFeature*& feature, IKxCommonFeatureOperations*& operations) const;

  // For classes that serve these members from another node than the internal feature.
  HRESULT SetNameOf(RDxNode* feature, BSTR name);
  HRESULT GetParametersOf(const RDxNode* feature, ParametersEnumerator** result);

 private:
  KxChild<CKxFeatureDimensions> dimensions_;
};

// The feature service of the document of a part's feature, for edits that a part and an assembly
// share. E_FAIL when the feature's hub, its private factory or the document has none.
HRESULT KxGetFeatureServiceOfFeature(CKxPartFeatureBase& feature, IKxFeatureService*& service);

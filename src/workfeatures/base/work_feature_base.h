#pragma once

#include <functional>

#include "apikit/get_value.h"
#include "core/node_object.h"
#include "dsgmodel/geometry3.h"
#include "idl/common.h"
#include "workfeatures/base/inputs.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/definitions/slot.h"

class FBxPath;
class IKxAssemblyService;
class RDxNodeSet;
struct ComponentDefinition;
struct ObjectCollection;
struct PartFeature;
struct Point;
struct ReferenceComponent;
struct Sketch3D;

// How work planes, axes and points differ in the members that they share.
struct KxWorkFeatureRules {
  const RSeMetaType& (*nodeKind)();
  LONG objectType;
  LONG proxyType;
  LONG fixedDefinition = 0;
  LONG assemblyDefinition = 0;
  KxInputRules inputs = {};
  // Whether the adaptivity of a proxy is refused before the feature is looked at, or after.
  bool refusesProxyFirst = true;
  bool isSharedInAssemblies = true;
  // Whether a getter of a flag or a code clears its result even when it fails.
  bool clearsResults = false;
};

// A work plane, axis or point, or a user coordinate system, seen directly or through an occurrence.
// One that is made from a node id finds its node on first use. KxServe puts its members on the
// interfaces of all four.
class CKxWorkFeatureBase : public KxNodeObject {
 public:
  CKxWorkFeatureBase(KxObject& owner, const KxWorkFeatureRules& rules, RDxNodeId id,
                     RDxGeometry3* node, IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override { return InContext() ? rules_.proxyType : rules_.objectType; }
  HRESULT GetObject(KxObjectHandle* result) override;

  // E_FAIL while there is no such node.
  template <class Kind>
  HRESULT GetFeature(Kind*& feature) {
    Bind();
    return GetNode(feature);
  }

  // The members of the interfaces that CKxWorkFeature serves.

  // work_feature_base.cpp
  HRESULT get_Parent(ComponentDefinition** parent);
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_HealthStatus(HealthStatusEnum* status);
  HRESULT get_DefinitionType(LONG* type);
  HRESULT get_Definition(IDispatch** definition);

  // work_feature_state.cpp
  HRESULT get_Adaptive(VARIANT_BOOL* value);
  HRESULT put_Adaptive(VARIANT_BOOL value);
  HRESULT get_Grounded(VARIANT_BOOL* value);
  HRESULT put_Grounded(VARIANT_BOOL value);
  HRESULT get_Shared(VARIANT_BOOL* value);
  HRESULT put_Shared(VARIANT_BOOL value);
  HRESULT get_Construction(VARIANT_BOOL* value);
  // Makes it a construction feature, or a feature of its own.
  HRESULT ApplyFlagOperation(VARIANT_BOOL value);
  // Sets or clears the host's mark of a feature of the part.
  HRESULT ApplyPartFlagOperation(VARIANT_BOOL value);
  HRESULT get_Exported(VARIANT_BOOL* value);
  HRESULT put_Exported(VARIANT_BOOL value);

  // work_feature_display.cpp
  HRESULT get_Visible(VARIANT_BOOL* value);
  HRESULT put_Visible(VARIANT_BOOL value);
  HRESULT get_AutoResize(VARIANT_BOOL* value);
  HRESULT put_AutoResize(VARIANT_BOOL value);

  // work_feature_relations.cpp
  HRESULT get_Dependents(ObjectCollection** result);
  HRESULT get_Dependencies(ObjectCollection** result);
  HRESULT get_DependsOnBaseOrDwgGeometry(VARIANT_BOOL* value);
  HRESULT get_Consumed(VARIANT_BOOL* value);
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value);
  HRESULT get_IsPatternOccurrence(VARIANT_BOOL* value);
  HRESULT get_InSketch3D(VARIANT_BOOL* value);
  HRESULT get_Sketch3D(Sketch3D** result);
  HRESULT get_IsOwnedByClientFeature(VARIANT_BOOL* value);
  HRESULT get_OwningClientFeature(PartFeature** result);
  HRESULT get_LinkedToSource(VARIANT_BOOL* value);
  HRESULT get_ReferenceComponent(ReferenceComponent** result);

 protected:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  template <class Value>
  HRESULT PrepareResult(Value* result) const {
    KX_REQUIRE(result, E_INVALIDARG);
    return rules_.clearsResults ? KxClearOuts(result) : S_OK;
  }

  // The body of a getter: what `test` says of the feature.
  template <class Test>
  HRESULT GetFlag(Test test, VARIANT_BOOL* result) {
    KX_TRY(PrepareResult(result));
    RDxGeometry3* feature = nullptr;
    KX_TRY(GetFeature(feature));
    return KxGetFlag(std::invoke(test, *feature), result);
  }

  bool IsInAssembly();
  HRESULT GetTransform(const RDxGeometry3& feature, ZmGeMatrix3d& transform) const;

  HRESULT CheckRedefinable();
  void ReleaseCachedDefinition() { definition_.Drop(); }
  HRESULT SetVisible(RDxGeometry3& feature, bool visible);
  HRESULT GetDrawnExtent(Point** first, Point** second);
  // `names` are those that the interface gives the two points.
  HRESULT SetDrawnExtent(Point* first, Point* second, KxArgumentNames names);
  using Walk = HRESULT (*)(const RDxNode* start, RDxNodeSet& reached);
  HRESULT GetNeighbours(Walk collect, ObjectCollection** result);
  HRESULT GetSourceObject(REFIID iid, void** result);
  HRESULT PutState(RDxWorkFlag state, bool on);

 private:
  void Bind();
  // A work feature that is no part of the origin, or else E_FAIL.
  HRESULT GetEditableFeature(RDxGeometry3*& feature);
  // One that is no construction feature, or else E_FAIL.
  HRESULT GetDrawnFeature(RDxGeometry3*& feature);
  // That of the assembly which sees the feature.
  HRESULT GetAssemblyService(IKxAssemblyService*& service);
  bool IsShownByAssembly(const RDxGeometry3& feature);
  HRESULT GetContextPath(FBxPath& path) const;

  const KxWorkFeatureRules& rules_;
  const RDxNodeId id_;
  KxDefinitionSlot definition_;
};

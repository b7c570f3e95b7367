#pragma once

#include <functional>

#include "apikit/get_value.h"
#include "core/node_object.h"
#include "dsgmodel/geometry3.h"
#include "idl/common.h"
#include "workfeatures/base/inputs.h"
#include "workfeatures/definitions/slot.h"

class FBxPath;
class IKxAssemblyService;
class RDxNodeSet;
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
// One that is made from a node id finds its node on first use. CKxWorkFeature joins these bodies to
// the interfaces of the first three.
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

  // work_feature_base.cpp
  HRESULT GetName(BSTR* name);
  HRESULT PutName(BSTR name);
  HRESULT GetHealthStatus(HealthStatusEnum* status);
  HRESULT GetDefinitionType(LONG* type);
  HRESULT GetDefinition(IDispatch** definition);
  void ReleaseCachedDefinition() { definition_.Drop(); }
  HRESULT CheckRedefinable();

  // work_feature_state.cpp
  HRESULT GetAdaptive(VARIANT_BOOL* value);
  HRESULT PutAdaptive(VARIANT_BOOL value);
  HRESULT GetGrounded(VARIANT_BOOL* value);
  HRESULT PutGrounded(VARIANT_BOOL value);
  HRESULT PutShared(VARIANT_BOOL value);
  HRESULT PutConstruction(VARIANT_BOOL value);
  HRESULT PutPartMark(VARIANT_BOOL value);
  HRESULT PutState(RDxWorkFlag state, bool on);
  HRESULT GetExported(VARIANT_BOOL* value);
  HRESULT PutExported(VARIANT_BOOL value);

  // work_feature_display.cpp
  HRESULT GetVisible(VARIANT_BOOL* value);
  HRESULT PutVisible(VARIANT_BOOL value);
  HRESULT SetVisible(RDxGeometry3& feature, bool visible);
  HRESULT GetAutoResize(VARIANT_BOOL* value);
  HRESULT PutAutoResize(VARIANT_BOOL value);
  HRESULT GetDrawnExtent(Point** first, Point** second);
  HRESULT SetDrawnExtent(Point* first, Point* second);

  // work_feature_relations.cpp
  using Walk = HRESULT (*)(const RDxNode* start, RDxNodeSet& reached);
  HRESULT GetNeighbours(Walk collect, ObjectCollection** result);
  HRESULT GetDependents(ObjectCollection** result);
  HRESULT GetDependencies(ObjectCollection** result);
  HRESULT GetOwningClientFeature(PartFeature** result);
  HRESULT GetSketch3D(Sketch3D** result);
  HRESULT GetLinkedToSource(VARIANT_BOOL* value);
  HRESULT GetSourceObject(REFIID iid, void** result);
  HRESULT GetReferenceComponent(ReferenceComponent** result);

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

// What a work feature stands on, what stands on it, and what it belongs to.

#include "compmodel/derived_components.h"
#include "components/derived/derived_part_components.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "idl/collections.h"
#include "idl/sketch3d/sketch3d.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"
#include "workfeatures/base/listing.h"
#include "workfeatures/base/work_feature_base.h"

namespace {

// What a derived component copied the feature from, while that is still there.
RDxGeometry3* FindSourceOf(const RDxGeometry3& feature) {
  const auto* copier =
      RDxFragment::GetImmediateKindOfPredecessor<RDxDerivedGeometryCopier>(feature);
  return copier && feature.IsLinkedToSource() ? copier->GetSourceOf(feature) : nullptr;
}

}  // namespace

HRESULT CKxWorkFeatureBase::get_Dependents(ObjectCollection** result) {
  return GetNeighbours(KxCollectDependents, result);
}

HRESULT CKxWorkFeatureBase::get_Dependencies(ObjectCollection** result) {
  return GetNeighbours(KxGetWorkFeatureDependencies, result);
}

HRESULT CKxWorkFeatureBase::get_DependsOnBaseOrDwgGeometry(VARIANT_BOOL* value) {
  return GetFlag(KxIsBaseOrDwgGeometry, value);
}

HRESULT CKxWorkFeatureBase::get_Consumed(VARIANT_BOOL* value) {
  return GetFlag(&RDxGeometry3::IsConsumed, value);
}

HRESULT CKxWorkFeatureBase::get_HasBrowserChildren(VARIANT_BOOL* value) {
  return GetFlag(
      [](const RDxNode& node) { return !RDxBrowserUtil::GetBrowserChildren(node).empty(); }, value);
}

HRESULT CKxWorkFeatureBase::get_IsPatternOccurrence(VARIANT_BOOL* value) {
  return GetFlag(&RDxGeometry3::IsPatternOccurrenceWorkFeature, value);
}

HRESULT CKxWorkFeatureBase::get_InSketch3D(VARIANT_BOOL* value) {
  return GetFlag(&RDxGeometry3::GetSketch3d, value);
}

HRESULT CKxWorkFeatureBase::get_IsOwnedByClientFeature(VARIANT_BOOL* value) {
  return GetFlag([](const RDxNode& node) { return KxHasBrowserClientFeatureAttr(&node); }, value);
}

HRESULT CKxWorkFeatureBase::get_OwningClientFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return KxGetOwningClientFeatureObject(feature, *Factory(), Occurrence(), result);
}

HRESULT CKxWorkFeatureBase::get_Sketch3D(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  RDxSketch3d* sketch = feature->GetSketch3d();
  return sketch ? Factory()->GetObjectFromRefInContext(sketch, Occurrence(), KX_IID_AND_OUT(result))
                : S_OK;
}

HRESULT CKxWorkFeatureBase::get_LinkedToSource(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return GetFlag(&RDxGeometry::IsLinkedToSource, value);
}

HRESULT CKxWorkFeatureBase::GetSourceObject(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  RDxGeometry3* source = FindSourceOf(*feature);
  if (!source) {
    return S_OK;
  }
  CComPtr<CCalvoraPvtFactory> factory;
  KX_TRY(KxGetFactoryOfNode(*source, factory));
  return factory->GetObjectFromRefInContext(source, Occurrence(), iid, result);
}

HRESULT CKxWorkFeatureBase::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(feature->IsLinkedToSource() && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *feature, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxWorkFeatureBase::GetNeighbours(Walk collect, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  RDxGeometry3* feature = nullptr;
  RDxNodeSet nodes;
  KX_TRY(GetFeature(feature));
  KX_TRY(collect(feature, nodes));
  return Factory()->MakeCollectionFromRefs({nodes.begin(), nodes.end()}, nullptr,
                                           KX_IID_AND_OUT(result));
}

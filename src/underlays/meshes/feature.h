#pragma once

#include "core/child.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/underlays/meshes.h"

class CKxMeshFeatureEntitiesEnumerator;
class CKxMeshFeatureSet;
class RDxMeshFeature;

// A mesh brought into a part, seen directly or through an occurrence: its state, its source and
// its bodies.
class CKxMeshFeature final : public KxTwin<KxNodeObject, MeshFeature, MeshFeatureProxy> {
 public:
  CKxMeshFeature(CKxMeshFeatureSet& owner, RDxMeshFeature* feature,
                 IKxComponentOccurrence* occurrence);
  ~CKxMeshFeature() override;

  LONG TypeCode() const override {
    return InContext() ? kMeshFeatureProxyObject : kMeshFeatureObject;
  }

  CKxMeshFeatureSet& Set() const;

  // Made on first use; null when memory is exhausted.
  CComPtr<CKxMeshFeatureEntitiesEnumerator> GetEntitiesEnumerator();

  KX_MEMBERS(MeshFeatureProxy);
  HRESULT get_NativeObject(MeshFeature** result) override;

 protected:
  // Its proxy has no twin of its own kind, so its reference keys fail.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  KxChild<CKxMeshFeatureEntitiesEnumerator> entities_;
};

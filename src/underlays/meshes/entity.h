#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "idl/underlays/meshes.h"

class CKxMeshFeatureEntitiesEnumerator;
class RDxMeshBody;

// A body of a mesh feature, seen directly or through an occurrence: its vertices, facets and
// states.
class CKxMeshFeatureEntity final
    : public KxTwin<KxNodeObject, MeshFeatureEntity, MeshFeatureEntityProxy> {
 public:
  CKxMeshFeatureEntity(CKxMeshFeatureEntitiesEnumerator& owner, RDxMeshBody* body,
                       IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kMeshFeatureEntityProxyObject : kMeshFeatureEntityObject;
  }

  CKxMeshFeatureEntitiesEnumerator& Entities() const;

  KX_MEMBERS(MeshFeatureEntityProxy);
  HRESULT get_NativeObject(MeshFeatureEntity** result) override;

 protected:
  // Its proxy has no twin of its own kind, so its reference keys fail.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  HRESULT GetBody(RDxMeshBody*& body) const;
  // The host's object of the body's data, made for the present call.
  HRESULT GetMeshData(CComPtr<MeshData>& data);
  // The first or the second of the host's states of the body, as a client reads it.
  HRESULT GetMeshState(bool first, LONG* state);
};

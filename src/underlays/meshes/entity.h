#pragma once

#include <cstdint>

#include "core/cache.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/underlays/meshes.h"
#include "underlays/meshes/picks.h"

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

  // The same entity seen directly.
  HRESULT GetNativeEntity(CComPtr<CKxMeshFeatureEntity>& native);

  // The objects of picks on the body, one for each pick and occurrence while clients hold it.
  HRESULT GetFaceObject(const KxMeshPick& pick, IKxComponentOccurrence* occurrence,
                        MeshFace** result);
  HRESULT GetEdgeObject(const KxMeshPick& pick, IKxComponentOccurrence* occurrence,
                        MeshEdge** result);
  HRESULT GetVertexObject(const KxMeshPick& pick, IKxComponentOccurrence* occurrence,
                          MeshVertex** result);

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

  template <class Class, class Interface>
  HRESULT GetPickObject(KxCache<std::uint64_t, Class>& made, const KxMeshPick& pick,
                        IKxComponentOccurrence* occurrence, LONG pickType, Interface** result);

  // Picks match within a tolerance, so the lists are searched in order; a pick's key only
  // tells its entry.
  std::uint64_t picksMade_ = 0;
  KxCache<std::uint64_t, CKxMeshFace> faces_;
  KxCache<std::uint64_t, CKxMeshEdge> edges_;
  KxCache<std::uint64_t, CKxMeshVertex> vertices_;
};

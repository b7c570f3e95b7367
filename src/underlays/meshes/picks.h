#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "apikit/occurrence.h"
#include "core/automation.h"
#include "core/calvora_object.h"
#include "dsgmodel/mesh.h"
#include "geomlib/point.h"
#include "idl/underlays/meshes.h"

class CKxMeshFeatureEntity;
class RDxMeshBody;

// What was picked on a mesh body: some of its facets, a point near them in model space, and the
// tolerance of the pick.
struct KxMeshPick {
  std::vector<std::uint32_t> facets;
  ZmGePoint3d point;
  double tolerance = 0;

  // The same facets in the same order, an equal point, and tolerances within the resolution.
  bool Matches(const KxMeshPick& other) const;
};

// A face, an edge or a vertex picked on a mesh body, which its entity makes and lists for as
// long as clients hold it. It has a reference key of its own, and no geometry proxy.
class CKxMeshPickBase : public CKxCalvoraObject {
 public:
  CKxMeshPickBase(CKxMeshFeatureEntity& owner, KxMeshPick pick, IKxComponentOccurrence* occurrence,
                  LONG pickType);

  CKxMeshFeatureEntity& Entity() const;
  const KxMeshPick& Pick() const { return pick_; }
  IKxComponentOccurrence* Occurrence() const { return occurrence_; }
  bool InContext() const { return occurrence_ != nullptr; }

  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_MeshFeature(MeshFeature** result);
  HRESULT get_Parent(MeshFeatureEntity** result);

 protected:
  HRESULT ObjectTypeImpl(GUID* result) override;
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;
  HRESULT RevisionIdImpl(GUID* result) override;

  // The body, and the placement of its occurrence (identity when seen directly).
  HRESULT GetPlacedBody(RDxMeshBody*& body, ZmGeMatrix3d& placement) const;
  // The pick point in the body's own space.
  HRESULT GetPointInBody(ZmGePoint3d& point) const;

  HRESULT GetContainingOccurrence(ComponentOccurrence** result);

  // The key of the same pick seen directly, on which a proxy's key is built.
  virtual HRESULT GetNativeKey(CComPtr<IKxReferenceKey>& key) = 0;

 private:
  const KxMeshPick pick_;
  const CComPtr<IKxComponentOccurrence> occurrence_;
  const LONG pickType_;
};

// One kind of pick: `Plain` and `Proxy` are its interfaces, and only a pick seen through an
// occurrence answers `Proxy`, which is then also its IDispatch.
template <class Plain, class Proxy>
class CKxMeshPickOf : public KxAutomation<CKxMeshPickBase, Plain, Proxy> {
 public:
  using KxAutomation<CKxMeshPickBase, Plain, Proxy>::KxAutomation;

  HRESULT get_MeshFeature(MeshFeature** result) override {
    return CKxMeshPickBase::get_MeshFeature(result);
  }
  HRESULT get_Parent(MeshFeatureEntity** result) override {
    return CKxMeshPickBase::get_Parent(result);
  }
  HRESULT get_ContainingOccurrence(ComponentOccurrence** result) override {
    return this->GetContainingOccurrence(result);
  }

 protected:
  HRESULT GetNativeKey(CComPtr<IKxReferenceKey>& key) override {
    key.Release();
    CComPtr<Plain> native;
    KX_TRY(this->get_NativeObject(&native));
    return KxHandOut(native, &key);
  }

  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    const bool inContext = this->InContext();
    if (!(inContext && iid == IidOf<IDispatch>()) && this->template Offer<Plain>(iid, result))
      return S_OK;
    if (inContext && this->template Offer<Proxy>(iid, result))
      return S_OK;
    return CKxMeshPickBase::InternalQueryInterface(iid, result);
  }
};

// An edge: the curve or the line without ends declared for the picked facets, or else the facet
// edge nearest the pick.
class CKxMeshEdge final : public CKxMeshPickOf<MeshEdge, MeshEdgeProxy> {
 public:
  using CKxMeshPickOf::CKxMeshPickOf;

  LONG TypeCode() const override { return InContext() ? kMeshEdgeProxyObject : kMeshEdgeObject; }

  HRESULT get_Geometry(IDispatch** result) override;
  HRESULT get_GeometryType(LONG* type) override;
  HRESULT get_TransientEdgeMember(IDispatch** result) override;
  HRESULT get_TransientEdge(IDispatch** result) override;
  HRESULT get_NativeObject(MeshEdge** result) override;

 private:
  // In the space of the model that sees the edge.
  HRESULT GetCurve(std::unique_ptr<ZmGeCurve3d>& curve);
  HRESULT GetDeclaredLine(ZmGeLine3d& line);
};

// A face: the plane of the picked facets, where they lie in one, or else the surface declared for
// them.
class CKxMeshFace final : public CKxMeshPickOf<MeshFace, MeshFaceProxy> {
 public:
  using CKxMeshPickOf::CKxMeshPickOf;

  LONG TypeCode() const override { return InContext() ? kMeshFaceProxyObject : kMeshFaceObject; }

  HRESULT get_Geometry(IDispatch** result) override;
  HRESULT get_SurfaceType(LONG* type) override;
  HRESULT get_TransientFaceMember(IDispatch** result) override;
  HRESULT get_TransientFace(IDispatch** result) override;
  HRESULT get_NativeObject(MeshFace** result) override;

 private:
  HRESULT GetPlane(ZmGePoint3d& root, ZmGeVector3d& normal);
  // In the space of the model that sees the face.
  HRESULT GetDeclaredSurface(std::optional<ZmGeCurvedSurface>& surface);
};

// A vertex: the facet corner nearest the pick.
class CKxMeshVertex final : public CKxMeshPickOf<MeshVertex, MeshVertexProxy> {
 public:
  using CKxMeshPickOf::CKxMeshPickOf;

  LONG TypeCode() const override {
    return InContext() ? kMeshVertexProxyObject : kMeshVertexObject;
  }

  HRESULT get_Point(Point** result) override;
  HRESULT get_NativeObject(MeshVertex** result) override;
};

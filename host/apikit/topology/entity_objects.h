#pragma once

#include "apikit/get_value.h"
#include "apikit/reference_key.h"
#include "apikit/topology/entity_view.h"
#include "apikit/topology_markers.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"

// What the automation objects of all entities share. The lists are overrides where `Primary`
// declares them.
template <class Primary, class... Older>
class KxEntityObject : public KxHostObject<Primary, Older..., _IKxObjectSupport, IKxGeometryProxy> {
 public:
  KxEntityObject(const MIxENTITY& entity, IKxComponentOccurrence* occurrence)
      : view_(entity, occurrence) {}

  HRESULT get_Type(LONG* type) override { return KxGetValue(view_.TypeCode(), type); }

  HRESULT get_Faces(Faces** faces) {
    return view_.ListRelated(MIxKind::kFace, KX_IID_AND_OUT(faces));
  }
  HRESULT get_Edges(Edges** edges) {
    return view_.ListRelated(MIxKind::kEdge, KX_IID_AND_OUT(edges));
  }
  HRESULT get_Vertices(ObjectsEnumerator** vertices) {
    return view_.ListRelated(MIxKind::kVertex, KX_IID_AND_OUT(vertices));
  }

  HRESULT GetObject(KxObjectHandle* result) override { return view_.GetHandle(result); }
  HRESULT GetPathedObject(FBxPathedObject* result) override {
    return view_.GetPathedObject(result);
  }
  HRESULT GetDatabaseInterface(IUnknown** result) override {
    return view_.GetDatabaseInterface(result);
  }
  const GUID* GetTypeGuid() override { return &IidOf<Primary>(); }

  HRESULT get_NativeObject(REFIID iid, void** result) override {
    return view_.GetNativeObject(iid, result);
  }
  HRESULT get_ContainingOccurrence(IKxComponentOccurrence** result) override {
    return KxHandOut(view_.Occurrence(), result);
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    KX_REQUIRE(view_.Occurrence() || iid != IidOf<IKxGeometryProxy>(), E_NOINTERFACE);
    return KxEntityObject::KxHostObject::InternalQueryInterface(iid, result);
  }

  KxEntityView view_;
};

// A body.
class CKxSurfaceBody : public KxEntityObject<SurfaceBody, IKxSurfaceBody> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_RangeBox(Box** box) override;
};

// The one shell of a body, which bounds it: it stands for the body, and lists the body's faces.
class CKxFaceShell : public KxEntityObject<FaceShell> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_Type(LONG* type) override;
  HRESULT get_SurfaceBody(SurfaceBody** body) override;
  HRESULT get_NativeObject(REFIID iid, void** result) override;
};

// A face.
class CKxFace : public KxEntityObject<Face, IKxFace> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_SurfaceType(SurfaceTypeEnum* type) override;
  HRESULT get_Geometry(IDispatch** geometry) override;
  HRESULT get_Area(double* area) override;
  HRESULT get_SurfaceBody(SurfaceBody** body) override;
  HRESULT get_EdgeLoops(ObjectsEnumerator** loops) override;
  HRESULT GetSurfaceIdentifier(GUID* identifier) override;

 private:
  MIxFACE Handle() const { return MIxFACE(view_.Entity()); }
};

// A loop of a face.
class CKxEdgeLoop : public KxEntityObject<EdgeLoop> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_Face(Face** face) override;
};

// An edge.
class CKxEdge : public KxEntityObject<Edge, IKxEdge> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_CurveType(CurveTypeEnum* type) override;
  HRESULT get_Geometry(IDispatch** geometry) override;
  HRESULT get_StartVertex(Vertex** vertex) override;
  HRESULT get_StopVertex(Vertex** vertex) override;
  HRESULT GetCurveIdentifier(GUID* identifier) override;

 private:
  MIxEDGE Handle() const { return MIxEDGE(view_.Entity()); }
};

// A vertex.
class CKxVertex : public KxEntityObject<Vertex, IKxVertex> {
 public:
  using KxEntityObject::KxEntityObject;

  HRESULT get_Point(Point** point) override;
};

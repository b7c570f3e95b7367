#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/child.h"
#include "core/serve.h"
#include "core/twin.h"
#include "dwgsvc/underlay_operations.h"
#include "idl/underlays/dwg.h"
#include "idl/underlays/dwg_serve.h"
#include "underlays/dwg/identity.h"

class CKxDWGBlockDefinition;
class CKxDWGEntitiesEnumerator;
class CKxDWGEntitySegmentsEnumerator;
class CKxImportedDWGComponentBase;

// What every wrapper of a drawing's record is: its name, its geometry as the drawing holds it,
// the path of names from the root block down to it, and what holds it. It is no object of the
// store: its pathed object is its identity, and its object is the underlay's generator.
class CKxDWGEntityBase : public CKxDWGPathedIdentity {
 public:
  CKxDWGEntityBase(KxObject& owner, CKxImportedDWGComponentBase& component,
                   const KxDwgRecord& record, LONG pieceIndex, CKxDWGEntityBase* parent,
                   IKxComponentOccurrence* occurrence);

  CKxImportedDWGComponentBase& Component() const { return component_; }
  const std::wstring& Name() const { return name_; }
  KxDwgRecordType RecordType() const { return type_; }
  const KxDwgGeometry& Geometry() const { return geometry_; }
  const KxDwgGeomPath& Path() const { return path_; }
  LONG PieceIndex() const { return pieceIndex_; }
  CKxDWGEntityBase* ParentEntity() const { return parent_; }
  // Another insertion of the same block re-paths the wrapper.
  void SetPath(KxDwgGeomPath path) { path_ = std::move(path); }

  // E_FAIL once the drawing was detached or the underlay is gone.
  HRESULT CheckCurrent() const;

  HRESULT get_Name(BSTR* name);
  HRESULT get_Parent(ImportedDWGComponent** result);
  HRESULT get_ParentEntity(DWGEntity** result);

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

 protected:
  // The Type that the pathed object carries: E_FAIL where there is none.
  virtual HRESULT GetPathedCode(LONG& code) const;

  // The geometry as a curve of one kind: E_FAIL for another.
  template <class Curve>
  HRESULT GetCurve(KxDwgGeometryKind kind, const Curve*& curve) const {
    curve = nullptr;
    KX_TRY(CheckCurrent());
    KX_REQUIRE(geometry_.kind == kind && geometry_.curve, E_FAIL);
    curve = dynamic_cast<const Curve*>(geometry_.curve.get());
    return curve ? S_OK : E_FAIL;
  }
  // A point of the geometry handed to the client, moved into the occurrence's space if asked.
  HRESULT HandOutPoint(const ZmGePoint3d& point, bool placed, Point** result);
  HRESULT HandOutDirection(const ZmGeVector3d& direction, UnitVector** result);

 private:
  CKxImportedDWGComponentBase& component_;
  const std::uint64_t drawingStamp_;
  const std::wstring name_;
  const KxDwgRecordType type_;
  const KxDwgGeometry geometry_;
  KxDwgGeomPath path_;
  CKxDWGEntityBase* const parent_;
  const LONG pieceIndex_;
};

// One kind of wrapper, whose `DWGEntity` members the base serves.
template <class Plain, class Proxy, class Base = CKxDWGEntityBase>
class CKxDWGEntityOf : public KxServe<DWGEntity, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<DWGEntity, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  using Served::Served;
};

// Any record, listed among a block's entities; also a piece of a complex entity.
class CKxDWGEntity final : public CKxDWGEntityOf<DWGEntity, DWGEntityProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override { return InContext() ? kDWGEntityProxyObject : kDWGEntityObject; }

 protected:
  HRESULT GetPathedCode(LONG& code) const override;
};

class CKxDWGArc final : public CKxDWGEntityOf<DWGArc, DWGArcProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override { return InContext() ? kDWGArcProxyObject : kDWGArcObject; }
  HRESULT get_Center(Point** result) override;
  HRESULT get_PlaneXAxis(UnitVector** result) override;
};

class CKxDWGEllipticalArc final : public CKxDWGEntityOf<DWGEllipticalArc, DWGEllipticalArcProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGEllipticalArcProxyObject : kDWGEllipticalArcObject;
  }
  HRESULT get_Center(Point** result) override;
  HRESULT get_PlaneXAxis(UnitVector** result) override;
};

class CKxDWGLine final : public CKxDWGEntityOf<DWGLine, DWGLineProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override { return InContext() ? kDWGLineProxyObject : kDWGLineObject; }
  HRESULT get_Direction(UnitVector** result) override;
  HRESULT get_EndPoint(Point** result) override;
  HRESULT get_StartPoint(Point** result) override;
};

class CKxDWGPoint final : public CKxDWGEntityOf<DWGPoint, DWGPointProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override { return InContext() ? kDWGPointProxyObject : kDWGPointObject; }
  HRESULT get_Position(Point** result) override;
};

class CKxDWGSpline final : public CKxDWGEntityOf<DWGSpline, DWGSplineProxy> {
 public:
  using CKxDWGEntityOf::CKxDWGEntityOf;
  LONG TypeCode() const override { return InContext() ? kDWGSplineProxyObject : kDWGSplineObject; }
  HRESULT get_StartPoint(Point** result) override;
  HRESULT get_EndPoint(Point** result) override;

 private:
  HRESULT GetEnd(bool start, Point** result);
};

// A record that inserts a block at a placement.
class CKxDWGBlockReference final
    : public CKxDWGEntityOf<DWGBlockReference, DWGBlockReferenceProxy> {
 public:
  CKxDWGBlockReference(KxObject& owner, CKxImportedDWGComponentBase& component,
                       const KxDwgRecord& record, LONG pieceIndex, CKxDWGEntityBase* parent,
                       IKxComponentOccurrence* occurrence);
  LONG TypeCode() const override {
    return InContext() ? kDWGBlockReferenceProxyObject : kDWGBlockReferenceObject;
  }

  // The block that it inserts, set when the block is linked to it.
  void SetDefinition(CKxDWGBlockDefinition* definition) { definition_ = definition; }

  HRESULT get_Definition(DWGBlockDefinition** result) override;
  HRESULT GetEntityInReference(IDispatch* entity, IDispatch** result) override;
  HRESULT get_Transformation(Matrix** result) override;

 private:
  const ZmGeMatrix3d placement_;
  CKxDWGBlockDefinition* definition_ = nullptr;
};

// What the complex entities share: their pieces, read from the host on first use, as entities
// and as segments.
class CKxDWGComplexEntityBase : public CKxDWGEntityBase {
 public:
  using CKxDWGEntityBase::CKxDWGEntityBase;

  // Nothing is kept of a read that fails, so the next call reads again.
  HRESULT LoadPieces(CComPtr<CKxDWGEntitiesEnumerator>& pieces);
  HRESULT LoadSegments(CComPtr<CKxDWGEntitySegmentsEnumerator>& segments);

  HRESULT get_Entities(DWGEntitiesEnumerator** result);
  HRESULT get_Segments(DWGEntitySegmentsEnumerator** result);

 private:
  HRESULT ReadPieces(std::map<LONG, KxDwgGeometry>& pieces) const;

  KxChild<CKxDWGEntitiesEnumerator> pieces_;
  KxChild<CKxDWGEntitySegmentsEnumerator> segments_;
};

template <class Plain, class Proxy>
class CKxDWGComplexEntityOf : public KxServe<Plain, CKxDWGComplexEntityBase,
                                             KxTwin<CKxDWGComplexEntityBase, Plain, Proxy>> {
  using Served =
      KxServe<Plain, CKxDWGComplexEntityBase, KxTwin<CKxDWGComplexEntityBase, Plain, Proxy>>;

 public:
  using Served::Served;
};

class CKxDWGPolyline final : public CKxDWGComplexEntityOf<DWGPolyline, DWGPolylineProxy> {
 public:
  using CKxDWGComplexEntityOf::CKxDWGComplexEntityOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGPolylineProxyObject : kDWGPolylineObject;
  }
};

class CKxDWGPolyline2D final : public CKxDWGComplexEntityOf<DWGPolyline2D, DWGPolyline2DProxy> {
 public:
  using CKxDWGComplexEntityOf::CKxDWGComplexEntityOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGPolyline2DProxyObject : kDWGPolyline2DObject;
  }
};

class CKxDWGPolyline3D final : public CKxDWGComplexEntityOf<DWGPolyline3D, DWGPolyline3DProxy> {
 public:
  using CKxDWGComplexEntityOf::CKxDWGComplexEntityOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGPolyline3DProxyObject : kDWGPolyline3DObject;
  }
};

// Its twin adds no member of its own.
class CKxDWGPloxSupportedProxy final
    : public KxServe<DWGPloxSupportedProxy, CKxDWGComplexEntityBase,
                     KxAutomation<CKxDWGComplexEntityBase, DWGPloxSupportedProxy,
                                  DWGPloxSupportedProxyProxy>> {
  using Served = KxServe<
      DWGPloxSupportedProxy, CKxDWGComplexEntityBase,
      KxAutomation<CKxDWGComplexEntityBase, DWGPloxSupportedProxy, DWGPloxSupportedProxyProxy>>;

 public:
  using Served::Served;
  LONG TypeCode() const override {
    return InContext() ? kDWGPloxSupportedProxyProxyObject : kDWGPloxSupportedProxyObject;
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
};

#pragma once

#include <cstdint>

#include "core/serve.h"
#include "core/twin.h"
#include "dwgsvc/underlay_operations.h"
#include "idl/underlays/dwg.h"
#include "idl/underlays/dwg_serve.h"
#include "underlays/dwg/identity.h"

class CKxDWGComplexEntityBase;

// The sweep from the start angle to the end angle, turning the positive way: a full turn where
// they are equal.
double KxDwgSweepAngle(double start, double end);

// A piece of a complex entity handed out as a segment. Unlike the entities, it carries its
// geometry into the occurrence's space.
class CKxDWGEntitySegmentBase : public CKxDWGPathedIdentity {
 public:
  CKxDWGEntitySegmentBase(KxObject& owner, CKxDWGComplexEntityBase& parent,
                          const KxDwgGeometry& geometry, LONG pieceIndex,
                          IKxComponentOccurrence* occurrence);

  LONG PieceIndex() const { return pieceIndex_; }

  HRESULT CheckCurrent() const;

  HRESULT get_Parent(DWGEntity** result);

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

 protected:
  // The geometry, moved into the occurrence's space when there is one.
  HRESULT GetPlacedGeometry(KxDwgGeometryKind kind, KxDwgGeometry& geometry) const;
  HRESULT HandOutCurve(KxDwgGeometryKind kind, IDispatch** result);
  HRESULT HandOutEnd(bool start, Point** result);

 private:
  CKxDWGComplexEntityBase& parent_;
  const KxDwgGeometry geometry_;
  const LONG pieceIndex_;
};

// One kind of segment; its `DWGEntitySegment` members are the base's. No segment answers
// `DWGEntitySegmentProxy`.
template <class Plain, class Proxy>
class CKxDWGEntitySegmentOf : public KxServe<DWGEntitySegment, CKxDWGEntitySegmentBase,
                                             KxTwin<CKxDWGEntitySegmentBase, Plain, Proxy>> {
  using Served = KxServe<DWGEntitySegment, CKxDWGEntitySegmentBase,
                         KxTwin<CKxDWGEntitySegmentBase, Plain, Proxy>>;

 public:
  using Served::Served;
};

class CKxDWGEntityArcSegment final
    : public CKxDWGEntitySegmentOf<DWGEntityArcSegment, DWGEntityArcSegmentProxy> {
 public:
  using CKxDWGEntitySegmentOf::CKxDWGEntitySegmentOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGEntityArcSegmentProxyObject : kDWGEntityArcSegmentObject;
  }
  HRESULT get_Geometry(IDispatch** result) override;
};

class CKxDWGEntityEllipticalArcSegment final
    : public CKxDWGEntitySegmentOf<DWGEntityEllipticalArcSegment,
                                   DWGEntityEllipticalArcSegmentProxy> {
 public:
  using CKxDWGEntitySegmentOf::CKxDWGEntitySegmentOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGEntityEllipticalArcSegmentProxyObject
                       : kDWGEntityEllipticalArcSegmentObject;
  }
  HRESULT get_Geometry(IDispatch** result) override;
};

class CKxDWGEntityLineSegment final
    : public CKxDWGEntitySegmentOf<DWGEntityLineSegment, DWGEntityLineSegmentProxy> {
 public:
  using CKxDWGEntitySegmentOf::CKxDWGEntitySegmentOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGEntityLineSegmentProxyObject : kDWGEntityLineSegmentObject;
  }
  HRESULT get_Geometry(IDispatch** result) override;
};

class CKxDWGEntitySplineSegment final
    : public CKxDWGEntitySegmentOf<DWGEntitySplineSegment, DWGEntitySplineSegmentProxy> {
 public:
  using CKxDWGEntitySegmentOf::CKxDWGEntitySegmentOf;
  LONG TypeCode() const override {
    return InContext() ? kDWGEntitySplineSegmentProxyObject : kDWGEntitySplineSegmentObject;
  }
  HRESULT get_StartPoint(Point** result) override;
  HRESULT get_EndPoint(Point** result) override;
};

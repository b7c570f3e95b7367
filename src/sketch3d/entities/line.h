#pragma once

#include "idl/sketch3d/lines_serve.h"
#include "sketch3d/entities/geometry.h"

// What every straight line of a 3D sketch has.
class CKxSketchLine3DBase : public CKxSketchGeometry3DBase {
 public:
  using CKxSketchGeometry3DBase::CKxSketchGeometry3DBase;

  HRESULT get_Geometry(LineSegment** result);
  HRESULT put_Geometry(LineSegment* value);
  HRESULT get_Length(double* value);

 private:
  HRESULT GetEnds(RDxLine3*& line, ZmGePoint3d& start, ZmGePoint3d& end) const;
};

// An entity whose interface is, or extends, SketchLine3D.
template <class Plain, class Proxy, LONG kType>
class CKxSketchLine3DT : public CKxSketchGeometry3D<Plain, Proxy, kType, CKxSketchLine3DBase> {
 public:
  using CKxSketchLine3DT::CKxSketchGeometry3D::CKxSketchGeometry3D;
};

// A straight line of a 3D sketch.
class CKxSketchLine3D final
    : public CKxSketchLine3DT<SketchLine3D, SketchLine3DProxy, kSketchLine3DObject> {
 public:
  using CKxSketchLine3DT::CKxSketchLine3DT;

  static constexpr KxItemRules kItemRules = {};
  // Its kind, and its own links to its end points, say whether it is one.
  static constexpr bool kListedByOwnFields = true;
  static bool Lists(const RDxGeometry3& geometry);
};

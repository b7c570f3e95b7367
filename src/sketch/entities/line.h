#pragma once

#include "idl/sketch/lines_serve.h"
#include "sketch/entities/geometry.h"

// What a line and a spline handle have in common.
class CKxSketchLineBase : public CKxSketchGeometryBase {
 public:
  using CKxSketchGeometryBase::CKxSketchGeometryBase;

  HRESULT get_Geometry(LineSegment2d** result);
  HRESULT get_Geometry3d(LineSegment** result);
  HRESULT get_LineFlag(VARIANT_BOOL* value);
  HRESULT put_LineFlag(VARIANT_BOOL value);

 private:
  HRESULT RequireEnds() const;
};

// An entity whose interface is, or extends, SketchLine.
template <class Plain, class Proxy, LONG kType>
class CKxSketchLineT : public CKxSketchGeometry<Plain, Proxy, kType, CKxSketchLineBase> {
 public:
  using CKxSketchLineT::CKxSketchGeometry::CKxSketchGeometry;
};

// A straight line of a sketch.
class CKxSketchLine final : public CKxSketchLineT<SketchLine, SketchLineProxy, kSketchLineObject> {
 public:
  using CKxSketchLineT::CKxSketchLineT;
};

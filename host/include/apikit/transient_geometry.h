#pragma once

#include "geomlib/forward.h"
#include "platform/com.h"
#include "platform/interface_id.h"

inline constexpr CLSID kTransientGeometryClassId = KxGuid("DA33F19E-7C3F-11D3-B794-0060B0F159EF");

KX_DECLARE_INTERFACE(_IKxTransientGeometry, IUnknown, "DA33F19C-7C3F-11D3-B794-0060B0F159EF");

// Makes the object through which a client sees a geometric value. A value that is not finite, or
// is degenerate, gives E_INVALIDARG.
struct _IKxTransientGeometry : IUnknown {
  virtual HRESULT Create(const ZmGePoint3d& point, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGePoint2d& point, REFIID iid, void** result) = 0;

  // A vector that is asked for as a unit vector is scaled to become one.
  virtual HRESULT Create(const ZmGeVector3d& vector, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeVector2d& vector, REFIID iid, void** result) = 0;

  virtual HRESULT Create(const ZmGeMatrix3d& matrix, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeMatrix2d& matrix, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeBoundBlock3d& box, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeBoundBlock2d& box, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeLine3d& line, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGePlane& plane, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeOrientedBox& box, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeCylinder& cylinder, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeCone& cone, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeSphere& sphere, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeTorus& torus, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeEllipCylinder& cylinder, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeEllipCone& cone, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeNurbSurface& surface, REFIID iid, void** result) = 0;

  // The object is of the curve's kind. An arc that closes is a full circle or ellipse, unless it
  // is asked for as an arc.
  virtual HRESULT Create(const ZmGeCurve3d& curve, REFIID iid, void** result) = 0;
  virtual HRESULT Create(const ZmGeCurve2d& curve, REFIID iid, void** result) = 0;
};

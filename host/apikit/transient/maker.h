/*
 * Declares the one object through which geometry values become transient objects. The overloads
 * share a single shape: a value goes in by reference, the caller names the interface it wants, and
 * the object comes back through result. The type of the value selects the overload, so 2D and 3D
 * values need no separate method names.
 */
#pragma once

#include "apikit/host_object.h"
#include "apikit/transient_geometry.h"

// The transient-geometry object. It keeps nothing, so one serves as well as another.
class CKxTransientGeometry final : public KxHostObject<_IKxTransientGeometry> {
 public:
  HRESULT Create(const ZmGePoint3d& point, REFIID iid, void** result) override;
  HRESULT Create(const ZmGePoint2d& point, REFIID iid, void** result) override;
  // The interface id matters here: asking for the unit vector interface normalizes the value, and
  // refuses one that is no direction.
  HRESULT Create(const ZmGeVector3d& vector, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeVector2d& vector, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeMatrix3d& matrix, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeMatrix2d& matrix, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeBoundBlock3d& box, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeBoundBlock2d& box, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeLine3d& line, REFIID iid, void** result) override;
  HRESULT Create(const ZmGePlane& plane, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeOrientedBox& box, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeCylinder& cylinder, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeCone& cone, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeSphere& sphere, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeTorus& torus, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeEllipCylinder& cylinder, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeEllipCone& cone, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeNurbSurface& surface, REFIID iid, void** result) override;
  // Takes the base class, so one overload serves segments, circular and elliptical arcs, and
  // B-splines. The concrete type is found at run time, and a new kind of curve needs a branch in
  // CreateCurve.
  HRESULT Create(const ZmGeCurve3d& curve, REFIID iid, void** result) override;
  HRESULT Create(const ZmGeCurve2d& curve, REFIID iid, void** result) override;
};

#pragma once

#include "apikit/application.h"
#include "apikit/make_object.h"
#include "apikit/transient_geometry.h"
#include "geomlib/point.h"
#include "idl/geometry.h"
#include "support/results.h"

// Makes the transient object of a value, or tells why not.
template <class Interface, class Value>
HRESULT MakeTransient(const Value& value, Interface** result) {
  CComPtr<_IKxTransientGeometry> maker;
  KX_TRY(KxUtil::CoCreateInstance(kTransientGeometryClassId, KX_IID_AND_OUT(&maker)));
  return maker->Create(value, KX_IID_AND_OUT(result));
}

// The transient object of a sound value: Transient<Point>(ZmGePoint3d(1, 2, 3)).
template <class Interface, class Value>
CComPtr<Interface> Transient(const Value& value) {
  CComPtr<Interface> object;
  EXPECT_OK(MakeTransient(value, &object));
  return object;
}

// A transient point as an argument that a member takes as IUnknown or VARIANT.
inline CComVariant TransientPointArgument(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

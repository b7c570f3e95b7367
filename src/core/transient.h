#pragma once

#include "apikit/color_record.h"
#include "apikit/make_object.h"
#include "apikit/transient_geometry.h"
#include "apikit/transient_values.h"
#include "idl/geometry.h"

class CCalvoraPvtFactory;
struct Color;

// Reads a client's colour, which need not be one of the host's.
HRESULT KxReadColor(Color* color, GKxColor& record);

// Null when there is no factory, or the host cannot make the object.
_IKxTransientGeometry* KxTransientGeometryOf(CCalvoraPvtFactory* factory);

// Hands a geometric value to a client. E_FAIL without a factory.
template <class Value, class Interface>
HRESULT KxMakeTransient(CCalvoraPvtFactory* factory, const Value& value, Interface** result) {
  KX_CLEAR_OUT(result);
  _IKxTransientGeometry* const maker = KxTransientGeometryOf(factory);
  KX_REQUIRE(maker, E_FAIL);
  return maker->Create(value, KX_IID_AND_OUT(result));
}

#pragma once

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "geomlib/circ_arc.h"
#include "idl/geometry.h"
#include "sketch3d/entities/geometry.h"

// What a circle and an arc of a 3D sketch share: a circular shape that their node holds, seen
// through an occurrence where the entity stands in one.
template <class Plain, class Proxy, LONG kPlainType, class Node>
class KxCircularGeometry3D : public CKxSketchGeometry3D<Plain, Proxy, kPlainType> {
 public:
  using CKxSketchGeometry3D<Plain, Proxy, kPlainType>::CKxSketchGeometry3D;

  HRESULT get_Center(Point** result) override {
    KX_CLEAR_OUT(result);
    ZmGeCircArc3d shape;
    KX_TRY(GetShape(shape));
    ZmGePoint3d center = shape.center();
    KX_TRY(this->ToContext(center));
    return KxMakeTransient(this->Factory(), center, result);
  }

  HRESULT get_Length(double* value) override {
    KX_CLEAR_OUT(value);
    ZmGeCircArc3d shape;
    KX_TRY(GetShape(shape));
    *value = shape.length(shape.getInterval());
    return S_OK;
  }

  HRESULT get_Radius(double* value) override {
    KX_CLEAR_OUT(value);
    ZmGeCircArc3d shape;
    KX_TRY(GetShape(shape));
    *value = shape.radius();
    return S_OK;
  }

 protected:
  HRESULT GetShape(ZmGeCircArc3d& shape) const {
    Node* node = nullptr;
    KX_TRY(this->GetGeometryAs(node));
    KX_TRY(this->RefuseOldShape(*node));
    shape = node->GetCircle3();
    return S_OK;
  }

  template <class Transient>
  HRESULT GetGeometryOut(Transient** result) {
    KX_CLEAR_OUT(result);
    ZmGeCircArc3d shape;
    KX_TRY(GetShape(shape));
    KX_TRY(this->ToContext(shape));
    return KxMakeTransient(this->Factory(), shape, result);
  }

  // The client's shape is read as a copy, which alone is brought into the sketch's space.
  template <class Transient>
  HRESULT ReadGeometryIn(Transient* value, ZmGeCircArc3d& shape, Node*& node) {
    KX_REQUIRE(value, E_INVALIDARG);
    KX_TRY(KxReadTransient(value, shape, E_INVALIDARG));
    KX_TRY(this->FromContext(shape));
    return this->GetGeometryAs(node);
  }
};

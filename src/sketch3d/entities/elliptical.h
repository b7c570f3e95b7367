#pragma once

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "geomlib/ellip_arc.h"
#include "idl/geometry.h"
#include "sketch3d/entities/geometry.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// What an ellipse and an elliptical arc of a 3D sketch share: an elliptical shape that their node
// holds, seen through an occurrence where the entity stands in one. Sizes and the major axis
// stay in the sketch's own space.
template <class Plain, class Proxy, LONG kPlainType>
class KxEllipticalGeometry3D : public CKxSketchGeometry3D<Plain, Proxy, kPlainType> {
 public:
  using CKxSketchGeometry3D<Plain, Proxy, kPlainType>::CKxSketchGeometry3D;

  // Whether the geometry is an ellipse of the kind, whole or open.
  static bool IsElliptical(const RDxGeometry3& geometry, bool open) {
    const auto* ellipse = KxMetaCast<RDxSketchEllipse3>(&geometry);
    return ellipse && ellipse->IsOpen() == open;
  }

  HRESULT get_Center(Point** result) override {
    KX_CLEAR_OUT(result);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    ZmGePoint3d center = shape.center();
    KX_TRY(this->ToContext(center));
    return KxMakeTransient(this->Factory(), center, result);
  }

  HRESULT get_Length(double* value) override {
    KX_CLEAR_OUT(value);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    *value = shape.length();
    return S_OK;
  }

  HRESULT get_MajorRadius(double* value) override {
    KX_CLEAR_OUT(value);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    *value = shape.majorRadius();
    return S_OK;
  }

  HRESULT get_MinorRadius(double* value) override {
    KX_CLEAR_OUT(value);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    *value = shape.minorRadius();
    return S_OK;
  }

  HRESULT get_MajorAxisVector(UnitVector** result) override {
    KX_CLEAR_OUT(result);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    return KxMakeTransient(this->Factory(), shape.majorAxis(), result);
  }

 protected:
  HRESULT GetShape(ZmGeEllipArc3d& shape) const {
    RDxSketchEllipse3* node = nullptr;
    KX_TRY(this->GetGeometryAs(node));
    KX_TRY(this->RefuseOldShape(*node));
    shape = node->GetEllipse3();
    return S_OK;
  }

  template <class Transient>
  HRESULT GetGeometryOut(Transient** result) {
    KX_CLEAR_OUT(result);
    ZmGeEllipArc3d shape;
    KX_TRY(GetShape(shape));
    KX_TRY(this->ToContext(shape));
    return KxMakeTransient(this->Factory(), shape, result);
  }

  // The client's shape is read as a copy, which alone is brought into the sketch's space; a value
  // of another kind is `unreadable`.
  template <class Transient>
  HRESULT SetGeometryIn(Transient* value, HRESULT unreadable) {
    KX_REQUIRE(value, E_INVALIDARG);
    RDxSketch3d* sketch = nullptr;
    KX_TRY(this->GetSketchObject().GetSketch(sketch));
    ZmGeEllipArc3d shape;
    KX_TRY(KxReadTransient(value, shape, unreadable));
    KX_TRY(this->FromContext(shape));
    RDxSketchEllipse3* node = nullptr;
    KX_TRY(this->GetGeometryAs(node));
    IKxSketch3dService* service = nullptr;
    KX_TRY(this->GetSketch3DService(service));
    return service->Entities().SetEllipse(*node, shape);
  }
};

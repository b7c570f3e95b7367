#pragma once

#include "apikit/host_object.h"
#include "idl/geometry_intent.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

// A piece of geometry, with the place on it that is meant. It never changes.
class KX_HOST_API CKxGeometryIntent final : public KxHostObject<GeometryIntent> {
 public:
  CKxGeometryIntent(IDispatch* geometry, CComVariant intent);

  HRESULT get_Geometry(IDispatch** geometry) override;
  HRESULT get_Intent(VARIANT* intent) override;
  HRESULT get_Point(Point** point) override;

 private:
  const CComPtr<IDispatch> geometry_;
  const CComVariant intent_;
};

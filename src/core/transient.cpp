#include "core/transient.h"

#include "core/factory/private_factory.h"
#include "idl/color.h"

HRESULT KxReadColor(Color* color, GKxColor& record) {
  KX_REQUIRE(color, E_INVALIDARG);
  BYTE red = 0, green = 0, blue = 0;
  double opacity = 0;
  KX_TRY(color->GetColor(&red, &green, &blue));
  KX_TRY(color->get_Opacity(&opacity));
  record = GKxColor::FromBytes(red, green, blue, opacity);
  return S_OK;
}

_IKxTransientGeometry* KxTransientGeometryOf(CCalvoraPvtFactory* factory) {
  return factory ? factory->GetTransientGeometry() : nullptr;
}

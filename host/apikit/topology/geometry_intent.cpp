#include "apikit/geometry_intent.h"

#include <utility>

#include "apikit/make_object.h"

CKxGeometryIntent::CKxGeometryIntent(IDispatch* geometry, CComVariant intent)
    : geometry_(geometry), intent_(std::move(intent)) {}

HRESULT CKxGeometryIntent::get_Geometry(IDispatch** geometry) {
  return KxHandOut(geometry_, geometry);
}

HRESULT CKxGeometryIntent::get_Intent(VARIANT* intent) {
  KX_CLEAR_OUT(intent);
  return intent_.CopyTo(intent);
}

#include "apikit/geometry_intent.h"
#include "apikit/make_object.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "asmmodel/joints.h"
#include "featsvc/service.h"
#include "modelquery/fbx_object.h"

namespace {

bool IsAbsent(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// A place that clients may give: a point code, a fraction from 0 to 1, or a Point.
HRESULT CheckIntent(const VARIANT& given) {
  CComVariant intent;
  KX_TRY(intent.Copy(&given));
  if (IsAbsent(intent))
    return S_OK;
  if (intent.vt == VT_DISPATCH || intent.vt == VT_UNKNOWN) {
    KX_REQUIRE(CComQIPtr<IKxValue<ZmGePoint3d>>(intent.punkVal), E_INVALIDARG);
    return S_OK;
  }
  if (intent.vt == VT_R8 || intent.vt == VT_R4) {
    KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_R8)), E_INVALIDARG);
    KX_REQUIRE(intent.dblVal >= 0 && intent.dblVal <= 1, E_INVALIDARG);
    return S_OK;
  }
  KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_I4)), E_INVALIDARG);
  KX_REQUIRE(intent.lVal == kCenterPointIntent || intent.lVal == kStartPointIntent ||
                 intent.lVal == kEndPointIntent,
             E_INVALIDARG);
  return S_OK;
}

bool IsSameEntity(const FBxPathedObject& a, const FBxPathedObject& b) {
  const auto* first = a.As<MIxFBxObject>();
  const auto* second = b.As<MIxFBxObject>();
  return first && second && first->Entity() == second->Entity() && a.Path() == b.Path();
}

// The place that a joint keeps for one of its origins' geometries or alignments, when it is a
// code or a fraction; nothing otherwise.
CComVariant PlaceKeptBy(IDispatch* owner, const FBxPathedObject& geometry) {
  const CComQIPtr<_IKxObjectSupport> support(owner);
  KxObjectHandle handle;
  if (!support || FAILED(support->GetObject(&handle)))
    return {};
  const auto* joint = handle.As<RDxAssyJoint>();
  for (int index = 0; joint && index < 2; ++index) {
    const RDxJointOrigin& origin = joint->GetOrigin(index);
    const RDxJointPlace* place = IsSameEntity(origin.geometry, geometry)    ? &origin.place
                                 : IsSameEntity(origin.alignment, geometry) ? &origin.alignmentPlace
                                                                            : nullptr;
    if (const std::int32_t* code = place ? std::get_if<std::int32_t>(place) : nullptr)
      return CComVariant(LONG{*code});
    if (const double* fraction = place ? std::get_if<double>(place) : nullptr)
      return CComVariant(*fraction);
  }
  return {};
}

}  // namespace

HRESULT KxFeatureService::CreateGeometryIntent(IDispatch* owner, IDispatch* geometry,
                                               const VARIANT& intent, IDispatch** result) {
  KX_CLEAR_OUT(result);
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  KX_REQUIRE(support, E_INVALIDARG);
  FBxPathedObject object;
  KX_REQUIRE(SUCCEEDED(support->GetPathedObject(&object)) && !object.IsNull(), E_INVALIDARG);
  KX_TRY(CheckIntent(intent));
  CComVariant place;
  KX_TRY(place.Copy(&intent));
  if (IsAbsent(place) && owner) {
    place = PlaceKeptBy(owner, object);
  }
  if (IsAbsent(place)) {
    place.Clear();
  }
  return KxCreate<CKxGeometryIntent>(result, geometry, place);
}

HRESULT KxFeatureService::IsPointIntentNeeded(IDispatch* geometry, bool& needed) {
  needed = false;
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  KX_REQUIRE(support, E_INVALIDARG);
  FBxPathedObject object;
  KX_TRY(support->GetPathedObject(&object));
  const auto* picked = object.As<MIxFBxObject>();
  needed = picked && picked->Entity().Kind() == MIxKind::kFace;
  return S_OK;
}

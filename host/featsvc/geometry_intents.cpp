#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/geometry_intent.h"
#include "apikit/make_object.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "asmmodel/joints.h"
#include "asmmodel/relations/relation.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/sketch.h"
#include "featsvc/service.h"
#include "modelquery/blend.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

bool IsAbsent(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

constexpr std::wstring_view kIntent = L"intent";
constexpr std::wstring_view kPlaces = L"a point code, a fraction from 0 to 1, or a Point";

// A place that clients may give: a point code, a fraction from 0 to 1, or a Point.
HRESULT CheckIntent(const VARIANT& given) {
  CComVariant intent;
  KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(given, intent), kIntent));
  if (IsAbsent(intent))
    return S_OK;
  if (intent.vt == VT_DISPATCH || intent.vt == VT_UNKNOWN) {
    KX_REQUIRE(CComQIPtr<IKxValue<ZmGePoint3d>>(intent.punkVal),
               KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kWrongKind, kPlaces));
    return S_OK;
  }
  if (intent.vt == VT_R8 || intent.vt == VT_R4) {
    KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_R8)),
               KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kWrongKind, kPlaces));
    KX_REQUIRE(intent.dblVal >= 0 && intent.dblVal <= 1,
               KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kOutOfRange, L"0 to 1"));
    return S_OK;
  }
  KX_REQUIRE(SUCCEEDED(intent.ChangeType(VT_I4)),
             KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kWrongKind, kPlaces));
  KX_REQUIRE(intent.lVal == kCenterPointIntent || intent.lVal == kStartPointIntent ||
                 intent.lVal == kEndPointIntent,
             KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kUnknownCode));
  return S_OK;
}

// Whether the point lies on the entity, as near as relations are judged: at a vertex, on an
// edge, or on a face's surface within the box that holds the face (the whole box for a surface
// without a closed form).
bool LiesOnEntity(const MIxENTITY& entity, const ZmGePoint3d& point) {
  switch (entity.Kind()) {
    case MIxKind::kVertex: {
      const ZmGePoint3d* at = MIxVERTEX(entity).Point();
      return at && at->distanceTo(point) <= kRelationTolerance;
    }
    case MIxKind::kEdge: {
      const ZmGeCurve3d* curve = MIxEDGE(entity).Curve();
      return curve && curve->distanceTo(point) <= kRelationTolerance;
    }
    case MIxKind::kFace: {
      ZmGeBoundBlock3d box = RDxKxUtil::GetBoundsOf(std::span(&entity, 1));
      box.swell(kRelationTolerance);
      const std::optional<double> off = mix::face_point_distance(MIxFACE(entity), point);
      return box.contains(point) && (!off || *off <= kRelationTolerance);
    }
    default:
      return true;
  }
}

// The same of work geometry, whose points, axes and planes reach without end, and of the points
// and curves of sketches. A curve whose shape the model does not hold, or holds degenerate, and
// what is none of these, have no form to judge by and take any point.
bool LiesOnWorkGeometry(const RSeIDed* object, const ZmGePoint3d& point) {
  if (const auto* at = KxMetaCast<RDxPoint3>(object)) {
    return at->GetPoint().distanceTo(point) <= kRelationTolerance;
  }
  if (const auto* curve = KxMetaCast<RDxCurve3>(object)) {
    if (const std::unique_ptr<ZmGeCurve3d> shape = curve->AllocZmGeCurve3d()) {
      return !shape->isValid() || shape->distanceTo(point) <= kRelationTolerance;
    }
    const auto* axis = KxMetaCast<RDxLine3>(object);
    return !axis || axis->GetLine3().distanceTo(point) <= kRelationTolerance;
  }
  if (const auto* plane = KxMetaCast<RDxPlane>(object)) {
    return std::abs(plane->GetPlane().heightOf(point)) <= kRelationTolerance;
  }
  if (const auto* at = KxMetaCast<RDxPoint2>(object)) {
    return at->GetPosition3d().distanceTo(point) <= kRelationTolerance;
  }
  if (const auto* curve = KxMetaCast<RDxCurve2>(object)) {
    const std::unique_ptr<ZmGeCurve2d> shape = curve->AllocZmGeCurve2d();
    const ZmGePoint3d local =
        curve->GetPlanarSketch()->GetTransform()->GetTransform().inverse() * point;
    return !shape->isValid() ||
           (std::abs(local.z) <= kRelationTolerance &&
            shape->distanceTo(ZmGePoint2d(local.x, local.y)) <= kRelationTolerance);
  }
  return true;
}

// A point given for the geometry must lie on it where the geometry is seen: through an
// occurrence, in the assembly's space, where a note made with the intent ends and a joint reads
// it; what the host has no form of takes any point.
HRESULT CheckPointOn(const FBxPathedObject& object, const VARIANT& intent) {
  if (intent.vt != VT_DISPATCH && intent.vt != VT_UNKNOWN) {
    return S_OK;
  }
  ZmGePoint3d given;
  KX_TRY(KxReadTransient(intent.punkVal, given, E_INVALIDARG));
  const auto off = [] {
    return KxRefuseArgument(E_INVALIDARG, kIntent, KxArgumentFault::kOutOfRange,
                            L"a point on the geometry");
  };
  if (!object.Path().IsNull()) {
    ZmGeMatrix3d seen;
    KX_TRY(RDxOccurrenceUtil::GetNetTransform(object.Path(), seen));
    given = seen.inverse() * given;
  }
  if (const auto* picked = object.As<MIxFBxObject>()) {
    KX_REQUIRE(LiesOnEntity(picked->Entity(), given), off());
  } else {
    KX_REQUIRE(LiesOnWorkGeometry(object.StoredObject(), given), off());
  }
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
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  KX_REQUIRE(support, KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kWrongKind,
                                       L"an object of the model"));
  FBxPathedObject object;
  KX_REQUIRE(SUCCEEDED(support->GetPathedObject(&object)) && !object.IsNull(),
             KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kGone));
  KX_TRY(CheckIntent(intent));
  CComVariant given;
  KX_TRY(given.Copy(&intent));
  KX_TRY(CheckPointOn(object, given));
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

#include "workfeatures/base/inputs.h"

#include <algorithm>
#include <span>

#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "idl/topology.h"
#include "idl/underlays/meshes.h"
#include "paramcore/fragment.h"
#include "underlays/meshes/entity.h"
#include "underlays/meshes/picks.h"
#include "workfeatures/base/input_kinds.h"

namespace {

bool IsAmong(IUnknown* object, std::span<const IID> kinds) {
  return std::ranges::any_of(kinds, [&](REFIID kind) { return KxAnswers(object, kind); });
}

}  // namespace

KxWorkInput KxInputOf(const KxObjectHandle& handle) {
  if (const auto* geometry = handle.Detail<RDxIGeometry2>()) {
    return *geometry;
  }
  if (const auto* entity = handle.Detail<MIxENTITY>()) {
    return *entity;
  }
  return handle.As<RDxNode>();
}

HRESULT KxWorkInputs::Open(bool anyComponent) {
  KX_REQUIRE(factory_.DocumentSupport(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(factory_.GetRootFragment(root));
  component_ = KxMetaCast<RDxComponent>(root->GetContainer());
  return KxIsA<RDxPart>(component_) || (anyComponent && component_) ? S_OK : E_FAIL;
}

HRESULT KxWorkInputs::ResolvePointInput(IUnknown* object, KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kPointKinds), Refuse(object, kMeshVertexId, rules_.otherKind));
  return Resolve(object, rules_.lostSketchPoint, input);
}

HRESULT KxWorkInputs::ResolveLineInput(IUnknown* object, KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kLineKinds), Refuse(object, kMeshEdgeId, E_INVALIDARG));
  KX_TRY(Resolve(object, E_INVALIDARG, input));
  return KxIsStraight(input) ? S_OK : E_INVALIDARG;
}

HRESULT KxWorkInputs::ResolveCurveInput(IUnknown* object, KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kLineKinds) || IsAmong(object, kCurveKinds), E_INVALIDARG);
  return Resolve(object, rules_.lostSketchCurve, input);
}

HRESULT KxWorkInputs::ResolvePlanarInput(IUnknown* object, KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kPlanarKinds), Refuse(object, kMeshFaceId, rules_.otherKind));
  return Resolve(object, E_INVALIDARG, input);
}

HRESULT KxWorkInputs::ResolveFlatInput(IUnknown* object, KxWorkInput& input,
                                       HRESULT whenCurved) const {
  KX_TRY(ResolvePlanarInput(object, input));
  return KxIsFlat(input) ? S_OK : whenCurved;
}

HRESULT KxWorkInputs::ResolveFlatOrInvalid(IUnknown* object, KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kPlanarKinds), Refuse(object, kMeshFaceId, E_INVALIDARG));
  return SUCCEEDED(ResolveFlatInput(object, input)) ? S_OK : E_INVALIDARG;
}

HRESULT KxWorkInputs::ResolveEntityInput(IUnknown* object, KxWorkInput& input) const {
  KX_TRY(Resolve(object, E_FAIL, input));
  return std::holds_alternative<MIxENTITY>(input) ? S_OK : E_INVALIDARG;
}

bool KxWorkInputs::IsMeshInput(IUnknown* object) const {
  return KxAnswers(object, rules_.meshKind);
}

HRESULT KxWorkInputs::ResolveMeshInput(IUnknown* object, KxWorkInput& input) const {
  auto* pick = dynamic_cast<CKxMeshPickBase*>(KxObject::From(object));
  KX_REQUIRE(pick && IsMeshInput(object) && !pick->InContext(), E_INVALIDARG);
  LONG kind = 0;
  if (const CComQIPtr<MeshFace> face{object}) {
    KX_TRY(face->get_SurfaceType(&kind));
    KX_REQUIRE(kind == kPlaneSurface, E_INVALIDARG);
  } else if (const CComQIPtr<MeshEdge> edge{object}) {
    KX_TRY(edge->get_GeometryType(&kind));
    KX_REQUIRE(kind == kLineSegmentCurve, E_INVALIDARG);
  }
  auto* body = pick->Entity().NodeAs<RDxMeshBody>();
  KX_REQUIRE(body, E_FAIL);
  const auto* part = KxMetaCast<RDxPart>(component_.get());
  KX_REQUIRE(part && body->GetFragment() == part->GetFragment(), E_INVALIDARG);
  const KxMeshPick& picked = pick->Pick();
  input = KxMeshInput{body, {picked.facets, picked.point, picked.tolerance}};
  return S_OK;
}

HRESULT KxWorkInputs::ReadExpression(const VARIANT& value, RDxUnitKind kind,
                                     std::wstring& text) const {
  if (KxUtil::GetString(value, text)) {
    return S_OK;
  }
  double number = 0;
  KX_TRY(KxConvertVariant(value, number));
  return KxWriteInDocumentUnits(factory_, number, kind, text);
}

HRESULT KxWorkInputs::Resolve(IUnknown* object, HRESULT lostSketchGeometry,
                              KxWorkInput& input) const {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  const HRESULT found = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(found), KxAnswers(object, kSketchEntityId) ? lostSketchGeometry : found);
  input = KxInputOf(handle);
  return Holds(input) ? S_OK : E_INVALIDARG;
}

// Only the members that ask for a mesh pick take one: to any other, the kind that the placement
// accepts is of no use either.
HRESULT KxWorkInputs::Refuse(IUnknown* object, REFIID meshKind, HRESULT refusal) const {
  const bool isAcceptedMesh = meshKind == rules_.meshKind && KxAnswers(object, meshKind);
  return isAcceptedMesh ? E_INVALIDARG : refusal;
}

bool KxWorkInputs::Holds(const KxWorkInput& input) const {
  if (!component_) {
    return false;
  }
  if (const auto* entity = std::get_if<MIxENTITY>(&input)) {
    const auto* part = KxMetaCast<RDxPart>(component_.get());
    return part && part->GetBody(*entity) != nullptr;
  }
  const auto* geometry = std::get_if<RDxIGeometry2>(&input);
  const RDxNode* node = geometry ? geometry->GetGeometry() : KxNodeOf<RDxNode>(input);
  return node && node->GetFragment() == component_->GetFragment();
}

bool KxIsStraight(const KxWorkInput& curve) {
  return KxNodeOf<RDxLine3>(curve) || KxSketchViewOf<RDxILine2>(curve) ||
         KxEntityOf<MIxEDGE>(curve).IsLinear();
}

bool KxIsFlat(const KxWorkInput& surface) {
  return KxNodeOf<RDxNode>(surface) || KxEntityOf<MIxFACE>(surface).Plane();
}

HRESULT KxReadProximityPoint(const VARIANT& value, std::optional<ZmGePoint3d>& point) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  KX_REQUIRE(object, E_FAIL);
  return KxReadTransient(object, point.emplace());
}

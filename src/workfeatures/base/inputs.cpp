/*
 * Most resolvers here run the same stages: the object is matched against the interface list of its
 * role, Resolve fetches its handle and converts it with KxInputOf, and Holds compares the result
 * with the component that Open stored. Open must therefore have succeeded first, for without a
 * component Holds turns down every input. Form, such as straight or flat, is tested last, on the
 * resolved input. Mesh picks take a path of their own through ResolveMeshInput. Several error
 * codes come from the shared KxInputRules, so the same fault can be answered differently for
 * planes, axes and points.
 */
#include "workfeatures/base/inputs.h"

#include <algorithm>
#include <span>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/part.h"
#include "idl/topology.h"
#include "idl/underlays/meshes.h"
#include "paramcore/fragment.h"
#include "underlays/meshes/entity.h"
#include "underlays/meshes/picks.h"
#include "workfeatures/base/input_kinds.h"

namespace {

constexpr std::wstring_view kPointWords = L"a work point, a vertex or a point of a sketch";
constexpr std::wstring_view kLineWords = L"a work axis, a straight edge or a line of a sketch";
constexpr std::wstring_view kCurveWords = L"a work axis, an edge or a curve of a sketch";
constexpr std::wstring_view kPlanarWords = L"a work plane, a planar sketch or a face";
constexpr std::wstring_view kFlatWords = L"a work plane, a planar sketch or a flat face";

bool IsAmong(IUnknown* object, std::span<const IID> kinds) {
  return std::ranges::any_of(kinds, [&](REFIID kind) { return KxAnswers(object, kind); });
}

HRESULT RefuseKind(HRESULT refusal, std::wstring_view argument, std::wstring_view expected) {
  return KxRefuseArgument(refusal, argument, KxArgumentFault::kWrongKind, expected);
}

}  // namespace

// Sketch and body entities are looked for before the node, which is the fallback. A handle without
// a node gives a null one, which Holds later refuses.
KxWorkInput KxInputOf(const KxObjectHandle& handle) {
  if (const auto* geometry = handle.Detail<RDxIGeometry2>()) {
    return *geometry;
  }
  if (const auto* entity = handle.Detail<MIxENTITY>()) {
    return *entity;
  }
  // An assembly lists its sketch through a feature; the sketch itself is what geometry follows.
  if (const auto* listed = handle.As<RDxAssemblySketch>()) {
    return listed->GetSketch();
  }
  return handle.As<RDxNode>();
}

HRESULT KxWorkInputs::Open(bool anyComponent) {
  KX_REQUIRE(factory_.DocumentSupport(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(factory_.GetRootFragment(root));
  // The cast leaves component_ null when the container is no component. Any other component is
  // stored even if the next line answers E_FAIL, so a caller has to stop on failure, as
  // KxReadPlacement does.
  component_ = KxMetaCast<RDxComponent>(root->GetContainer());
  return KxIsA<RDxPart>(component_) || (anyComponent && component_) ? S_OK : E_FAIL;
}

HRESULT KxWorkInputs::ResolvePointInput(IUnknown* object, std::wstring_view argument,
                                        KxWorkInput& input, std::wstring_view kindsDue) const {
  // The kind is tested before the object is resolved, so that a wrong kind gets rules_.otherKind
  // and a lost sketch point gets rules_.lostSketchPoint.
  KX_REQUIRE(IsAmong(object, kPointKinds), Refuse(object, argument, kMeshVertexId, rules_.otherKind,
                                                  kindsDue.empty() ? kPointWords : kindsDue));
  return Resolve(object, argument, rules_.lostSketchPoint, input);
}

HRESULT KxWorkInputs::ResolveLineInput(IUnknown* object, std::wstring_view argument,
                                       KxWorkInput& input, std::wstring_view kindsDue) const {
  KX_REQUIRE(IsAmong(object, kLineKinds), Refuse(object, argument, kMeshEdgeId, E_INVALIDARG,
                                                 kindsDue.empty() ? kLineWords : kindsDue));
  KX_TRY(Resolve(object, argument, E_INVALIDARG, input));
  // The kind list admits edges of any shape, so only the resolved geometry can tell whether this
  // one is straight.
  KX_REQUIRE(KxIsStraight(input), RefuseKind(E_INVALIDARG, argument, L"a straight line"));
  return S_OK;
}

HRESULT KxWorkInputs::ResolveCurveInput(IUnknown* object, std::wstring_view argument,
                                        KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kLineKinds) || IsAmong(object, kCurveKinds),
             Refuse(object, argument, kMeshEdgeId, E_INVALIDARG, kCurveWords));
  return Resolve(object, argument, rules_.lostSketchCurve, input);
}

HRESULT KxWorkInputs::ResolvePlanarInput(IUnknown* object, std::wstring_view argument,
                                         KxWorkInput& input) const {
  KX_REQUIRE(IsAmong(object, kPlanarKinds),
             Refuse(object, argument, kMeshFaceId, rules_.otherKind, kPlanarWords));
  return Resolve(object, argument, E_INVALIDARG, input);
}

HRESULT KxWorkInputs::ResolveFlatInput(IUnknown* object, std::wstring_view argument,
                                       KxWorkInput& input, HRESULT whenCurved) const {
  KX_TRY(ResolvePlanarInput(object, argument, input));
  // `whenCurved` applies to this test alone; a wrong kind or a lost object keeps the code from
  // ResolvePlanarInput. `input` is already filled when a curved face is refused.
  KX_REQUIRE(KxIsFlat(input), RefuseKind(whenCurved, argument, kFlatWords));
  return S_OK;
}

HRESULT KxWorkInputs::ResolveFlatOrInvalid(IUnknown* object, std::wstring_view argument,
                                           KxWorkInput& input) const {
  // Tested here ahead of ResolvePlanarInput, which would answer a wrong kind with rules_.otherKind
  // and with words that allow any face.
  KX_REQUIRE(IsAmong(object, kPlanarKinds),
             Refuse(object, argument, kMeshFaceId, E_INVALIDARG, kFlatWords));
  const HRESULT flat = ResolveFlatInput(object, argument, input);
  // Replaces the code but carries over the reason already recorded for the failure, so the client
  // still learns what was wrong.
  KX_REQUIRE(SUCCEEDED(flat), KxFailBecause(E_INVALIDARG, KxFailureReason(flat)));
  return S_OK;
}

HRESULT KxWorkInputs::ResolveEntityInput(IUnknown* object, std::wstring_view argument,
                                         KxWorkInput& input) const {
  KX_TRY(Resolve(object, argument, E_FAIL, input));
  // No interface list is consulted for this role: the alternative that KxInputOf chose decides, so
  // a sketch entity or a work feature resolves well and is refused only here.
  KX_REQUIRE(std::holds_alternative<MIxENTITY>(input),
             RefuseKind(E_INVALIDARG, argument, L"a face, an edge or a vertex of a body"));
  return S_OK;
}

bool KxWorkInputs::IsMeshInput(IUnknown* object) const {
  return KxAnswers(object, rules_.meshKind);
}

HRESULT KxWorkInputs::ResolveMeshInput(IUnknown* object, std::wstring_view argument,
                                       KxWorkInput& input) const {
  // The picked facets, point and tolerance are read from the implementation class, so answering
  // the mesh interface is not enough by itself.
  auto* pick = dynamic_cast<CKxMeshPickBase*>(KxObject::From(object));
  KX_REQUIRE(pick && IsMeshInput(object) && !pick->InContext(),
             RefuseKind(E_INVALIDARG, argument, L"a pick on a mesh of the part itself"));
  LONG kind = 0;
  // A vertex matches neither branch and goes on without a test of its form.
  if (const CComQIPtr<MeshFace> face{object}) {
    KX_TRY(face->get_SurfaceType(&kind));
    KX_REQUIRE(kind == kPlaneSurface, RefuseKind(E_INVALIDARG, argument, kFlatWords));
  } else if (const CComQIPtr<MeshEdge> edge{object}) {
    KX_TRY(edge->get_GeometryType(&kind));
    KX_REQUIRE(kind == kLineSegmentCurve, RefuseKind(E_INVALIDARG, argument, L"a straight line"));
  }
  auto* body = pick->Entity().NodeAs<RDxMeshBody>();
  KX_REQUIRE(body, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
  // After Open with anyComponent the component may be no part; the cast then gives null, and the
  // pick is refused like one from another document.
  const auto* part = KxMetaCast<RDxPart>(component_.get());
  KX_REQUIRE(part && body->GetFragment() == part->GetFragment(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  const KxMeshPick& picked = pick->Pick();
  input = KxMeshInput{body, {picked.facets, picked.point, picked.tolerance}};
  return S_OK;
}

HRESULT KxWorkInputs::ReadExpression(const VARIANT& value, RDxUnitKind kind,
                                     std::wstring& text) const {
  // A text skips the unit conversion: the string "5" stays "5", while the number 5 counts as
  // database units and is rewritten in those of the document.
  if (KxUtil::GetString(value, text)) {
    return S_OK;
  }
  double number = 0;
  KX_TRY(KxConvertVariant(value, number));
  return KxWriteInDocumentUnits(factory_, number, kind, text);
}

HRESULT KxWorkInputs::Resolve(IUnknown* object, std::wstring_view argument,
                              HRESULT lostSketchGeometry, KxWorkInput& input) const {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, RefuseKind(E_FAIL, argument, L"an object of the model"));
  KxObjectHandle handle;
  const HRESULT found = support->GetObject(&handle);
  // Running out of memory says nothing about the argument, so this code goes back without naming
  // it as gone.
  KX_REQUIRE(found != E_OUTOFMEMORY, found);
  // The role's own code replaces the one from GetObject only for a sketch entity; other lost
  // objects keep what GetObject answered.
  KX_REQUIRE(SUCCEEDED(found),
             KxRefuseArgument(KxAnswers(object, kSketchEntityId) ? lostSketchGeometry : found,
                              argument, KxArgumentFault::kGone));
  // Written before ownership is checked, so after a refusal by Holds the caller must not use
  // `input`.
  input = KxInputOf(handle);
  KX_REQUIRE(Holds(input),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

// Only the members that ask for a mesh pick take one: to any other, the kind that the placement
// accepts is of no use either.
HRESULT KxWorkInputs::Refuse(IUnknown* object, std::wstring_view argument, REFIID meshKind,
                             HRESULT refusal, std::wstring_view expected) const {
  KX_REQUIRE(object, KxRefuseArgument(refusal, argument, KxArgumentFault::kNotGiven));
  // Both halves must hold. With kMeshVertexId as rules_.meshKind and E_FAIL as otherKind, a vertex
  // pick given to ResolvePointInput is answered E_INVALIDARG, but given to ResolvePlanarInput it
  // is answered E_FAIL.
  const bool isAcceptedMesh = meshKind == rules_.meshKind && KxAnswers(object, meshKind);
  return RefuseKind(isAcceptedMesh ? E_INVALIDARG : refusal, argument, expected);
}

bool KxWorkInputs::Holds(const KxWorkInput& input) const {
  if (!component_) {
    return false;
  }
  // A body entity is tested by finding its body in the part; sketch geometry and nodes are
  // compared by fragment below.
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

// Any node counts as flat without a look at its geometry. That suits inputs admitted through
// kPlanarKinds, where the nodes are work planes and planar sketches, but not those of other roles.
bool KxIsFlat(const KxWorkInput& surface) {
  return KxNodeOf<RDxNode>(surface) || KxEntityOf<MIxFACE>(surface).Plane();
}

HRESULT KxReadProximityPoint(const VARIANT& value, std::wstring_view argument,
                             std::optional<ZmGePoint3d>& point) {
  // An omitted argument leaves `point` untouched, so the caller should pass it in empty. A null
  // object, by contrast, is refused below.
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  // emplace fills the optional before the read, so after a failure it still holds a value and only
  // the returned code counts.
  const HRESULT read = KxReadTransient(object, point.emplace());
  KX_REQUIRE(read != E_FAIL, RefuseKind(E_FAIL, argument, L"a point"));
  return read;
}

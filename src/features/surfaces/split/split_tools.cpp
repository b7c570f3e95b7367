#include "features/surfaces/split/split_tools.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/sketch.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/features/swept/path.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_surfaces.h"

namespace {

// The model object of one of this library's objects, of the kind and of the part's document.
template <class Kind>
HRESULT GetNodeOf(const RDxPart& part, IUnknown* object, Kind*& node, std::wstring_view argument) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  KX_TRY(KxNameTheArgument(KxRequireNodeOf(part.Database(), handle.Node()), argument));
  node = handle.As<Kind>();
  return node ? S_OK : KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone);
}

// A path's chain, of the part's document, whose curves must all lie in one sketch, in a plane or
// in space.
HRESULT ResolvePath(const RDxPart& part, IUnknown* argument, KxSplitToolArgument& resolved,
                    std::wstring_view name) {
  KX_TRY(KxNameTheArgument(
      KxResolvePathLoop(argument, {.refuseUsedSketch = false, .notAPath = E_FAIL}, resolved.path),
      name));
  for (const RDxCurveTraversal* step : resolved.path.loop->GetSteps()) {
    const auto* flat = KxMetaCast<RDxCurve2Traversal>(step);
    const auto* spatial = KxMetaCast<RDxCurve3Traversal>(step);
    KX_TRY(KxNameTheArgument(
        KxRequireNodeOf(part.Database(), flat      ? static_cast<const RDxNode*>(flat->GetSketch())
                                         : spatial ? spatial->GetSketch3d()
                                                   : nullptr),
        name));
  }
  const RDxTraversals steps = resolved.path.loop->GetTraversals();
  if (steps.empty()) {
    resolved.tool.path = resolved.path.loop;
    return S_OK;
  }
  const RDxPlanarSketch* sketch = steps.front()->GetSketch();
  for (const RDxCurve2Traversal* step : steps) {
    KX_REQUIRE(step->GetCurve().GetGeometry() && step->GetSketch() == sketch,
               KxRefuseArgument(E_FAIL, name, KxArgumentFault::kWrongKind,
                                L"a path over the curves of one sketch"));
  }
  resolved.tool.path = resolved.path.loop;
  return S_OK;
}

}  // namespace

HRESULT KxResolveSplitTool(const RDxPart& part, IUnknown* argument, KxSplitToolArgument& resolved,
                           std::wstring_view name, bool* solid) {
  if (solid) {
    *solid = false;
  }
  KxSplitTool& tool = resolved.tool;
  if (KxAnswersAny<WorkPlane>(argument)) {
    return GetNodeOf(part, argument, tool.plane, name);
  }
  if (KxAnswersAny<Path>(argument)) {
    return ResolvePath(part, argument, resolved, name);
  }
  if (KxAnswersAny<WorkSurface>(argument)) {
    return GetNodeOf(part, argument, tool.body, name);
  }
  KX_REQUIRE(KxAnswersAny<SurfaceBody>(argument),
             KxRefuseArgument(E_FAIL, name, KxArgumentFault::kWrongKind,
                              L"a work plane, a path, a work surface or a surface body"));
  KxPartBody body;
  KX_TRY(KxResolvePartBody(argument, part, body,
                           {.withoutSupport = E_FAIL, .notInPart = E_FAIL, .argument = name}));
  tool.body = body.body;
  if (solid) {
    *solid = body.solid;
  }
  return S_OK;
}

namespace {

HRESULT ResolveFaces(const RDxPart& part, const VARIANT& target, KxSplitTarget& resolved) {
  KX_REQUIRE(!KxIsMissing(target), KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kNotGiven));
  CComPtr<IDispatch> collection;
  KX_TRY(KxConvertVariant(target, collection));
  KX_REQUIRE(KxAnswersAny<ObjectCollection>(collection),
             KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kWrongKind));
  const RDxBody* body = nullptr;
  KX_TRY(KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<Face>(item),
               KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kWrongKind));
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kWrongKind));
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* entity = handle.Detail<MIxENTITY>();
    const MIxFACE face = entity ? MIxFACE(*entity) : MIxFACE();
    KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kGone));
    KX_REQUIRE(!body || face.Body() == body,
               KxFailBecause(E_FAIL, L"the faces of target lie on more than one body"));
    body = face.Body();
    resolved.faces.push_back(face);
    return S_OK;
  }));
  KX_REQUIRE(!resolved.faces.empty(), KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kEmpty));
  resolved.body = part.GetBody(resolved.faces.front());
  return resolved.body ? S_OK
                       : KxFailBecause(E_FAIL, L"the faces of target lie on no body of the part");
}

HRESULT ResolveBody(const RDxPart& part, const VARIANT& target, KxSplitTarget& resolved) {
  if (KxIsMissing(target)) {
    resolved.body = part.GetStoredSolidBody();
    resolved.solid = true;
    return resolved.body ? S_OK : KxFailBecause(E_FAIL, L"the part has no solid body to split");
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(target, object));
  if (KxAnswersAny<WorkSurface>(object)) {
    // One of another part is refused as a body of another part is.
    KX_TRY(KxRecode(GetNodeOf(part, object, resolved.body, L"target"), E_FAIL));
    return S_OK;
  }
  KX_REQUIRE(KxAnswersAny<SurfaceBody>(object),
             KxRefuseArgument(E_FAIL, L"target", KxArgumentFault::kWrongKind,
                              L"a work surface or a surface body"));
  KxPartBody body;
  KX_TRY(KxRecode(
      KxResolvePartBody(object, part, body,
                        {.withoutSupport = E_FAIL, .notInPart = E_FAIL, .argument = L"target"}),
      E_FAIL));
  resolved.body = body.body;
  resolved.solid = body.solid;
  return S_OK;
}

}  // namespace

HRESULT KxResolveSplitTarget(const RDxPart& part, bool isBody, const VARIANT& target,
                             KxSplitTarget& resolved) {
  resolved = {};
  return isBody ? ResolveBody(part, target, resolved) : ResolveFaces(part, target, resolved);
}

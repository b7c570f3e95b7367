#include "features/surfaces/split/split_tools.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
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
HRESULT GetNodeOf(const RDxPart& part, IUnknown* object, Kind*& node) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  KX_TRY(KxRequireNodeOf(part.Database(), handle.Node()));
  node = handle.As<Kind>();
  return node ? S_OK : E_FAIL;
}

// A path's chain, of the part's document, whose curves must all lie in one sketch, in a plane or
// in space.
HRESULT ResolvePath(const RDxPart& part, IUnknown* argument, KxSplitToolArgument& resolved) {
  KX_TRY(
      KxResolvePathLoop(argument, {.refuseUsedSketch = false, .notAPath = E_FAIL}, resolved.path));
  for (const RDxCurveTraversal* step : resolved.path.loop->GetSteps()) {
    const auto* flat = KxMetaCast<RDxCurve2Traversal>(step);
    const auto* spatial = KxMetaCast<RDxCurve3Traversal>(step);
    KX_TRY(KxRequireNodeOf(part.Database(), flat ? static_cast<const RDxNode*>(flat->GetSketch())
                                            : spatial ? spatial->GetSketch3d()
                                                      : nullptr));
  }
  const RDxTraversals steps = resolved.path.loop->GetTraversals();
  if (steps.empty()) {
    resolved.tool.path = resolved.path.loop;
    return S_OK;
  }
  const RDxPlanarSketch* sketch = steps.front()->GetSketch();
  for (const RDxCurve2Traversal* step : steps) {
    KX_REQUIRE(step->GetCurve().GetGeometry() && step->GetSketch() == sketch, E_FAIL);
  }
  resolved.tool.path = resolved.path.loop;
  return S_OK;
}

}  // namespace

HRESULT KxResolveSplitTool(const RDxPart& part, IUnknown* argument, KxSplitToolArgument& resolved,
                           bool* solid) {
  if (solid) {
    *solid = false;
  }
  KxSplitTool& tool = resolved.tool;
  if (KxAnswersAny<WorkPlane>(argument)) {
    return GetNodeOf(part, argument, tool.plane);
  }
  if (KxAnswersAny<Path>(argument)) {
    return ResolvePath(part, argument, resolved);
  }
  if (KxAnswersAny<WorkSurface>(argument)) {
    return GetNodeOf(part, argument, tool.body);
  }
  KX_REQUIRE(KxAnswersAny<SurfaceBody>(argument), E_FAIL);
  KxPartBody body;
  KX_TRY(KxResolvePartBody(argument, part, body, {.withoutSupport = E_FAIL, .notInPart = E_FAIL}));
  tool.body = body.body;
  if (solid) {
    *solid = body.solid;
  }
  return S_OK;
}

namespace {

HRESULT ResolveFaces(const RDxPart& part, const VARIANT& target, KxSplitTarget& resolved) {
  KX_REQUIRE(!KxIsMissing(target), E_FAIL);
  CComPtr<IDispatch> collection;
  KX_TRY(KxConvertVariant(target, collection));
  KX_REQUIRE(KxAnswersAny<ObjectCollection>(collection),
             KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kWrongKind));
  const RDxBody* body = nullptr;
  KX_TRY(KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<Face>(item),
               KxRefuseArgument(E_INVALIDARG, L"target", KxArgumentFault::kWrongKind));
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, E_FAIL);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* entity = handle.Detail<MIxENTITY>();
    const MIxFACE face = entity ? MIxFACE(*entity) : MIxFACE();
    KX_REQUIRE(face, E_FAIL);
    KX_REQUIRE(!body || face.Body() == body, E_FAIL);
    body = face.Body();
    resolved.faces.push_back(face);
    return S_OK;
  }));
  KX_REQUIRE(!resolved.faces.empty(), E_FAIL);
  resolved.body = part.GetBody(resolved.faces.front());
  return resolved.body ? S_OK : E_FAIL;
}

HRESULT ResolveBody(const RDxPart& part, const VARIANT& target, KxSplitTarget& resolved) {
  if (KxIsMissing(target)) {
    resolved.body = part.GetStoredSolidBody();
    resolved.solid = true;
    return resolved.body ? S_OK : E_FAIL;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(target, object));
  if (KxAnswersAny<WorkSurface>(object)) {
    // One of another part is refused as a body of another part is.
    KX_REQUIRE(SUCCEEDED(GetNodeOf(part, object, resolved.body)), E_FAIL);
    return S_OK;
  }
  KX_REQUIRE(KxAnswersAny<SurfaceBody>(object), E_FAIL);
  KxPartBody body;
  KX_REQUIRE(SUCCEEDED(KxResolvePartBody(object, part, body,
                                         {.withoutSupport = E_FAIL, .notInPart = E_FAIL})),
             E_FAIL);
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

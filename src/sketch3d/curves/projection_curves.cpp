/*
 * Makes, reads and edits 3D sketch curves that are projections of curves onto surfaces. `Add` and
 * `Redefine` read their arguments into a fresh `KxProjectionCurveInput`, check it against the
 * sketch and hand it to the curve service. The property setters start instead from
 * `GetCurrentDefinition`, replace one part and go through `RedefineAs`, so the parts that they
 * leave alone return to the service as they were read. The getters ask the model curve directly.
 * Client type codes and the model's own enumeration are kept apart, with `ClientTypeOf` as the way
 * from the model to the client.
 */
#include "sketch3d/curves/projection_curves.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// The type taken when the caller gives none, and the only one under which `put_Direction` accepts
// a change.
constexpr LONG kAlongDirection = kProjectAlongDirection;

// Zero stands for a model type without a client code. `get_ProjectionType` answers E_FAIL for it,
// while `GetCurrentDefinition` passes it on in the input.
LONG ClientTypeOf(RDxProjectionType type) {
  switch (type) {
    case RDxProjectionType::kAlongDirection:
      return kProjectAlongDirection;
    case RDxProjectionType::kToNearestPoint:
      return kProjectToNearestPoint;
    case RDxProjectionType::kWrapping:
      return kProjectByWrapping;
  }
  return 0;
}

}  // namespace

namespace {

// What the sketch is to keep of the model, seen from its document.
HRESULT RequireSeenFromSketch(const RDxSketch3d* sketch, const KxProjectionCurveInput& input) {
  // With no sketch there is nothing to check against, so the input passes.
  if (!sketch) {
    return S_OK;
  }
  KX_TRY(KxRequireSeenFrom(*sketch, input.surfaces, L"surfaces"));
  KX_TRY(KxRequireSeenFrom(*sketch, input.curves, L"curves"));
  // The direction is optional in the input, so it is checked only when one was read.
  return input.direction ? KxRequireSeenFrom(*sketch, *input.direction, L"direction") : S_OK;
}

}  // namespace

// A type must be a 32-bit integer, taken as it is; a direction anything that is an object.
HRESULT KxReadProjectionOptions(const VARIANT& projectionType, const VARIANT& direction,
                                KxProjectionCurveInput& input) {
  // The default is set before the argument is looked at, so a missing type needs no branch of its
  // own.
  input.type = kAlongDirection;
  if (!KxIsMissing(projectionType)) {
    // The mask lets a Long passed by reference through: 0x4003 becomes 3, which is VT_I4. A short
    // (VT_I2) or a double (VT_R8) is refused here, before any conversion is tried.
    const VARTYPE given = projectionType.vt & ~VT_BYREF;
    KX_REQUIRE(
        given == VT_I4 || given == VT_INT,
        KxRefuseArgument(E_FAIL, L"projectionType", KxArgumentFault::kWrongType, L"a Long code"));
    KX_REQUIRE(SUCCEEDED(KxConvertVariant(projectionType, input.type)),
               KxRefuseArgument(E_FAIL, L"projectionType", KxArgumentFault::kWrongType));
    static constexpr LONG kTypes[] = {kProjectAlongDirection, kProjectToNearestPoint,
                                      kProjectByWrapping};
    // An integer of the right width can still be no projection type; only the three listed codes
    // get past this point.
    KX_TRY(KxRequireKnownCode(input.type, kTypes, L"projectionType"));
  }
  // Cleared first, so that an input used before does not keep its old direction when none is given
  // now.
  input.direction.reset();
  if (!KxIsMissing(direction)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(direction, object));
    // A null object counts as no direction, just like a missing argument. An object that cannot be
    // resolved to a model entity fails the call instead.
    if (object) {
      FBxPathedObject pathed;
      KX_TRY(KxRequirePathedObject(object, pathed));
      input.direction = std::move(pathed);
    }
  }
  return S_OK;
}

HRESULT CKxProjectToSurfaceCurves::Add(IDispatch* surfaces, IDispatch* curves,
                                       VARIANT projectionType, VARIANT direction,
                                       ProjectToSurfaceCurve** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{surfaces, L"surfaces"}, {curves, L"curves"}}));
  RDxSketch3d* sketch = nullptr;
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetPart(part));
  KX_TRY(GetSketch3DService(service));
  KxProjectionCurveInput input;
  KX_TRY(KxReadProjectionOptions(projectionType, direction, input));
  // The options, the surfaces and the curves are read in this order, so with several bad arguments
  // the caller hears of the first in that order.
  KX_TRY(KxReadModelEntities(surfaces, input.surfaces, L"surfaces"));
  KX_TRY(KxReadModelEntities(curves, input.curves, L"curves"));
  KX_TRY(RequireSeenFromSketch(sketch, input));
  RDxCurveToSurfaceProjection* curve = nullptr;
  // The service's result is tied to `projectionType` here, since the surfaces and curves were
  // already read and checked under their own names.
  const HRESULT made = KxNameTheArgument(
      service->Curves().AddProjectionCurve(*part, *sketch, input, curve), L"projectionType");
  return HandOutNew(made, static_cast<RDxCurveToSurfaceProjection*>(curve), result);
}

KxItemNames CKxProjectToSurfaceCurves::NamesOf(RDxCurveGenerator3* const& curve) {
  return KxLabelThenName(*curve);
}

// Builds the definition anew instead of starting from the current one. A wrapping projection
// redefined without a type therefore becomes one along a direction, and a direction left out is
// dropped, not kept.
HRESULT CKxProjectToSurfaceCurve::Redefine(IDispatch* surfaces, IDispatch* curves,
                                           VARIANT projectionType, VARIANT direction,
                                           IDispatch** reserved) {
  KX_TRY(KxRequireGiven({{surfaces, L"surfaces"}, {curves, L"curves"}}));
  KX_TRY(ClearReserved(reserved));
  KxProjectionCurveInput input;
  KX_TRY(KxReadProjectionOptions(projectionType, direction, input));
  KX_TRY(KxReadModelEntities(surfaces, input.surfaces, L"surfaces"));
  KX_TRY(KxReadModelEntities(curves, input.curves, L"curves"));
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  // The sketch comes from the curve itself here, whereas `Add` has to ask the collection for it.
  KX_TRY(RequireSeenFromSketch(curve->GetSketch3d(), input));
  const HRESULT done = RedefineAs(input);
  // Other success codes of the service, such as S_FALSE, are turned into a plain S_OK; failures
  // pass unchanged.
  return FAILED(done) ? done : S_OK;
}

// The last step of `Redefine` and of the setters. It takes the whole definition, not a difference,
// so a caller must fill in each part of `input` that is to survive.
HRESULT CKxProjectToSurfaceCurve::RedefineAs(const KxProjectionCurveInput& input) {
  RDxPart* part = nullptr;
  RDxCurveToSurfaceProjection* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCollection().GetPart(part));
  KX_TRY(GetService(service));
  KX_TRY(GetNode(curve));
  RDxSketch3d* sketch = curve->GetSketch3d();
  return service->Curves().RedefineProjectionCurve(*part, sketch, input, *curve);
}

// Fills each part of the input that the setters may pass on, with the type translated to its
// client code. A curve without a direction gives an input without one.
HRESULT CKxProjectToSurfaceCurve::GetCurrentDefinition(KxProjectionCurveInput& input) {
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  input.surfaces = KxObjectsOfSources(curve->GetSurfaces());
  input.curves = KxObjectsOfSources(curve->GetCurves());
  input.type = ClientTypeOf(curve->GetProjectionType());
  input.direction.reset();
  if (const RDxSketchSource* direction = curve->GetDirection()) {
    input.direction = direction->GetPathedObject();
  }
  return S_OK;
}

// The objects stand in the document's own space, also for a curve seen through an occurrence.
HRESULT CKxProjectToSurfaceCurve::ListSources(const std::vector<RDxSketchSource*>& sources,
                                              ObjectCollection** result) {
  return Factory()->MakeCollectionFromPathedObjects(KxObjectsOfSources(sources),
                                                    KX_IID_AND_OUT(result));
}

HRESULT CKxProjectToSurfaceCurve::get_Surfaces(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  return ListSources(curve->GetSurfaces(), result);
}

HRESULT CKxProjectToSurfaceCurve::get_Curves(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  return ListSources(curve->GetCurves(), result);
}

HRESULT CKxProjectToSurfaceCurve::put_Surfaces(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KxProjectionCurveInput input;
  KX_TRY(GetCurrentDefinition(input));
  // The current surfaces go before the new ones are read, so the definition cannot carry both.
  // Only the local copy is touched: if the reading fails, the curve stays as it was.
  input.surfaces.clear();
  KX_TRY(KxReadModelEntities(value, input.surfaces, L"Surfaces"));
  return RedefineAs(input);
}

HRESULT CKxProjectToSurfaceCurve::put_Curves(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  KxProjectionCurveInput input;
  KX_TRY(GetCurrentDefinition(input));
  input.curves.clear();
  KX_TRY(KxReadModelEntities(value, input.curves, L"Curves"));
  return RedefineAs(input);
}

HRESULT CKxProjectToSurfaceCurve::get_ProjectionType(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  const LONG type = ClientTypeOf(curve->GetProjectionType());
  KX_REQUIRE(type != 0, E_FAIL);
  *value = type;
  return S_OK;
}

// The current direction goes on with a projection along one.
HRESULT CKxProjectToSurfaceCurve::put_ProjectionType(LONG value) {
  KxProjectionCurveInput input;
  KX_TRY(GetCurrentDefinition(input));
  input.type = value;
  return RedefineAs(input);
}

// The entity stands in the document's own space, also for a curve seen through an occurrence.
HRESULT CKxProjectToSurfaceCurve::get_Direction(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurveToSurfaceProjection* curve = nullptr;
  KX_TRY(GetNode(curve));
  // The type is asked first, so a direction that the curve may still hold under another type is
  // not handed out.
  KX_REQUIRE(curve->GetProjectionType() == RDxProjectionType::kAlongDirection, E_FAIL);
  const RDxSketchSource* direction = curve->GetDirection();
  KX_REQUIRE(direction, E_FAIL);
  return KxGetSourceObject(*Factory(), *direction, nullptr, result);
}

// Only a projection along a direction has one; null leaves it without.
HRESULT CKxProjectToSurfaceCurve::put_Direction(IDispatch* value) {
  KxProjectionCurveInput input;
  KX_TRY(GetCurrentDefinition(input));
  // `input.type` is already a client code, so it is compared with the client constant and not with
  // the model's enumeration as in `get_Direction`.
  KX_REQUIRE(input.type == kAlongDirection, E_FAIL);
  input.direction.reset();
  if (value) {
    FBxPathedObject direction;
    KX_TRY(KxRequirePathedObject(value, direction));
    input.direction = std::move(direction);
  }
  return RedefineAs(input);
}

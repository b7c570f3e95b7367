/*
 * Turns the objects and codes that a client passes into checked values for an extrusion, and turns
 * such values back into client objects. An edit of a live feature enters through KxReadLiveEntity,
 * which refuses null, objects without a handle and misplaced body entities before it hands on to
 * one of the two entity readers. Those readers reset their result first, so a refusal leaves it
 * empty. KxFillTransient goes the other way, from host entities and parameters to objects and
 * measures. The functions keep no state of their own between calls.
 */
#include "features/sketched/extrude/extrude_entities.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "features/base/part_feature_base.h"
#include "features/extents/extent.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"
#include "workfeatures/definitions/resolvers.h"

namespace {

HRESULT RefuseGone(std::wstring_view argument) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone);
}

HRESULT GetEntityObject(CKxPartFeatureBase& owner, const KxExtentEntity& entity,
                        CComPtr<IDispatch>& result) {
  // The calls below write through `&result`, which for a CComPtr must start empty: a reference
  // still held would be overwritten and leak.
  result.Release();
  if (entity.face) {
    IKxObjectFactory* objects = nullptr;
    KX_TRY(owner.Factory()->GetObjectFactory(objects));
    return objects->ObjectFromEntity(entity.face, nullptr, IID_IDispatch,
                                     reinterpret_cast<void**>(&result));
  }
  if (entity.plane) {
    return owner.Factory()->GetObjectFromRef(entity.plane, IID_IDispatch,
                                             reinterpret_cast<void**>(&result));
  }
  if (entity.point) {
    return KxResolvers::ResolvePoint(*owner.Factory(), *entity.point, &result);
  }
  // An entity with no face, plane or point is no error: the result stays null. KxFillTransient
  // relies on this, since it converts both ends whatever the extent is.
  return S_OK;
}

// Takes both the number and the expression text from one parameter, so the measure keeps what was
// typed as well as its value. A slot without a parameter is E_FAIL.
HRESULT GetMeasure(CKxPartFeatureBase& owner, const RDxFeature& feature, RDxStateSlot<RDxReal> slot,
                   KxMeasure& measure) {
  const RDxReal* parameter = feature.GetState(slot);
  KX_REQUIRE(parameter, E_FAIL);
  measure.value = parameter->GetValue();
  return owner.Factory()->GetParameterExpression(*parameter, measure.expression);
}

}  // namespace

HRESULT KxReadExtentEntity(IDispatch* entity, KxExtentEntity& result, std::wstring_view argument) {
  result = {};
  if (!entity) {
    return S_OK;
  }
  if (KxAnswersAny<Face>(entity)) {
    const KxObjectHandle handle = KxGetObjectHandle(entity);
    const auto* face = handle.Detail<MIxENTITY>();
    KX_REQUIRE(face && MIxFACE(*face), RefuseGone(argument));
    result.face = *face;
    return S_OK;
  }
  // Faces are dealt with above, so an object that is no work plane either is of the wrong kind,
  // while a work plane without its RDxPlane counts as gone.
  if (!KxAnswers(entity, kWorkPlaneId)) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"a face or a work plane");
  }
  result.plane = KxMetaCast<RDxPlane>(KxGetInternalObject(entity));
  return result.plane ? S_OK : RefuseGone(argument);
}

HRESULT KxReadToEntity(IDispatch* entity, KxExtentEntity& result, std::wstring_view argument) {
  result = {};
  // Null, faces and work planes take the same path as for a start, so both ends treat them alike.
  // Only the kinds that a far end adds are read below.
  if (!entity || KxAnswersAny<Face>(entity) || KxAnswers(entity, kWorkPlaneId)) {
    return KxReadExtentEntity(entity, result, argument);
  }
  const KxObjectHandle handle = KxGetObjectHandle(entity);
  if (KxAnswersAny<Edge, Vertex>(entity)) {
    const auto* brep = handle.Detail<MIxENTITY>();
    KX_REQUIRE(brep && *brep, RefuseGone(argument));
    result.other = *brep;
    return S_OK;
  }
  if (KxAnswers(entity, kWorkPointId) || KxAnswers(entity, kSketchPoint3DId)) {
    result.point = handle.As<RDxPoint3>();
    return result.point ? S_OK : RefuseGone(argument);
  }
  if (!KxAnswersAny<SketchPoint>(entity)) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"a face, a work plane, an edge, a vertex or a point");
  }
  const auto* point = handle.Detail<RDxIGeometry2>();
  // Spelled out instead of using RefuseGone because the code differs: a sketch point that is gone
  // gives E_FAIL, the other kinds E_INVALIDARG.
  KX_REQUIRE(point && *point, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
  result.sketchPoint = *point;
  return S_OK;
}

HRESULT KxReadLiveEntity(const RDxFeature& feature, IDispatch* entity, std::wstring_view argument,
                         KxExtentEntity& result, bool farEnd) {
  if (!entity) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
  }
  // A work plane is let through without a handle because KxReadExtentEntity finds it by
  // KxGetInternalObject and does not use the handle.
  if (!KxGetObjectHandle(entity) && !KxAnswers(entity, kWorkPlaneId)) {
    return KxRefuseMissingNode(E_FAIL, entity, argument);
  }
  // Only faces, edges and vertices depend on where the feature stands among the nodes. Work planes
  // and points pass whatever the stop node is.
  const bool ofBody = KxAnswersAny<Face, Edge, Vertex>(entity);
  KX_REQUIRE(!ofBody || !RDxBrowserUtil::IsAnyNodeAboveStopNode(feature),
             KxRefuseBodyInputAboveEnd(E_FAIL, argument));
  return farEnd ? KxReadToEntity(entity, result, argument)
                : KxReadExtentEntity(entity, result, argument);
}

HRESULT KxRequireExtrusionDirection(LONG direction, bool bothAllowed) {
  if (KxIsExtrusionDirection(direction, bothAllowed)) {
    return S_OK;
  }
  return KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode);
}

HRESULT KxReadTerminatingBody(IDispatch* body, RDxBody*& result) {
  result = nullptr;
  if (!body) {
    return S_OK;
  }
  if (!KxAnswersAny<SurfaceBody>(body)) {
    return KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kWrongKind, L"a body");
  }
  const KxObjectHandle handle = KxGetObjectHandle(body);
  const auto* entity = handle.Detail<MIxENTITY>();
  // A body object may carry a topological entity, whose owning body is taken, or stand for the
  // RDxBody node directly.
  result = entity ? entity->Body() : handle.As<RDxBody>();
  return result ? S_OK : RefuseGone(L"terminator");
}

HRESULT KxGetParameterVariant(CKxPartFeatureBase& feature, RDxStateSlot<RDxReal> slot,
                              VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  VariantInit(result);
  // The failure value is stored before the lookup. If the feature has no such parameter, the
  // caller still holds a well-formed VARIANT, the one that COM uses for an omitted optional
  // argument.
  result->vt = VT_ERROR;
  result->scode = DISP_E_PARAMNOTFOUND;
  CComPtr<Parameter> parameter;
  KX_TRY(feature.GetStateParameter(slot, &parameter));
  result->vt = VT_DISPATCH;
  // Detach hands the reference over to the VARIANT, so clearing the VARIANT releases the
  // parameter.
  result->pdispVal = parameter.Detach();
  return S_OK;
}

// Works on a definition that is still new: bodies are appended, and members that the extent does
// not use are not written. A failure midway leaves it partly filled, so the caller must drop it
// then.
HRESULT KxFillTransient(CKxPartFeatureBase& owner, const RDxFeature& feature,
                        const KxExtrusionValues& values, CKxTransientExtrudeDefinition& transient) {
  transient.extrusionType_ = values.solid;
  KX_TRY(GetMeasure(owner, feature, RDxExtrusion::kTaper, transient.taper_));
  for (RDxBody* body : values.bodies) {
    transient.bodies_.emplace_back(body);
  }
  transient.SetExtent(values.extent, values.direction);
  const bool distance =
      values.extent == kDistanceExtent || values.extent == kDistanceFromFaceExtent;
  if (distance) {
    KX_TRY(GetMeasure(owner, feature, RDxExtrusion::kDistance, transient.distance_));
    transient.twoSided_ = values.twoSided;
  }
  // The second side is read only for the two distance extents. A one-sided extrusion may have no
  // parameter in these slots, and GetMeasure would then fail the whole fill.
  if (distance && values.twoSided) {
    KX_TRY(GetMeasure(owner, feature, RDxExtrusion::kSecondDistance, transient.secondDistance_));
    KX_TRY(GetMeasure(owner, feature, RDxExtrusion::kSecondTaper, transient.secondTaper_));
  }
  CComPtr<IDispatch> from;
  CComPtr<IDispatch> to;
  // Both ends are converted before the extent is looked at, so an entity that cannot be converted
  // fails the fill even where the switch would not use it.
  KX_TRY(GetEntityObject(owner, values.from, from));
  KX_TRY(GetEntityObject(owner, values.to, to));
  transient.fromFlag_ = values.fromFlag;
  transient.toFlag_ = values.toFlag;
  switch (values.extent) {
    case kToExtent:
      transient.to_ = to;
      break;
    case kFromToExtent:
      transient.from_ = from;
      transient.fromToEnd_ = to;
      break;
    case kDistanceFromFaceExtent:
      transient.from_ = from;
      break;
    case kToNextExtent:
      // Without a terminating body the extrusion ends at the next face unbounded, and the
      // terminator is left unset.
      if (values.terminatingBody) {
        IKxObjectFactory* objects = nullptr;
        KX_TRY(owner.Factory()->GetObjectFactory(objects));
        KX_TRY(objects->ObjectFromEntity(values.terminatingBody->GetEntity(), nullptr,
                                         IID_IDispatch,
                                         reinterpret_cast<void**>(&transient.terminator_)));
      }
      break;
    default:
      break;
  }
  return S_OK;
}

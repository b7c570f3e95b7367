/*
 * Implements the three kinds of move step: free drag, move along a ray and rotation about a line.
 * A step in memory keeps its values in its own fields. A step of an existing move keeps only a ref
 * to its operation node and resolves it at each call through GetOperation. Distances and angles of
 * an existing step are handed out as Parameter objects, and its direction or axis is traced back
 * to the model object it follows. Changing that direction or axis replaces the whole step at its
 * position, with the measure carried over as expression text.
 */
#include "features/patterns/move/move_operation.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/work/directions.h"
#include "dsgmodel/work/line_definitions.h"
#include "featsvc/patterns/move_operations.h"
#include "features/patterns/move/move_definition.h"
#include "idl/parameters/parameter.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// The first node that `node` depends on, when it is a `Kind`.
template <class Kind>
Kind* FirstInputAs(const RDxNode* node) {
  // The empty test protects front(), and a first input of another kind gives null as well, so
  // callers can try one kind after another.
  if (!node || node->Dependencies().empty()) {
    return nullptr;
  }
  return KxMetaCast<Kind>(node->Dependencies().front());
}

HRESULT ObjectOf(CCalvoraPvtFactory& factory, RSeIDed* node, IDispatch** result) {
  KX_REQUIRE(node, E_FAIL);
  return factory.GetObjectFromRef(node, KX_IID_AND_OUT(result));
}

// The edge, work axis or face of revolution that a line of a step follows.
HRESULT LineSource(CCalvoraPvtFactory& factory, const RDxLine3& line, IDispatch** result) {
  // A line is computed from its first input, and the type of that input tells where it came from:
  // a copied line gives the referenced line, an edge id gives the edge, and a revolution axis
  // gives a face. Anything else fails.
  const RDxNode* source = line.Dependencies().empty() ? nullptr : line.Dependencies().front();
  if (const auto* copy = KxMetaCast<RDxLineCopyLine>(source)) {
    return ObjectOf(factory, copy->GetRefLine(), result);
  }
  if (const auto* edge = KxMetaCast<RDxEdgeLineId>(source)) {
    return KxGetEntityObjectByName(edge, factory, nullptr, result);
  }
  if (const auto* axis = KxMetaCast<RDxSurfaceRevolutionAxisLine>(source)) {
    // The axis line knows only its surface, so the face is reached in two hops: axis to surface,
    // then surface to the face id that is its first input.
    const RDxSurface* surface = axis->GetRefSurface();
    KX_REQUIRE(surface, E_FAIL);
    const auto* face = FirstInputAs<RDxFaceSurfaceId>(surface);
    KX_REQUIRE(face, E_FAIL);
    return KxGetEntityObjectByName(face, factory, nullptr, result);
  }
  return E_FAIL;
}

// The work plane or flat face that a plane of a step follows.
HRESULT PlaneSource(CCalvoraPvtFactory& factory, const RDxPlane& plane, IDispatch** result) {
  const RDxNode* source = plane.Dependencies().empty() ? nullptr : plane.Dependencies().front();
  if (const auto* copy = KxMetaCast<RDxPlaneCopyPlane>(source)) {
    RDxPlane* reference = copy->GetRefPlane();
    // Only a reference that is itself a work plane can be handed out from a copied plane.
    KX_REQUIRE(reference && reference->IsWorkPlane(), E_FAIL);
    return ObjectOf(factory, reference, result);
  }
  if (const auto* aligner = KxMetaCast<RDxFacePlaneAligner>(source)) {
    // The aligner has to rest on a face of the model; the face is then looked up by name through
    // its face plane.
    KX_REQUIRE(aligner->ModelerFaceInput(), E_FAIL);
    return KxGetDependencyObjectByName<RDxFacePlaneId>(aligner->GetFacePlane(), factory, nullptr,
                                                       result);
  }
  return E_FAIL;
}

}  // namespace

// Makes a step in memory. operation_ stays unset, so code that needs the node must first test
// transient_, as GetMoveOperation does.
CKxMoveOperationBase::CKxMoveOperationBase(CKxMoveDefinition& owner)
    : KxObject(KxOwner(&owner)), transient_(true) {}

// Makes a step of an existing move. The ref identifies the node in the move and is also the key
// under which the definition caches this object.
CKxMoveOperationBase::CKxMoveOperationBase(CKxMoveDefinition& owner,
                                           const RSeFatTransactedRef& operation)
    : KxObject(KxOwner(&owner)), transient_(false), operation_(operation) {}

// Gives null for an object that is not one of these steps, so callers have to test the result.
CKxMoveOperationBase* CKxMoveOperationBase::Behind(IUnknown* operation) {
  return dynamic_cast<CKxMoveOperationBase*>(KxObject::From(operation));
}

CKxMoveDefinition& CKxMoveOperationBase::Definition() const {
  return OwnerAs<CKxMoveDefinition>();
}

HRESULT CKxMoveOperationBase::Delete() {
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  KX_TRY(Definition().RemoveOperation(*this));
  // Set only after the definition has dropped the step: a failed removal leaves the object usable,
  // while a second Delete is refused as detached.
  detached_ = true;
  return S_OK;
}

HRESULT CKxMoveOperationBase::get_Parent(MoveDefinition** definition) {
  KX_CLEAR_OUT(definition);
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  return Definition().QueryInterface(KX_IID_AND_OUT(definition));
}

// Resolves the step's node for reading. It refuses a detached step, a step in memory, a move that
// is gone and a ref that no longer yields an operation, each before the node is used.
HRESULT CKxMoveOperationBase::GetMoveOperation(RDxMoveOperation*& operation) const {
  operation = nullptr;
  RDxMoveFeature* move = nullptr;
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  KX_REQUIRE(!transient_, E_FAIL);
  KX_TRY(Definition().GetMoveFeature(move));
  operation = operation_.As<RDxMoveOperation>();
  KX_REQUIRE(operation, KxFailBecause(E_FAIL, kStepsLost));
  // The node has to live in the same fragment as the move.
  KX_REQUIRE(operation->GetFragment() == move->GetFragment(), E_FAIL);
  return S_OK;
}

// Narrows the node to the kind the calling class expects; a node of another kind fails and is not
// returned as null with success.
template <class Kind>
HRESULT CKxMoveOperationBase::GetOperation(Kind*& operation) const {
  RDxMoveOperation* found = nullptr;
  KX_TRY(GetMoveOperation(found));
  operation = KxMetaCast<Kind>(found);
  return operation ? S_OK : E_FAIL;
}

// Hands out the Parameter object itself, not its number, so a client reads the current value and
// expression through it.
HRESULT CKxMoveOperationBase::GetParameterValue(RDxReal* parameter, VARIANT* value) {
  KX_REQUIRE(parameter && Factory(), E_FAIL);
  CComPtr<Parameter> object;
  KX_TRY(KxGetParameterObject(*Factory(), parameter, &object));
  return CComVariant(object.p).Detach(value);
}

HRESULT CKxMoveOperationBase::SetHeldValue(const VARIANT& given, KxTransientMeasure& held) {
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  KX_REQUIRE(Factory(), E_FAIL);
  // Script clients often pass a variable as a reference to a VARIANT. One such level is unwrapped,
  // so the text test below sees the value itself.
  const VARIANT& value =
      given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal ? *given.pvarVal : given;
  // A null BSTR means the same as an empty string, so both are refused. The argument name is left
  // blank for the caller to fill in.
  KX_REQUIRE(value.vt != VT_BSTR || (value.bstrVal && *value.bstrVal),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  return held.Read(Factory(), value);
}

// Gathers what replacing a step needs. The service takes the measure again along with the new
// direction or axis, so the current one is read through the getter passed as read and turned into
// its expression.
template <class Read>
HRESULT CKxMoveOperationBase::BeginReplace(Read read, RDxMoveFeature*& move, std::size_t& position,
                                           CComVariant& expression, IKxFeatureCreator*& creator) {
  KX_REQUIRE(!IsDetached(), KxFailDetached(*this));
  KX_TRY(Definition().GetMoveFeature(move));
  KX_REQUIRE(Factory(), E_FAIL);
  CComVariant measure;
  KX_TRY(read(&measure));
  KX_TRY(ExpressionOf(measure, expression));
  // Counted from the move's steps as they stand now, since earlier edits may have shifted this
  // one.
  KX_TRY(GetPosition(position));
  return Definition().GetFeatureCreator(creator);
}

// Takes the text of the parameter and not its number, so that a relation survives: a distance
// written as d0 * 2 is passed on as that text, not as its present value.
HRESULT CKxMoveOperationBase::ExpressionOf(const VARIANT& value, CComVariant& expression) {
  KX_REQUIRE(value.vt == VT_DISPATCH && value.pdispVal, E_FAIL);
  const CComQIPtr<Parameter> parameter(value.pdispVal);
  KX_REQUIRE(parameter, E_FAIL);
  CComBSTR text;
  KX_TRY(parameter->get_Expression(&text));
  expression = CComVariant(text.View().data());
  // The constructor cannot return an HRESULT, so a failed copy of the string shows only in the
  // variant's type.
  KX_REQUIRE(expression.vt == VT_BSTR, E_OUTOFMEMORY);
  return S_OK;
}

HRESULT CKxMoveOperationBase::GetPosition(std::size_t& position) const {
  return Definition().FindOperationPosition(operation_, position);
}

// Free drag.

HRESULT CKxFreeDragMoveOperation::GetOffset(int axis, VARIANT* offset) {
  // axis is 0 for X, 1 for Y and 2 for Z. It indexes both the held offsets and the distances array
  // without a check, so callers must stay in that range.
  KX_REQUIRE(offset, E_INVALIDARG);
  if (IsTransient()) {
    return offsets_[axis].HandOut(offset);
  }
  // Until the parameter is found, the result reads as a missing argument, so a failure below
  // leaves the caller a defined VARIANT with nothing to release.
  offset->vt = VT_ERROR;
  offset->scode = DISP_E_PARAMNOTFOUND;
  RDxTranslator* translator = nullptr;
  KX_TRY(GetOperation(translator));
  RDxReal* const distances[] = {translator->GetXDist(), translator->GetYDist(),
                                translator->GetZDist()};
  return GetParameterValue(distances[axis], offset);
}

HRESULT CKxFreeDragMoveOperation::PutOffset(int axis, const VARIANT& offset) {
  // Offsets can be set only in memory. For a step of an existing move the getter hands out the
  // parameter behind the offset.
  KX_REQUIRE(IsTransient(), E_NOTIMPL);
  return SetHeldValue(offset, offsets_[axis]);
}

HRESULT CKxFreeDragMoveOperation::CreateTransientCopy(CKxMoveDefinition& owner,
                                                      CComPtr<CKxMoveOperationBase>& copy) {
  const CComPtr<CKxFreeDragMoveOperation> made = KxNew<CKxFreeDragMoveOperation>(owner);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  for (int axis = 0; axis < 3; ++axis) {
    // Held offsets are copied as they are. Those of an existing move go from parameter to
    // expression and back in through PutOffset, which works because made is in memory.
    if (IsTransient()) {
      made->offsets_[axis] = offsets_[axis];
      continue;
    }
    CComVariant value;
    CComVariant expression;
    KX_TRY(GetOffset(axis, &value));
    KX_TRY(ExpressionOf(value, expression));
    KX_TRY(made->PutOffset(axis, expression));
  }
  // Assigned only once all three offsets are in, so a failure leaves copy as the caller passed it.
  copy = made.p;
  return S_OK;
}

// Move along a ray.

HRESULT CKxMoveAlongRayMoveOperation::get_Ray(IDispatch** ray) {
  KX_CLEAR_OUT(ray);
  if (IsTransient()) {
    // A ray that was not set yet is no error: the result is null with success.
    return ray_ ? ray_->QueryInterface(KX_IID_AND_OUT(ray)) : S_OK;
  }
  RDxRayTranslator* translator = nullptr;
  KX_TRY(GetOperation(translator));
  KX_REQUIRE(Factory(), E_FAIL);
  const RDxVector3* vector = translator->GetRay();
  KX_REQUIRE(vector, E_FAIL);
  // The direction comes either from a line or from a plane through an adapter, and the vector's
  // first input tells which. The line is tried first, and a vector with neither fails below.
  if (const auto* line = FirstInputAs<RDxLineVectorId>(vector)) {
    KX_REQUIRE(line->GetRefLine(), E_FAIL);
    // While the step is sick, its own line is handed out and not traced to the edge, axis or face
    // behind it.
    if (translator->IsSick()) {
      return ObjectOf(*Factory(), line->GetRefLine(), ray);
    }
    return LineSource(*Factory(), *line->GetRefLine(), ray);
  }
  const auto* adapter = FirstInputAs<RDxPlaneToVectorAdapter>(vector);
  KX_REQUIRE(adapter && adapter->GetPlane(), E_FAIL);
  // As for a line, a sick step gives its own plane without looking for the source.
  if (translator->IsSick()) {
    return ObjectOf(*Factory(), adapter->GetPlane(), ray);
  }
  return PlaneSource(*Factory(), *adapter->GetPlane(), ray);
}

HRESULT CKxMoveAlongRayMoveOperation::get_NaturalDirection(VARIANT_BOOL* natural) {
  KX_CLEAR_OUT(natural);
  if (IsTransient()) {
    *natural = natural_;
    return S_OK;
  }
  RDxRayTranslator* translator = nullptr;
  KX_TRY(GetOperation(translator));
  const RDxVector3* vector = translator->GetRay();
  KX_REQUIRE(vector, E_FAIL);
  bool reversed = false;
  // The reversal is stored in a different place for each form: a line vector has a separate value
  // node, which may be missing, and a plane adapter has a flag. Natural is the opposite, so
  // reversed true gives VARIANT_FALSE.
  if (const auto* line = FirstInputAs<RDxLineVectorId>(vector)) {
    KX_REQUIRE(line->GetReversed(), E_FAIL);
    reversed = line->GetReversed()->GetValue();
  } else if (const auto* adapter = FirstInputAs<RDxPlaneToVectorAdapter>(vector)) {
    reversed = adapter->IsReversed();
  } else {
    return E_FAIL;
  }
  *natural = reversed ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT CKxMoveAlongRayMoveOperation::get_Distance(VARIANT* distance) {
  KX_REQUIRE(distance, E_INVALIDARG);
  if (IsTransient()) {
    return distance_.HandOut(distance);
  }
  distance->vt = VT_ERROR;
  distance->scode = DISP_E_PARAMNOTFOUND;
  RDxRayTranslator* translator = nullptr;
  KX_TRY(GetOperation(translator));
  return GetParameterValue(translator->GetDistance(), distance);
}

HRESULT CKxMoveAlongRayMoveOperation::put_Ray(IDispatch* ray) {
  KX_REQUIRE(ray, KxRefuseArgument(E_INVALIDARG, L"Ray", KxArgumentFault::kNotGiven));
  if (!IsTransient()) {
    // The service replaces ray and direction together, so the present direction is read first and
    // passed along unchanged.
    VARIANT_BOOL natural = VARIANT_TRUE;
    KX_TRY(get_NaturalDirection(&natural));
    return Replace(ray, natural);
  }
  // Only a model's object can give a direction, and holding any other could close a cycle.
  KX_REQUIRE(
      KxAnswersAny<_IKxObjectSupport>(ray),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"an object of the model"));
  ray_ = ray;
  return S_OK;
}

HRESULT CKxMoveAlongRayMoveOperation::put_NaturalDirection(VARIANT_BOOL natural) {
  if (!IsTransient()) {
    // The ray has to be found again for the same reason. A ray that cannot be traced to an object
    // makes the change fail before anything is replaced.
    CComPtr<IDispatch> ray;
    KX_TRY(get_Ray(&ray));
    KX_REQUIRE(ray, E_FAIL);
    return Replace(ray, natural);
  }
  natural_ = natural;
  return S_OK;
}

HRESULT CKxMoveAlongRayMoveOperation::put_Distance(VARIANT distance) {
  KX_REQUIRE(IsTransient(), E_NOTIMPL);
  return SetHeldValue(distance, distance_);
}

// Rebuilds the step at its present position with the given ray and direction; its distance is
// carried over as an expression by BeginReplace.
HRESULT CKxMoveAlongRayMoveOperation::Replace(IDispatch* ray, VARIANT_BOOL natural) {
  RDxMoveFeature* move = nullptr;
  std::size_t position = 0;
  CComVariant expression;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginReplace([this](VARIANT* distance) { return get_Distance(distance); }, move, position,
                      expression, creator));
  return creator->Moves().ReplaceMoveAlongRayOperation(*move, position, ray,
                                                       natural != VARIANT_FALSE, expression);
}

HRESULT CKxMoveAlongRayMoveOperation::CreateTransientCopy(CKxMoveDefinition& owner,
                                                          CComPtr<CKxMoveOperationBase>& copy) {
  const CComPtr<CKxMoveAlongRayMoveOperation> made = KxNew<CKxMoveAlongRayMoveOperation>(owner);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Fields are copied directly between steps in memory, so even an unset ray is carried over.
  if (IsTransient()) {
    made->ray_ = ray_;
    made->natural_ = natural_;
    made->distance_ = distance_;
  } else {
    CComPtr<IDispatch> ray;
    VARIANT_BOOL natural = VARIANT_TRUE;
    CComVariant distance;
    CComVariant expression;
    KX_TRY(get_Ray(&ray));
    // made is in memory, so its setters store the values and start no edit of the source move.
    // This one also refuses a null ray.
    KX_TRY(made->put_Ray(ray));
    KX_TRY(get_NaturalDirection(&natural));
    KX_TRY(made->put_NaturalDirection(natural));
    KX_TRY(get_Distance(&distance));
    KX_TRY(ExpressionOf(distance, expression));
    KX_TRY(made->put_Distance(expression));
  }
  copy = made.p;
  return S_OK;
}

// Rotate about a line.

HRESULT CKxRotateAboutLineMoveOperation::get_Angle(VARIANT* angle) {
  // The null test comes first because the lines below write into angle directly.
  KX_REQUIRE(angle, E_INVALIDARG);
  if (IsTransient()) {
    return angle_.HandOut(angle);
  }
  angle->vt = VT_ERROR;
  angle->scode = DISP_E_PARAMNOTFOUND;
  RDxRotator* rotator = nullptr;
  KX_TRY(GetOperation(rotator));
  return GetParameterValue(rotator->GetAngle(), angle);
}

HRESULT CKxRotateAboutLineMoveOperation::put_Angle(VARIANT angle) {
  // Like a distance, the angle of an existing step is not set here; get_Angle hands out its
  // parameter.
  KX_REQUIRE(IsTransient(), E_NOTIMPL);
  return SetHeldValue(angle, angle_);
}

HRESULT CKxRotateAboutLineMoveOperation::get_Axis(IDispatch** axis) {
  KX_CLEAR_OUT(axis);
  if (IsTransient()) {
    // An axis not set yet gives null with success, as for a ray.
    return axis_ ? axis_->QueryInterface(KX_IID_AND_OUT(axis)) : S_OK;
  }
  RDxRotator* rotator = nullptr;
  KX_TRY(GetOperation(rotator));
  KX_REQUIRE(Factory() && rotator->GetAxis(), E_FAIL);
  // A sick rotation gives its own axis line; otherwise the line is followed to the edge, work axis
  // or face of revolution.
  if (rotator->IsSick()) {
    return ObjectOf(*Factory(), rotator->GetAxis(), axis);
  }
  return LineSource(*Factory(), *rotator->GetAxis(), axis);
}

HRESULT CKxRotateAboutLineMoveOperation::put_Axis(IDispatch* axis) {
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"Axis", KxArgumentFault::kNotGiven));
  if (!IsTransient()) {
    // Carries the present sense of rotation over, so that a new axis does not reset it.
    VARIANT_BOOL natural = VARIANT_TRUE;
    KX_TRY(get_NaturalDirection(&natural));
    return Replace(axis, natural);
  }
  // The same test as for a ray, and for the same reason: other objects give no axis, and holding
  // one could close a cycle.
  KX_REQUIRE(
      KxAnswersAny<_IKxObjectSupport>(axis),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"an object of the model"));
  axis_ = axis;
  return S_OK;
}

HRESULT CKxRotateAboutLineMoveOperation::get_NaturalDirection(VARIANT_BOOL* natural) {
  KX_CLEAR_OUT(natural);
  if (IsTransient()) {
    *natural = natural_;
    return S_OK;
  }
  RDxRotator* rotator = nullptr;
  // The rotator answers for its own reversal, so there is no vector to inspect as there is for a
  // ray.
  KX_TRY(GetOperation(rotator));
  *natural = rotator->IsReversed() ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT CKxRotateAboutLineMoveOperation::put_NaturalDirection(VARIANT_BOOL natural) {
  if (!IsTransient()) {
    CComPtr<IDispatch> axis;
    KX_TRY(get_Axis(&axis));
    // Replace needs an axis, so a null one ends the call before the move is changed.
    KX_REQUIRE(axis, E_FAIL);
    return Replace(axis, natural);
  }
  natural_ = natural;
  return S_OK;
}

HRESULT CKxRotateAboutLineMoveOperation::Replace(IDispatch* axis, VARIANT_BOOL natural) {
  RDxMoveFeature* move = nullptr;
  std::size_t position = 0;
  CComVariant expression;
  IKxFeatureCreator* creator = nullptr;
  // Only the getter differs from the ray's version: here the angle's expression is carried over.
  KX_TRY(BeginReplace([this](VARIANT* angle) { return get_Angle(angle); }, move, position,
                      expression, creator));
  return creator->Moves().ReplaceRotateAboutLineOperation(*move, position, axis,
                                                          natural != VARIANT_FALSE, expression);
}

HRESULT CKxRotateAboutLineMoveOperation::CreateTransientCopy(CKxMoveDefinition& owner,
                                                             CComPtr<CKxMoveOperationBase>& copy) {
  const CComPtr<CKxRotateAboutLineMoveOperation> made =
      KxNew<CKxRotateAboutLineMoveOperation>(owner);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // In memory the fields are copied as they are. From an existing move the angle comes over as an
  // expression and the axis as the model object it follows, so the copy keeps no tie to the old
  // operation node.
  if (IsTransient()) {
    made->angle_ = angle_;
    made->axis_ = axis_;
    made->natural_ = natural_;
  } else {
    CComVariant angle;
    CComVariant expression;
    CComPtr<IDispatch> axis;
    VARIANT_BOOL natural = VARIANT_TRUE;
    KX_TRY(get_Angle(&angle));
    KX_TRY(ExpressionOf(angle, expression));
    KX_TRY(made->put_Angle(expression));
    KX_TRY(get_Axis(&axis));
    KX_TRY(made->put_Axis(axis));
    KX_TRY(get_NaturalDirection(&natural));
    KX_TRY(made->put_NaturalDirection(natural));
  }
  copy = made.p;
  return S_OK;
}

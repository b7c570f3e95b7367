/*
 * Reads and changes the settings of a sweep that moves a body along a path, for two kinds of
 * definition. The transient one keeps the values in its own members, checks some of them when they
 * are set, and leaves the rest to GetInputs, which gathers them into KxSolidSweepInputs. The other
 * kind works on an existing sweep feature: getters reach it through GetSweep or the owner, and a
 * setter that calls BeginSweepEdit itself reads any object or angle it is given before that call,
 * so a refused one starts no edit. Copy leads from the second kind to the first.
 */
#include "features/swept/sweep/solid_sweep_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/swept/sweep_operations.h"
#include "features/base/body_inputs.h"
#include "features/base/required_inputs.h"
#include "features/hub/part_features.h"
#include "features/swept/path/path.h"
#include "features/swept/sweep/sweep_feature.h"
#include "features/swept/sweep/sweep_features.h"
#include "features/swept/sweep/sweep_inputs.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

// `body` is null after any refusal. `unreadable` is passed on as the code for an object without
// support, which is how the setters below answer E_FAIL for such an object while a missing one
// gives E_INVALIDARG.
HRESULT KxReadSweptBody(CCalvoraPvtFactory* factory, IUnknown* object, HRESULT unreadable,
                        RDxBody*& body, std::wstring_view argument) {
  body = nullptr;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory, E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*factory, part));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(object, *part, resolved,
                           {.withoutSupport = unreadable, .argument = argument}));
  body = resolved.body;
  return S_OK;
}

namespace {

// An edge, face or work axis that a solid sweep twists about; with `plane`, also a work plane,
// which it may keep its direction to. E_INVALIDARG for anything else.
bool IsSweepEntity(IUnknown* object, bool plane) {
  return KxAnswersAny<Edge, Face>(object) || KxAnswers(object, kWorkAxisId) ||
         (plane && KxAnswers(object, kWorkPlaneId));
}

// E_INVALIDARG, naming the argument, for none or for an entity that the sweep takes none of.
HRESULT RequireSweepEntity(IUnknown* object, bool plane, std::wstring_view argument) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsSweepEntity(object, plane),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              plane ? L"an edge, a face, a work axis or a work plane"
                                    : L"an edge, a face or a work axis"));
  return S_OK;
}

// What the entity stands for; E_INVALIDARG, naming the argument, for what RequireSweepEntity
// refuses and for an object that stands for nothing of a model.
HRESULT ReadSweepEntity(IUnknown* object, bool plane, KxSweepEntity& entity,
                        std::wstring_view argument) {
  // On success exactly one field is filled: `brep` for an edge or a face, `node` for a work axis
  // or a work plane. An entity with neither filled is how SetTwist and SetOrientation of a
  // feature's definition pass on an argument that was left out.
  entity = {};
  KX_TRY(RequireSweepEntity(object, plane, argument));
  // An object can answer as an edge or a work axis without offering _IKxObjectSupport. The steps
  // below look inside the object, so one without that interface is refused before they run.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object),
             KxRefuseMissingNode(E_INVALIDARG, object, argument));
  if (KxAnswersAny<Edge, Face>(object)) {
    const KxObjectHandle handle = KxGetObjectHandle(object);
    const auto* brep = handle.Detail<MIxENTITY>();
    // Two things are tested, that the handle yields a MIxENTITY at all and that this entity is not
    // empty; failing either is reported as an object that is gone.
    KX_REQUIRE(brep && *brep, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
    entity.brep = *brep;
    return S_OK;
  }
  entity.node = KxMetaCast<RDxNode>(KxGetInternalObject(object));
  return entity.node ? S_OK : KxRefuseMissingNode(E_INVALIDARG, object, argument);
}

// An optional object of a VARIANT: null when it is left out. A refusal names `argument`.
HRESULT ReadOptionalObject(const VARIANT& value, CComPtr<IDispatch>& object,
                           std::wstring_view argument) {
  object.Release();
  // Three outcomes have to stay apart. An argument left out succeeds with a null object, a value
  // that cannot become an object fails with the code of ChangeType, and a variant that holds a
  // null object fails with E_FAIL. A null result with S_OK therefore tells a caller that nothing
  // was given.
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComVariant held;
  KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(value, held), argument));
  // The conversion asks a VT_UNKNOWN value for its IDispatch, so a client may pass either kind of
  // interface pointer, while a number such as 5 has no conversion and is refused.
  const HRESULT changed = held.ChangeType(VT_DISPATCH);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, argument, KxArgumentFault::kWrongType, L"an object"));
  KX_REQUIRE(held.pdispVal, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  object = held.pdispVal;
  return S_OK;
}

HRESULT GiveHeldEntity(IDispatch* object, IDispatch** result) {
  KX_CLEAR_OUT(result);
  // Holding no entity is an answer here and not a failure: S_OK with null. GetEntity of a
  // feature's definition differs, as it gives E_FAIL for an empty slot.
  return object ? KxHandOut(object, result) : S_OK;
}

HRESULT ReadGivenAngle(CCalvoraPvtFactory* factory, const VARIANT& value, KxTransientAngle& angle) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(factory, value, RDxUnitKind::kAngle, text, number, isText));
  // The text is kept only when the client gave text. The number 0.5 becomes an empty text with
  // 0.5, and an expression such as L"d0 / 2" keeps both that text and the number read from it.
  // Later code takes an empty text as the sign of a plain number.
  angle = isText ? KxTransientAngle{text, number} : KxTransientAngle{{}, number};
  return S_OK;
}

HRESULT OrientationCode(const RDxFeature& sweep, SweepProfileOrientationEnum* orientation) {
  const std::optional<RDxSweepOrientEnum> stored = sweep.GetValue(RDxSweep::kOrientation);
  // The model counts its orientations from 0 and the interface from kNormalToPathSweepOrientation,
  // in the same order, so a stored 2 comes out as that enumerator plus 2. A missing value or one
  // above 2 gives E_FAIL.
  KX_REQUIRE(stored && static_cast<int>(*stored) <= 2, E_FAIL);
  *orientation = static_cast<SweepProfileOrientationEnum>(kNormalToPathSweepOrientation +
                                                          static_cast<LONG>(*stored));
  return S_OK;
}

}  // namespace

// A client's definition.

CKxTransientSolidSweepDefinition::CKxTransientSolidSweepDefinition(CKxSweepFeatures& owner,
                                                                   RDxBody& body, KxPathLoop path,
                                                                   LONG operation, bool flag)
    : KxAutomation(owner),
      body_(&body),
      path_(std::move(path)),
      operation_(operation),
      flag_(flag) {}

HRESULT CKxTransientSolidSweepDefinition::get_Parent(IDispatch** result) {
  // A definition in memory belongs to no feature, so its parent is null and the call still
  // succeeds.
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const std::vector<RSeFatTransactedRef> bodies(bodies_.begin(), bodies_.end());
  return Factory()->MakeCollectionFromRefs(bodies, nullptr, KX_IID_AND_OUT(result));
}

// Bodies add up over calls; those read before a refused one stay.
HRESULT CKxTransientSolidSweepDefinition::put_ParticipatingSolids(ObjectCollection* bodies) {
  return KxAppendGivenBodies(Factory(), bodies, bodies_, L"ParticipatingSolids");
}

HRESULT CKxTransientSolidSweepDefinition::Copy(SolidSweepDefinition** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxTransientSolidSweepDefinition::get_SweptBodyFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(flag_, flag);
}

HRESULT CKxTransientSolidSweepDefinition::put_SweptBodyFlag(VARIANT_BOOL flag) {
  // Whatever is not VARIANT_FALSE counts as true, so a client's 1 does the same as VARIANT_TRUE,
  // which is -1.
  flag_ = flag != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientSolidSweepDefinition::put_Operation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_Orientation(
    SweepProfileOrientationEnum* orientation) {
  return KxGetValue(static_cast<SweepProfileOrientationEnum>(orientation_), orientation);
}

HRESULT CKxTransientSolidSweepDefinition::put_Orientation(SweepProfileOrientationEnum orientation) {
  orientation_ = orientation;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_Path(Path** result) {
  return KxGetHeldPath(path_, result);
}

HRESULT CKxTransientSolidSweepDefinition::put_Path(IDispatch* path) {
  return KxSetHeldPath(Factory(), path, path_);
}

HRESULT CKxTransientSolidSweepDefinition::get_SweptBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  // The body is held by reference and can be deleted after it was set, so it is tested again at
  // each read.
  KX_REQUIRE(Factory() && body_, E_FAIL);
  return Factory()->GetObjectFromRef(body_, KX_IID_AND_OUT(result));
}

HRESULT CKxTransientSolidSweepDefinition::put_SweptBody(IDispatch* body) {
  // KxReadSweptBody sets its output to null before it checks anything, so the body is read into a
  // local; a refused one then leaves the held body in place.
  RDxBody* read = nullptr;
  KX_TRY(KxReadSweptBody(Factory(), body, E_FAIL, read));
  body_ = read;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_TwistAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  CComVariant value;
  // Text wins over the number: an angle given as an expression comes back as that expression, and
  // one given as a number as a number. Detach moves the value into the caller's VARIANT, so a
  // string is not copied a second time.
  if (twist_.text.empty()) {
    value = twist_.value;
  } else {
    value = twist_.text.c_str();
  }
  return value.Detach(angle);
}

HRESULT CKxTransientSolidSweepDefinition::put_TwistAngle(VARIANT angle) {
  return SetAngle(angle);
}

// A value that is refused leaves the angle as it was.
HRESULT CKxTransientSolidSweepDefinition::SetAngle(const VARIANT& value) {
  KxTransientAngle read;
  KX_TRY(ReadGivenAngle(Factory(), value, read));
  twist_ = read;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_TwistAxis(IDispatch** result) {
  return GiveHeldEntity(twistAxis_, result);
}

HRESULT CKxTransientSolidSweepDefinition::put_TwistAxis(IDispatch* axis) {
  // Only the kind of object is checked here. What the axis stands for in the model is read in
  // GetInputs, so an axis that is deleted in the meantime is found there.
  KX_TRY(RequireSweepEntity(axis, false, L"TwistAxis"));
  twistAxis_ = axis;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::SetTwist(VARIANT angle, VARIANT axis) {
  // The angle is stored before the axis is looked at, so it stays changed even when the axis is
  // refused. SetTwist of a feature's definition reads both before it changes anything.
  KX_TRY(SetAngle(angle));
  CComPtr<IDispatch> given;
  KX_TRY(ReadOptionalObject(axis, given, L"axis"));
  if (given) {
    KX_TRY(RequireSweepEntity(given, false, L"axis"));
  }
  // An axis that was left out arrives as null and clears the one held before.
  twistAxis_ = given;
  return S_OK;
}

// The orientation is kept even when the entity is refused.
HRESULT CKxTransientSolidSweepDefinition::SetOrientation(SweepProfileOrientationEnum orientation,
                                                         VARIANT entity) {
  orientation_ = orientation;
  CComPtr<IDispatch> given;
  KX_TRY(ReadOptionalObject(entity, given, L"entity"));
  if (given) {
    KX_TRY(RequireSweepEntity(given, true, L"entity"));
  }
  // An entity left out clears the direction, whichever orientation was just stored. If that is
  // kDirectionSweepOrientation, the definition stays incomplete until put_DirectionEntity is
  // called, and GetInputs refuses it until then.
  direction_ = given;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::get_DirectionEntity(IDispatch** result) {
  return GiveHeldEntity(direction_, result);
}

HRESULT CKxTransientSolidSweepDefinition::put_DirectionEntity(IDispatch* entity) {
  KX_TRY(RequireSweepEntity(entity, true, L"DirectionEntity"));
  direction_ = entity;
  return S_OK;
}

HRESULT CKxTransientSolidSweepDefinition::GetInputs(KxSolidSweepInputs& inputs) const {
  // path_.loop may point to a lent chain that the path has dropped since, so it is only compared
  // with null and never followed. GetLoop3 is asked again, and its answer is the pointer that goes
  // into the inputs.
  KX_REQUIRE(body_ && path_.loop && path_.path && path_.path->GetLoop3(),
             KxFailByOwnRule(*this, E_FAIL, L"the definition's body or path is deleted"));
  inputs.body = body_;
  inputs.path = path_.path->GetLoop3();
  inputs.operation = operation_;
  inputs.flag = flag_;
  // A definition in memory keeps any code it is given; a sweep is made of known ones alone.
  KX_TRY(KxRequireSweepOrientation(orientation_, L"Orientation"));
  inputs.orientation = orientation_;
  // Here the number comes first and the text second, the reverse of KxTransientAngle; the calls
  // that set the twist of a feature further down swap them in the same way.
  inputs.twist = {twist_.value, twist_.text};
  // Each body is a reference that reads as null once its body is deleted. One such entry fails the
  // whole call, so a sweep is not made with fewer bodies than the client asked for.
  for (RDxBody* body : bodies_) {
    KX_REQUIRE(body, KxFailBecause(E_FAIL, L"a body that the definition affects is deleted"));
    inputs.bodies.push_back(body);
  }
  // The direction is read for the one orientation that uses it. An entity left from an earlier
  // choice stays held but is neither checked nor passed on. When none is held, ReadSweepEntity
  // refuses the null and names DirectionEntity.
  if (orientation_ == kDirectionSweepOrientation) {
    KX_TRY(ReadSweepEntity(direction_, true, inputs.direction, L"DirectionEntity"));
  }
  // The axis is optional, so without one inputs.twistAxis is left as it came.
  if (twistAxis_) {
    KX_TRY(ReadSweepEntity(twistAxis_, false, inputs.twistAxis, L"TwistAxis"));
  }
  return S_OK;
}

void CKxTransientSolidSweepDefinition::SetCopiedValues(const KxTransientAngle& twist,
                                                       IDispatch* axis, IDispatch* direction) {
  // Nothing is checked here: Copy passes what it read from an existing sweep, and null for an axis
  // or a direction that the sweep does not have.
  twist_ = twist;
  twistAxis_ = axis;
  direction_ = direction;
}

// A feature's definition.

CKxSolidSweepDefinition::CKxSolidSweepDefinition(KxSweepOwner& owner)
    : KxAutomation(owner.SweepObject()) {}

KxSweepOwner& CKxSolidSweepDefinition::Owner() const {
  // The constructor registered the owner's SweepObject as this object's owner, so the cast goes
  // across from the feature base to the KxSweepOwner side of that same object. Being a cast to a
  // reference, it throws on a mismatch instead of giving null.
  return dynamic_cast<KxSweepOwner&>(OwnerAs<CKxPartFeatureBase>());
}

HRESULT CKxSolidSweepDefinition::GetSweep(RDxFeature*& sweep) const {
  KX_TRY(Owner().SweepObject().GetFeature(sweep));
  // The callers read RDxSweep slots from the feature, which mean something only when it was made
  // from that template, so the GUID is checked before any slot is.
  KX_REQUIRE(sweep->GetTemplateGUID() == RDxSweep::g_guid, E_FAIL);
  // The getters that come through here fail together once the moved body is deleted, and Copy
  // fails with them.
  KX_REQUIRE(sweep->GetState(RDxSweep::kSweptBody),
             KxFailBecause(E_FAIL, L"the sweep moves no body: the body that it moved is deleted"));
  return S_OK;
}

HRESULT CKxSolidSweepDefinition::get_Parent(IDispatch** result) {
  return KxHandOut(&Owner().SweepObject(), result);
}

HRESULT CKxSolidSweepDefinition::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  KX_REQUIRE(Factory(), E_FAIL);
  const RDxBodies bodies = sweep->GetAffectedBodies();
  return Factory()->MakeCollectionFromRefs({bodies.begin(), bodies.end()}, nullptr,
                                           KX_IID_AND_OUT(result));
}

HRESULT CKxSolidSweepDefinition::put_ParticipatingSolids(ObjectCollection* bodies) {
  return Owner().SweepObject().SetAffectedBodies(bodies);
}

// The copy carries the twist, its axis and the direction that the feature has.
HRESULT CKxSolidSweepDefinition::Copy(SolidSweepDefinition** result) {
  // Everything is read from the feature first, partly through this object's own getters, and only
  // then is the new definition made and filled. It is handed out at the very end, so a failure on
  // the way leaves the client with null and the feature unchanged.
  KX_CLEAR_OUT(result);
  CComPtr<SurfaceBody> body;
  KX_TRY(get_SweptBody(&body));
  RDxBody* swept = nullptr;
  // The code of the refusal is dropped on purpose of a uniform answer: whatever stops the body
  // from being read, the client gets E_FAIL.
  KX_REQUIRE(SUCCEEDED(KxReadSweptBody(Factory(), body, E_FAIL, swept)), E_FAIL);
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  CComPtr<Path> path;
  KxPathLoop loop;
  KX_REQUIRE(SUCCEEDED(get_Path(&path)), E_FAIL);
  // A path that a feature already follows may run over a sketch that this very feature uses. With
  // refuseUsedSketch left on, such a sweep could be copied only while its sketch is shared.
  KX_TRY(KxPathReadOrFail(KxResolvePathLoop(path, {.refuseUsedSketch = false}, loop)));
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(get_SweptBodyFlag(&flag));
  SweepProfileOrientationEnum orientation = {};
  KX_TRY(get_Orientation(&orientation));

  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  KxTransientAngle twist;
  // Without a twist parameter the copy keeps the default angle. With one, both the expression and
  // the value are taken, so get_TwistAngle of the copy returns the text and not a parameter object
  // as it does here.
  if (RDxReal* real = sweep->GetState(RDxSweep::kTwist)) {
    CComPtr<Parameter> parameter;
    KX_TRY(KxGetParameterObject(*Factory(), real, &parameter));
    CComBSTR text;
    KX_TRY(parameter->get_Expression(&text));
    twist = {text ? std::wstring(text) : std::wstring(), real->GetValue()};
  }
  CComPtr<IDispatch> axis;
  // The slot is looked at first because GetEntity answers E_FAIL for an empty one, which would
  // keep a sweep without an axis from being copied. The direction below is treated alike.
  if (sweep->GetState(RDxSweep::kTwistAxis)) {
    KX_TRY(get_TwistAxis(&axis));
  }
  CComPtr<IDispatch> direction;
  if (sweep->GetState(RDxSweep::kDirection)) {
    KX_TRY(get_DirectionEntity(&direction));
  }
  CComPtr<ObjectCollection> bodies;
  KX_TRY(get_ParticipatingSolids(&bodies));
  KX_REQUIRE(bodies, E_FAIL);

  const CComPtr<CKxSweepFeatures> sweeps = Owner().SweepCollection();
  KX_REQUIRE(sweeps, E_OUTOFMEMORY);
  // The path moves into the copy together with its chain, so `loop` must not be used after this.
  const CComPtr<CKxTransientSolidSweepDefinition> copy = KxNew<CKxTransientSolidSweepDefinition>(
      *sweeps, *swept, std::move(loop), operation, flag != VARIANT_FALSE);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // This setter adds to the bodies already held, which gives just the feature's bodies because the
  // copy is new.
  KX_TRY(copy->put_ParticipatingSolids(bodies));
  KX_TRY(copy->put_Orientation(orientation));
  copy->SetCopiedValues(twist, axis, direction);
  return KxHandOut(copy, result);
}

HRESULT CKxSolidSweepDefinition::get_SweptBodyFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  const std::optional<bool> stored = sweep->GetValue(RDxSweep::kSweptBodyFlag);
  KX_REQUIRE(stored, E_FAIL);
  return KxGetFlag(*stored, flag);
}

HRESULT CKxSolidSweepDefinition::put_SweptBodyFlag(VARIANT_BOOL flag) {
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_REQUIRE(SUCCEEDED(get_SweptBodyFlag(&present)), E_FAIL);
  // Both sides are reduced to true or false before they are compared, so a client's 1 equals a
  // stored VARIANT_TRUE of -1. When nothing changes, no edit is begun.
  if ((present != VARIANT_FALSE) == (flag != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSolidSweepBodyFlag(*sweep, flag != VARIANT_FALSE);
}

HRESULT CKxSolidSweepDefinition::get_Operation(FeatureOperationEnum* operation) {
  return Owner().SweepMembers().get_Operation(operation);
}

HRESULT CKxSolidSweepDefinition::put_Operation(FeatureOperationEnum operation) {
  return Owner().SweepMembers().put_Operation(operation);
}

HRESULT CKxSolidSweepDefinition::get_Orientation(SweepProfileOrientationEnum* orientation) {
  // The output gets a defined value before the feature is read, so it holds a known enumerator
  // even when the call fails.
  KX_REQUIRE(orientation, E_INVALIDARG);
  *orientation = kNormalToPathSweepOrientation;
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  return OrientationCode(*sweep, orientation);
}

// The orientation that keeps a direction needs its entity, which only SetOrientation takes.
HRESULT CKxSolidSweepDefinition::put_Orientation(SweepProfileOrientationEnum orientation) {
  SweepProfileOrientationEnum present = {};
  KX_REQUIRE(SUCCEEDED(get_Orientation(&present)), E_FAIL);
  // Equality is tested before the direction orientation is refused, so writing back the value just
  // read succeeds even for a sweep that keeps a direction.
  if (present == orientation) {
    return S_OK;
  }
  KX_REQUIRE(orientation != kDirectionSweepOrientation, E_FAIL);
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  // The empty braces pass no entity, which fits because the orientation that needs one was refused
  // above.
  return operations->SetSolidSweepOrientation(*sweep, orientation, {});
}

HRESULT CKxSolidSweepDefinition::get_Path(Path** result) {
  return Owner().SweepMembers().get_Path(result);
}

HRESULT CKxSolidSweepDefinition::put_Path(IDispatch* path) {
  KX_REQUIRE(path, E_INVALIDARG);
  KxPathLoop loop;
  KX_REQUIRE(Factory(), E_FAIL);
  // An object that is no path gives E_FAIL here, while a null one gives E_INVALIDARG and so does a
  // path of another document. `loop` lives to the end of the function and holds the path object,
  // so a lent chain is still there when SetSweepPath reads it.
  KX_TRY(KxResolvePathLoop(
      path, {.refuseUsedSketch = false, .notAPath = E_FAIL, .document = Factory()}, loop));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepPath(*sweep, *loop.loop);
}

HRESULT CKxSolidSweepDefinition::get_SweptBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  KX_REQUIRE(Factory(), E_FAIL);
  // The occurrence of the sweep goes along, so a definition reached through an assembly yields the
  // body as it is seen in that place.
  return Factory()->GetObjectFromRefInContext(sweep->GetState(RDxSweep::kSweptBody),
                                              Owner().SweepObject().Occurrence(),
                                              KX_IID_AND_OUT(result));
}

// The body takes the place of the one that the sweep moves; the flag stays.
HRESULT CKxSolidSweepDefinition::put_SweptBody(IDispatch* body) {
  KX_REQUIRE(body, E_INVALIDARG);
  RDxFeature* sweep = nullptr;
  // Run for its checks: a sweep whose moved body is deleted is refused before the new body is
  // read. BeginSweepEdit then supplies `sweep` again for the edit.
  KX_TRY(GetSweep(sweep));
  RDxBody* read = nullptr;
  KX_TRY(KxReadSweptBody(Factory(), body, E_FAIL, read));
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSolidSweepBody(*sweep, *read);
}

HRESULT CKxSolidSweepDefinition::get_TwistAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  // The VARIANT is set up as a left-out argument, VT_ERROR with DISP_E_PARAMNOTFOUND, so a client
  // can clear it after a failure. VariantInit does not release what the VARIANT held before.
  VariantInit(angle);
  angle->vt = VT_ERROR;
  angle->scode = DISP_E_PARAMNOTFOUND;
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RDxReal* real = sweep->GetState(RDxSweep::kTwist);
  KX_REQUIRE(real && Factory(), E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), real, IidOf<IDispatch>(),
                              reinterpret_cast<void**>(&parameter)));
  // The type is switched only once the parameter is in hand, and Detach passes its reference to
  // the caller, who releases it by clearing the VARIANT.
  angle->vt = VT_DISPATCH;
  angle->pdispVal = parameter.Detach();
  return S_OK;
}

HRESULT CKxSolidSweepDefinition::put_TwistAngle(VARIANT angle) {
  KxTransientAngle read;
  KX_TRY(ReadGivenAngle(Factory(), angle, read));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepTwistAngle(*sweep, {read.value, read.text});
}

HRESULT CKxSolidSweepDefinition::GetEntity(RDxStateSlot<RDxNode> slot, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RDxNode* node = sweep->GetState(slot);
  // An empty slot is a failure here, so a client that asks a sweep without an axis or a direction
  // gets E_FAIL.
  KX_REQUIRE(node && Factory(), E_FAIL);
  MIxENTITY brep;
  // An edge or a face is kept as a set and not as a single entity. The first member stands for the
  // set, and a set in which nothing is found gives E_FAIL.
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(node)) {
    const std::vector<MIxEDGE> found = edges->GetEdges();
    KX_REQUIRE(!found.empty(), E_FAIL);
    brep = found.front();
  } else if (const auto* faces = KxMetaCast<RDxFaceSet>(node)) {
    const std::vector<MIxFACE> found = faces->GetFaces();
    KX_REQUIRE(!found.empty(), E_FAIL);
    brep = found.front();
  } else {
    // Any other node, such as a work axis, is looked up by itself and needs no body entity.
    return Factory()->GetObjectFromRefInContext(node, Owner().SweepObject().Occurrence(),
                                                KX_IID_AND_OUT(result));
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(brep, Owner().SweepObject().Occurrence(),
                                   KX_IID_AND_OUT(result));
}

HRESULT CKxSolidSweepDefinition::get_TwistAxis(IDispatch** result) {
  return GetEntity(RDxSweep::kTwistAxis, result);
}

HRESULT CKxSolidSweepDefinition::put_TwistAxis(IDispatch* axis) {
  KxSweepEntity entity;
  // A null axis is refused here, so this setter cannot take the axis away; SetTwist with the axis
  // left out passes an empty entity instead.
  KX_TRY(ReadSweepEntity(axis, false, entity, L"TwistAxis"));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSolidSweepTwistAxis(*sweep, entity);
}

HRESULT CKxSolidSweepDefinition::SetTwist(VARIANT angle, VARIANT axis) {
  CComPtr<IDispatch> given;
  // Both arguments are read before the edit begins, so a refused angle or axis leaves the feature
  // as it was. The axis is read first, and its failure is the one reported when both are bad.
  KX_TRY(ReadOptionalObject(axis, given, L"axis"));
  KxSweepEntity entity;
  if (given) {
    KX_TRY(ReadSweepEntity(given, false, entity, L"axis"));
  }
  KxTransientAngle read;
  KX_TRY(ReadGivenAngle(Factory(), angle, read));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSolidSweepTwist(*sweep, {read.value, read.text}, entity);
}

HRESULT CKxSolidSweepDefinition::SetOrientation(SweepProfileOrientationEnum orientation,
                                                VARIANT entity) {
  CComPtr<IDispatch> given;
  KX_TRY(ReadOptionalObject(entity, given, L"entity"));
  KxSweepEntity direction;
  if (given) {
    // An object this library cannot look into is not ours to follow; one of the wrong kind is.
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(given),
               KxRefuseMissingNode(E_FAIL, given, L"entity"));
    KX_TRY(ReadSweepEntity(given, true, direction, L"entity"));
  } else {
    // Leaving the entity out is fine for the other orientations, and `direction` then goes on
    // empty.
    KX_REQUIRE(orientation != kDirectionSweepOrientation,
               KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  KX_TRY(KxRequireSweepOrientation(orientation));
  return operations->SetSolidSweepOrientation(*sweep, orientation, direction);
}

HRESULT CKxSolidSweepDefinition::get_DirectionEntity(IDispatch** result) {
  return GetEntity(RDxSweep::kDirection, result);
}

HRESULT CKxSolidSweepDefinition::put_DirectionEntity(IDispatch* entity) {
  KX_REQUIRE(entity,
             KxRefuseArgument(E_INVALIDARG, L"DirectionEntity", KxArgumentFault::kNotGiven));
  SweepProfileOrientationEnum orientation = {};
  KX_TRY(get_Orientation(&orientation));
  // The entity can be replaced only while the sweep already keeps a direction. To switch to that
  // orientation and give its entity in one step, a client calls SetOrientation.
  KX_REQUIRE(orientation == kDirectionSweepOrientation, E_FAIL);
  // The order of these two checks sets the code: an object of the wrong kind gives E_INVALIDARG,
  // and one of the right kind without _IKxObjectSupport gives E_FAIL. ReadSweepEntity alone would
  // report the second with E_INVALIDARG.
  KX_TRY(RequireSweepEntity(entity, true, L"DirectionEntity"));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(entity), E_FAIL);
  KxSweepEntity direction;
  KX_TRY(ReadSweepEntity(entity, true, direction, L"DirectionEntity"));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSolidSweepDirectionEntity(*sweep, direction);
}

/*
 * Answers and changes how far a part feature reaches, on behalf of automation clients. Most reads
 * pass through BeginRead, which checks the owner and yields the feature with its form; the form
 * then picks the state slots to read, and KxAwaitExtentTemplate answers for a form the member does
 * not serve. Edits write no state here: they call the owner's BeginEdit and hand the change to
 * IKxExtentOperations. KxReadFaceOrPlaneEnd turns a client's entity into a KxExtentEnd,
 * MakeTerminationObject turns a stored end back into a client object, and KxExtentSlot hands out
 * the extent object itself.
 */
#include "features/extents/extent.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "featsvc/extent_operations.h"
#include "idl/enumerators.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"
#include "workfeatures/definitions/resolvers.h"

namespace {

using States = RDxLinearExtentStates;

// The stop-node test as the extents have it: an end on a body is refused while it holds.
bool IsFeatureAboveStopNode(const RDxFeature& feature) {
  return RDxBrowserUtil::IsAnyNodeAboveStopNode(feature);
}

// A state that is absent is E_FAIL and leaves `flag` as it was, so a caller can tell a missing
// flag from one stored as false.
HRESULT ReadFlag(const RDxFeature& feature, RDxStateSlot<bool> slot, bool& flag) {
  const std::optional<bool> stored = feature.GetValue(slot);
  KX_REQUIRE(stored.has_value(), E_FAIL);
  flag = *stored;
  return S_OK;
}

}  // namespace

// False for kRevolution, kHole and kNone. GetDirection and SetDirection therefore deal with
// revolutions and holes before they rely on this test.
bool KxIsLinearExtentForm(KxExtentTemplate form) {
  return form == KxExtentTemplate::kExtrusion || form == KxExtentTemplate::kCut;
}

HRESULT KxGetCutEndSurface(const RDxFeature& cut, RDxStateSlot<RDxPlane> plane,
                           RDxStateSlot<RDxBoundedFaceId> face, VARIANT_BOOL* value) {
  // The plane decides whenever there is one; the face state is looked at only without it. A cut
  // that ends on a work plane answers false, one on any other plane true.
  if (const RDxPlane* end = cut.GetState(plane)) {
    return KxGetFlag(!end->IsWorkGeometry(), value);
  }
  // A cut with neither state has no such end at all, which is a failure and not the answer false.
  KX_REQUIRE(cut.GetState(face), E_FAIL);
  return KxGetFlag(false, value);
}

// The handle is that of the owner's feature, since the extent has no model object of its own. The
// kind is not compared here, so the handle can still be had after the feature has changed to
// another kind of extent.
HRESULT CKxPartFeatureExtentBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeatureToRead(feature));
  *result = KxObjectHandle(feature);
  return S_OK;
}

// Two failures are kept apart: KxFailGone when the feature can no longer be read, and E_FAIL when
// it is there but its extent is now of another kind. An extent object held from before such a
// change starts to fail here.
HRESULT CKxPartFeatureExtentBase::ValidateAgainstOwner() const {
  KX_REQUIRE(Owner().FeatureToRead(), KxFailGone());
  // For this kind a readable feature is enough; the owner's extent type is not asked for.
  if (Kind() == kDistanceFromFaceExtent) {
    return S_OK;
  }
  PartFeatureExtentEnum kind = {};
  KX_TRY(Owner().GetExtentType(kind));
  return kind == Kind() ? S_OK : E_FAIL;
}

// Success does not promise a form that has an extent: a template without a row in the table comes
// back as kNone. Each caller has to test `form` before it reads a slot.
HRESULT CKxPartFeatureExtentBase::BeginRead(RDxFeature*& feature, KxExtentTemplate& form) const {
  KX_TRY(ValidateAgainstOwner());
  return Owner().GetFeature(feature, form);
}

// Lets both extrusions and cuts through, as they share the linear slots. A revolution, a hole or
// kNone gets the refusal of KxAwaitExtentTemplate, though `feature` is already set by then.
HRESULT CKxPartFeatureExtentBase::BeginExtrusionRead(RDxFeature*& feature) const {
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  return KxIsLinearExtentForm(form) ? S_OK : KxAwaitExtentTemplate(form);
}

// Picks the slot that fits the form, so that the getter and the setter of the flag can share the
// rest of their code. A cut is refused here although it counts as a linear form elsewhere; `slot`
// is assigned only on success.
HRESULT CKxPartFeatureExtentBase::BeginTerminationFlagRead(RDxFeature*& feature,
                                                           RDxStateSlot<bool>& slot) const {
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    slot = RDxRevolution::kTerminationFlag;
    return S_OK;
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  slot = States::kTerminationFlag;
  return S_OK;
}

// With one direction the stored value is translated as it stands. With a second termination the
// answer depends on which of the two extents is asked, because they point opposite ways.
HRESULT CKxPartFeatureExtentBase::GetRevolutionDirection(
    const RDxFeature& feature, PartFeatureExtentDirectionEnum* direction) const {
  const std::optional<RDxRevolveDirectionEnum> stored = feature.GetValue(RDxRevolution::kDirection);
  KX_REQUIRE(stored.has_value(), E_FAIL);
  const bool reversed = stored == RDxRevolveDirectionEnum::kReversed;
  // Equal flags mean the default direction. With `reversed` false the first extent (false ==
  // false) answers default and the second (true == false) reversed; with `reversed` true the two
  // swap. Symmetric is never the answer here.
  if (feature.GetValue(RDxRevolution::kSecondTermination)) {
    return KxGetValue(
        IsSecondExtent() == reversed ? kDefaultExtentDirection : kReversedExtentDirection,
        direction);
  }
  switch (*stored) {
    case RDxRevolveDirectionEnum::kSymmetric:
      return KxGetValue(kSymmetricExtentDirection, direction);
    case RDxRevolveDirectionEnum::kDefault:
      return KxGetValue(kDefaultExtentDirection, direction);
    // Takes kReversed together with any stored value that has no case above.
    default:
      return KxGetValue(kReversedExtentDirection, direction);
  }
}

// A revolution keeps an end in a slot for a plain node, so the node's own type tells a face from a
// plane. A node that is neither fails in MakeTerminationObject.
HRESULT CKxPartFeatureExtentBase::MakeRevolutionEndObject(RDxNode* end, IDispatch** result) const {
  return MakeTerminationObject(nullptr, KxMetaCast<RDxBoundedFaceId>(end),
                               KxMetaCast<RDxPlane>(end), result);
}

// Serves the linear forms only: the slot is not read until BeginExtrusionRead has accepted the
// form. An absent parameter is E_FAIL, with `result` already cleared.
HRESULT CKxPartFeatureExtentBase::GetParameterAt(RDxStateSlot<RDxReal> slot,
                                                 Parameter** result) const {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(BeginExtrusionRead(feature));
  RDxReal* parameter = feature->GetState(slot);
  KX_REQUIRE(parameter, E_FAIL);
  return KxGetParameterObject(Owner().Factory(), parameter, result);
}

// Checks the kind but not the form. A template without a row in the extent table, as a coil's is,
// has the form kNone, which BeginExtrusionRead would refuse.
HRESULT CKxPartFeatureExtentBase::GetStateParameter(RDxStateSlot<RDxReal> slot,
                                                    Parameter** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(ValidateAgainstOwner());
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeatureToRead(feature));
  RDxReal* parameter = feature->GetState(slot);
  KX_REQUIRE(parameter, E_FAIL);
  return KxGetParameterObject(Owner().Factory(), parameter, result);
}

// Each form keeps its direction in slots of its own, so the form is settled first. Where a feature
// can run both ways, the second termination is looked for before the symmetric flag.
HRESULT CKxPartFeatureExtentBase::GetDirection(PartFeatureExtentDirectionEnum* direction) const {
  KX_CLEAR_OUT(direction);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    return GetRevolutionDirection(*feature, direction);
  }
  if (form == KxExtentTemplate::kHole) {
    // An absent symmetric state counts as not symmetric, whereas an absent reversed state below is
    // a failure.
    if (feature->GetValue(RDxHole::kSymmetric).value_or(false)) {
      return KxGetValue(kSymmetricExtentDirection, direction);
    }
    bool reversed = false;
    KX_TRY(ReadFlag(*feature, RDxHole::kReversed, reversed));
    return KxGetValue(reversed ? kReversedExtentDirection : kDefaultExtentDirection, direction);
  }
  KX_REQUIRE(KxIsLinearExtentForm(form), KxAwaitExtentTemplate(form));
  bool reversed = false;
  KX_TRY(ReadFlag(*feature, States::kReversed, reversed));
  // The same rule as for a revolution: on a feature that is not reversed, the first extent answers
  // default and the second reversed. Returning here means that the symmetric flag is not consulted
  // while there are two terminations.
  if (feature->GetValue(States::kSecondTermination)) {
    const bool forward = IsSecondExtent() == reversed;
    return KxGetValue(forward ? kDefaultExtentDirection : kReversedExtentDirection, direction);
  }
  bool symmetric = false;
  KX_TRY(ReadFlag(*feature, States::kSymmetric, symmetric));
  if (symmetric) {
    return KxGetValue(kSymmetricExtentDirection, direction);
  }
  return KxGetValue(reversed ? kReversedExtentDirection : kDefaultExtentDirection, direction);
}

// All refusals come before BeginEdit, so a direction that cannot be had is turned down without an
// edit being begun.
HRESULT CKxPartFeatureExtentBase::SetDirection(PartFeatureExtentDirectionEnum direction) const {
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  const bool revolution = form == KxExtentTemplate::kRevolution;
  const bool hole = form == KxExtentTemplate::kHole;
  KX_REQUIRE(revolution || hole || KxIsLinearExtentForm(form), KxAwaitExtentTemplate(form));
  // A hole has no second termination to look for, so it counts as running one way and may be made
  // symmetric.
  const bool both = revolution ? feature->GetValue(RDxRevolution::kSecondTermination).has_value()
                    : hole     ? false
                               : feature->GetValue(States::kSecondTermination).has_value();
  // Symmetric stands for one extent spread over both sides, which contradicts two separate ends.
  // Default and reversed remain allowed for a feature that runs both ways.
  KX_REQUIRE(!both || direction != kSymmetricExtentDirection, E_FAIL);
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetExtentDirection(*feature, direction);
}

HRESULT CKxPartFeatureExtentBase::GetTerminationFlag(VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  RDxStateSlot<bool> slot = {};
  KX_TRY(BeginTerminationFlagRead(feature, slot));
  bool stored = false;
  KX_TRY(ReadFlag(*feature, slot, stored));
  // The client sees the opposite of the stored state: stored true reads as VARIANT_FALSE.
  // SetTerminationFlag inverts in the same way, and the two must stay in step or a value would not
  // read back as it was set.
  return KxGetFlag(!stored, value);
}

HRESULT CKxPartFeatureExtentBase::SetTerminationFlag(VARIANT_BOOL value) const {
  // Only VARIANT_FALSE becomes a stored true. Any other value, 1 as well as VARIANT_TRUE (-1), is
  // stored as false.
  const bool stored = value == VARIANT_FALSE;
  RDxFeature* feature = nullptr;
  RDxStateSlot<bool> slot = {};
  KX_TRY(BeginTerminationFlagRead(feature, slot));
  bool present = false;
  KX_TRY(ReadFlag(*feature, slot, present));
  // Setting the value that is already there succeeds without beginning an edit.
  if (present == stored) {
    return S_OK;
  }
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetTerminationFlag(*feature, stored);
}

HRESULT CKxPartFeatureExtentBase::IsFromSurface(VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  // A revolution keeps the face of an end, never its whole surface.
  if (form == KxExtentTemplate::kRevolution) {
    return KxGetFlag(false, value);
  }
  // For a cut the kind of its plane decides, while for an extrusion the mere presence of a surface
  // state does. A hole is refused below.
  if (form == KxExtentTemplate::kCut) {
    return KxGetCutEndSurface(*feature, States::kFromPlane, States::kFromFace, value);
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  return KxGetFlag(feature->GetState(States::kFromSurface) != nullptr, value);
}

HRESULT CKxPartFeatureExtentBase::SetFromSurfaceFlag(VARIANT_BOOL value) const {
  RDxFeature* feature = nullptr;
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  // Any value but VARIANT_FALSE counts as true, so a client that passes 1 is understood too.
  return operations->SetFromSurfaceFlag(*feature, value != VARIANT_FALSE);
}

HRESULT CKxPartFeatureExtentBase::GetFromEntity(IDispatch** result) const {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    return MakeRevolutionEndObject(feature->GetState(RDxRevolution::kFromEnd), result);
  }
  // No surface is looked up for a cut; its start is a face or a plane.
  if (form == KxExtentTemplate::kCut) {
    return MakeTerminationObject(nullptr, feature->GetState(States::kFromFace),
                                 feature->GetState(States::kFromPlane), result);
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  return MakeTerminationObject(feature->GetState(States::kFromSurface),
                               feature->GetState(States::kFromFace),
                               feature->GetState(States::kFromPlane), result);
}

HRESULT CKxPartFeatureExtentBase::SetFromEntity(IDispatch* entity) const {
  return SetFaceOrPlaneEnd(entity, false);
}

HRESULT KxRefuseBodyInputAboveEnd(HRESULT failure, std::wstring_view argument) {
  return KxRefuseArgument(failure, argument, KxArgumentFault::kWrongKind,
                          L"a body or an entity of one only while the end of the features stands "
                          L"above the feature");
}

// The result takes one of two shapes: a face sets `entity` and `face`, a work plane sets `object`.
// A null `feature` means that the feature is yet to be made, and then the stop-node test is left
// out.
HRESULT KxReadFaceOrPlaneEnd(const RDxFeature* feature, IDispatch* entity, KxExtentEnd& end,
                             std::wstring_view argument) {
  // Emptied first, so that a refusal or a plane leaves nothing behind from an earlier use of the
  // same structure.
  end = {};
  KX_REQUIRE(
      KxAnswers(entity, IidOf<_IKxObjectSupport>()),
      KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a face or work plane"));
  const KxObjectHandle object = KxGetObjectHandle(entity);
  const auto gone = [&] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone);
  };
  if (KxAnswers(entity, IidOf<Face>())) {
    // The stop-node test applies to faces alone. A work plane is no part of a body and is accepted
    // wherever the feature stands.
    KX_REQUIRE(!feature || !IsFeatureAboveStopNode(*feature),
               KxRefuseBodyInputAboveEnd(E_FAIL, argument));
    const MIxENTITY* face = object.Detail<MIxENTITY>();
    // Two cases count as gone: a handle without an entity behind it, and an entity that is itself
    // null.
    KX_REQUIRE(face && *face, gone());
    end.entity = *face;
    end.face = true;
    return S_OK;
  }
  KX_REQUIRE(KxAnswers(entity, IidOf<WorkPlane>()),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a face or work plane"));
  end.object = object.As<RDxPlane>();
  KX_REQUIRE(end.object, gone());
  return S_OK;
}

HRESULT KxRequireFaceOrPlane(IDispatch* entity, std::wstring_view argument, HRESULT notGiven,
                             HRESULT noModel) {
  if (!entity) {
    return KxRefuseArgument(notGiven, argument, KxArgumentFault::kNotGiven);
  }
  // Asked before the kind is, so that an object without a model behind it gets the caller's
  // `noModel` code and not the E_INVALIDARG of a wrong kind.
  if (!KxAnswers(entity, IidOf<_IKxObjectSupport>())) {
    return KxRefuseMissingNode(noModel, entity, argument);
  }
  if (!KxAnswersAny<Face, WorkPlane>(entity)) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"a face or a work plane");
  }
  return S_OK;
}

HRESULT CKxPartFeatureExtentBase::SetFaceOrPlaneEnd(IDispatch* entity, bool to) const {
  const std::wstring_view argument = to ? L"ToEntity" : L"FromEntity";
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  // The feature is needed before the edit begins, for the stop-node test on a face. A refused
  // entity thus returns before BeginEdit.
  KX_TRY(Owner().GetFeatureToRead(feature));
  KxExtentEnd end;
  KX_TRY(KxReadFaceOrPlaneEnd(feature, entity, end, argument));

  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return to ? operations->SetToTermination(*feature, end)
            : operations->SetFromTermination(*feature, end);
}

// Tries the surface, then the face, then the plane, and uses the first that is there. Surfaces and
// faces give a Faces collection, a plane gives a single work plane or face.
HRESULT CKxPartFeatureExtentBase::MakeTerminationObject(RDxSurface* surface, RDxBoundedFaceId* face,
                                                        RDxPlane* plane, IDispatch** result) const {
  if (surface) {
    return GetSurfaceFaceObjects(*surface, result);
  }
  if (face) {
    return GetMatchedFaceObjects(*face, result);
  }
  // Reached with all three null when the feature has no such end stored.
  KX_REQUIRE(plane, E_FAIL);
  if (plane->IsWorkPlane()) {
    return Owner().Factory().GetObjectFromRefInContext(plane, Owner().Occurrence(),
                                                       KX_IID_AND_OUT(result));
  }
  // A plane that is no work plane may have been taken from a flat face. The face is found through
  // the name among the plane's inputs, and the first such name settles the answer.
  for (const RDxNode* input : plane->Dependencies()) {
    if (const auto* id = KxMetaCast<RDxFacePlaneId>(input)) {
      // A flat face whose name no longer matches gives no object, and no failure.
      const MIxENTITY face = id->Match();
      // `result` stays as the caller left it, and GetFromEntity has set it to null beforehand.
      KX_REQUIRE(face, S_OK);
      IKxObjectFactory* objects = nullptr;
      KX_TRY(Owner().Factory().GetObjectFactory(objects));
      return objects->ObjectFromEntity(face, Owner().Occurrence(), KX_IID_AND_OUT(result));
    }
  }
  return E_FAIL;
}

// One stored name can match several faces, for instance after a later feature has split the face,
// hence a collection. Unlike the flat face of a plane, a name without a match is a failure here.
HRESULT CKxPartFeatureExtentBase::GetMatchedFaceObjects(RDxBoundedFaceId& face,
                                                        IDispatch** result) const {
  const std::vector<MIxENTITY> faces = face.MatchAll();
  KX_REQUIRE(!faces.empty(), E_FAIL);
  return MakeFacesObject(faces, result);
}

HRESULT CKxPartFeatureExtentBase::GetSurfaceFaceObjects(RDxSurface& surface,
                                                        IDispatch** result) const {
  // Only the first face name among the inputs counts: if it matches nothing the call fails, and
  // later inputs are not tried.
  for (const RDxNode* input : surface.Dependencies()) {
    if (const auto* id = KxMetaCast<RDxFaceSurfaceId>(input)) {
      const std::vector<MIxENTITY> faces = id->MatchAll();
      KX_REQUIRE(!faces.empty(), E_FAIL);
      return MakeFacesObject(faces, result);
    }
  }
  return E_FAIL;
}

HRESULT CKxPartFeatureExtentBase::MakeFacesObject(std::span<const MIxENTITY> faces,
                                                  IDispatch** result) const {
  CComPtr<Faces> collection;
  KX_TRY(Owner().Part().MakeFaces(faces, &collection));
  return KxHandOut(collection, result);
}

HRESULT CKxPartFeatureExtentBase::MakePointObject(RDxNode* point, IDispatch** result) const {
  // The point is dereferenced below, so an end that is missing has to be turned away here.
  KX_REQUIRE(point && result, E_INVALIDARG);
  return KxResolvers::ResolvePoint(Owner().Factory(), *point, result);
}

// The object kept in the slot is reused only if both its kind and its direction fit. If it holds
// the first distance extent and the second is asked for, the kinds agree but `second` differs, so
// KxMakeExtent is called for a new one.
HRESULT KxExtentSlot::HandOut(CKxPartFeatureBase& owner, PartFeatureExtentEnum kind, bool second,
                              PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPartFeatureExtentBase> extent;
  KX_TRY(extent_.Get(
      [&](const CKxPartFeatureExtentBase& present) {
        return present.Kind() == kind && present.IsSecondExtent() == second;
      },
      [&](CComPtr<CKxPartFeatureExtentBase>& made) {
        return KxMakeExtent(owner, kind, second, made);
      },
      extent));
  return KxHandOut(extent, result);
}

/*
 * Reads and writes where a feature's extent ends: at an entity, at the next body, or at a distance
 * from a face. A getter obtains the feature and its template from BeginRead or a wrapper of it,
 * since extrusions, cuts, holes and revolutions keep their ends in different state slots, then
 * turns the slot's content into a client object or a flag. A setter makes its checks, if it has
 * any, on the feature as read, and then calls BeginEdit, which supplies the feature to edit and
 * the operations that carry out the change. That order keeps a refused argument from starting an
 * edit.
 */
#include "features/extents/termination_extents.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/sheetmetal/cut.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "featsvc/extent_operations.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"

namespace {

using States = RDxLinearExtentStates;

// Shared by both wrong-kind refusals of put_ToEntity; it has to name the same kinds that its
// branches accept.
constexpr std::wstring_view kEndKinds = L"a face, an edge, a vertex, a work plane or a point";

}  // namespace

// Tells whether the end is a surface, by a different rule for each template: a revolution never
// has one, and an extrusion has one when its surface slot is filled. A template that is none of
// the four gets the result that KxAwaitExtentTemplate gives.
HRESULT CKxPartFeatureExtentBase::GetToSurface(VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    return KxGetFlag(false, value);
  }
  if (form == KxExtentTemplate::kHole) {
    // The plane counts only while the option is on, and an option without a value counts as off.
    // So a hole with the option on but neither plane nor face answers false, and one with a face
    // answers true whatever the option.
    const bool extended = feature->GetValue(RDxHole::kToOptions).value_or(false) &&
                          feature->GetState(RDxHole::kToPlane);
    return KxGetFlag(extended || feature->GetState(RDxHole::kToFace), value);
  }
  if (form == KxExtentTemplate::kCut) {
    return KxGetCutEndSurface(*feature, States::kToPlane, States::kToFace, value);
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  return KxGetFlag(feature->GetState(States::kToSurface) != nullptr, value);
}

// VARIANT_TRUE is -1, but the comparison with VARIANT_FALSE takes any other nonzero value, such as
// 1, as true as well.
HRESULT CKxPartFeatureExtentBase::SetToSurface(VARIANT_BOOL value) const {
  RDxFeature* feature = nullptr;
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetToSurfaceFlag(*feature, value != VARIANT_FALSE);
}

// A missing value is E_FAIL, not false, so a client can tell an extent without a side from one
// that is not reversed.
HRESULT CKxPartFeatureExtentBase::GetReversed(VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(BeginExtrusionRead(feature));
  const std::optional<bool> reversed = feature->GetValue(States::kReversed);
  KX_REQUIRE(reversed.has_value(), E_FAIL);
  return KxGetFlag(*reversed, value);
}

// The stored value is read first for two reasons: an extent without one is refused, and setting
// the value that is already there returns S_OK without starting an edit.
HRESULT CKxPartFeatureExtentBase::SetReversed(VARIANT_BOOL value) const {
  const bool reversed = value != VARIANT_FALSE;
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  // A cut's side can be read, not written.
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, E_FAIL);
  const std::optional<bool> stored = feature->GetValue(States::kReversed);
  KX_REQUIRE(stored.has_value(), E_FAIL);
  if (*stored == reversed) {
    return S_OK;
  }
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetReversed(*feature, reversed);
}

// Looks for the end in the order of the template's slots. Holes, cuts and revolutions are settled
// by one call each; an extrusion can end at a point, at an extended face, or at a surface, face or
// plane, and is tried in that order.
HRESULT CKxToExtent::get_ToEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    return MakeRevolutionEndObject(feature->GetState(RDxRevolution::kToEnd), result);
  }
  if (form == KxExtentTemplate::kHole) {
    return MakeTerminationObject(nullptr, feature->GetState(RDxHole::kToFace),
                                 feature->GetState(RDxHole::kToPlane), result);
  }
  if (form == KxExtentTemplate::kCut) {
    return MakeTerminationObject(nullptr, feature->GetState(States::kToFace),
                                 feature->GetState(States::kToPlane), result);
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  if (RDxPoint3* point = feature->GetState(States::kToPoint)) {
    return MakePointObject(point, result);
  }
  RDxPlane* plane = feature->GetState(States::kToPlane);
  // An end at an extended face is stored as a plane, so the face has to be found again through the
  // plane's inputs. The first face id that still matches something decides, and all its matches go
  // into the result. If none matches, the code falls through and the plane is handed out like any
  // other end.
  if (feature->GetValue(States::kToExtendFace).value_or(false) && plane) {
    for (const RDxNode* input : plane->Dependencies()) {
      if (const auto* id = KxMetaCast<RDxFacePlaneId>(input)) {
        const std::vector<MIxENTITY> faces = id->MatchAll();
        if (!faces.empty()) {
          return MakeFacesObject(faces, result);
        }
      }
    }
  }
  return MakeTerminationObject(feature->GetState(States::kToSurface),
                               feature->GetState(States::kToFace), plane, result);
}

// Sorts the client's object into a KxExtentEnd, which carries exactly one of entity, object or
// sketchPoint. The flags tell the rest: a face sets `face`, a work plane sets neither flag, and an
// edge, a vertex or a point sets `otherEntity`. An object without _IKxObjectSupport is refused
// with E_FAIL, and one that has it but is of another kind with E_INVALIDARG.
HRESULT CKxToExtent::put_ToEntity(IDispatch* entity) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"ToEntity", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeatureToRead(feature));
  KX_REQUIRE(KxAnswers(entity, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, kEndKinds));

  KxExtentEnd end;
  const KxObjectHandle object = KxGetObjectHandle(entity);
  const auto gone = [] {
    return KxRefuseArgument(E_INVALIDARG, L"ToEntity", KxArgumentFault::kGone);
  };
  if (KxAnswersAny<Face, Edge, Vertex>(entity)) {
    // This holds for faces, edges and vertices only; work planes and points are accepted without
    // the test.
    KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature),
               KxRefuseBodyInputAboveEnd(E_FAIL, L"ToEntity"));
    const MIxENTITY* brep = object.Detail<MIxENTITY>();
    // Two tests in one: the handle may carry no entity, or carry one that is empty. Both mean that
    // the client's object has outlived its topology.
    KX_REQUIRE(brep && *brep, gone());
    end.entity = *brep;
    end.face = KxAnswers(entity, IidOf<Face>());
    end.otherEntity = !end.face;
  } else if (KxAnswers(entity, IidOf<WorkPlane>())) {
    end.object = object.As<RDxPlane>();
    KX_REQUIRE(end.object, gone());
  } else if (KxAnswers(entity, IidOf<WorkPoint>()) || KxAnswers(entity, kSketchPoint3DId)) {
    // Work points and 3D sketch points share a branch because both resolve to an RDxPoint3; a
    // planar sketch point has its own geometry type and is handled below.
    end.object = object.As<RDxPoint3>();
    KX_REQUIRE(end.object, gone());
    end.otherEntity = true;
  } else if (KxAnswers(entity, IidOf<SketchPoint>())) {
    const auto* point = object.Detail<RDxIGeometry2>();
    KX_REQUIRE(point && *point, KxRefuseArgument(E_FAIL, L"ToEntity", KxArgumentFault::kGone));
    end.sketchPoint = *point;
    end.otherEntity = true;
  } else {
    return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, kEndKinds);
  }

  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetToTermination(*feature, end);
}

// Only an extrusion is barred from the symmetric direction here; for the other templates the value
// goes on to SetDirection as it is.
HRESULT CKxToExtent::put_Direction(PartFeatureExtentDirectionEnum value) {
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(Owner().GetFeature(feature, form));
  KX_REQUIRE(form != KxExtentTemplate::kExtrusion || value != kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode,
                              L"an extrusion to an end runs one way"));
  return SetDirection(value);
}

// A hole has no from-to branch, so it ends at the template test below, like any other form that is
// not handled.
HRESULT CKxFromToExtent::get_ToEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kRevolution) {
    return MakeRevolutionEndObject(feature->GetState(RDxRevolution::kToEnd), result);
  }
  if (form == KxExtentTemplate::kCut) {
    return MakeTerminationObject(nullptr, feature->GetState(States::kToFace),
                                 feature->GetState(States::kToPlane), result);
  }
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  return MakeTerminationObject(feature->GetState(States::kToSurface),
                               feature->GetState(States::kToFace),
                               feature->GetState(States::kToPlane), result);
}

// The three outcomes differ: no body in the slot is E_FAIL, a body without a shape is S_FALSE with
// a null result, and otherwise the body's object is returned. S_FALSE passes a SUCCEEDED test, so
// callers must check the pointer too.
HRESULT CKxToNextExtent::get_TerminatingBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  const bool revolution = form == KxExtentTemplate::kRevolution;
  KX_REQUIRE(revolution || KxIsLinearExtentForm(form), KxAwaitExtentTemplate(form));
  // Each template keeps the body in a slot of its own. The form test above must come first,
  // because the last branch takes whatever is neither a revolution nor a cut to be an extrusion.
  RDxBody* body = feature->GetState(revolution                       ? RDxRevolution::kToNextBody
                                    : form == KxExtentTemplate::kCut ? MBxCut::kToNextBody
                                                                     : States::kToNextBody);
  KX_REQUIRE(body, E_FAIL);
  KX_REQUIRE(body->GetShape(), S_FALSE);
  return Owner().Factory().GetObjectFromRefInContext(body, Owner().Occurrence(),
                                                     KX_IID_AND_OUT(result));
}

// The object is resolved to its model body before the edit begins. The feature is fetched for
// reading first because the stop node test needs it, and BeginEdit then replaces that pointer.
HRESULT CKxToNextExtent::put_TerminatingBody(SurfaceBody* body) {
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"TerminatingBody", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeatureToRead(feature));
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature),
             KxRefuseBodyInputAboveEnd(E_FAIL, L"TerminatingBody"));
  KX_REQUIRE(KxAnswers(body, IidOf<_IKxObjectSupport>()), E_FAIL);
  // A body object that stands for nothing is refused, as the other ends are.
  auto* internal = KxMetaCast<RDxBody>(KxGetInternalObject(body));
  KX_REQUIRE(internal, KxRefuseMissingNode(E_INVALIDARG, body, L"TerminatingBody"));
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetTerminatingBody(*feature, *internal);
}

// The template has to be known before the edit, so the feature is read first; a form other than an
// extrusion leaves without an edit being started.
HRESULT CKxDistanceFromFaceExtent::put_Direction(PartFeatureExtentDirectionEnum value) {
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, KxAwaitExtentTemplate(form));
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetExtentDirection(*feature, value);
}

HRESULT CKxDistanceFromFaceExtent::get_FaceDirection(PartFeatureExtentDirectionEnum* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, E_FAIL);
  const std::optional<bool> reversed = feature->GetValue(States::kFaceDirectionReversed);
  KX_REQUIRE(reversed.has_value(), E_FAIL);
  return KxGetValue(*reversed ? kReversedExtentDirection : kDefaultExtentDirection, value);
}

// The symmetric direction is refused, since the state behind it is a plain reversed flag: the
// default direction stores false, the reversed one true. An extent that has no such flag yet is
// refused with E_FAIL; this setter does not create it.
HRESULT CKxDistanceFromFaceExtent::put_FaceDirection(PartFeatureExtentDirectionEnum value) {
  KX_REQUIRE(value == kDefaultExtentDirection || value == kReversedExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"FaceDirection", KxArgumentFault::kUnknownCode));
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, E_FAIL);
  KX_REQUIRE(feature->GetValue(States::kFaceDirectionReversed).has_value(), E_FAIL);
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetFaceDirection(*feature, value == kReversedExtentDirection);
}

// Common body of both distance getters, which differ only in the slot. An empty slot, such as that
// of a second distance that was never set, gives E_FAIL, and `value` is untouched on every failure
// before the Detach.
HRESULT CKxDistanceFromFaceExtent::GetDistanceAt(RDxStateSlot<RDxReal> slot, VARIANT* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, E_FAIL);
  RDxReal* parameter = feature->GetState(slot);
  KX_REQUIRE(parameter, E_FAIL);
  CComPtr<Parameter> object;
  KX_TRY(KxGetParameterObject(Owner().Factory(), parameter, &object));
  CComVariant result(object.p);
  // Detach clears the target before it moves the content over, so the caller must pass an
  // initialized VARIANT. The reference that the variant holds passes to the caller, while `object`
  // releases its own.
  return result.Detach(value);
}

HRESULT CKxDistanceFromFaceExtent::get_Distance(VARIANT* value) {
  return GetDistanceAt(States::kDistance, value);
}

HRESULT CKxDistanceFromFaceExtent::get_SecondDistance(VARIANT* value) {
  return GetDistanceAt(States::kSecondDistance, value);
}

// The presence of a second termination is what counts, not its value: even a stored zero means two
// directions.
HRESULT CKxDistanceFromFaceExtent::get_TwoDirections(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kExtrusion, E_FAIL);
  return KxGetFlag(feature->GetValue(States::kSecondTermination).has_value(), value);
}

HRESULT CKxDistanceFromFaceExtent::put_TwoDirections(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxExtentOperations* operations = nullptr;
  KX_TRY(Owner().BeginEdit(feature, operations));
  return operations->SetTwoDirections(*feature, value != VARIANT_FALSE);
}

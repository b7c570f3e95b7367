/*
 * Edits where a feature starts and ends, by setting and clearing individual states on it. Most
 * methods check their arguments first and then go through EditExtent, which refuses a feature
 * without a linear extent and wraps the change in a transaction. Revolutions and holes keep their
 * extents in another form, so methods that support them branch off before any linear state is
 * read. The two ends share their code by way of EndStates, while a far end at a point has a state
 * of its own. The free functions that write an end or make a point expect the caller's transaction
 * to be open.
 */
#include "extent_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/placed/hole/hole_editor.h"
#include "featsvc/sketched/revolve/revolve_editor.h"
#include "idl/features/extents.h"

namespace {

using States = RDxLinearExtentStates;

constexpr wchar_t kEditExtent[] = L"Edit Extent";

// A feature keeps an extent of this form once it knows which way it runs.
bool HasLinearExtent(const RDxFeature& feature) {
  return feature.GetValue(States::kReversed).has_value();
}

// The test for the linear form comes before the transaction, so a feature of another form gives
// E_FAIL without one being opened.
HRESULT EditExtent(RDxFeature& feature, RSeEdit edit) {
  KX_REQUIRE(HasLinearExtent(feature), E_FAIL);
  return feature.Transact(kEditExtent, std::move(edit));
}

bool IsRevolution(const RDxFeature& feature) {
  return feature.GetTemplateGUID() == RDxRevolution::g_guid;
}

// A null node counts as being of another document, so callers need no null test of their own.
bool SameDocument(const RDxNode& owner, const RDxNode* node) {
  return node && node->Database() == owner.Database();
}

// The states of one end, a start or a finish.
struct EndStates {
  RDxStateSlot<RDxPlane> plane;
  RDxStateSlot<RDxBoundedFaceId> face;
  RDxStateSlot<RDxSurface> surface;
};

constexpr EndStates kFrom = {States::kFromPlane, States::kFromFace, States::kFromSurface};
constexpr EndStates kTo = {States::kToPlane, States::kToFace, States::kToSurface};

// Clears the three together, so no face or surface of the old end survives beside a new plane.
void ClearEnd(RDxFeature& feature, const EndStates& end) {
  feature.ClearState(end.plane);
  feature.ClearState(end.face);
  feature.ClearState(end.surface);
}

// A face, or a work plane, of the feature's document; E_INVALIDARG for anything else, which names
// the end.
HRESULT CheckFaceOrPlane(const RDxFeature& feature, const KxExtentEnd& end, bool to) {
  const std::wstring_view argument = to ? L"ToEntity" : L"FromEntity";
  const auto* plane = KxMetaCast<RDxPlane>(end.object);
  const bool face = end.face && end.entity && end.entity.Kind() == MIxKind::kFace;
  // When `end.face` is set, only the entity counts: a work plane in `end.object` does not make up
  // for a missing or wrong entity.
  KX_REQUIRE(face || (!end.face && plane && plane->IsWorkPlane()),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a face or a work plane"));
  // A face is placed by the body it belongs to, a plane by itself. A face without a body fails the
  // document test below.
  const RDxNode* node = face ? static_cast<const RDxNode*>(end.entity.Body()) : plane;
  KX_REQUIRE(SameDocument(feature, node),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

void WriteFaceOrPlane(RDxFeature& feature, bool to, const KxExtentEnd& end) {
  // The last argument is false on both paths, so a newly set end is the bounded face; the surface
  // flag is turned on by a separate call.
  if (end.face) {
    KxWriteExtentEnd(feature, to, end.entity, nullptr, false);
  } else {
    KxWriteExtentEnd(feature, to, {}, KxMetaCast<RDxPlane>(end.object), false);
  }
}

void WriteSurface(RDxFeature& feature, RDxStateSlot<RDxSurface> slot, const MIxENTITY& face) {
  feature.SetState(slot, RDxGeometryOf<RDxFaceSurfaceId>(*feature.GetFragment(), face));
}

HRESULT SetSurfaceFlag(RDxFeature& feature, const EndStates& states, bool surface) {
  const RDxBoundedFaceId* face = feature.GetState(states.face);
  // An end at a plane has no face to extend, so the flag cannot be set or cleared there.
  KX_REQUIRE(face, E_FAIL);
  // The presence of the surface state is the flag. When it already matches, nothing is written and
  // no transaction is opened.
  if (static_cast<bool>(feature.GetState(states.surface)) == surface) {
    return S_OK;
  }
  const MIxFACE matched = face->GetFace();
  // Turning the flag on needs the actual face to derive the surface from; turning it off only
  // clears a state, so it works even when the face is not found.
  KX_REQUIRE(!surface || matched, E_FAIL);
  return EditExtent(feature, [&] {
    if (!surface) {
      feature.ClearState(states.surface);
      return;
    }
    WriteSurface(feature, states.surface, matched);
  });
}

}  // namespace

void KxWriteExtentEnd(RDxFeature& feature, bool to, const MIxENTITY& face, RDxPlane* plane,
                      bool surface) {
  const EndStates& states = to ? kTo : kFrom;
  ClearEnd(feature, states);
  // A given face wins over the plane, and `surface` has no effect without a face.
  if (face) {
    feature.SetState(states.face, feature.GetFragment()->CreateHelper<RDxBoundedFaceId>(face));
    if (surface) {
      WriteSurface(feature, states.surface, face);
    }
  } else {
    feature.SetState(states.plane, plane);
  }
}

HRESULT KxExtentEditor::SetExtentDirection(RDxFeature& feature, LONG direction) {
  // These branches must precede the checks below, which read linear states and would apply the
  // wrong rules to a revolution or a hole.
  if (IsRevolution(feature)) {
    return KxRevolveExtentEdits::SetDirection(feature, direction);
  }
  if (RDxHoleUtil::IsHoleTemplate(feature)) {
    return KxHoleExtentEdits::SetDirection(feature, direction);
  }
  KX_REQUIRE(direction >= kDefaultExtentDirection && direction <= kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode));
  // A stored second termination is what marks an extent as running two ways; there is no separate
  // flag.
  const bool both = feature.GetValue(States::kSecondTermination).has_value();
  KX_REQUIRE(!both || direction != kSymmetricExtentDirection,
             KxFailBecauseOfArgument(
                 E_FAIL, L" cannot be symmetric while the extent runs two ways to two distances"));
  return EditExtent(feature, [&] {
    feature.SetValue(States::kSymmetric, direction == kSymmetricExtentDirection);
    // A symmetric extent leaves kReversed as it was. From reversed, choosing symmetric keeps
    // kReversed true; choosing the default direction afterwards sets both kSymmetric and kReversed
    // to false. kReversed is never cleared, because its presence marks the linear form.
    if (direction != kSymmetricExtentDirection) {
      feature.SetValue(States::kReversed, direction == kReversedExtentDirection);
    }
  });
}

HRESULT KxExtentEditor::SetTerminationFlag(RDxFeature& feature, bool stored) {
  if (IsRevolution(feature)) {
    return KxRevolveExtentEdits::SetTerminationFlag(feature, stored);
  }
  return EditExtent(feature, [&] { feature.SetValue(States::kTerminationFlag, stored); });
}

HRESULT KxExtentEditor::SetReversed(RDxFeature& feature, bool reversed) {
  // EditExtent demands that kReversed is already present, so this can flip the direction but
  // cannot give a feature its first extent.
  return EditExtent(feature, [&] { feature.SetValue(States::kReversed, reversed); });
}

HRESULT KxExtentEditor::SetTwoDirections(RDxFeature& feature, bool both) {
  return EditExtent(feature, [&] {
    if (both) {
      feature.SetValue(States::kSecondTermination, RDxTerminationEnum::kDistance);
      // Keeps symmetric and two-way extents apart, the same rule that SetExtentDirection enforces
      // from the other side. Going back to one direction does not restore the symmetry.
      feature.SetValue(States::kSymmetric, false);
    } else {
      feature.ClearState(States::kSecondTermination);
    }
  });
}

HRESULT KxExtentEditor::SetFaceDirection(RDxFeature& feature, bool reversed) {
  return EditExtent(feature, [&] { feature.SetValue(States::kFaceDirectionReversed, reversed); });
}

HRESULT KxExtentEditor::SetFromTermination(RDxFeature& feature, const KxExtentEnd& end) {
  if (IsRevolution(feature)) {
    return KxRevolveExtentEdits::SetEnd(feature, false, end);
  }
  KX_TRY(CheckFaceOrPlane(feature, end, false));
  return EditExtent(feature, [&] { WriteFaceOrPlane(feature, false, end); });
}

namespace {

// The far end is the argument that every member which ends a feature at a point names so.
HRESULT RefuseEndPoint(KxArgumentFault fault, HRESULT failure = E_INVALIDARG) {
  const std::wstring_view detail =
      fault == KxArgumentFault::kWrongKind ? L"a vertex or a point" : std::wstring_view();
  return KxRefuseArgument(failure, L"toEntity", fault, detail);
}

}  // namespace

HRESULT KxCheckEndPoint(const RDxNode& owner, const MIxENTITY& entity,
                        const RDxIGeometry2& sketchPoint, const RDxNode* point) {
  if (entity) {
    // Tested before the vertex check, which would otherwise refuse an edge with E_INVALIDARG. The
    // entity is considered first, then the sketch point, then the model point, and only the first
    // one given is judged.
    KX_REQUIRE(entity.Kind() != MIxKind::kEdge,
               RefuseEndPoint(KxArgumentFault::kWrongKind, E_FAIL));
    KX_REQUIRE(entity.Kind() == MIxKind::kVertex, RefuseEndPoint(KxArgumentFault::kWrongKind));
    return S_OK;
  }
  if (sketchPoint) {
    // The conversion comes out empty for sketch geometry that is not a point.
    KX_REQUIRE(RDxIPoint2(sketchPoint), RefuseEndPoint(KxArgumentFault::kWrongKind));
    KX_REQUIRE(SameDocument(owner, sketchPoint.GetGeometry()),
               RefuseEndPoint(KxArgumentFault::kOtherDocument));
    return S_OK;
  }
  // A work point, or a point of a 3D sketch.
  const auto* modelPoint = KxMetaCast<RDxPoint3>(point);
  // With nothing given at all, the cast yields null and the call ends here as a wrong kind.
  KX_REQUIRE(modelPoint && (modelPoint->IsWorkPoint() || modelPoint->GetSketch3d()),
             RefuseEndPoint(KxArgumentFault::kWrongKind));
  KX_REQUIRE(SameDocument(owner, modelPoint), RefuseEndPoint(KxArgumentFault::kOtherDocument));
  return S_OK;
}

RDxPoint3* KxMakeEndPoint(RDxFeature& feature, const MIxENTITY& vertex,
                          const RDxIGeometry2& sketchPoint) {
  RDxFragment& fragment = *feature.GetFragment();
  // Nothing is validated here, so the arguments must have passed KxCheckEndPoint; an empty vertex
  // means that the sketch point is used.
  if (vertex) {
    return RDxGeometryOf<RDxVertexPointId>(fragment, vertex);
  }
  auto* point = fragment.CreateHelper<RDxPoint3>();
  // The new point follows the sketch through this dependency, not through copied coordinates.
  point->AddDependency(fragment.CreateHelper<RDxSketchPoint>(RDxIPoint2(sketchPoint)));
  return point;
}

HRESULT KxExtentEditor::SetToTermination(RDxFeature& feature, const KxExtentEnd& end) {
  if (IsRevolution(feature)) {
    return KxRevolveExtentEdits::SetEnd(feature, true, end);
  }
  if (RDxHoleUtil::IsHoleTemplate(feature)) {
    return KxHoleExtentEdits::SetToEnd(feature, end);
  }
  auto* point = KxMetaCast<RDxPoint3>(end.object);
  // An entity not marked as a face is a candidate point. With `end.face` true and entity F,
  // `other` is empty and F goes to CheckFaceOrPlane; with it false and vertex V, `other` is V and
  // the end is at a point.
  const MIxENTITY other = end.face ? MIxENTITY() : end.entity;
  const bool atPoint = point || other || end.sketchPoint;
  if (atPoint) {
    KX_TRY(KxCheckEndPoint(feature, other, end.sketchPoint, end.object));
  } else {
    KX_TRY(CheckFaceOrPlane(feature, end, true));
  }
  return EditExtent(feature, [&] {
    // Cleared on both paths, since EndStates does not cover this state and writing a face or plane
    // would leave an old point behind.
    feature.ClearState(States::kToPoint);
    if (atPoint) {
      ClearEnd(feature, kTo);
      feature.SetState(States::kToPoint,
                       point ? point : KxMakeEndPoint(feature, other, end.sketchPoint));
      return;
    }
    WriteFaceOrPlane(feature, true, end);
  });
}

HRESULT KxExtentEditor::SetFromSurfaceFlag(RDxFeature& feature, bool surface) {
  // Needed here because SetSurfaceFlag can return S_OK without reaching the same check in
  // EditExtent.
  KX_REQUIRE(HasLinearExtent(feature), E_FAIL);
  return SetSurfaceFlag(feature, kFrom, surface);
}

HRESULT KxExtentEditor::SetToSurfaceFlag(RDxFeature& feature, bool surface) {
  KX_REQUIRE(HasLinearExtent(feature), E_FAIL);
  return SetSurfaceFlag(feature, kTo, surface);
}

HRESULT KxExtentEditor::SetTerminatingBody(RDxFeature& feature, RDxBody& body) {
  if (IsRevolution(feature)) {
    return KxRevolveExtentEdits::SetTerminatingBody(feature, body);
  }
  // Only the linear form is checked here; a revolution has already left with its body unchecked by
  // this method.
  KX_REQUIRE(SameDocument(feature, &body),
             KxRefuseArgument(E_INVALIDARG, L"TerminatingBody", KxArgumentFault::kOtherDocument));
  return EditExtent(feature, [&] { feature.SetState(States::kToNextBody, &body); });
}

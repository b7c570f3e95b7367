/*
 * Turns a client's face move inputs into the states of a move feature. The Resolve functions check
 * the picks against a MovePlace and gather the results in a Resolved before any state is set; the
 * Make functions then build helpers from it, and FillMove and SetFaces store them in the feature.
 * That second half runs inside a transaction, opened by the editor's methods or by the caller of
 * KxWriteMoveFaceInAssembly. For a new move of a part the faces must be resolved before the other
 * picks, because the first face supplies the fragment that work features are checked against.
 */
#include "move_face_editor.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/work/directions.h"
#include "featsvc/picks.h"
#include "paramcore/parameters/real.h"

namespace {

using Move = RDxMoveFace;

constexpr wchar_t kEditName[] = L"Edit Move Face";

// The client's codes in the order of the internal values.
constexpr LONG kMoveTypes[] = {kDirectionAndDistanceMoveFace, kPlanarMoveFace, kFreeMoveFace};

// Gives the index of a client's code in kMoveTypes, which is the value stored in the feature:
// kPlanarMoveFace gives 1, and a code outside the table gives -1. Callers refuse -1 up front, so
// FillMove never stores it.
int TypeValue(LONG code) {
  const auto found = std::ranges::find(kMoveTypes, code);
  return found == std::end(kMoveTypes) ? -1 : static_cast<int>(found - std::begin(kMoveTypes));
}

// Guards the edits, whose callers can pass any RDxFeature. The deletion test comes first, so the
// template of a deleted feature is not read.
bool IsMove(const RDxFeature& move) {
  return !move.IsDeleted() && move.GetTemplateGUID() == Move::g_guid;
}

// Null and deleted nodes count as outside the fragment, so the result of a failed lookup can be
// passed straight in.
bool IsOf(const RDxFragment& fragment, const RDxNode* node) {
  return node && !node->IsDeleted() && node->GetFragment() == &fragment;
}

// Where a move's entities lie: on the bodies of its own part, or for the primitive of an
// assembly's move on those of the parts that the assembly's occurrences place, each kept by the
// path of its occurrence and its stored name. Work features are those of the move's own fragment.
struct MovePlace {
  RDxFragment* fragment = nullptr;        // The move's; for a new move of a part, its faces'.
  const RDxAssembly* assembly = nullptr;  // Null in a part.
};

MovePlace PlaceOf(RDxFeature& move) {
  RDxFragment* fragment = move.GetFragment();
  // A container that is not an assembly casts to null, and that null is what marks the part case
  // from here on.
  return {fragment, KxMetaCast<RDxAssembly>(fragment->GetContainer())};
}

// The entity that a pick names, with the path through which the move sees it (empty in a part):
// null for an entity that the place does not hold.
MIxENTITY PickedEntity(const MovePlace& place, const FBxPathedObject& pick,
                       RDxOccurrencePath& path) {
  // Reset first, so a pick in a part leaves the path empty; GeometryOf later reads an empty path
  // as an entity of the fragment's own bodies.
  path = {};
  if (!place.assembly) {
    const MIxENTITY entity = KxPickedEntity(pick);
    return entity && place.fragment && IsOf(*place.fragment, entity.Body()) ? entity : MIxENTITY();
  }
  const auto* object = pick.As<MIxFBxObject>();
  const MIxENTITY entity = object ? object->Entity() : MIxENTITY();
  const RDxBody* body = entity ? entity.Body() : nullptr;
  if (!body || body->IsDeleted()) {
    return {};
  }
  // The path is written before the checks below, so it can hold a value even when the entity comes
  // back null. Callers must test the entity first.
  path = RDxOccurrenceUtil::GetPath(pick.Path());
  // Both checks are needed: the path must belong to this assembly, and the component it leads to
  // must be the one that owns the body. Without the second, a valid path could be paired with a
  // face of a different part.
  const bool seen = KxIsOccurrencePathOf(*place.assembly, path) &&
                    RDxOccurrenceUtil::GetComponent(path) == body->GetFragment()->GetContainer();
  return seen ? entity : MIxENTITY();
}

// A helper of the id's geometry that follows the entity, through the occurrence of the path.
template <class Id, class Output = typename Id::Output>
Output* GeometryOf(RDxFragment& fragment, const MIxENTITY& entity, const RDxOccurrencePath& path) {
  if (path.IsEmpty()) {
    return RDxGeometryOf<Id, Output>(fragment, entity);
  }
  return RDxGeometryOf<Id, Output>(fragment, entity, path);
}

// What the inputs are, checked against the place of the move: the faces and each pick.
struct Resolved {
  std::vector<MIxFACE> faces;
  // In an assembly facePaths[i] belongs to faces[i], so the two must grow together; in a part this
  // list stays empty.
  std::vector<RDxOccurrencePath> facePaths;
  // Filled for a part only: the distinct owners of the faces, in the order in which they first
  // appear.
  RDxBodies bodies;
  // The direction, the plane and each point come from one source, either an entity of a body or a
  // work feature. The Make functions look at the entity first, so the work feature counts only
  // when the entity is null.
  MIxEDGE directionEdge;
  MIxFACE directionFace;
  RDxOccurrencePath directionPath;
  RDxLine3* directionAxis = nullptr;
  MIxFACE planeFace;
  RDxOccurrencePath planePath;
  RDxPlane* workPlane = nullptr;
  MIxVERTEX fromVertex;
  RDxOccurrencePath fromPath;
  RDxPoint3* fromWorkPoint = nullptr;
  MIxVERTEX toVertex;
  RDxOccurrencePath toPath;
  RDxPoint3* toWorkPoint = nullptr;
};

// A part's faces lie on its own bodies, all in one fragment; an assembly's on the parts of its
// occurrences, each face of an occurrence once.
HRESULT ResolveFaces(const std::vector<FBxPathedObject>& picks, MovePlace& place,
                     Resolved& resolved) {
  KX_REQUIRE(!picks.empty(), E_INVALIDARG);
  for (const FBxPathedObject& pick : picks) {
    if (!place.assembly) {
      const MIxFACE face(KxPickedEntity(pick));
      RDxBody* body = face ? face.Body() : nullptr;
      KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
      // A new move has no fragment yet, so its first face chooses one. With faces from fragments
      // A, A and B, the third then fails the check below. An existing move has its fragment
      // already, and even the first face must match it.
      if (!place.fragment) {
        place.fragment = body->GetFragment();
      }
      KX_REQUIRE(body->GetFragment() == place.fragment, E_INVALIDARG);
      resolved.faces.push_back(face);
      // Three faces on two bodies leave two entries here, since SetAffectedBodies is given bodies,
      // not faces.
      if (std::ranges::find(resolved.bodies, body) == resolved.bodies.end()) {
        resolved.bodies.push_back(body);
      }
      continue;
    }
    RDxOccurrencePath path;
    const MIxFACE face(PickedEntity(place, pick, path));
    KX_REQUIRE(face, E_INVALIDARG);
    // A pick is a repeat only when face and path both match. The same face seen through two
    // occurrences is kept twice, while picking it twice through one occurrence keeps it once.
    bool listed = false;
    for (std::size_t index = 0; index < resolved.faces.size() && !listed; ++index) {
      listed = resolved.faces[index] == face && resolved.facePaths[index] == path;
    }
    if (!listed) {
      resolved.faces.push_back(face);
      resolved.facePaths.push_back(std::move(path));
    }
  }
  // For a move outside an assembly the fragment must belong to an RDxPart, which also turns down a
  // container that is neither a part nor an assembly.
  KX_REQUIRE(place.assembly || (place.fragment && KxIsA<RDxPart>(place.fragment->GetContainer())),
             E_INVALIDARG);
  return S_OK;
}

// The names of the picks in the member that passes them. A member that passes them within a
// definition leaves them empty: the definition is then the argument refused.
struct PickNames {
  std::wstring_view direction;
  std::wstring_view plane;
  std::wstring_view fromPoint;
  std::wstring_view toPoint;
};

// What a pick may name, by the place of the move: a part's own work feature or an entity of its
// bodies; an assembly's own work feature, or an entity seen through one of its occurrences.
struct PickKinds {
  std::wstring_view inPart;
  std::wstring_view inAssembly;
};

constexpr PickKinds kDirectionKinds = {
    L"a work axis, a straight edge or a flat face",
    L"a work axis of the assembly, or a straight edge or a flat face seen through an occurrence"};
constexpr PickKinds kPlaneKinds = {
    L"a work plane or a flat face",
    L"a work plane of the assembly, or a flat face seen through an occurrence"};
constexpr PickKinds kPointKinds = {
    L"a work point or a vertex",
    L"a work point of the assembly, or a vertex seen through an occurrence"};

HRESULT RefusePick(const MovePlace& place, std::wstring_view argument, const PickKinds& kinds) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                          place.assembly ? kinds.inAssembly : kinds.inPart);
}

// A work feature that the pick names, when it is of the kind that the argument takes: one of the
// move's own fragment.
HRESULT TakeWorkFeature(const MovePlace& place, const RDxNode* node, bool ofKind,
                        std::wstring_view argument, const PickKinds& kinds) {
  // The kind is checked before the owner, so a null node gets the wrong-kind refusal and only a
  // proper work feature can reach the other-document one. The next check dereferences
  // place.fragment, which must be set by now.
  KX_REQUIRE(node && ofKind, RefusePick(place, argument, kinds));
  KX_REQUIRE(IsOf(*place.fragment, node),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT ResolveDirection(const MovePlace& place, const FBxPathedObject& pick,
                         std::wstring_view argument, Resolved& resolved) {
  const MIxENTITY entity = PickedEntity(place, pick, resolved.directionPath);
  resolved.directionEdge = MIxEDGE(entity);
  resolved.directionFace = MIxFACE(entity);
  resolved.directionAxis = KxPickedNode<RDxLine3>(pick);
  // An edge or a face settles the matter: a curved edge or a face without a plane is refused at
  // once and not tried as a work axis. A picked vertex is neither, so it goes on to the axis test
  // and fails there.
  if (resolved.directionEdge || resolved.directionFace) {
    const bool taken = resolved.directionEdge ? resolved.directionEdge.IsLinear()
                                              : resolved.directionFace.Plane() != nullptr;
    return taken ? S_OK : RefusePick(place, argument, kDirectionKinds);
  }
  const RDxLine3* axis = resolved.directionAxis;
  // Arguments are evaluated before the call, so the axis must be tested for null here as well; the
  // check inside TakeWorkFeature would come too late to protect IsWorkLine.
  return TakeWorkFeature(place, axis, axis && axis->IsWorkLine(), argument, kDirectionKinds);
}

HRESULT ResolvePlane(const MovePlace& place, const FBxPathedObject& pick,
                     std::wstring_view argument, Resolved& resolved) {
  // A face is tried before a work plane, and MakePlane keeps the same order, so workPlane stays
  // null once a face has been taken.
  resolved.planeFace = MIxFACE(PickedEntity(place, pick, resolved.planePath));
  if (resolved.planeFace) {
    return resolved.planeFace.Plane() ? S_OK : RefusePick(place, argument, kPlaneKinds);
  }
  resolved.workPlane = KxPickedNode<RDxPlane>(pick);
  const RDxPlane* plane = resolved.workPlane;
  return TakeWorkFeature(place, plane, plane && plane->IsWorkPlane(), argument, kPlaneKinds);
}

HRESULT ResolvePoint(const MovePlace& place, const FBxPathedObject& pick,
                     std::wstring_view argument, MIxVERTEX& vertex, RDxOccurrencePath& path,
                     RDxPoint3*& workPoint) {
  // The results go to separate references, not to a whole Resolved, so that the same code serves
  // the from point, the to point and the single point of SetMoveFacePoint.
  vertex = MIxVERTEX(PickedEntity(place, pick, path));
  if (vertex) {
    return S_OK;
  }
  workPoint = KxPickedNode<RDxPoint3>(pick);
  return TakeWorkFeature(place, workPoint, workPoint && workPoint->IsWorkPoint(), argument,
                         kPointKinds);
}

// Everything but the faces and the option, by the move type.
HRESULT ResolveMove(const MovePlace& place, const KxMoveFaceInputs& inputs, const PickNames& names,
                    Resolved& resolved) {
  switch (inputs.moveType) {
    case kDirectionAndDistanceMoveFace:
      return ResolveDirection(place, inputs.direction, names.direction, resolved);
    case kPlanarMoveFace:
      // The plane is optional in a planar move. Without planeGiven the pick is not looked at, and
      // FillMove leaves the plane state cleared.
      if (inputs.planeGiven) {
        KX_TRY(ResolvePlane(place, inputs.plane, names.plane, resolved));
      }
      KX_TRY(ResolvePoint(place, inputs.fromPoint, names.fromPoint, resolved.fromVertex,
                          resolved.fromPath, resolved.fromWorkPoint));
      return ResolvePoint(place, inputs.toPoint, names.toPoint, resolved.toVertex, resolved.toPath,
                          resolved.toWorkPoint);
    // A free move has no picks to check; FillMove takes its matrix straight from the inputs.
    case kFreeMoveFace:
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

// Within a transaction, as are the makers below.
RDxVector3* MakeDirection(RDxFragment& fragment, const Resolved& resolved) {
  // A flat face gives the vector helper directly, while an edge or an axis goes through a fresh
  // RDxVector3 that takes a second helper as its dependency. The last branch relies on
  // ResolveDirection having succeeded: with neither face nor edge, directionAxis is then set.
  if (resolved.directionFace) {
    return GeometryOf<RDxFaceVectorId>(fragment, resolved.directionFace, resolved.directionPath);
  }
  RDxVector3* vector = fragment.CreateHelper<RDxVector3>();
  if (resolved.directionEdge) {
    RDxEdge* edge =
        GeometryOf<RDxEdgeId, RDxEdge>(fragment, resolved.directionEdge, resolved.directionPath);
    vector->AddDependency(fragment.CreateHelper<RDxStraightFaceEdgeDir>(edge));
  } else {
    vector->AddDependency(fragment.CreateHelper<RDxLineVectorId>(resolved.directionAxis));
  }
  return vector;
}

RDxPlane* MakePlane(RDxFragment& fragment, const Resolved& resolved) {
  // A face needs a new helper to stand for its plane, whereas a work plane is already a node of
  // the fragment and is used as it is.
  return resolved.planeFace
             ? GeometryOf<RDxFacePlaneId>(fragment, resolved.planeFace, resolved.planePath)
             : resolved.workPlane;
}

RDxPoint3* MakePoint(RDxFragment& fragment, const MIxVERTEX& vertex, const RDxOccurrencePath& path,
                     RDxPoint3* workPoint) {
  return vertex ? GeometryOf<RDxVertexPointId>(fragment, vertex, path) : workPoint;
}

// Wipes the states of all three move types, so that a change from planar to distance, for example,
// leaves no old points or plane behind. The faces, the option and the type are not touched.
void ClearMove(RDxFeature& move) {
  move.ClearState(Move::kDirection);
  move.ClearState(Move::kDistance);
  move.ClearState(Move::kReversed);
  move.ClearState(Move::kFromPoint);
  move.ClearState(Move::kToPoint);
  move.ClearState(Move::kPlane);
  move.ClearState(Move::kTransformation);
}

// A distance that the parameter cannot hold names the definition's distance.
HRESULT SetDistance(RDxFeature& move, const std::wstring& text, double distance) {
  // Text wins over the number: empty text with 2.5 passes 2.5, while any other text is passed as
  // it stands and the number is ignored.
  const HRESULT set = move.SetParameter(
      Move::kDistance, text.empty() ? RDxParameterInput(distance) : RDxParameterInput(text),
      RDxUnitKind::kLength);
  // A reason that opens with "an argument" does not tell the client which one, so those 11
  // characters are exchanged: "an argument X" becomes "the distance X". A reason with another
  // opening leaves the result as it came.
  const std::wstring reason = KxFailureReason(set);
  constexpr std::wstring_view kUnnamed = L"an argument";
  return reason.starts_with(kUnnamed)
             ? KxFailBecause(set, L"the distance" + reason.substr(kUnnamed.size()))
             : set;
}

// The move of the inputs' type, in place of the one there was.
HRESULT FillMove(RDxFeature& move, const KxMoveFaceInputs& inputs, const Resolved& resolved) {
  RDxFragment& fragment = *move.GetFragment();
  const bool keepDistance = inputs.moveType == kDirectionAndDistanceMoveFace;
  // The distance parameter must be fetched before ClearMove drops it. It is put back afterwards,
  // so SetDistance finds the same RDxReal in the state when a distance move stays one; for the
  // other types it is let go.
  RDxReal* distance = keepDistance ? move.GetState(Move::kDistance) : nullptr;
  ClearMove(move);
  if (distance) {
    move.SetState(Move::kDistance, distance);
  }
  move.SetValue(Move::kMoveType, TypeValue(inputs.moveType));
  switch (inputs.moveType) {
    case kDirectionAndDistanceMoveFace:
      move.SetState(Move::kDirection, MakeDirection(fragment, resolved));
      move.SetValue(Move::kReversed, inputs.reversed);
      return SetDistance(move, inputs.distanceText, inputs.distance);
    case kPlanarMoveFace:
      move.SetState(Move::kFromPoint, MakePoint(fragment, resolved.fromVertex, resolved.fromPath,
                                                resolved.fromWorkPoint));
      move.SetState(Move::kToPoint,
                    MakePoint(fragment, resolved.toVertex, resolved.toPath, resolved.toWorkPoint));
      if (inputs.planeGiven) {
        move.SetState(Move::kPlane, MakePlane(fragment, resolved));
      }
      return S_OK;
    // Only the free move arrives here, because callers have already refused codes outside the
    // table.
    default:
      move.SetState(Move::kTransformation,
                    fragment.CreateHelper<RDxTransform>(inputs.transformation));
      return S_OK;
  }
}

// An assembly's move changes no part's bodies: its participants stand for them.
HRESULT SetFaces(RDxFeature& move, const Resolved& resolved) {
  RDxFragment& fragment = *move.GetFragment();
  // Only faces of an assembly carry paths, and ResolveFaces refuses an empty list of picks, so a
  // non-empty facePaths is a sure sign of an assembly's move.
  if (!resolved.facePaths.empty()) {
    move.SetState(Move::kFaces, RDxFaceSet::Create(fragment, resolved.faces, resolved.facePaths));
    return S_OK;
  }
  move.SetState(Move::kFaces, RDxFaceSet::Create(fragment, resolved.faces));
  return move.SetAffectedBodies(resolved.bodies);
}

// The move type of a move as the client names it; 0 for none.
LONG MoveTypeOf(const RDxFeature& move) {
  const std::optional<int> value = move.GetValue(Move::kMoveType);
  // The range test protects the table lookup: a stored 1 gives kPlanarMoveFace, while a missing
  // value, -1 or 3 gives 0.
  return value && *value >= 0 && *value < 3 ? kMoveTypes[*value] : 0;
}

// The inputs of the move as it stands, with the picks left empty.
HRESULT EditMove(RDxFeature& move, LONG moveType, const KxMoveFaceInputs& inputs,
                 const PickNames& names = {}) {
  // Replaces the move's type and inputs but keeps its faces and option. `moveType` is the type
  // that the move must already have, with 0 accepting any; the type to write is the one in
  // `inputs`.
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  KX_REQUIRE(TypeValue(inputs.moveType) >= 0, E_INVALIDARG);
  KX_REQUIRE(moveType == 0 || MoveTypeOf(move) == moveType, E_INVALIDARG);
  Resolved resolved;
  // Done before the transaction opens, so a refused pick ends the call with no edit started.
  KX_TRY(ResolveMove(PlaceOf(move), inputs, names, resolved));
  return move.Transact(kEditName, [&] { return FillMove(move, inputs, resolved); });
}

}  // namespace

HRESULT KxMoveFaceEditor::CreateMoveFaceFeature(const KxMoveFaceInputs& inputs,
                                                RDxFeature*& feature) {
  // Cleared first and set only after the transaction has succeeded, so the caller gets null on
  // every failure.
  feature = nullptr;
  MovePlace place;
  Resolved resolved;
  KX_REQUIRE(TypeValue(inputs.moveType) >= 0, E_INVALIDARG);
  // Must come before ResolveMove: `place` starts out empty, and this call fills in its fragment.
  KX_TRY(ResolveFaces(inputs.faces, place, resolved));
  KX_TRY(ResolveMove(place, inputs, {}, resolved));
  RDxFragment* fragment = place.fragment;
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Move Face", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(Move::kTemplate);
    made->SetValue(Move::kOption, inputs.option);
    KX_TRY(FillMove(*made, inputs, resolved));
    return SetFaces(*made, resolved);
  }));
  feature = made;
  return S_OK;
}

// The caller must supply a feature that already has the move face template and lies in the
// assembly's fragment; only the inputs are checked here.
HRESULT KxWriteMoveFaceInAssembly(RDxFeature& move, const RDxAssembly& assembly,
                                  const KxMoveFaceInputs& inputs) {
  KX_REQUIRE(TypeValue(inputs.moveType) >= 0, E_INVALIDARG);
  MovePlace place{move.GetFragment(), &assembly};
  Resolved resolved;
  KX_TRY(ResolveFaces(inputs.faces, place, resolved));
  KX_TRY(ResolveMove(place, inputs, {}, resolved));
  move.SetValue(Move::kOption, inputs.option);
  KX_TRY(FillMove(move, inputs, resolved));
  return SetFaces(move, resolved);
}

HRESULT KxMoveFaceEditor::RedefineMoveFace(RDxFeature& move, const KxMoveFaceInputs& inputs) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  KX_REQUIRE(TypeValue(inputs.moveType) >= 0, E_INVALIDARG);
  // An existing move brings its own fragment, so the new faces must fit that place; a redefinition
  // cannot carry a move over to another part.
  MovePlace place = PlaceOf(move);
  Resolved resolved;
  KX_TRY(ResolveFaces(inputs.faces, place, resolved));
  KX_TRY(ResolveMove(place, inputs, {}, resolved));
  return move.Transact(kEditName, [&]() -> HRESULT {
    KX_TRY(FillMove(move, inputs, resolved));
    return SetFaces(move, resolved);
  });
}

HRESULT KxMoveFaceEditor::SetMoveFaceFaces(RDxFeature& move,
                                           const std::vector<FBxPathedObject>& faces) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  MovePlace place = PlaceOf(move);
  Resolved resolved;
  KX_TRY(ResolveFaces(faces, place, resolved));
  // FillMove is not called, so the type and the direction, points or matrix keep their states.
  return move.Transact(kEditName, [&] { return SetFaces(move, resolved); });
}

HRESULT KxMoveFaceEditor::SetMoveFaceDirectionAndDistance(RDxFeature& move,
                                                          const std::wstring& text, double distance,
                                                          const FBxPathedObject& direction,
                                                          bool reversed) {
  // A free move is turned away, but a planar one is accepted and converted: EditMove gets 0 for
  // any current type, and FillMove clears the points and the plane.
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) != kFreeMoveFace, E_INVALIDARG);
  KxMoveFaceInputs inputs;
  inputs.moveType = kDirectionAndDistanceMoveFace;
  inputs.distanceText = text;
  inputs.distance = distance;
  inputs.direction = direction;
  inputs.reversed = reversed;
  // The names follow the order of PickNames. They let a refusal name this method's own parameter;
  // the empty ones belong to picks that a distance move does not read.
  return EditMove(move, 0, inputs, {L"direction", {}, {}, {}});
}

HRESULT KxMoveFaceEditor::SetMoveFacePlanar(RDxFeature& move, const FBxPathedObject& fromPoint,
                                            const FBxPathedObject& toPoint,
                                            const FBxPathedObject& plane, bool planeGiven) {
  // A distance move is accepted too and becomes planar, which drops its distance parameter, since
  // FillMove keeps that for the distance type alone.
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) != kFreeMoveFace, E_INVALIDARG);
  KxMoveFaceInputs inputs;
  inputs.moveType = kPlanarMoveFace;
  inputs.fromPoint = fromPoint;
  inputs.toPoint = toPoint;
  inputs.plane = plane;
  inputs.planeGiven = planeGiven;
  return EditMove(move, 0, inputs, {{}, L"plane", L"fromPoint", L"toPoint"});
}

HRESULT KxMoveFaceEditor::SetMoveFaceFree(RDxFeature& move, const ZmGeMatrix3d& transformation) {
  KxMoveFaceInputs inputs;
  inputs.transformation = transformation;
  return EditMove(move, kFreeMoveFace, inputs);
}

HRESULT KxMoveFaceEditor::SetMoveFaceDirection(RDxFeature& move, const FBxPathedObject& direction) {
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) == kDirectionAndDistanceMoveFace, E_INVALIDARG);
  Resolved resolved;
  KX_TRY(ResolveDirection(PlaceOf(move), direction, L"direction", resolved));
  // Only the direction is replaced, so the distance and the reversal stay as they are; a pass
  // through EditMove would need them supplied again.
  return move.Transact(kEditName, [&] {
    move.SetState(Move::kDirection, MakeDirection(*move.GetFragment(), resolved));
  });
}

HRESULT KxMoveFaceEditor::SetMoveFaceReverse(RDxFeature& move, bool reversed) {
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) == kDirectionAndDistanceMoveFace, E_INVALIDARG);
  return move.Transact(kEditName, [&] { move.SetValue(Move::kReversed, reversed); });
}

HRESULT KxMoveFaceEditor::SetMoveFacePlane(RDxFeature& move, const FBxPathedObject& plane) {
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) == kPlanarMoveFace, E_INVALIDARG);
  Resolved resolved;
  // Adds a plane to a planar move that had none or replaces the one it has. To take a plane away,
  // SetMoveFacePlanar is called with planeGiven false.
  KX_TRY(ResolvePlane(PlaceOf(move), plane, L"plane", resolved));
  return move.Transact(
      kEditName, [&] { move.SetState(Move::kPlane, MakePlane(*move.GetFragment(), resolved)); });
}

HRESULT KxMoveFaceEditor::SetMoveFacePoint(RDxFeature& move, const FBxPathedObject& point,
                                           bool from) {
  KX_REQUIRE(IsMove(move) && MoveTypeOf(move) == kPlanarMoveFace, E_INVALIDARG);
  MIxVERTEX vertex;
  RDxOccurrencePath path;
  RDxPoint3* workPoint = nullptr;
  KX_TRY(ResolvePoint(PlaceOf(move), point, L"point", vertex, path, workPoint));
  return move.Transact(kEditName, [&] {
    // `from` chooses which of the two point states is written; the other point and the plane keep
    // theirs.
    move.SetState(from ? Move::kFromPoint : Move::kToPoint,
                  MakePoint(*move.GetFragment(), vertex, path, workPoint));
  });
}

HRESULT KxMoveFaceEditor::SetMoveFaceTransformation(RDxFeature& move,
                                                    const ZmGeMatrix3d& transformation) {
  return SetMoveFaceFree(move, transformation);
}

HRESULT KxMoveFaceEditor::GetEdgeEndPoints(const MIxEDGE& edge, ZmGePoint3d& start,
                                           ZmGePoint3d& end) {
  const MIxVERTEX first = edge ? edge.StartVertex() : MIxVERTEX();
  const MIxVERTEX last = edge ? edge.EndVertex() : MIxVERTEX();
  // An empty edge arrives here as two empty vertices, so this single test covers a null edge, a
  // missing vertex and a missing point. The outputs are written after it and keep their old values
  // on failure.
  KX_REQUIRE(first && last && first.Point() && last.Point(), E_INVALIDARG);
  start = *first.Point();
  end = *last.Point();
  return S_OK;
}

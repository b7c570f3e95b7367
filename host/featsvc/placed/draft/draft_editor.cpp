/*
 * Makes, edits and reads back face drafts. Adding and editing both check the whole input against
 * one part's fragment first, then write it with Fill inside a transaction, so Fill relies on those
 * checks. Fill replaces the full set of values: an optional input that is not given has its slot
 * cleared. Stored faces, edges and direction nodes are made anew only when they differ from the
 * input, and GetFaceDraftValues reverses the encoding that Fill uses.
 */
#include "draft_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"
#include "dsgmodel/work/directions.h"
#include "featsvc/model_paths.h"
#include "paramcore/parameters/real.h"

namespace {

using States = RDxFaceDraftStates;

constexpr wchar_t kEditDraftName[] = L"Edit Face Draft";

// Two templates count as a face draft: one for drafts made with edges, one for those made without.
// AddFaceDraft picks between them.
bool IsDraft(const RDxFeature& draft) {
  return !draft.IsDeleted() && (draft.GetTemplateGUID() == RDxTaperEdge::g_guid ||
                                draft.GetTemplateGUID() == RDxTaperShadow::g_guid);
}

// An empty entity is not of the fragment, so an empty face or edge in a list is refused. Callers
// with an optional entity must test for it before they ask.
bool IsOf(const RDxFragment& fragment, const MIxENTITY& entity) {
  const RDxBody* body = entity ? entity.Body() : nullptr;
  return body && !body->IsDeleted() && body->GetFragment() == &fragment;
}

// Unlike the overload for entities, this one accepts null, since the work planes, work axis and
// tool surface are optional. A deleted node is refused.
bool IsOf(const RDxFragment& fragment, const RDxNode* node) {
  return !node || (!node->IsDeleted() && node->GetFragment() == &fragment);
}

// The fragment of the part that the faces lie in; null for none, or for a foreign mix.
RDxFragment* FragmentOf(const KxFaceDraftValues& values) {
  if (values.faces.empty() || !values.faces.front()) {
    return nullptr;
  }
  // Only the first face decides the fragment. CheckValues then holds the remaining faces, and the
  // other inputs, against it.
  RDxFragment* fragment = values.faces.front().Body()->GetFragment();
  return fragment && KxIsA<RDxPart>(fragment->GetContainer()) ? fragment : nullptr;
}

// S_OK when all that the values name lies in the fragment, and each kind has what it needs; else
// E_INVALIDARG, naming the input that does not.
HRESULT CheckValues(const RDxFragment& fragment, const KxFaceDraftValues& values) {
  const auto otherDocument = [](std::wstring_view argument) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument);
  };
  const auto isOf = [&](const auto& entity) { return IsOf(fragment, entity); };
  KX_REQUIRE(std::ranges::all_of(values.faces, isOf), otherDocument(L"faces"));
  KX_REQUIRE(std::ranges::all_of(values.edges, isOf), otherDocument(L"edges"));
  const KxDraftDirection& direction = values.direction;
  const KxDraftPlane& plane = values.plane;
  const KxDraftTool& tool = values.tool;
  // Membership is checked for all inputs, even those that the draft type does not use, because
  // Fill stores them whatever the type.
  KX_REQUIRE((!direction.face || IsOf(fragment, direction.face)) &&
                 (!direction.edge || IsOf(fragment, direction.edge)) &&
                 IsOf(fragment, direction.workPlane) && IsOf(fragment, direction.workAxis),
             otherDocument(L"direction"));
  // Only a straight edge has one direction to draft along.
  KX_REQUIRE(!direction.edge || direction.edge.IsLinear(),
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kWrongKind,
                              L"a face, a straight edge, a work plane or a work axis"));
  KX_REQUIRE((!plane.face || IsOf(fragment, plane.face)) && IsOf(fragment, plane.workPlane),
             otherDocument(L"plane"));
  KX_REQUIRE(IsOf(fragment, tool.surface) && IsOf(fragment, tool.workPlane),
             otherDocument(L"tool"));
  KX_REQUIRE(values.subtype >= kFaceDraftSubtype1 && values.subtype <= kFaceDraftSubtype6,
             KxRefuseArgument(E_INVALIDARG, L"subtype", KxArgumentFault::kUnknownCode));
  // Only the input that belongs to the type is required here. A plane draft, for instance, passes
  // without a direction or a tool.
  switch (values.type) {
    case kDirectionFaceDraft:
      return direction.IsGiven()
                 ? S_OK
                 : KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kNotGiven);
    case kPlaneFaceDraft:
      KX_REQUIRE(plane.IsGiven(),
                 KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
      // Without a face the plane comes from a work plane and needs no further test; a face must
      // have a plane, so a curved one is refused.
      return !plane.face || plane.face.Plane()
                 ? S_OK
                 : KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kWrongKind,
                                    L"a planar face or a work plane");
    case kToolFaceDraft:
      return tool.IsGiven() ? S_OK
                            : KxRefuseArgument(E_INVALIDARG, L"tool", KxArgumentFault::kNotGiven);
    default:
      return KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode);
  }
}

// The fragment of the part that the values' faces lie in; E_INVALIDARG, naming the faces, for none.
HRESULT CheckedFragmentOf(const KxFaceDraftValues& values, RDxFragment*& fragment) {
  // An empty list is told apart from faces outside a part, so the caller learns which of the two
  // is wrong. CheckValues can then count on a fragment.
  KX_REQUIRE(!values.faces.empty() && values.faces.front(),
             KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kEmpty));
  fragment = FragmentOf(values);
  KX_REQUIRE(fragment, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                        L"faces of a part"));
  return CheckValues(*fragment, values);
}

// The direction that follows what it is taken from; within a transaction.
RDxVector3* MakeDirection(RDxFragment& fragment, const KxDraftDirection& direction) {
  // The order decides when several sources are given: face, then edge, work plane and work axis.
  // With none the result is null, and SetOptional clears the slot.
  if (direction.face) {
    return RDxGeometryOf<RDxFaceVectorId>(fragment, direction.face);
  }
  if (direction.edge) {
    return RDxGeometryOf<RDxEdgeVectorId>(fragment, direction.edge);
  }
  RDxVector3* vector = nullptr;
  if (direction.workPlane) {
    vector = fragment.CreateHelper<RDxVector3>();
    // The vector gets its value through the adapter it depends on rather than from a copied
    // direction, so it follows the work plane when that moves.
    vector->AddDependency(fragment.CreateHelper<RDxPlaneToVectorAdapter>(direction.workPlane));
  } else if (direction.workAxis) {
    vector = fragment.CreateHelper<RDxVector3>();
    vector->AddDependency(fragment.CreateHelper<RDxLineVectorId>(direction.workAxis));
  }
  return vector;
}

template <class Node>
void SetOptional(RDxFeature& draft, RDxStateSlot<Node> slot, Node* node) {
  // Null means that the slot is emptied, not that it is left as it was. An edit must therefore
  // pass every optional input it wants to keep.
  if (node) {
    draft.SetState(slot, node);
  } else {
    draft.ClearState(slot);
  }
}

RDxFace* FaceNode(RDxFragment& fragment, const MIxFACE& face) {
  return face ? RDxGeometryOf<RDxFaceId, RDxFace>(fragment, face) : nullptr;
}

// The first entity that a stored face or edge finds now; null when it finds none.
template <class Handle>
Handle Found(const RDxTopology* node) {
  const std::vector<MIxENTITY> found = node ? node->GetEntities() : std::vector<MIxENTITY>();
  // An empty handle equals an input that was not given, so the comparisons in HasDirection and
  // Fill need no case of their own for a missing node.
  return found.empty() ? Handle() : Handle(found.front());
}

// Whether the draft follows that direction already. Nodes are made anew only for a change, so that
// an edit of another value keeps them.
bool HasDirection(const RDxFeature& draft, const KxDraftDirection& direction) {
  // All four sources must match, not only the one in use. An edit that changes just the angle and
  // passes the same face finds them equal and keeps the nodes. A draft without a direction fails
  // at once, and Fill then goes through the slots.
  return draft.GetState(States::kDirection) &&
         Found<MIxFACE>(draft.GetState(States::kDirectionFace)) == direction.face &&
         Found<MIxEDGE>(draft.GetState(States::kDirectionEdge)) == direction.edge &&
         draft.GetState(States::kDirectionWorkPlane) == direction.workPlane &&
         draft.GetState(States::kDirectionWorkAxis) == direction.workAxis;
}

// A text that is the name of the angle's own parameter leaves it as it is, rather than make it
// depend on itself. Within a transaction.
HRESULT SetAngle(RDxFeature& draft, RDxStateSlot<RDxReal> slot, const KxFeatureValue& angle) {
  const RDxReal* present = draft.GetState(slot);
  // If the angle's parameter is named d3, the text "d3" changes nothing, while "d4" or a plain
  // number goes on to SetParameter.
  if (present && !angle.text.empty() && angle.text == present->GetName()) {
    return S_OK;
  }
  return draft.SetParameter(slot, angle.Input(), RDxUnitKind::kAngle);
}

// Within a transaction.
HRESULT Fill(RDxFeature& draft, const KxFaceDraftValues& values) {
  RDxFragment& fragment = *draft.GetFragment();
  KX_TRY(KxNameTheProperty(SetAngle(draft, States::kAngle, values.angle), L"Angle"));
  // A zero without a text means no second angle, and the slot is emptied. The text "0" still makes
  // a parameter with that value.
  if (values.secondAngle.text.empty() && values.secondAngle.number == 0) {
    draft.ClearState(States::kSecondAngle);
  } else {
    KX_TRY(KxNameTheProperty(SetAngle(draft, States::kSecondAngle, values.secondAngle),
                             L"SecondAngle"));
  }
  // The type is stored counted from kDirectionFaceDraft, so that code becomes 0, and
  // GetFaceDraftValues adds it back. The subtype is stored as its code, without a shift.
  draft.SetValue(States::kTaperType, static_cast<int>(values.type - kDirectionFaceDraft));
  draft.SetValue(States::kFirstFlag, values.firstFlag);
  draft.SetValue(States::kSecondFlag, values.secondFlag);
  draft.SetValue(States::kThirdFlag, values.thirdFlag);
  draft.SetValue(States::kFourthFlag, values.fourthFlag);
  draft.SetValue(States::kSubtype, static_cast<int>(values.subtype));
  // The present faces are compared as a list, so the same faces in another order make a new set.
  // The edges below are treated alike, and an empty edge list still gets a set, which
  // GetFaceDraftValues requires.
  if (const RDxFaceSet* faces = draft.GetState(States::kFaces);
      !faces || faces->GetFaces() != values.faces) {
    draft.SetState(States::kFaces, RDxFaceSet::Create(fragment, values.faces));
  }
  if (const RDxEdgeSet* edges = draft.GetState(States::kEdges);
      !edges || edges->GetEdges() != values.edges) {
    draft.SetState(States::kEdges, RDxEdgeSet::Create(fragment, values.edges));
  }
  if (!HasDirection(draft, values.direction)) {
    SetOptional(draft, States::kDirection, MakeDirection(fragment, values.direction));
    SetOptional(draft, States::kDirectionFace, FaceNode(fragment, values.direction.face));
    SetOptional(draft, States::kDirectionEdge,
                values.direction.edge
                    ? RDxGeometryOf<RDxEdgeId, RDxEdge>(fragment, values.direction.edge)
                    : nullptr);
    SetOptional(draft, States::kDirectionWorkPlane, values.direction.workPlane);
    SetOptional(draft, States::kDirectionWorkAxis, values.direction.workAxis);
  }
  // Only the face needs the comparison, because storing it makes a new node. The work plane below
  // is a node already and is simply set again.
  if (Found<MIxFACE>(draft.GetState(States::kPlaneFace)) != values.plane.face) {
    SetOptional(draft, States::kPlaneFace, FaceNode(fragment, values.plane.face));
  }
  SetOptional(draft, States::kPlaneWorkPlane, values.plane.workPlane);
  // A path over curves of a sketch in a plane or of a 3D sketch, each in a slot of its own.
  RDxPath* path = nullptr;
  RDxPath3* spatial = nullptr;
  // A path without traversals is taken as a spatial one; the other kind goes through
  // KxMakeModelPath.
  if (values.tool.path && values.tool.path->GetTraversals().empty()) {
    spatial = RDxPath3::Create(fragment, *values.tool.path);
    KX_REQUIRE(spatial, E_INVALIDARG);
  } else if (values.tool.path) {
    KX_TRY(KxMakeModelPath(fragment, *values.tool.path, path));
  }
  // At most one of the two paths is set, so writing both slots drops the former path when the kind
  // changes or the tool no longer has one.
  SetOptional(draft, States::kToolPath, path);
  SetOptional(draft, States::kToolPath3, spatial);
  SetOptional(draft, States::kToolSurface, values.tool.surface);
  SetOptional(draft, States::kToolPlane, values.tool.workPlane);
  const RDxReal* angle = draft.GetState(States::kAngle);
  KX_REQUIRE(angle, E_INVALIDARG);
  // Taking the front is valid because both callers have run CheckedFragmentOf, which refuses an
  // empty list.
  const MIxFACE& first = values.faces.front();
  return draft.SetAffectedBodies(std::vector{first.Body()});
}

}  // namespace

HRESULT KxFaceDraftEditor::AddFaceDraft(const KxFaceDraftValues& values, RDxFeature*& draft) {
  draft = nullptr;
  RDxFragment* fragment = nullptr;
  KX_TRY(CheckedFragmentOf(values, fragment));
  // The edges given at creation fix the template for good: SetFaceDraftValues can replace them but
  // not go from some to none or back.
  const RDxTemplate& kind =
      values.edges.empty() ? RDxTaperShadow::kTemplate : RDxTaperEdge::kTemplate;
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Face Draft", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(kind);
    return Fill(*made, values);
  }));
  // Set only once the transaction has succeeded, so a failed call leaves the caller with null.
  draft = made;
  return S_OK;
}

HRESULT KxFaceDraftEditor::SetFaceDraftValues(RDxFeature& draft, const KxFaceDraftValues& values) {
  KX_REQUIRE(IsDraft(draft), E_INVALIDARG);
  // Faces of another part are refused as such, before what is judged against their part.
  KX_REQUIRE(values.faces.empty() || FragmentOf(values) == draft.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kOtherDocument));
  RDxFragment* fragment = nullptr;
  KX_TRY(CheckedFragmentOf(values, fragment));
  // The input must agree with the template. A draft made about edges needs at least one in each
  // edit, even if only the angle changes; one made without edges refuses them.
  const bool aboutEdges = draft.GetTemplateGUID() == RDxTaperEdge::g_guid;
  KX_REQUIRE(!aboutEdges || !values.edges.empty(),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  KX_REQUIRE(aboutEdges || values.edges.empty(),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                              L"none, for a draft made without edges"));
  return draft.Transact(kEditDraftName, [&] { return Fill(draft, values); });
}

HRESULT KxFaceDraftEditor::GetFaceDraftValues(const RDxFeature& draft, KxFaceDraftReading& values) {
  KX_REQUIRE(IsDraft(draft), E_INVALIDARG);
  const std::optional<int> type = draft.GetValue(States::kTaperType);
  const std::optional<int> subtype = draft.GetValue(States::kSubtype);
  const RDxFaceSet* faces = draft.GetState(States::kFaces);
  const RDxEdgeSet* edges = draft.GetState(States::kEdges);
  // Fill writes these four on each pass, so a draft that lacks one cannot be read as a whole and
  // gives E_FAIL.
  KX_REQUIRE(type && subtype && faces && edges, E_FAIL);
  // The reading is gathered in a local and moved out at the end, so a refused call leaves the
  // caller's `values` as they were.
  KxFaceDraftReading read;
  // A flag that the draft does not hold reads as true for the first three and as false for the
  // fourth.
  read.firstFlag = draft.GetValue(States::kFirstFlag).value_or(true);
  read.secondFlag = draft.GetValue(States::kSecondFlag).value_or(true);
  read.thirdFlag = draft.GetValue(States::kThirdFlag).value_or(true);
  read.fourthFlag = draft.GetValue(States::kFourthFlag).value_or(false);
  read.type = kDirectionFaceDraft + *type;
  read.subtype = *subtype;
  read.angle = draft.GetState(States::kAngle);
  // Null when the draft has no second angle, as Fill clears the slot for a zero without text.
  read.secondAngle = draft.GetState(States::kSecondAngle);
  read.faces = faces->GetFaces();
  read.edges = edges->GetEdges();
  read.toolPath = draft.GetState(States::kToolPath);
  read.toolPath3 = draft.GetState(States::kToolPath3);
  read.toolSurface = draft.GetState(States::kToolSurface);
  read.toolPlane = draft.GetState(States::kToolPlane);
  // The stored face is resolved to what it finds now. An empty result can mean that none was
  // stored or that the stored one finds nothing.
  read.planeFace = Found<MIxFACE>(draft.GetState(States::kPlaneFace));
  read.planeWorkPlane = draft.GetState(States::kPlaneWorkPlane);
  read.directionFace = Found<MIxFACE>(draft.GetState(States::kDirectionFace));
  read.directionEdge = Found<MIxEDGE>(draft.GetState(States::kDirectionEdge));
  read.directionWorkPlane = draft.GetState(States::kDirectionWorkPlane);
  read.directionWorkAxis = draft.GetState(States::kDirectionWorkAxis);
  values = std::move(read);
  return S_OK;
}

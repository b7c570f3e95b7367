/*
 * Creates and edits the features that an assembly applies to bodies of its occurrences. A creating
 * call checks its arguments, turns picked faces and edges into entities with occurrence paths
 * where it needs them, and gives KxMakeAssemblyFeature a kind, the participants and a callback
 * that builds the primitive. For chamfers, fillets and moved faces, the occurrences of the picked
 * geometry take part when the caller names none; a thread acts on the occurrence of its face. The
 * other calls refuse a deleted feature, then read or change its participants, name, suppression or
 * extrusion values, move the end-of-features marker, or delete it.
 */
#include "asmmodel/features/assembly_feature_editor.h"

#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "dsgmodel/topology_sets.h"
#include "featsvc/common_editor.h"
#include "featsvc/patterns/move_face/move_face_editor.h"
#include "featsvc/placed/chamfer/chamfer_editor.h"
#include "featsvc/placed/fillet/fillet_editor.h"
#include "featsvc/placed/hole/hole_editor.h"
#include "featsvc/placed/slot/slot_editor.h"
#include "featsvc/placed/thread/thread_editor.h"
#include "featsvc/sketched/extrude/extrude_editor.h"
#include "idl/features/codes.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"
#include "paramcore/stop_node.h"

namespace {

// Stops at the first path that is not one of the assembly's. An empty list passes, so callers that
// need at least one path must test for that themselves.
HRESULT CheckPaths(const RDxAssembly& assembly, const std::vector<RDxOccurrencePath>& paths) {
  for (const RDxOccurrencePath& path : paths) {
    KX_REQUIRE(KxIsOccurrencePathOf(assembly, path), E_INVALIDARG);
  }
  return S_OK;
}

// Entities of parts as occurrences that the assembly sees show them, each once with its path, in
// order: E_INVALIDARG for one of another kind, of no occurrence or of one that it does not see,
// which says so of `argument`.
template <class Handle>
HRESULT ReadOccurrenceEntities(const RDxAssembly& assembly,
                               const std::vector<FBxPathedObject>& objects,
                               std::wstring_view argument, std::vector<Handle>& entities,
                               std::vector<RDxOccurrencePath>& paths) {
  for (const FBxPathedObject& object : objects) {
    const auto* modelerObject = object.As<MIxFBxObject>();
    // An object that is no modeler object gets an empty entity, which the test below refuses
    // together with the other wrong kinds. The test asks for the entity and its body first,
    // because the last part dereferences the body.
    const Handle entity(modelerObject ? modelerObject->Entity() : MIxENTITY());
    KX_REQUIRE(
        entity && entity.Body() && KxIsSeenThroughOccurrenceOf(assembly, object, *entity.Body()),
        KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                         Handle::kKind == MIxKind::kFace
                             ? L"faces of occurrences that the assembly holds"
                             : L"edges of occurrences that the assembly holds"));
    RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(object.Path());
    bool listed = false;
    for (std::size_t index = 0; index < entities.size() && !listed; ++index) {
      // Both entity and path must match, since one part can be placed several times. An edge
      // picked through occurrences A and B is listed twice; picked twice through A, it is listed
      // once.
      listed = entities[index] == entity && paths[index] == path;
    }
    if (!listed) {
      // Both lists grow together: entities[i] is seen through paths[i]. The sets made from them
      // later rely on this.
      entities.push_back(entity);
      paths.push_back(std::move(path));
    }
  }
  return S_OK;
}

// The participants named, or else the occurrences of the paths, each once, in order.
std::vector<RDxOccurrencePath> ParticipantsOf(const std::vector<RDxOccurrencePath>& named,
                                              const std::vector<RDxOccurrencePath>& paths) {
  // Named participants replace the occurrences of the picked geometry; the two are not merged. The
  // named list is passed on as it came, repeats included.
  if (!named.empty()) {
    return named;
  }
  std::vector<RDxOccurrencePath> participants;
  for (const RDxOccurrencePath& path : paths) {
    // Several picks often share an occurrence: paths A, B, A give the participants A, B.
    if (std::ranges::find(participants, path) == participants.end()) {
      participants.push_back(path);
    }
  }
  return participants;
}

// Turns the caller's code into the stored type. An unknown code gives nothing, which lets the
// caller refuse it by name.
std::optional<RDxChamferTypeEnum> ChamferKindOf(LONG type) {
  switch (type) {
    case kDistanceChamfer:
      return RDxChamferTypeEnum::kDistance;
    case kDistanceAndAngleChamfer:
      return RDxChamferTypeEnum::kDistanceAndAngle;
    case kTwoDistancesChamfer:
      return RDxChamferTypeEnum::kTwoDistances;
    default:
      return std::nullopt;
  }
}

// Null when the document that holds the node is not an assembly, as for a feature of a part.
// Callers must test the result.
RDxAssembly* AssemblyOf(const RDxNode& node) {
  return KxMetaCast<RDxAssembly>(node.GetFragment()->GetContainer());
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateExtrusionCut(
    RDxAssembly& assembly, const KxExtrusionValues& values,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  // Cleared before the first check, so a refused call does not leave the caller with an old
  // pointer.
  feature = nullptr;
  KX_TRY(KxRequireAssemblyCut(values.operation));
  KX_TRY(KxCheckExtrusionValues(values));
  // The profile must live in the assembly's own document, as the extrusion is created there; a
  // sketch of one of its parts is refused.
  KX_REQUIRE(values.profile->GetFragment() == assembly.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kOtherDocument));
  return KxMakeAssemblyFeature(
      assembly, L"Extrusion", RDxAssemblyFeatureKind::kExtrude, RDxExtrusion::kTemplate.stem,
      participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        auto* extrusion = fragment.Create<RDxExtrusion>();
        // Handed out before the writes that can fail, so KxMakeAssemblyFeature knows the primitive
        // even when the callback returns an error.
        primitive = extrusion;
        KX_TRY(KxWriteExtrusionStates(*extrusion, values));
        // Written after the other states so that the operation ends as a cut, whatever
        // KxWriteExtrusionStates stored.
        extrusion->SetValue(RDxBodyModifyingFeature::kOperation, RDxOperationEnum::kCut);
        return S_OK;
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::CreateHoleFeature(
    RDxAssembly& assembly, const KxHoleInputs& inputs,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  // The placement is checked against the assembly's document before anything is created. The
  // participants go on as given, since a hole has no picked geometry to take them from.
  KX_TRY(KxCheckHolePlacement(*assembly.GetFragment(), inputs.placement, L"placement"));
  return KxMakeAssemblyFeature(
      assembly, L"Hole", RDxAssemblyFeatureKind::kHole, RDxHole::kTemplate.stem, participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        auto* hole = fragment.Create<RDxHole>();
        primitive = hole;
        return KxWriteHoleStates(*hole, inputs);
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::CreateChamferFeature(
    RDxAssembly& assembly, LONG type, const KxChamferInput& input,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  const std::optional<RDxChamferTypeEnum> kind = ChamferKindOf(type);
  KX_REQUIRE(kind, KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode));
  // Stops would limit the chamfer to part of an edge. They are refused openly rather than dropped
  // without a word.
  KX_REQUIRE(input.stops.empty(),
             KxFailBecause(E_INVALIDARG, L"an assembly's chamfer takes no partial edges"));
  std::vector<MIxEDGE> edges;
  std::vector<RDxOccurrencePath> paths;
  KX_TRY(ReadOccurrenceEntities(assembly, input.edges, L"edges", edges, paths));
  // One bad edge already failed the call above, so the list is empty here only if no edges were
  // passed. The first edge and its path are used below and need this check.
  KX_REQUIRE(!edges.empty(), KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  // A face that the first edge bounds, in its occurrence.
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> facePaths;
  // A chamfer with one distance is the same on both sides and needs no face. The other two types
  // must know on which side the first value is measured, so the face is required.
  if (*kind != RDxChamferTypeEnum::kDistance) {
    KX_TRY(ReadOccurrenceEntities(assembly, {input.face}, L"face", faces, facePaths));
    const std::vector<MIxFACE> bounded = edges.front().Related<MIxFACE>();
    // The face must be seen through the same occurrence as the first edge, not merely belong to
    // the same part: the matching face of a second placement is refused. Reading one object
    // without failure yields one entry, so front() exists.
    KX_REQUIRE(facePaths.front() == paths.front() &&
                   std::ranges::find(bounded, faces.front()) != bounded.end(),
               KxFailBecause(E_INVALIDARG, L"face does not bound the first of the edges"));
  }
  return KxMakeAssemblyFeature(
      assembly, L"Chamfer", RDxAssemblyFeatureKind::kChamfer, RDxChamfer::kTemplate.stem,
      ParticipantsOf(participants, paths),
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        primitive = fragment.Create<RDxFeature>(RDxChamfer::kTemplate);
        // The edges are stored with their paths, because the entity alone does not tell which
        // placement of the part is meant.
        primitive->SetState(RDxChamfer::kEdges, RDxEdgeSet::Create(fragment, edges, paths));
        // `faces` stays empty for a chamfer with one distance, and the face state is then left
        // unset.
        if (!faces.empty()) {
          primitive->SetState(RDxChamfer::kFace, RDxFaceSet::Create(fragment, faces, facePaths));
        }
        return KxWriteChamferValues(*primitive, *kind, input, false, 0);
      },
      feature);
}

namespace {

// A fillet of the part's template over entities of the part that the occurrence places.
template <class Input>
HRESULT CreateFillet(RDxAssembly& assembly, const RDxOccurrencePath& occurrence, const Input& input,
                     const std::vector<RDxOccurrencePath>& participants,
                     RDxBodyModifyingFeature*& feature) {
  // Shared by the three fillet calls, which differ only in the type of their input. Here the
  // occurrence is checked; the entities in the input are left to KxWriteFilletInOccurrence, which
  // gets the occurrence along with them. Without named participants the fillet acts on that one
  // occurrence.
  feature = nullptr;
  KX_REQUIRE(KxIsOccurrencePathOf(assembly, occurrence), E_INVALIDARG);
  return KxMakeAssemblyFeature(
      assembly, L"Fillet", RDxAssemblyFeatureKind::kFillet, RDxFillet::kTemplate.stem,
      ParticipantsOf(participants, {occurrence}),
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        primitive = fragment.Create<RDxFeature>(RDxFillet::kTemplate);
        return KxWriteFilletInOccurrence(*primitive, occurrence, input);
      },
      feature);
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateFilletFeature(
    RDxAssembly& assembly, const RDxOccurrencePath& occurrence, const KxEdgeFilletInput& input,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  return CreateFillet(assembly, occurrence, input, participants, feature);
}

HRESULT KxAssemblyFeatureEditor::CreateFilletFeature(
    RDxAssembly& assembly, const RDxOccurrencePath& occurrence, const KxFaceFilletInput& input,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  return CreateFillet(assembly, occurrence, input, participants, feature);
}

HRESULT KxAssemblyFeatureEditor::CreateFilletFeature(
    RDxAssembly& assembly, const RDxOccurrencePath& occurrence, const KxFullRoundFilletInput& input,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  return CreateFillet(assembly, occurrence, input, participants, feature);
}

// Move faces.

HRESULT KxAssemblyFeatureEditor::CreateMoveFaceFeature(
    RDxAssembly& assembly, const KxMoveFaceInputs& inputs,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  std::vector<RDxOccurrencePath> paths;
  // One path is taken per face, repeats included. ParticipantsOf drops the repeats when it falls
  // back on these paths.
  for (const FBxPathedObject& face : inputs.faces) {
    paths.push_back(RDxOccurrenceUtil::GetPath(face.Path()));
  }
  // Without faces there is nothing to move, and CheckPaths would let an empty list through.
  KX_REQUIRE(!paths.empty(), E_INVALIDARG);
  KX_TRY(CheckPaths(assembly, paths));
  return KxMakeAssemblyFeature(
      assembly, L"Move Face", RDxAssemblyFeatureKind::kMoveFace, RDxMoveFace::kTemplate.stem,
      ParticipantsOf(participants, paths),
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        primitive = fragment.Create<RDxFeature>(RDxMoveFace::kTemplate);
        // Gets the whole input again together with the assembly, as only the paths of the faces
        // have been looked at so far.
        return KxWriteMoveFaceInAssembly(*primitive, assembly, inputs);
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::CreateSlotFeature(
    RDxAssembly& assembly, SlotDefinition& definition,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  // A slot is filed under the hole kind with its own name stem, so the kind alone does not tell a
  // slot from a hole. The primitive is created by KxWriteSlotPrimitive and not in the callback, as
  // the definition goes there whole.
  return KxMakeAssemblyFeature(
      assembly, L"Slot", RDxAssemblyFeatureKind::kHole, L"Slot", participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        return KxWriteSlotPrimitive(fragment, definition, primitive);
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::CreateThreadFeature(RDxAssembly& assembly,
                                                     const FBxPathedObject& face,
                                                     const FBxPathedObject* startEdge,
                                                     const KxThreadInput& input,
                                                     RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
  // One face goes in, so on success `faces` and `paths` hold exactly one entry. That path becomes
  // the only participant, which is why this call takes no list of them.
  KX_TRY(ReadOccurrenceEntities(assembly, {face}, L"face", faces, paths));
  std::vector<MIxEDGE> edges;
  std::vector<RDxOccurrencePath> edgePaths;
  // The start edge is optional. When given, it must be seen through the occurrence of the face,
  // since the same edge in another placement lies elsewhere in the assembly.
  if (startEdge) {
    KX_TRY(ReadOccurrenceEntities(assembly, {*startEdge}, L"startEdge", edges, edgePaths));
    KX_REQUIRE(edgePaths.front() == paths.front(),
               KxRefuseArgument(E_INVALIDARG, L"startEdge", KxArgumentFault::kWrongKind,
                                L"an edge seen through the face's occurrence"));
  }
  // Works on a copy, so the caller's input stays as it was. Its face and start edge are replaced
  // by the entities read above, and the check has to follow that, or it would judge the wrong
  // ones.
  KxThreadInput read = input;
  read.face = faces.front();
  read.startEdge = edges.empty() ? MIxEDGE() : edges.front();
  KX_TRY(KxCheckThreadInput(read));
  return KxMakeAssemblyFeature(
      assembly, L"Thread", RDxAssemblyFeatureKind::kThread, RDxThread::kTemplate.stem, paths,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        primitive = fragment.Create<RDxFeature>(RDxThread::kTemplate);
        // A thread over the full length stores no edge set, even if the caller passed a start
        // edge.
        RDxEdgeSet* kept =
            read.fullLength ? nullptr : RDxEdgeSet::Create(fragment, edges, edgePaths);
        return KxWriteThreadStates(*primitive, read, *RDxFaceSet::Create(fragment, faces, paths),
                                   kept);
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::ChangeParticipants(RDxBodyModifyingFeature& feature,
                                                    const std::vector<RDxOccurrencePath>& added,
                                                    const std::vector<RDxBodyOverrider*>& removed) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxAssembly* assembly = AssemblyOf(feature);
  KX_REQUIRE(assembly, E_FAIL);
  // Both lists are checked in full before the transaction opens, so a bad path or a participant of
  // another feature is refused before anything is deleted.
  KX_TRY(CheckPaths(*assembly, added));
  for (const RDxBodyOverrider* participant : removed) {
    KX_REQUIRE(participant && !participant->IsDeleted() && participant->GetFeature() == &feature,
               E_INVALIDARG);
  }
  return feature.Transact(L"Edit Participants", [&]() -> HRESULT {
    // Removals come first, so the search for existing participants below runs after these have
    // been deleted.
    for (RDxBodyOverrider* participant : removed) {
      KX_TRY(participant->Delete());
    }
    for (const RDxOccurrencePath& path : added) {
      // An occurrence that already takes part is skipped, which keeps a feature from holding two
      // overriders for one path.
      if (!feature.FindParticipant(path)) {
        feature.GetFragment()->Create<RDxBodyOverrider>(&feature, path);
      }
    }
    return S_OK;
  });
}

HRESULT KxAssemblyFeatureEditor::AddParticipant(RDxBodyModifyingFeature& feature,
                                                const RDxOccurrencePath& path) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxAssembly* assembly = AssemblyOf(feature);
  KX_REQUIRE(assembly, E_FAIL);
  KX_REQUIRE(KxIsOccurrencePathOf(*assembly, path), E_INVALIDARG);
  // Adding a participant that is already there succeeds without opening a transaction.
  if (feature.FindParticipant(path)) {
    return S_OK;
  }
  return feature.Transact(L"Add Participant",
                          [&] { feature.GetFragment()->Create<RDxBodyOverrider>(&feature, path); });
}

HRESULT KxAssemblyFeatureEditor::RemoveParticipant(RDxBodyModifyingFeature& feature,
                                                   RDxBodyOverrider& participant) {
  KX_REQUIRE(!feature.IsDeleted() && !participant.IsDeleted(), E_FAIL);
  // Stops a participant of another feature from being deleted through this one.
  KX_REQUIRE(participant.GetFeature() == &feature, E_INVALIDARG);
  return participant.Delete();
}

HRESULT KxAssemblyFeatureEditor::RenameFeature(RDxBodyModifyingFeature& feature,
                                               const std::wstring& name) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return feature.Transact(L"Rename", [&] {
    feature.SetName(name);
    // Emptied along with the rename, so a label set earlier does not go on standing for the old
    // name.
    feature.SetBrowserLabel({});
  });
}

HRESULT KxAssemblyFeatureEditor::SuppressFeature(RDxBodyModifyingFeature& feature,
                                                 bool suppressed) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // Asked before the shortcut below, so a change that is not allowed is refused even where the
  // state would stay the same.
  KX_TRY(KxRefuseUnsuppressingUnderInput(feature, suppressed));
  // Compares with the feature's direct suppression. If that already matches, no transaction is
  // opened.
  if (feature.IsDirectlySuppressed() == suppressed) {
    return S_OK;
  }
  return feature.Transact(suppressed ? L"Suppress" : L"Unsuppress",
                          [&] { feature.SetSuppressed(suppressed); });
}

HRESULT KxAssemblyFeatureEditor::MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // The marker is a node of the document, not of the feature; a document that has none gives
  // E_FAIL.
  RDxStopNode* marker = feature.GetFragment()->GetStopNode();
  KX_REQUIRE(marker, E_FAIL);
  return feature.Transact(L"Move End of Features", [&] {
    // The marker moves and the feature stays in place: put before the feature, it leaves it past
    // the end; put after, it keeps it within.
    return before ? marker->MoveBefore(feature) : marker->MoveAfter(feature);
  });
}

HRESULT KxAssemblyFeatureEditor::DeleteFeature(RDxBodyModifyingFeature& feature) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  return feature.Delete();
}

HRESULT KxAssemblyFeatureEditor::GetExtrusionValues(const RDxBodyModifyingFeature& feature,
                                                    KxExtrusionValues& values) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  const auto* primitive = KxMetaCast<RDxExtrusion>(feature.GetPrimitive());
  // Both tests are needed: the kind tells what the feature is filed as, and the cast gives null
  // for a primitive that is missing or of another type.
  KX_REQUIRE(feature.GetKind() == RDxAssemblyFeatureKind::kExtrude && primitive, E_INVALIDARG);
  KX_TRY(KxReadExtrusionStates(*primitive, values));
  // Set here whatever the states say, so the values read can be changed and passed back to
  // RedefineExtrusionCut, which checks the operation.
  values.operation = kCutOperation;
  return S_OK;
}

HRESULT KxAssemblyFeatureEditor::RedefineExtrusionCut(RDxBodyModifyingFeature& feature,
                                                      const KxExtrusionValues& values) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  auto* primitive = KxMetaCast<RDxExtrusion>(feature.GetPrimitive());
  KX_REQUIRE(feature.GetKind() == RDxAssemblyFeatureKind::kExtrude && primitive, E_INVALIDARG);
  KX_TRY(KxRequireAssemblyCut(values.operation));
  // Unlike at creation, the check is given the extrusion being edited, so it can judge the values
  // with that extrusion in view.
  KX_TRY(KxCheckExtrusionValues(values, primitive));
  KX_REQUIRE(values.profile->GetFragment() == feature.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kOtherDocument));
  // An assembly's cut changes no body of its own: the participants are what it acts on.
  KX_REQUIRE(values.bodies.empty(), E_INVALIDARG);
  // Writes into the existing primitive instead of making a new feature, so the participants are
  // left as they are.
  return feature.Transact(L"Edit Extrusion", [&]() -> HRESULT {
    KX_TRY(KxWriteExtrusionStates(*primitive, values));
    // Repeated after the states, as at creation, so the edited extrusion remains a cut.
    primitive->SetValue(RDxBodyModifyingFeature::kOperation, RDxOperationEnum::kCut);
    return S_OK;
  });
}

/*
 * Makes and edits chamfer features, with each change run inside a named transaction. The three
 * create calls share CreateChamfer, which takes the fragment from the first edge and passes a new
 * feature to WriteChamfer; EditChamfer passes an existing one to the same function. WriteChamfer
 * settles edges, face and affected bodies, and leaves type, values, flags and stretches to
 * KxWriteChamferValues. Whatever adds or drops a stretch ends in SetStopStates, which keeps the
 * feature's dimensions in step with the lengths that remain.
 */
#include "chamfer_editor.h"

#include <algorithm>
#include <optional>

#include "annomodel/feature_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "modelquery/fbx_object.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr wchar_t kChamferName[] = L"Chamfer";
constexpr wchar_t kEditChamferName[] = L"Edit Chamfer";

bool IsChamfer(const RDxFeature& chamfer) {
  return !chamfer.IsDeleted() && chamfer.GetTemplateGUID() == RDxChamfer::g_guid;
}

// The code arrives as a plain number, so an unknown one gives no type, and EditChamfer refuses it
// before it opens a transaction.
std::optional<RDxChamferTypeEnum> ChamferTypeOf(LONG code) {
  switch (code) {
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

// An object of another kind gives an empty entity. The edge or face built from it is then empty
// too, which the two callers below treat as unusable.
MIxENTITY ChamferInputEntity(const FBxPathedObject& object) {
  const auto* modelerObject = object.As<MIxFBxObject>();
  return modelerObject ? modelerObject->Entity() : MIxENTITY();
}

// The edges as they are now; empty when one is missing or they lie in more than one part.
std::vector<MIxEDGE> ChamferEdgesOf(const std::vector<FBxPathedObject>& objects) {
  std::vector<MIxEDGE> edges;
  const RDxFragment* fragment = nullptr;
  for (const FBxPathedObject& object : objects) {
    const MIxEDGE edge(ChamferInputEntity(object));
    RDxBody* body = edge ? edge.Body() : nullptr;
    // The first edge sets the fragment that the later ones must share. One bad edge empties the
    // whole result, so a chamfer is not made on just a part of the selection.
    if (!body || (fragment && body->GetFragment() != fragment)) {
      return {};
    }
    fragment = body->GetFragment();
    // Repeats are dropped and the order of first appearance stays: A, B, A gives A, B. The order
    // matters because WriteChamfer matches the face against the front edge.
    if (std::ranges::find(edges, edge) == edges.end()) {
      edges.push_back(edge);
    }
  }
  if (fragment && !KxIsA<RDxPart>(fragment->GetContainer())) {
    return {};
  }
  return edges;
}

// A face that the first edge bounds, or null.
MIxFACE ChamferFaceOf(const FBxPathedObject& object, const MIxEDGE& first) {
  const MIxFACE face(ChamferInputEntity(object));
  // Being on the same body is not enough: the face must be among those related to the edge. An
  // empty face fails as well, so the caller has a single result to test.
  const std::vector<MIxFACE> bounded = first.Related<MIxFACE>();
  return face && std::ranges::find(bounded, face) != bounded.end() ? face : MIxFACE();
}

// One distance serves both sides of an edge alike, so no face has to tell them apart. The other
// two types need one.
bool ChamferTakesFace(RDxChamferTypeEnum type) {
  return type != RDxChamferTypeEnum::kDistance;
}

// Within a transaction. A number without a text that equals the present value keeps the
// expression, where there is one to keep.
HRESULT WriteChamferValue(RDxFeature& chamfer, RDxStateSlot<RDxReal> slot,
                          const KxFeatureValue& value, RDxUnitKind kind, bool keepSame) {
  const RDxReal* present = chamfer.GetState(slot);
  // With a present value of 0.5 that comes from an expression, the number 0.5 without text returns
  // here and the expression survives; 0.6, or a text, goes on to SetParameter. The comparison is
  // exact, and an empty slot is always written.
  if (keepSame && present && value.text.empty() && present->GetValue() == value.number) {
    return S_OK;
  }
  return chamfer.SetParameter(slot, value.Input(), kind);
}

// Which of the three lengths of a stretch a PartialChamferLengthModeEnum derives.
std::optional<std::size_t> ChamferDerivedLengthOf(LONG mode) {
  // The results index the texts, values and lengths of a stretch, where 0 is the first, 1 the
  // middle and 2 the last. The codes must not be used as indexes themselves.
  switch (mode) {
    case kDerivedMiddleLength:
      return 1;
    case kDerivedFirstLength:
      return 0;
    case kDerivedLastLength:
      return 2;
    default:
      return std::nullopt;
  }
}

// Within a transaction. Each length of the stretch is shown as a dimension of the chamfer.
HRESULT MakeStopState(RDxFeature& chamfer, const KxEdgeStopStateInput& input, std::size_t driven,
                      RDxEdgeStopState*& state) {
  RDxFragment& fragment = *chamfer.GetFragment();
  KX_REQUIRE(!input.edges.empty() &&
                 std::ranges::all_of(input.edges,
                                     [](const MIxEDGE& edge) { return static_cast<bool>(edge); }),
             E_INVALIDARG);
  std::array<RDxReal*, 3> lengths = {};
  for (std::size_t index = 0; index < 3; ++index) {
    // The derived length takes its number even where a text was given, since it must not follow an
    // expression of its own. With driven 2 and texts "d1", "", "d2", the first length follows "d1"
    // and the other two take their numbers.
    const RDxParameterInput value = input.texts[index].empty() || index == driven
                                        ? RDxParameterInput(input.values[index])
                                        : RDxParameterInput(input.texts[index]);
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, value, RDxUnitKind::kLength, lengths[index]));
    chamfer.AddAttribute<UCxFeatureDimensionStateAttr>(lengths[index]);
  }
  state = fragment.CreateHelper<RDxEdgeStopState>(RDxEdgeSet::Create(fragment, input.edges),
                                                  lengths, input.userModified);
  // The state is built from all three lengths alike; only this call marks which of them is
  // derived, and SetStopLength later refuses to set that one.
  state->SetDrivenLength(driven);
  return S_OK;
}

std::vector<RDxEdgeStopState*> StopStatesOf(const RDxFeature& chamfer) {
  const RDxEdgeStopStateSet* set = chamfer.GetState(RDxChamfer::kStopStates);
  return set ? set->GetEdgeStopStates() : std::vector<RDxEdgeStopState*>();
}

// Within a transaction: the chamfer's stretches become `states`, and the dimensions of the
// lengths of those that it lets go go with them.
void SetStopStates(RDxFeature& chamfer, const std::vector<RDxEdgeStopState*>& states) {
  // The lengths that survive are gathered first and compared by identity, so a stretch present
  // both before and after keeps its dimensions. That is why callers pass the old state objects on
  // rather than make them again.
  std::vector<const RDxReal*> kept;
  for (const RDxEdgeStopState* state : states) {
    for (std::size_t index = 0; index < 3; ++index) {
      kept.push_back(state->GetLength(index));
    }
  }
  for (const RDxEdgeStopState* state : StopStatesOf(chamfer)) {
    for (std::size_t index = 0; index < 3; ++index) {
      const RDxReal* length = state->GetLength(index);
      if (std::ranges::find(kept, length) != kept.end()) {
        continue;
      }
      for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(chamfer)) {
        if (dimension->GetFeatureDimReal() == length) {
          chamfer.RemoveAttribute(*dimension);
        }
      }
    }
  }
  // No stretches is stored as a cleared slot, not as an empty set. StopStatesOf reads a missing
  // set as an empty list, so callers need not tell the two apart.
  if (states.empty()) {
    chamfer.ClearState(RDxChamfer::kStopStates);
  } else {
    chamfer.SetState(RDxChamfer::kStopStates,
                     chamfer.GetFragment()->CreateHelper<RDxEdgeStopStateSet>(states));
  }
}

// Within a transaction: new stretches after those there are, all deriving the mode's length.
HRESULT AppendStopStates(RDxFeature& chamfer, const std::vector<KxEdgeStopStateInput>& inputs,
                         LONG mode) {
  const std::optional<std::size_t> driven = ChamferDerivedLengthOf(mode);
  KX_REQUIRE(driven, E_INVALIDARG);
  std::vector<RDxEdgeStopState*> states = StopStatesOf(chamfer);
  // The mode holds for the whole chamfer: if two stretches derive their last length and a third is
  // added with kDerivedFirstLength, all three then derive index 0.
  for (RDxEdgeStopState* state : states) {
    state->SetDrivenLength(*driven);
  }
  for (const KxEdgeStopStateInput& input : inputs) {
    // emplace_back adds a null entry and MakeStopState fills it through the reference, which stays
    // valid because the vector does not grow during the call. On failure the local list is dropped
    // before SetStopStates could dereference the null.
    KX_TRY(MakeStopState(chamfer, input, *driven, states.emplace_back()));
  }
  SetStopStates(chamfer, states);
  return S_OK;
}

// Within a transaction: the whole chamfer, or what an edit gives it.
HRESULT WriteChamfer(RDxFeature& chamfer, RDxChamferTypeEnum type, const KxChamferInput& input,
                     bool edit, LONG code = kDerivedLastLength) {
  RDxFragment& fragment = *chamfer.GetFragment();
  std::vector<MIxEDGE> edges = ChamferEdgesOf(input.edges);
  // ChamferEdgesOf returns an empty list both for no input and for unusable input. Testing the
  // input itself lets only an edit that names no edges fall back to the stored ones; unusable
  // edges are refused below.
  if (edit && input.edges.empty()) {
    const RDxEdgeSet* present = chamfer.GetState(RDxChamfer::kEdges);
    KX_REQUIRE(present, E_FAIL);
    edges = present->GetEdges();
  }
  KX_REQUIRE(!edges.empty(), KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  // An assembly's chamfer keeps its edges as its occurrences show them, and takes no edges of a
  // part's own here.
  const bool inPart = KxIsA<RDxPart>(fragment.GetContainer());
  KX_REQUIRE(inPart || (edit && input.edges.empty() && input.face.IsNull() && input.stops.empty()),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                              L"none of a part's own, for a chamfer of an assembly"));
  if (!edit || !input.edges.empty()) {
    chamfer.SetState(RDxChamfer::kEdges, RDxEdgeSet::Create(fragment, edges));
  }
  // A face left over from another type is dropped here. Going back from a plain distance to two
  // distances therefore needs a face in the input, or the check in the last branch fails.
  if (!ChamferTakesFace(type)) {
    chamfer.ClearState(RDxChamfer::kFace);
  } else if (!edit || !input.face.IsNull()) {
    const MIxFACE face = ChamferFaceOf(input.face, edges.front());
    KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                                      L"a face that the first edge bounds"));
    chamfer.SetState(RDxChamfer::kFace, RDxFaceSet::Create(fragment, std::span(&face, 1)));
  } else {
    KX_REQUIRE(chamfer.GetState(RDxChamfer::kFace), E_INVALIDARG);
  }
  // The stored type is compared here because KxWriteChamferValues overwrites it first. On creation
  // or a change of type, numbers are written even if they equal the present ones, which replaces
  // their expressions.
  KX_TRY(KxWriteChamferValues(chamfer, type, input,
                              edit && chamfer.GetValue(RDxChamfer::kType) == type, code));
  if (!inPart) {
    return S_OK;
  }
  RDxBodies bodies;
  // Several edges often share a body, so each body is listed once. An assembly's chamfer has
  // returned by now and keeps the bodies it had.
  for (const MIxEDGE& edge : edges) {
    if (std::ranges::find(bodies, edge.Body()) == bodies.end()) {
      bodies.push_back(edge.Body());
    }
  }
  return chamfer.SetAffectedBodies(bodies);
}

}  // namespace

HRESULT KxWriteChamferValues(RDxFeature& chamfer, RDxChamferTypeEnum type,
                             const KxChamferInput& input, bool keepSame, LONG code) {
  chamfer.SetValue(RDxChamfer::kType, type);
  KX_TRY(WriteChamferValue(chamfer, RDxChamfer::kDistance, input.first, RDxUnitKind::kLength,
                           keepSame));
  // Each type clears the slots it does not use, so no value of the former type lingers. `second`
  // changes its meaning with the type: an angle for kDistanceAndAngle, a length for kTwoDistances,
  // and unread for kDistance.
  switch (type) {
    case RDxChamferTypeEnum::kDistance:
      chamfer.ClearState(RDxChamfer::kSecondDistance);
      chamfer.ClearState(RDxChamfer::kAngle);
      break;
    case RDxChamferTypeEnum::kDistanceAndAngle:
      chamfer.ClearState(RDxChamfer::kSecondDistance);
      KX_TRY(WriteChamferValue(chamfer, RDxChamfer::kAngle, input.second, RDxUnitKind::kAngle,
                               keepSame));
      break;
    case RDxChamferTypeEnum::kTwoDistances:
      chamfer.ClearState(RDxChamfer::kAngle);
      KX_TRY(WriteChamferValue(chamfer, RDxChamfer::kSecondDistance, input.second,
                               RDxUnitKind::kLength, keepSame));
      break;
  }
  chamfer.SetValue(RDxChamfer::kSmoothChain, input.smoothChain);
  chamfer.SetValue(RDxChamfer::kDistanceOption, input.distanceOption);
  chamfer.SetValue(RDxChamfer::kOption, input.option);
  if (!input.stops.empty()) {
    // Clearing first makes AppendStopStates start from none, so given stretches replace the old
    // ones and the old dimensions go. Input without stretches skips this and leaves the present
    // ones alone.
    SetStopStates(chamfer, {});
    KX_TRY(AppendStopStates(chamfer, input.stops, code));
  }
  return S_OK;
}

namespace {

HRESULT CreateChamfer(RDxChamferTypeEnum type, const KxChamferInput& input, RDxFeature*& chamfer) {
  chamfer = nullptr;
  // The edges are resolved here only to find the fragment that must run the transaction;
  // WriteChamfer resolves them again for its own use.
  const std::vector<MIxEDGE> edges = ChamferEdgesOf(input.edges);
  KX_REQUIRE(!edges.empty(), KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kEmpty));
  RDxFragment& fragment = *edges.front().Body()->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(kChamferName, [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(RDxChamfer::kTemplate);
    return WriteChamfer(*made, type, input, false);
  }));
  // The feature is handed out only after the transaction has succeeded; on failure the caller is
  // left with null.
  chamfer = made;
  return S_OK;
}

}  // namespace

HRESULT KxChamferEditor::CreateDistanceChamfer(const KxChamferInput& input, RDxFeature*& chamfer) {
  return CreateChamfer(RDxChamferTypeEnum::kDistance, input, chamfer);
}

HRESULT KxChamferEditor::CreateDistanceAndAngleChamfer(const KxChamferInput& input,
                                                       RDxFeature*& chamfer) {
  return CreateChamfer(RDxChamferTypeEnum::kDistanceAndAngle, input, chamfer);
}

HRESULT KxChamferEditor::CreateTwoDistancesChamfer(const KxChamferInput& input,
                                                   RDxFeature*& chamfer) {
  return CreateChamfer(RDxChamferTypeEnum::kTwoDistances, input, chamfer);
}

HRESULT KxChamferEditor::EditChamfer(RDxFeature& chamfer, LONG type, const KxChamferInput& input,
                                     LONG code) {
  const std::optional<RDxChamferTypeEnum> kind = ChamferTypeOf(type);
  KX_REQUIRE(IsChamfer(chamfer) && kind, E_INVALIDARG);
  // The mode is checked even when the input has no stretches, so a wrong code fails before the
  // transaction.
  KX_REQUIRE(code >= kDerivedMiddleLength && code <= kDerivedLastLength, E_INVALIDARG);
  return chamfer.Transact(kEditChamferName, [&]() -> HRESULT {
    return WriteChamfer(chamfer, *kind, input, true, code);
  });
}

HRESULT KxChamferEditor::AddStopStates(RDxFeature& chamfer,
                                       const std::vector<KxEdgeStopStateInput>& states, LONG mode) {
  KX_REQUIRE(IsChamfer(chamfer) && ChamferDerivedLengthOf(mode), E_INVALIDARG);
  // An assembly's chamfer takes no stretches of a part's edges.
  KX_REQUIRE(KxIsA<RDxPart>(chamfer.GetFragment()->GetContainer()),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                              L"none of a part's own, for a chamfer of an assembly"));
  return chamfer.Transact(kEditChamferName,
                          [&]() -> HRESULT { return AppendStopStates(chamfer, states, mode); });
}

HRESULT KxChamferEditor::SetStopLength(RDxFeature& chamfer, const std::wstring& name,
                                       const std::wstring& text) {
  KX_REQUIRE(IsChamfer(chamfer), E_INVALIDARG);
  for (RDxEdgeStopState* state : StopStatesOf(chamfer)) {
    for (std::size_t index = 0; index < 3; ++index) {
      RDxReal* length = state->GetLength(index);
      if (!length || length->GetName() != name) {
        continue;
      }
      // A derived length follows from the others and cannot be set, which gives E_FAIL. A name
      // that no length of the chamfer bears falls through the loops to E_INVALIDARG.
      KX_REQUIRE(!state->IsLengthDriven(index), E_FAIL);
      return chamfer.Transact(kEditChamferName,
                              [&] { return RDxParamUtil::SetParameter(*length, text); });
    }
  }
  return E_INVALIDARG;
}

HRESULT KxChamferEditor::RemoveStopState(RDxFeature& chamfer, RDxEdgeStopState& state) {
  KX_REQUIRE(IsChamfer(chamfer), E_INVALIDARG);
  std::vector<RDxEdgeStopState*> states = StopStatesOf(chamfer);
  // The match is by identity, so a state of another chamfer erases nothing and is refused.
  // Removing A from A, B leaves B with its dimensions; removing the last one clears the slot.
  KX_REQUIRE(std::erase(states, &state) == 1, E_INVALIDARG);
  return chamfer.Transact(kEditChamferName, [&] { SetStopStates(chamfer, states); });
}

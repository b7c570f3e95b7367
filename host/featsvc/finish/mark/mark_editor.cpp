/*
 * Checks a marking record against its part and writes it into a marking feature, either a new one
 * or one under edit. The checks run before a transaction opens; inside it the sets are stored
 * first, since the body to mark may be found from the inputs that the mark then holds. An edit
 * starts with BeginMarkEdit, which loads the record and gives out a handle, and ends with
 * EndMarkEdit, which demands that handle. CleanAfterMarkEdit reloads the record from the mark if
 * the handle is still held.
 */
#include "mark_editor.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/string.h"
#include "featsvc/appearances.h"

namespace {

constexpr wchar_t kEditMarkName[] = L"Edit Mark";

bool IsMarkOf(const RDxFeature& mark, const RDxPart& part) {
  return !mark.IsDeleted() && KxIsA<RDxMarkingFeature>(&mark) && RDxComponentOf(&mark) == &part;
}

bool IsMarkable(const RDxNode* node, const RDxPart& part) {
  return node && !node->IsDeleted() && RDxComponentOf(node) == &part &&
         (KxIsA<RDxCurve2>(node) || KxIsA<RDxString>(node));
}

// Whatever the record holds that a mark cannot take.
HRESULT Check(KxMarkingData& data) {
  RDxPart& part = data.GetPart();
  for (const KxMarkingSet* set : data.GetMarkingSets()) {
    KX_REQUIRE(KxIsMarkStyleName(set->GetStyleName()),
               KxFailBecause(E_INVALIDARG, L"the style of a geometry set is no mark style"));
    // A set with nothing selected passes, since all_of holds for an empty range.
    KX_REQUIRE(std::ranges::all_of(set->GetSelectionSet(),
                                   [&](const RDxNode* node) { return IsMarkable(node, part); }),
               KxFailBecause(E_INVALIDARG,
                             L"a geometry set holds what is no curve or text of a "
                             L"sketch of the part"));
  }
  // A wrapped mark that was set to go both ways keeps that, and goes one way while it is wrapped.
  if (data.IsWrap()) {
    KX_REQUIRE(!data.GetWrapFaces().empty(),
               KxFailBecause(E_INVALIDARG, L"a wrapped mark has no faces to wrap onto"));
  }
  // The faces are checked even when the mark is not wrapped, although Store then keeps none of
  // them.
  for (const MIxFACE& face : data.GetWrapFaces()) {
    KX_REQUIRE(face && part.GetBody(face),
               KxFailBecause(E_INVALIDARG, L"a face to wrap onto is no face of the part"));
  }
  return S_OK;
}

// The body of the faces that it wraps onto, else the solid that its curves lie on once the mark
// holds them, else the last solid of the part.
RDxBody* BodyOf(KxMarkingData& data, const RDxFeature* mark = nullptr) {
  // The first face alone decides the body. Check has already made sure that it belongs to the
  // part.
  if (data.IsWrap() && !data.GetWrapFaces().empty()) {
    return data.GetPart().GetBody(data.GetWrapFaces().front());
  }
  // Before the mark exists there are no stored inputs to ask about, so the choice falls through to
  // the last solid.
  if (RDxBody* under = mark ? mark->GetSolidUnderInputs() : nullptr) {
    return under;
  }
  const std::vector<RDxBody*> solids = data.GetPart().GetSolidBodies();
  return solids.empty() ? nullptr : solids.back();
}

// The record's sets become the mark's marking states: a set that has one keeps it. Within a
// transaction.
void Store(RDxMarkingFeature& mark, KxMarkingData& data) {
  RDxFragment& fragment = *mark.GetFragment();
  RDxNodes states;
  for (const KxMarkingSet* set : data.GetMarkingSets()) {
    RDxMarkingState* state = set->GetState();
    // A state deleted since the record was loaded cannot be reused, so its set gets a new one.
    if (!state || state->IsDeleted()) {
      state = fragment.CreateHelper<RDxMarkingState>();
    }
    state->SetStyle(set->GetStyleName());
    state->SetInputs(set->GetSelectionSet());
    states.push_back(state);
  }
  RDxMarkingSet* wires = mark.GetState(RDxMarkingFeature::kMarkingSet);
  if (!wires) {
    wires = fragment.CreateHelper<RDxMarkingSet>();
    mark.SetState(RDxMarkingFeature::kMarkingSet, wires);
  }
  // The whole list is replaced, in the record's order. If the mark held states A and B and the
  // record now has B and a new set, the list becomes B and the new state, and A drops out.
  wires->SetDependencies(std::move(states));
  mark.SetValue(RDxMarkingFeature::kWrapped, data.IsWrap());
  // An unwrapped mark gets an empty face set, so that faces from an earlier wrap do not linger.
  mark.SetState(
      RDxMarkingFeature::kWrapFaces,
      RDxFaceSet::Create(fragment, data.IsWrap() ? data.GetWrapFaces() : std::vector<MIxFACE>()));
  mark.SetValue(RDxMarkingFeature::kReversed, data.IsReverse());
  mark.SetValue(RDxMarkingFeature::kBothWays, data.IsTwoWay());
  mark.SetValue(RDxMarkingFeature::kAutomaticChain, data.IsAutomaticChain());
}

}  // namespace

HRESULT KxMarkEditor::CreateMark(KxMarkingData& data, RDxFeature*& mark) {
  mark = nullptr;
  KX_TRY(Check(data));
  // Only creation demands a set; EndMarkEdit accepts a record without one.
  KX_REQUIRE(data.GetSetCount() > 0,
             KxFailBecauseOfArgument(E_INVALIDARG, L" holds no geometry set to mark"));
  // Asked once without the mark, so that a part with no solid fails before anything is made. The
  // answer may change once the inputs are stored, so it is asked again inside.
  RDxBody* body = BodyOf(data);
  KX_REQUIRE(body, KxFailBecause(E_FAIL, L"the part has no solid body to mark"));
  RDxFragment& fragment = *data.GetPart().GetFragment();
  RDxMarkingFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Mark", [&]() -> HRESULT {
    made = fragment.Create<RDxMarkingFeature>();
    Store(*made, data);
    RDxBody* const bodies[] = {BodyOf(data, made)};
    return made->SetAffectedBodies(bodies);
  }));
  mark = made;
  return S_OK;
}

HRESULT KxMarkEditor::BeginMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) {
  handle = nullptr;
  KX_REQUIRE(IsMarkOf(mark, data.GetPart()), E_INVALIDARG);
  data.Load(static_cast<RDxMarkingFeature&>(mark));
  data.SetFeature(static_cast<RDxMarkingFeature*>(&mark));
  handle = &mark;
  return S_OK;
}

HRESULT KxMarkEditor::EndMarkEdit(RDxFeature& mark, KxMarkingData& data, RDxFeature*& handle) {
  KX_REQUIRE(handle == &mark && IsMarkOf(mark, data.GetPart()), E_INVALIDARG);
  KX_TRY(Check(data));
  auto& marking = static_cast<RDxMarkingFeature&>(mark);
  RDxBody* body = BodyOf(data);
  KX_REQUIRE(body, KxFailBecause(E_FAIL, L"the part has no solid body to mark"));
  KX_TRY(mark.Transact(kEditMarkName, [&]() -> HRESULT {
    Store(marking, data);
    // The affected bodies are set again only when the edit has moved the mark to another body.
    if (RDxBody* under = BodyOf(data, &mark); mark.GetAffectedBodies() != RDxBodies{under}) {
      RDxBody* const bodies[] = {under};
      return mark.SetAffectedBodies(bodies);
    }
    return S_OK;
  }));
  // The handle is cleared only on success; after a failure it still names the mark, so the edit
  // can be ended again or cleaned up.
  handle = nullptr;
  return S_OK;
}

void KxMarkEditor::CleanAfterMarkEdit(KxMarkingData& data, RDxFeature*& handle) {
  // After a successful EndMarkEdit the handle is null and the record stays as it is. Otherwise
  // reloading drops the changes that were not stored.
  if (handle && !handle->IsDeleted() && KxIsA<RDxMarkingFeature>(handle)) {
    data.Load(static_cast<RDxMarkingFeature&>(*handle));
  }
  handle = nullptr;
}

/*
 * Creates combine features from a base body and tool bodies, and edits their inputs or operation.
 * The client's operation code is translated and the bodies are checked before a transaction opens,
 * so a refused argument changes nothing. Creation and SetCombineInputs share Fill, which writes
 * the tools and the operation and makes the base the one affected body.
 */
#include "combine_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

constexpr wchar_t kEditCombineName[] = L"Edit Combine";

// An unknown code returns false and leaves the output as it was, so callers must test the result
// before using the operation.
bool OperationOf(LONG code, RDxOperationEnum& operation) {
  switch (code) {
    case kJoinOperation:
      operation = RDxOperationEnum::kJoin;
      return true;
    case kCutOperation:
      operation = RDxOperationEnum::kCut;
      return true;
    case kIntersectOperation:
      operation = RDxOperationEnum::kIntersect;
      return true;
    case kNewBodyOperation:
      operation = RDxOperationEnum::kNewBody;
      return true;
  }
  return false;
}

HRESULT RefuseOperation() {
  return KxRefuseArgument(E_INVALIDARG, L"operation", KxArgumentFault::kUnknownCode);
}

bool IsCombine(const RDxFeature& combine) {
  return !combine.IsDeleted() && KxIsA<RDxCombine>(&combine);
}

// Solids of the fragment, the base not among the tools, and at least one tool.
HRESULT CheckBodies(const RDxFragment& fragment, const RDxBody& base, const RDxBodies& tools) {
  // The null test serves the tool list, whose entries are pointers; the base arrives as a
  // reference and shares the same test.
  const auto isOfPart = [&](const RDxBody* body) {
    return body && !body->IsDeleted() && body->GetFragment() == &fragment;
  };
  KX_REQUIRE(!tools.empty(),
             KxRefuseArgument(E_INVALIDARG, L"toolBodies", KxArgumentFault::kEmpty));
  KX_REQUIRE(isOfPart(&base), KxRefuseArgument(E_INVALIDARG, L"baseBody",
                                               KxArgumentFault::kWrongKind, L"a body of the part"));
  KX_REQUIRE(std::ranges::all_of(tools, isOfPart),
             KxRefuseArgument(E_INVALIDARG, L"toolBodies", KxArgumentFault::kWrongKind,
                              L"bodies of the part"));
  KX_REQUIRE(std::ranges::find(tools, &base) == tools.end(),
             KxFailBecause(E_INVALIDARG, L"toolBodies holds the base body"));
  return S_OK;
}

// Within a transaction.
HRESULT Fill(RDxFeature& combine, RDxBody& base, const RDxBodies& tools,
             RDxOperationEnum operation) {
  RDxFragment& fragment = *combine.GetFragment();
  combine.SetState(RDxCombine::kToolBodies, fragment.CreateHelper<RDxBodyStateSet>(tools));
  combine.SetValue(RDxCombine::kOperation, operation);
  RDxBody* affected = &base;
  return combine.SetAffectedBodies(std::span(&affected, 1));
}

}  // namespace

HRESULT KxCombineEditor::CreateCombineFeature(RDxPart& part, RDxBody& base, const RDxBodies& tools,
                                              LONG operation, bool keepToolBodies,
                                              RDxFeature*& combine) {
  combine = nullptr;
  RDxOperationEnum value{};
  KX_REQUIRE(OperationOf(operation, value), RefuseOperation());
  RDxFragment& fragment = *base.GetFragment();
  // CheckBodies compares the base with the fragment taken from that same base, so this is the test
  // that ties it to the given part.
  KX_REQUIRE(fragment.GetContainer() == &part,
             KxRefuseArgument(E_INVALIDARG, L"baseBody", KxArgumentFault::kOtherDocument));
  KX_TRY(CheckBodies(fragment, base, tools));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Combine", [&]() -> HRESULT {
    made = fragment.Create<RDxCombine>();
    // Written here and not in Fill, so SetCombineInputs leaves the choice made at creation as it
    // is.
    made->SetValue(RDxCombine::kKeepToolBodies, keepToolBodies);
    return Fill(*made, base, tools, value);
  }));
  combine = made;
  return S_OK;
}

HRESULT KxCombineEditor::SetCombineInputs(RDxFeature& combine, RDxBody& base,
                                          const RDxBodies& tools, LONG operation) {
  RDxOperationEnum value{};
  // This must precede CheckBodies, which is given the fragment of the combine.
  KX_REQUIRE(IsCombine(combine), E_INVALIDARG);
  KX_REQUIRE(OperationOf(operation, value), RefuseOperation());
  KX_TRY(CheckBodies(*combine.GetFragment(), base, tools));
  return combine.Transact(kEditCombineName, [&] { return Fill(combine, base, tools, value); });
}

HRESULT KxCombineEditor::SetCombineOperation(RDxFeature& combine, LONG operation) {
  RDxOperationEnum value{};
  // The translation runs inside the condition, so value is set by the time the transaction writes
  // it.
  KX_REQUIRE(IsCombine(combine) && OperationOf(operation, value), E_INVALIDARG);
  return combine.Transact(kEditCombineName,
                          [&] { combine.SetValue(RDxCombine::kOperation, value); });
}

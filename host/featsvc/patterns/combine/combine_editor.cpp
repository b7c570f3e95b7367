#include "combine_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

constexpr wchar_t kEditCombineName[] = L"Edit Combine";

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

bool IsCombine(const RDxFeature& combine) {
  return !combine.IsDeleted() && KxIsA<RDxCombine>(&combine);
}

// Solids of the fragment, the base not among the tools, and at least one tool.
HRESULT CheckBodies(const RDxFragment& fragment, const RDxBody& base, const RDxBodies& tools) {
  const auto isOfPart = [&](const RDxBody* body) {
    return body && !body->IsDeleted() && body->GetFragment() == &fragment;
  };
  KX_REQUIRE(!tools.empty() && isOfPart(&base) && std::ranges::all_of(tools, isOfPart),
             E_INVALIDARG);
  KX_REQUIRE(std::ranges::find(tools, &base) == tools.end(), E_INVALIDARG);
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
  KX_REQUIRE(OperationOf(operation, value), E_INVALIDARG);
  RDxFragment& fragment = *base.GetFragment();
  KX_REQUIRE(fragment.GetContainer() == &part, E_INVALIDARG);
  KX_TRY(CheckBodies(fragment, base, tools));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Combine", [&]() -> HRESULT {
    made = fragment.Create<RDxCombine>();
    made->SetValue(RDxCombine::kKeepToolBodies, keepToolBodies);
    return Fill(*made, base, tools, value);
  }));
  combine = made;
  return S_OK;
}

HRESULT KxCombineEditor::SetCombineInputs(RDxFeature& combine, RDxBody& base,
                                          const RDxBodies& tools, LONG operation) {
  RDxOperationEnum value{};
  KX_REQUIRE(IsCombine(combine) && OperationOf(operation, value), E_INVALIDARG);
  KX_TRY(CheckBodies(*combine.GetFragment(), base, tools));
  return combine.Transact(kEditCombineName, [&] { return Fill(combine, base, tools, value); });
}

HRESULT KxCombineEditor::SetCombineOperation(RDxFeature& combine, LONG operation) {
  RDxOperationEnum value{};
  KX_REQUIRE(IsCombine(combine) && OperationOf(operation, value), E_INVALIDARG);
  return combine.Transact(kEditCombineName,
                          [&] { combine.SetValue(RDxCombine::kOperation, value); });
}

/*
 * Makes knit features over a list of input features and edits their inputs, tolerance and option.
 * The calls that write check the features they are given before they open a transaction.
 * CheckInputs turns the inputs into nodes, SetInputs stores those nodes as the knit's input set,
 * and GetKnitInputs reads that set back as bodies.
 */
#include "knit_editor.h"

#include "apikit/early_return.h"

namespace {

bool IsKnit(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == RDxKnit::g_guid;
}

// Features of one fragment, none of them deleted or the knit itself.
HRESULT CheckInputs(const std::vector<RDxFeature*>& inputs, const RDxFeature* knit,
                    RDxNodes& nodes) {
  KX_REQUIRE(!inputs.empty(), E_INVALIDARG);
  const RDxFragment* fragment = knit ? knit->GetFragment() : inputs.front()->GetFragment();
  for (RDxFeature* input : inputs) {
    KX_REQUIRE(input && !input->IsDeleted() && input != knit, E_INVALIDARG);
    // For a new knit the first input sets the fragment that the rest must match; for an edit the
    // knit's own fragment does.
    KX_REQUIRE(input->GetFragment() == fragment, E_INVALIDARG);
    nodes.push_back(input);
  }
  return S_OK;
}

void SetInputs(RDxFeature& knit, const RDxNodes& inputs) {
  // Puts a new set in place of the old one, so callers pass the full list and not just additions.
  knit.SetState(RDxKnit::kInputs, knit.GetFragment()->CreateHelper<RDxKnitInputSet>(inputs));
}

}  // namespace

HRESULT KxKnitEditor::CreateKnitFeature(const std::vector<RDxFeature*>& inputs, double tolerance,
                                        bool option, RDxFeature*& feature) {
  feature = nullptr;
  RDxNodes nodes;
  KX_TRY(CheckInputs(inputs, nullptr, nodes));
  RDxFragment& fragment = *inputs.front()->GetFragment();
  RDxFeature* created = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Knit", [&]() -> HRESULT {
    created = fragment.Create<RDxFeature>(RDxKnit::kTemplate);
    SetInputs(*created, nodes);
    KX_TRY(created->SetParameter(RDxKnit::kTolerance, tolerance, RDxUnitKind::kLength));
    created->SetValue(RDxKnit::kOption, option);
    return created->StartBody(false);
  }));
  // Set only once the transaction has succeeded, so a failure leaves the caller with null.
  feature = created;
  return S_OK;
}

HRESULT KxKnitEditor::SetKnitInputs(RDxFeature& feature, const std::vector<RDxFeature*>& inputs) {
  KX_REQUIRE(IsKnit(feature), E_INVALIDARG);
  RDxNodes nodes;
  KX_TRY(CheckInputs(inputs, &feature, nodes));
  return feature.Transact(L"Edit Knit", [&] { SetInputs(feature, nodes); });
}

HRESULT KxKnitEditor::GetKnitInputs(const RDxFeature& feature, std::vector<RDxBody*>& surfaces) {
  surfaces.clear();
  KX_REQUIRE(IsKnit(feature), E_INVALIDARG);
  const RDxKnitInputSet* inputs = feature.GetState(RDxKnit::kInputs);
  // A knit without an input set is a failure, not an empty answer.
  KX_REQUIRE(inputs, E_FAIL);
  for (RDxNode* input : inputs->GetFeatures()) {
    const auto* source = KxMetaCast<RDxFeature>(input);
    // An input that is not a feature gives null, so the result keeps the count and order of the
    // input set.
    surfaces.push_back(source ? source->GetOutputBody() : nullptr);
  }
  return S_OK;
}

HRESULT KxKnitEditor::SetKnitOptions(RDxFeature& feature, bool option, double tolerance) {
  KX_REQUIRE(IsKnit(feature), E_INVALIDARG);
  return feature.Transact(L"Edit Knit", [&]() -> HRESULT {
    KX_TRY(feature.SetParameter(RDxKnit::kTolerance, tolerance, RDxUnitKind::kLength));
    feature.SetValue(RDxKnit::kOption, option);
    return S_OK;
  });
}

/*
 * Reads and writes one boolean on freeform body features, refusing deleted features and other
 * templates with E_INVALIDARG; only the write opens a transaction.
 */
#include "freeform_body_editor.h"

#include "apikit/early_return.h"

namespace {

bool IsFreeformBody(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == RDxFreeformFeature::g_guid;
}

}  // namespace

HRESULT KxFreeformBodyEditor::GetFreeformFlag(const RDxFeature& feature, bool& flag) {
  KX_REQUIRE(IsFreeformBody(feature), E_INVALIDARG);
  // A feature that has never stored the flag reads as false, not as a failure.
  flag = feature.GetValue(RDxFreeformFeature::kFreeformFlag).value_or(false);
  return S_OK;
}

HRESULT KxFreeformBodyEditor::SetFreeformFlag(RDxFeature& feature, bool flag) {
  KX_REQUIRE(IsFreeformBody(feature), E_INVALIDARG);
  return feature.Transact(L"Edit Freeform Body",
                          [&] { feature.SetValue(RDxFreeformFeature::kFreeformFlag, flag); });
}

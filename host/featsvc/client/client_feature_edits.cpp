/*
 * Gives a client feature an appearance or style by applying it to its member features through the
 * common operations. Both public methods differ only in the call they pass to EditMembers, which
 * owns the loop and the transaction.
 */
#include "client_feature_edits.h"

#include "apikit/early_return.h"
#include "compmodel/client_feature.h"
#include "dsgmodel/feature.h"

namespace {

// Each member feature in turn, in one transaction; the first failure undoes them all.
template <class Edit>
HRESULT EditMembers(RDxClientFeature& feature, const Edit& edit) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  return feature.Transact(L"Change Appearance", [&]() -> HRESULT {
    // Children that are no RDxFeature are skipped without an error, so a client feature with none
    // that qualify succeeds unchanged.
    for (RDxNode* member : feature.GetChildren()) {
      if (auto* memberFeature = KxMetaCast<RDxFeature>(member)) {
        // KxCommonFeatureEditor opens a transaction of its own for each member; those run inside
        // the one opened here.
        KX_TRY(edit(*memberFeature));
      }
    }
    return S_OK;
  });
}

}  // namespace

HRESULT KxClientFeatureColorEditor::SetClientFeatureAppearance(RDxClientFeature& feature,
                                                               StyleSourceTypeEnum source,
                                                               const std::wstring& name) {
  return EditMembers(
      feature, [&](RDxFeature& member) { return common_.SetAppearance(member, source, name); });
}

HRESULT KxClientFeatureColorEditor::SetClientFeatureStyle(RDxClientFeature& feature,
                                                          StyleSourceTypeEnum source,
                                                          const VARIANT& style) {
  return EditMembers(feature,
                     [&](RDxFeature& member) { return common_.SetStyle(member, source, style); });
}

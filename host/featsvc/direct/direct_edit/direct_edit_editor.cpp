/*
 * Applies suppression, styles and three-flag operations to a direct edit group by repeating the
 * common editor's single-feature call over the children of the group. Each method first refuses a
 * deleted target with E_INVALIDARG, then runs its loop inside one transaction, so a group edit is
 * one named step. The first failure ends the loop and becomes the result of the transaction's
 * body.
 */
#include "direct_edit_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/features/patterns/move.h"

namespace {

bool IsLive(const RDxNode& node) {
  return !node.IsDeleted();
}

// The operations of a group that carry a style of their own: all but its transformations.
std::vector<RDxFeature*> StyledOperations(const RDxDirectFeature& group) {
  std::vector<RDxFeature*> operations;
  for (RDxNode* child : group.GetChildren()) {
    auto* feature = KxMetaCast<RDxFeature>(child);
    // The cast gives null for a child that is not a feature, so the template is read only from
    // features. Children {feature A, transformation, feature B, other node} give {A, B}.
    if (feature && feature->GetTemplateGUID() != RDxTransformation::g_guid) {
      operations.push_back(feature);
    }
  }
  return operations;
}

}  // namespace

HRESULT KxDirectEditEditor::SetDirectEditSuppressed(RDxDirectFeature& group, bool suppressed) {
  KX_REQUIRE(IsLive(group), E_INVALIDARG);
  return group.Transact(L"Suppress Feature", [&]() -> HRESULT {
    // The group itself is set before its children; if it refuses, no child is tried.
    KX_TRY(common_.SetFeatureSuppressed(group, suppressed));
    for (RDxNode* child : group.GetChildren()) {
      KX_TRY(common_.SetFeatureSuppressed(*child, suppressed));
    }
    return S_OK;
  });
}

HRESULT KxDirectEditEditor::SetDirectEditColorStyle(RDxDirectFeature& group,
                                                    StyleSourceTypeEnum source,
                                                    const VARIANT& style) {
  KX_REQUIRE(IsLive(group), E_INVALIDARG);
  return group.Transact(L"Change Appearance", [&]() -> HRESULT {
    // A group with only transformations gives an empty list, and the call succeeds without a
    // change.
    for (RDxFeature* operation : StyledOperations(group)) {
      KX_TRY(common_.SetStyle(*operation, source, style));
    }
    return S_OK;
  });
}

HRESULT KxDirectEditEditor::SetDirectEditAppearance(RDxDirectFeature& group,
                                                    StyleSourceTypeEnum source,
                                                    const std::wstring& name) {
  KX_REQUIRE(IsLive(group), E_INVALIDARG);
  return group.Transact(L"Change Appearance", [&]() -> HRESULT {
    for (RDxFeature* operation : StyledOperations(group)) {
      KX_TRY(common_.SetAppearance(*operation, source, name));
    }
    return S_OK;
  });
}

HRESULT KxDirectEditEditor::ApplyDirectEditGroupOperation(RDxDirectFeature& group, bool first,
                                                          bool second, bool third) {
  KX_REQUIRE(IsLive(group), E_INVALIDARG);
  return group.Transact(L"Delete Feature", [&]() -> HRESULT {
    for (RDxNode* child : group.GetChildren()) {
      KX_TRY(common_.ApplyThreeFlagOperation(*child, first, second, third));
    }
    // The group comes last, so its children are listed and handled before the operation reaches
    // it.
    return common_.ApplyThreeFlagOperation(group, first, second, third);
  });
}

HRESULT KxDirectEditEditor::ApplyDirectEditOperationFlags(RDxFeature& operation, bool first,
                                                          bool second, bool third) {
  // A feature without the child attribute is not an operation of a direct edit group and is
  // refused, even if it is live.
  KX_REQUIRE(IsLive(operation) && KxFindAttribute<RDxDirectFeatureChildAttr>(&operation),
             E_INVALIDARG);
  return operation.Transact(L"Delete Feature", [&] {
    return common_.ApplyThreeFlagOperation(operation, first, second, third);
  });
}

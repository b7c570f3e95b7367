/*
 * Carries out the edits that features of different kinds have in common: name, suppression,
 * sharing, operation, bodies and appearance. Arguments are mostly checked before a transaction is
 * opened on the feature, and a failure inside it is returned to the caller. Plain and conditional
 * suppression share one piece of state, the RDxConditionalSuppressInfo among the feature's
 * dependencies, and each of them removes it before setting its own. SetStyle only finds the name
 * of an appearance and leaves the change to SetAppearance.
 */
#include "common_editor.h"

#include <algorithm>

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "appearances.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/color.h"
#include "dsgmodel/features/suppress_info.h"
#include "objstore/services.h"
#include "paramcore/browser_collector.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "paramcore/units/unit_util.h"
#include "platform/text.h"

namespace {

constexpr wchar_t kEditFeatureName[] = L"Edit Feature";

// Only the nodes of that label are visited: a rename costs what it touches, not the part's size.
bool IsFeatureNameTaken(const RDxNode& feature, const std::wstring& name) {
  const RDxFragment& fragment = *feature.GetFragment();
  return std::ranges::any_of(fragment.GetNodesLabeled(name), [&](const RDxNode* other) {
    // The feature itself is left out, so giving it the name it already has succeeds. Nodes that
    // are not shown in the browser, or are neither feature nor collector, do not block a name.
    return other != &feature && KxIsA<RDxFeature, RDxBrowserCollector>(other) &&
           RDxBrowserUtil::IsShownIn(*other, fragment);
  });
}

// Makes the value that the parameter is compared with, of the same kind as the parameter. It
// creates nodes, so it must run inside the caller's transaction.
HRESULT MakeRightSide(const KxSuppressionCondition& condition, RDxFragment& fragment,
                      RDxScalar*& rightSide) {
  if (const auto* real = KxMetaCast<RDxReal>(&condition.parameter)) {
    // The helper starts at 0 with the parameter's unit type, so that the expression is read in the
    // same kind of unit. An expression that cannot be read makes SetExpression fail, and that
    // result is passed on.
    auto* number = fragment.CreateHelper<RDxReal>(0, real->GetUnitType());
    rightSide = number;
    return number->SetExpression(condition.value);
  }
  const std::optional<bool> truth = RDxUnitUtil::ParseBooleanExpression(condition.value);
  // Anything that is not a real must be a boolean parameter with a text that reads as true or
  // false; other kinds are refused.
  KX_REQUIRE(truth.has_value() && KxIsA<RDxBool>(&condition.parameter), E_INVALIDARG);
  rightSide = fragment.CreateHelper<RDxBool>(*truth);
  return S_OK;
}

}  // namespace

HRESULT KxCommonFeatureEditor::RenameFeature(RDxNode& feature, const std::wstring& name) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  KX_REQUIRE(!IsFeatureNameTaken(feature, name),
             KxFailBecause(E_INVALIDARG, L"Name is the name of another feature"));
  return feature.Transact(L"Rename Feature", [&] {
    feature.SetName(name);
    // Emptied together with the rename, so that no label set earlier remains beside the new name.
    feature.SetBrowserLabel({});
  });
}

HRESULT KxCommonFeatureEditor::ToggleAdaptive(RDxFeature& feature) {
  return feature.Transact(kEditFeatureName, [&] { feature.SetAdaptive(!feature.IsAdaptive()); });
}

HRESULT KxCommonFeatureEditor::SetFeatureShared(RDxFeature& feature, bool shared) {
  return feature.Transact(L"Share Feature", [&] { feature.SetShared(shared); });
}

HRESULT KxRefuseUnsuppressingUnderInput(const RDxNode& feature, bool suppressed) {
  const RDxNode* input = suppressed ? nullptr : feature.SuppressingInput();
  // Here the macro is the way out with success: S_OK is returned when the feature is being
  // suppressed or no suppressed input holds it back. Only the remaining case builds the message.
  KX_REQUIRE(input, S_OK);
  return KxFailBecause(E_FAIL, feature.GetName() + L" stays suppressed while " + input->GetName() +
                                   L", which it is made from, is suppressed");
}

HRESULT KxCommonFeatureEditor::SetFeatureSuppressed(RDxNode& feature, bool suppressed) {
  KX_TRY(KxRefuseUnsuppressingUnderInput(feature, suppressed));
  return feature.Transact(L"Suppress Feature", [&] {
    // A direct choice replaces a condition set by SetConditionalSuppression; if it stayed, the
    // feature would still depend on it.
    feature.RemoveDependency(RDxConditionalSuppressInfo::Of(feature));
    feature.SetSuppressed(suppressed);
  });
}

HRESULT KxCommonFeatureEditor::SetConditionalSuppression(RDxNode& feature,
                                                         const KxSuppressionCondition& condition) {
  const auto* code = std::ranges::find(kConditionOfComparison, condition.condition);
  KX_REQUIRE(code != std::end(kConditionOfComparison), E_INVALIDARG);
  // The parameter may belong to another fragment, but it must be in the same database as the
  // feature.
  KX_REQUIRE(condition.parameter.Database() == feature.Database(), E_INVALIDARG);
  // The place in the table is the comparison: a match at index 2 becomes the RDxComparison with
  // value 2. The table must therefore keep the order of that enumeration.
  const auto comparison = static_cast<RDxComparison>(code - kConditionOfComparison);
  return feature.Transact(L"Suppress Feature", [&]() -> HRESULT {
    RDxFragment& fragment = *feature.GetFragment();
    RDxScalar* rightSide = nullptr;
    KX_TRY(MakeRightSide(condition, fragment, rightSide));
    // The old condition is removed before the new one is added, so that the feature holds one at a
    // time and Of cannot pick up the new one by mistake.
    feature.RemoveDependency(RDxConditionalSuppressInfo::Of(feature));
    feature.AddDependency(fragment.CreateHelper<RDxConditionalSuppressInfo>(&condition.parameter,
                                                                            comparison, rightSide));
    return S_OK;
  });
}

// Deletes the feature; none of the three flags is read.
HRESULT KxCommonFeatureEditor::ApplyThreeFlagOperation(RDxNode& feature, bool, bool, bool) {
  return feature.Delete();
}

HRESULT KxCommonFeatureEditor::MoveEndOfFeatures(RDxNode& feature, bool before) {
  // The marker belongs to the fragment, so moving it affects the whole part; the feature only says
  // where it goes.
  RDxStopNode* marker = feature.GetFragment()->GetStopNode();
  return feature.Transact(L"Move End of Features", [&] {
    return before ? marker->MoveBefore(feature) : marker->MoveAfter(feature);
  });
}

HRESULT KxCommonFeatureEditor::SetFeatureOperation(RDxFeature& feature, LONG operation) {
  // A feature that has no operation cannot be given one here.
  KX_REQUIRE(feature.GetOperation(), E_FAIL);
  return feature.Transact(kEditFeatureName, [&] { return feature.SetOperation(operation); });
}

HRESULT KxCommonFeatureEditor::SetAffectedBodies(RDxFeature& feature, const RDxBodies& bodies) {
  return feature.Transact(kEditFeatureName, [&]() -> HRESULT {
    return bodies == feature.GetOutputBodies() ? S_OK : feature.SetAffectedBodies(bodies);
  });
}

HRESULT KxCommonFeatureEditor::ApplyObjectOperation(RDxFeature& feature, IUnknown* body) {
  RDxBodies bodies = feature.GetAffectedBodies();
  // Takes one body out of a copy of the affected bodies: from A, B and C with B given, A and C
  // remain. When nothing is erased, the feature does not act on that body and the argument is
  // refused.
  KX_REQUIRE(std::erase(bodies, KxBodyOfObject(body)) > 0,
             KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kWrongKind,
                              L"a body that the feature acts on"));
  // The last body cannot be taken away, since the feature would have nothing left to act on.
  KX_REQUIRE(!bodies.empty(), E_FAIL);
  return SetAffectedBodies(feature, bodies);
}

HRESULT KxCommonFeatureEditor::SetStyle(RDxFeature& feature, StyleSourceTypeEnum source,
                                        const VARIANT& style) {
  std::wstring name;
  // The style is looked at only for kOwnStyle. For other sources it is ignored, whatever it holds,
  // and the name stays empty.
  if (source == kOwnStyle) {
    CComVariant object;
    KX_TRY(KxUtil::DereferenceVariant(style, object));
    KX_REQUIRE(SUCCEEDED(object.ChangeType(VT_DISPATCH)),
               KxRefuseArgument(E_INVALIDARG, L"style", KxArgumentFault::kWrongKind));
    const CComQIPtr<Asset> asset(object.pdispVal);
    // Catches both a null object and an object that is no appearance.
    KX_REQUIRE(asset, KxRefuseArgument(E_INVALIDARG, L"style", KxArgumentFault::kWrongKind));
    auto* appearances = KxGetInterface<IKxAppearanceService>(&feature);
    KX_REQUIRE(appearances, E_FAIL);
    KX_TRY(appearances->ReadAppearanceName(asset, name));
  }
  return SetAppearance(feature, source, name);
}

HRESULT KxCommonFeatureEditor::SetAppearance(RDxFeature& feature, StyleSourceTypeEnum source,
                                             const std::wstring& name) {
  const bool own = source == kOwnStyle;
  // A name matters only for an own style, where it must be a valid appearance name. Sources other
  // than the three known ones are refused.
  KX_REQUIRE(own ? KxIsAppearanceName(name) : source == kStyleFromPart || source == kStyleFromBody,
             E_INVALIDARG);
  return feature.Transact(L"Change Appearance", [&]() -> HRESULT {
    // The former colour goes first, so that the feature has at most one colour node.
    if (RDxFFColor* former = RDxFFColor::Of(feature)) {
      KX_TRY(former->Delete());
    }
    // Taking the style from the body is expressed by having no colour node at all. The other two
    // create one: with the given name for an own style, or with kAsPart for the part's style.
    if (source != kStyleFromBody) {
      feature.GetFragment()->Create<RDxFFColor>(&feature, RDxFFColorType::kNamed,
                                                own ? name : std::wstring(RDxFFColor::kAsPart));
    }
    return S_OK;
  });
}

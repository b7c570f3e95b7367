#include "asmmodel/features/assembly_feature_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "browsetree/entry.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "featsvc/sketched/extrude/extrude_editor.h"
#include "paramcore/fragment.h"
#include "paramcore/stop_node.h"

namespace {

// A path that the assembly sees: each instance in the component that the one before it places,
// the first in the assembly itself.
bool IsPathOf(const RDxAssembly& assembly, const RDxOccurrencePath& path) {
  if (path.IsEmpty() || !path.IsValid()) {
    return false;
  }
  const RDxComponent* within = &assembly;
  for (const auto& instance : path.GetInstances()) {
    if (instance->GetFragment() != within->GetFragment()) {
      return false;
    }
    within = instance->GetComponent();
  }
  return true;
}

// The unsuppressed occurrences that the assembly places itself, in browser order. The browser's
// top level is walked, not every node of the assembly, which grows with its features.
std::vector<RDxComponentInstance*> TopLevelInstancesOf(const RDxFragment& fragment) {
  std::vector<RDxComponentInstance*> instances;
  for (const BKxEntry* entry : fragment.RootEntry().Children()) {
    auto* instance = KxMetaCast<RDxComponentInstance>(entry->Subject());
    if (instance && !instance->IsDeleted() && instance->IsUnsuppressed() &&
        std::ranges::find(instances, instance) == instances.end()) {
      instances.push_back(instance);
    }
  }
  return instances;
}

RDxAssembly* AssemblyOf(const RDxNode& node) {
  return KxMetaCast<RDxAssembly>(node.GetFragment()->GetContainer());
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateExtrusionCut(
    RDxAssembly& assembly, const KxExtrusionValues& values,
    const std::vector<RDxOccurrencePath>& participants, RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  KX_REQUIRE(values.operation == kCutOperation, E_INVALIDARG);
  KX_TRY(KxCheckExtrusionValues(values));
  RDxFragment& fragment = *assembly.GetFragment();
  KX_REQUIRE(values.profile->GetFragment() == &fragment, E_INVALIDARG);
  for (const RDxOccurrencePath& path : participants) {
    KX_REQUIRE(IsPathOf(assembly, path), E_INVALIDARG);
  }
  RDxBodyModifyingFeature* made = nullptr;
  KX_TRY(assembly.Transact(L"Extrusion", [&]() -> HRESULT {
    // The primitive has neither a name nor a place of its own: the feature has them.
    auto* primitive = fragment.Create<RDxExtrusion>();
    primitive->RemoveFromBrowser();
    primitive->SetName({});
    const std::wstring name = fragment.NextName(RDxExtrusion::kTemplate.stem);
    KX_TRY(KxWriteExtrusionStates(*primitive, values));
    primitive->SetValue(RDxBodyModifyingFeature::kOperation, RDxOperationEnum::kCut);
    made = fragment.Create<RDxBodyModifyingFeature>(RDxAssemblyFeatureKind::kExtrude, primitive);
    made->SetName(name);
    made->ShowInBrowser();
    if (!participants.empty()) {
      for (const RDxOccurrencePath& path : participants) {
        if (!made->FindParticipant(path)) {
          fragment.Create<RDxBodyOverrider>(made, path);
        }
      }
      return S_OK;
    }
    for (RDxComponentInstance* instance : TopLevelInstancesOf(fragment)) {
      if (AssemblyFeatureUtils::ToolMeets(*primitive, *instance)) {
        RDxOccurrencePath path;
        path.Append(instance);
        fragment.Create<RDxBodyOverrider>(made, std::move(path));
      }
    }
    return S_OK;
  }));
  feature = made;
  return S_OK;
}

HRESULT KxAssemblyFeatureEditor::AddParticipant(RDxBodyModifyingFeature& feature,
                                                const RDxOccurrencePath& path) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxAssembly* assembly = AssemblyOf(feature);
  KX_REQUIRE(assembly, E_FAIL);
  KX_REQUIRE(IsPathOf(*assembly, path), E_INVALIDARG);
  if (feature.FindParticipant(path)) {
    return S_OK;
  }
  return feature.Transact(L"Add Participant",
                          [&] { feature.GetFragment()->Create<RDxBodyOverrider>(&feature, path); });
}

HRESULT KxAssemblyFeatureEditor::RemoveParticipant(RDxBodyModifyingFeature& feature,
                                                   RDxBodyOverrider& participant) {
  KX_REQUIRE(!feature.IsDeleted() && !participant.IsDeleted(), E_FAIL);
  KX_REQUIRE(participant.GetFeature() == &feature, E_INVALIDARG);
  return participant.Delete();
}

HRESULT KxAssemblyFeatureEditor::RenameFeature(RDxBodyModifyingFeature& feature,
                                               const std::wstring& name) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  KX_REQUIRE(!name.empty(), E_INVALIDARG);
  return feature.Transact(L"Rename", [&] {
    feature.SetName(name);
    feature.SetBrowserLabel({});
  });
}

HRESULT KxAssemblyFeatureEditor::SuppressFeature(RDxBodyModifyingFeature& feature,
                                                 bool suppressed) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  if (feature.IsDirectlySuppressed() == suppressed) {
    return S_OK;
  }
  return feature.Transact(suppressed ? L"Suppress" : L"Unsuppress",
                          [&] { feature.SetSuppressed(suppressed); });
}

HRESULT KxAssemblyFeatureEditor::MoveEndOfFeatures(RDxBodyModifyingFeature& feature, bool before) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxStopNode* marker = feature.GetFragment()->GetStopNode();
  KX_REQUIRE(marker, E_FAIL);
  return feature.Transact(L"Move End of Features", [&] {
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
  KX_REQUIRE(feature.GetKind() == RDxAssemblyFeatureKind::kExtrude && primitive, E_INVALIDARG);
  KX_TRY(KxReadExtrusionStates(*primitive, values));
  values.operation = kCutOperation;
  return S_OK;
}

HRESULT KxAssemblyFeatureEditor::RedefineExtrusionCut(RDxBodyModifyingFeature& feature,
                                                      const KxExtrusionValues& values) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  auto* primitive = KxMetaCast<RDxExtrusion>(feature.GetPrimitive());
  KX_REQUIRE(feature.GetKind() == RDxAssemblyFeatureKind::kExtrude && primitive, E_INVALIDARG);
  KX_REQUIRE(values.operation == kCutOperation, E_INVALIDARG);
  KX_TRY(KxCheckExtrusionValues(values, primitive));
  KX_REQUIRE(values.profile->GetFragment() == feature.GetFragment(), E_INVALIDARG);
  // An assembly's cut changes no body of its own: the participants are what it acts on.
  KX_REQUIRE(values.bodies.empty(), E_INVALIDARG);
  return feature.Transact(L"Edit Extrusion", [&]() -> HRESULT {
    KX_TRY(KxWriteExtrusionStates(*primitive, values));
    primitive->SetValue(RDxBodyModifyingFeature::kOperation, RDxOperationEnum::kCut);
    return S_OK;
  });
}

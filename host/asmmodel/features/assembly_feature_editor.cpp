#include "asmmodel/features/assembly_feature_editor.h"

#include "apikit/early_return.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "featsvc/sketched/extrude/extrude_editor.h"
#include "paramcore/fragment.h"
#include "paramcore/stop_node.h"

namespace {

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
  KX_REQUIRE(values.profile->GetFragment() == assembly.GetFragment(), E_INVALIDARG);
  return KxMakeAssemblyFeature(
      assembly, L"Extrusion", RDxAssemblyFeatureKind::kExtrude, RDxExtrusion::kTemplate.stem,
      participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        auto* extrusion = fragment.Create<RDxExtrusion>();
        primitive = extrusion;
        KX_TRY(KxWriteExtrusionStates(*extrusion, values));
        extrusion->SetValue(RDxBodyModifyingFeature::kOperation, RDxOperationEnum::kCut);
        return S_OK;
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::AddParticipant(RDxBodyModifyingFeature& feature,
                                                const RDxOccurrencePath& path) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxAssembly* assembly = AssemblyOf(feature);
  KX_REQUIRE(assembly, E_FAIL);
  KX_REQUIRE(KxIsOccurrencePathOf(*assembly, path), E_INVALIDARG);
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

#include "apikit/early_return.h"
#include "asmmodel/features/assembly_feature_editor.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "featsvc/patterns/base/pattern_common.h"
#include "featsvc/patterns/base/pattern_editor.h"
#include "paramcore/fragment.h"

namespace {

// The participants of the features that a pattern copies, each once, in the order of the
// features and then of their own participants; E_INVALIDARG for a copied node that is no
// feature of the assembly's.
HRESULT ParticipantsOfParents(const RDxNodes& parents, std::vector<RDxOccurrencePath>& paths) {
  paths.clear();
  for (RDxNode* node : parents) {
    const auto* parent = KxMetaCast<RDxBodyModifyingFeature>(node);
    KX_REQUIRE(parent, E_INVALIDARG);
    for (const RDxBodyOverrider* participant : parent->GetAffectedParticipants()) {
      const RDxOccurrencePath& path = participant->GetPassivePath();
      if (std::ranges::find(paths, path) == paths.end()) {
        paths.push_back(path);
      }
    }
  }
  return S_OK;
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateRectangularPattern(RDxAssembly& assembly,
                                                          const KxRectangularPatternRecord& record,
                                                          RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  KxRectangularPatternValues values;
  KX_TRY(KxReadRectangularPattern(*assembly.GetFragment(), record, values));
  std::vector<RDxOccurrencePath> participants;
  KX_TRY(ParticipantsOfParents(values.common.features, participants));
  KX_REQUIRE(!participants.empty(), E_INVALIDARG);
  return KxMakeAssemblyFeature(
      assembly, L"Rectangular Pattern", RDxAssemblyFeatureKind::kRectangularPattern,
      RDxRectangularArray::kTemplate.stem, participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        auto* rectangular = fragment.Create<RDxRectangularPattern>();
        KX_TRY(KxWriteRectangularShape(*rectangular, record, values));
        KxWritePatternInputs(*rectangular, values.common);
        primitive = rectangular;
        return S_OK;
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::SetPatternElementSuppressed(RDxBodyModifyingFeature& feature,
                                                             int occurrence, bool suppressed) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  auto* pattern = KxMetaCast<RDxPattern>(feature.GetPrimitive());
  KX_REQUIRE(pattern, E_FAIL);
  return KxPatternEditor().SetPatternElementSuppressed(*pattern, occurrence, suppressed);
}

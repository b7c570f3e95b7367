/*
 * Creates the assembly features that repeat other assembly features, and switches single pattern
 * elements on or off. The four creating methods differ only in their labels, kind and pair of read
 * and write functions; MakePattern does the common work. It reads the record into values, collects
 * the participants of the copied features, and lets KxMakeAssemblyFeature build the pattern and
 * its wrapper in a transaction.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/features/assembly_feature_editor.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "featsvc/patterns/base/pattern_common.h"
#include "featsvc/patterns/base/pattern_editor.h"
#include "paramcore/fragment.h"

namespace {

// The participants of the features that a pattern copies, each once, in the order of the
// features and then of their own participants; E_INVALIDARG for a copied node that is no
// feature of the assembly's, or for features that change no occurrence.
HRESULT ParticipantsOfParents(const RDxNodes& parents, std::vector<RDxOccurrencePath>& paths) {
  paths.clear();
  for (RDxNode* node : parents) {
    const auto* parent = KxMetaCast<RDxBodyModifyingFeature>(node);
    KX_REQUIRE(parent, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kWrongKind,
                                        L"features of the assembly"));
    for (const RDxBodyOverrider* participant : parent->GetAffectedParticipants()) {
      const RDxOccurrencePath& path = participant->GetPassivePath();
      // Keeps the first mention of a path: parents that change A, B and then B, C give A, B, C.
      // The search compares paths by value, since different features have overriders of their own
      // for the same occurrence.
      if (std::ranges::find(paths, path) == paths.end()) {
        paths.push_back(path);
      }
    }
  }
  // An empty list must not pass on from here: KxMakeAssemblyFeature would take it as a request to
  // choose occurrences by the tool's box.
  return paths.empty() ? KxFailBecause(E_INVALIDARG, L"features change no occurrence") : S_OK;
}

// A pattern of `Kind` (RDxPolarPattern, RDxRectangularPattern) whose values, read of the record
// before the transaction, `read` gives and `write` writes on the new primitive; its participants
// are those of what it copies.
template <class Kind, class Record, class Values>
HRESULT MakePattern(RDxAssembly& assembly, const wchar_t* action, RDxAssemblyFeatureKind kind,
                    const wchar_t* stem, const Record& record,
                    HRESULT (*read)(const RDxFragment&, const Record&, Values&),
                    HRESULT (*write)(Kind&, const Record&, const Values&),
                    RDxBodyModifyingFeature*& feature) {
  // Nulled here too, because reading or collecting may fail before KxMakeAssemblyFeature gets to
  // do it.
  feature = nullptr;
  Values values;
  KX_TRY(read(*assembly.GetFragment(), record, values));
  std::vector<RDxOccurrencePath> participants;
  // Needs the values read above, as the copied features are among them. Both steps come before the
  // transaction, so a bad record is refused before a pattern exists.
  KX_TRY(ParticipantsOfParents(values.common.features, participants));
  return KxMakeAssemblyFeature(
      assembly, action, kind, stem, participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        // The callback holds `record` and `values` by reference, which is sound because it runs
        // before MakePattern returns.
        auto* pattern = fragment.Create<Kind>();
        KX_TRY(write(*pattern, record, values));
        // The shape comes from the kind's own `write`, while the inputs common to the patterns,
        // the copied features among them, are written here for all four kinds.
        KxWritePatternInputs(*pattern, values.common);
        // Set last, so a failed write leaves the primitive null as well as returning its error.
        primitive = pattern;
        return S_OK;
      },
      feature);
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateCircularPattern(RDxAssembly& assembly,
                                                       const KxCircularPatternRecord& record,
                                                       RDxBodyModifyingFeature*& feature) {
  // The template arguments are deduced from the two functions: `write` gives the class of pattern
  // to create, and both must agree on the record and the values, or the call does not compile.
  return MakePattern(assembly, L"Circular Pattern", RDxAssemblyFeatureKind::kCircularPattern,
                     RDxPolarArray::kTemplate.stem, record, KxReadCircularPattern,
                     KxWriteCircularShape, feature);
}

HRESULT KxAssemblyFeatureEditor::CreateRectangularPattern(RDxAssembly& assembly,
                                                          const KxRectangularPatternRecord& record,
                                                          RDxBodyModifyingFeature*& feature) {
  return MakePattern(assembly, L"Rectangular Pattern", RDxAssemblyFeatureKind::kRectangularPattern,
                     RDxRectangularArray::kTemplate.stem, record, KxReadRectangularPattern,
                     KxWriteRectangularShape, feature);
}

HRESULT KxAssemblyFeatureEditor::CreateSketchDrivenPattern(
    RDxAssembly& assembly, const KxSketchDrivenPatternRecord& record,
    RDxBodyModifyingFeature*& feature) {
  return MakePattern(assembly, L"Sketch Driven Pattern",
                     RDxAssemblyFeatureKind::kSketchDrivenPattern, RDxSketchPattern::kTemplate.stem,
                     record, KxReadSketchDrivenPattern, KxWriteSketchDrivenShape, feature);
}

HRESULT KxAssemblyFeatureEditor::CreateMirrorPattern(RDxAssembly& assembly,
                                                     const KxMirrorRecord& record,
                                                     RDxBodyModifyingFeature*& feature) {
  return MakePattern(assembly, L"Mirror", RDxAssemblyFeatureKind::kMirror,
                     RDxMirror::kTemplate.stem, record, KxReadMirrorPattern, KxWriteMirrorShape,
                     feature);
}

HRESULT KxAssemblyFeatureEditor::SetPatternElementSuppressed(RDxBodyModifyingFeature& feature,
                                                             int occurrence, bool suppressed) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  // The feature itself is only the wrapper; the elements belong to the pattern beneath it. A
  // feature over another primitive, such as a sweep, ends in E_FAIL here.
  auto* pattern = KxMetaCast<RDxPattern>(feature.GetPrimitive());
  KX_REQUIRE(pattern, E_FAIL);
  // The occurrence number goes on as given, with no range check in this method.
  return KxPatternEditor().SetPatternElementSuppressed(*pattern, occurrence, suppressed);
}

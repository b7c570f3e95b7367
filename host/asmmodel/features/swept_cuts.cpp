/*
 * Creates revolved and swept cuts in an assembly. Both methods refuse an operation other than a
 * cut, check the inputs against the assembly's fragment, and then have KxMakeAssemblyFeature
 * create the primitive, write its shape and mark it as a cut.
 */
#include "apikit/early_return.h"
#include "asmmodel/features/assembly_feature_editor.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "featsvc/sketched/revolve/revolve_editor.h"
#include "featsvc/swept/sweep/sweep_editor.h"
#include "idl/features/codes.h"
#include "paramcore/fragment.h"

namespace {

// The assembly's fragment has no body of its own to cut, so the choice of bodies fails once the
// operation is kept; the participants stand for the bodies that it cuts.
HRESULT KeepCut(RDxFeature& primitive) {
  const HRESULT chosen = primitive.SetOperation(kCutOperation);
  // Success is judged by the operation the primitive now holds, not by the returned code. A
  // failure code with the cut in place gives S_OK; a success code without it gives E_FAIL.
  KX_REQUIRE(primitive.GetOperation() == RDxOperationEnum::kCut, FAILED(chosen) ? chosen : E_FAIL);
  return S_OK;
}

}  // namespace

HRESULT KxAssemblyFeatureEditor::CreateRevolutionCut(RDxAssembly& assembly,
                                                     const KxRevolveInputs& inputs,
                                                     const KxRevolveExtent& extent,
                                                     RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  KX_TRY(KxRequireAssemblyCut(inputs.operation));
  KX_TRY(KxCheckRevolutionInputs(*assembly.GetFragment(), inputs));
  // The empty participant list leaves the choice to the revolved tool's box, so the shape must be
  // complete when the callback returns.
  return KxMakeAssemblyFeature(
      assembly, L"Revolution", RDxAssemblyFeatureKind::kRevolve, RDxRevolution::kTemplate.stem, {},
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        primitive = fragment.Create<RDxRevolution>();
        KX_TRY(KxWriteRevolutionShape(*primitive, inputs, extent));
        return KeepCut(*primitive);
      },
      feature);
}

HRESULT KxAssemblyFeatureEditor::CreateSweepCut(RDxAssembly& assembly, const KxSweepInputs& inputs,
                                                const std::vector<RDxOccurrencePath>& participants,
                                                RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  KX_TRY(KxRequireAssemblyCut(inputs.operation));
  KX_TRY(KxCheckSweepInputs(*assembly.GetFragment(), inputs));
  // The caller's list decides what is cut; if it is empty, the box decides as for a revolution.
  return KxMakeAssemblyFeature(
      assembly, L"Sweep", RDxAssemblyFeatureKind::kSweep, RDxSweep::kTemplate.stem, participants,
      [&](RDxFragment& fragment, RDxFeature*& primitive) -> HRESULT {
        // Assigned before the shape is written, yet a failed write does no harm: the error ends
        // the creation before the primitive is used.
        primitive = fragment.Create<RDxSweep>();
        KX_TRY(KxWriteSweepShape(*primitive, inputs));
        return KeepCut(*primitive);
      },
      feature);
}

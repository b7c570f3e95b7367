/*
 * Changes the name, visibility, flags and options of whole sketches and refreshes them, each
 * change in a transaction of its own. Opening and closing a sketch for editing is different: it
 * only moves the `edited_` reference and leaves the document alone. Checks on arguments come
 * before the transaction, so a refused call changes nothing.
 */
#include "state_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/aligner.h"
#include "dsgmodel/sketch/block.h"
#include "sheetmodel/flat_pattern_sketches.h"
#include "sketchsvc/block_operations.h"

namespace {

constexpr wchar_t kChangeSketchName[] = L"Edit Sketch";
constexpr wchar_t kUpdateSketchName[] = L"Update Sketch";

}  // namespace

HRESULT KxSketchStateEditor::RenameSketch(RDxNode& sketch, const std::wstring& name) {
  if (const auto* definition = KxMetaCast<RDxSketchRigidSetDef>(&sketch)) {
    // Block definitions need a name that is free in their fragment. The definition itself is
    // passed along as the one being renamed.
    KX_TRY(KxRequireFreeBlockName(*definition->GetFragment(), name, L"Name", definition));
  }
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return sketch.Transact(L"Rename Sketch", [&] {
    sketch.SetName(name);
    sketch.SetBrowserLabel({});
  });
}

HRESULT KxSketchStateEditor::SetSketchVisible(RDxNode& sketch, bool visible) {
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetSceneVisible(visible); });
}

HRESULT KxSketchStateEditor::EditSketch(RDxNode& sketch) {
  // Opening a second sketch simply replaces the first, with no exit needed in between.
  edited_ = &sketch;
  return S_OK;
}

HRESULT KxSketchStateEditor::ExitSketchEdit(RDxNode& sketch) {
  // Closing a sketch that is not the open one still succeeds, but leaves the open one as it is.
  if (edited_ == &sketch) {
    edited_ = {};
  }
  return S_OK;
}

HRESULT KxSketchStateEditor::SetSketchAdaptive(RDxSketch& sketch, bool adaptive) {
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetAdaptive(adaptive); });
}

HRESULT KxSketchStateEditor::SetSketchShared(RDxSketch& sketch, bool shared) {
  return sketch.Transact(L"Share Sketch", [&] { sketch.SetShared(shared); });
}

HRESULT KxSketchStateEditor::SetDeferUpdate(RDxSketch& sketch, bool defer) {
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetDeferUpdate(defer); });
}

HRESULT KxSketchStateEditor::SetStateFlag(RDxSketch& sketch, bool flag) {
  // The stored flag means "off", hence the negation: passing true clears it and passing false sets
  // it.
  return sketch.Transact(kChangeSketchName,
                         [&] { sketch.SetFlag(RDxSketch::kStateOffFlag, !flag); });
}

HRESULT KxSketchStateEditor::SetSketchOptions(RDxSketch& sketch, const RDxSketchOptions& options) {
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetOptions(options); });
}

HRESULT KxSketchStateEditor::ToggleFPTransSource(RDxPlanarSketch& sketch) {
  return sketch.Transact(kChangeSketchName, [&] {
    sketch.SetFlag(RDxPlanarSketch::kFPTransSourceFlag, !sketch.IsFPTransSourceSketch());
    // The follow-up reads the mark just toggled, so it comes second, and its failure fails the
    // toggle with it.
    return MBxFollowFlatPatternMark(sketch);
  });
}

HRESULT KxSketchStateEditor::UpdateFPTransCopy(RDxPlanarSketch& copy) {
  KX_REQUIRE(copy.IsFPTransCopiedSketch() && MBxGetFlatPatternSourceOf(copy), E_FAIL);
  return copy.Transact(kUpdateSketchName, [&] { return MBxRecopyFlatPatternSketch(copy); });
}

HRESULT KxSketchStateEditor::UpdateSketch(RDxPlanarSketch& sketch) {
  return sketch.Transact(kUpdateSketchName, [&] {
    // Where there is an aligner it is refreshed in place of the sketch, as the sketch's position
    // is worked out from it.
    RDxAligner* aligner = RDxSketchUtil::SketchAligner(sketch);
    (aligner ? static_cast<RDxNode&>(*aligner) : sketch).Refresh();
  });
}

HRESULT KxSketchStateEditor::UpdateDependents(RDxPlanarSketch& sketch) {
  return sketch.Transact(kUpdateSketchName, [&] {
    for (RDxGeometry2* geometry : sketch.GetGeometries()) {
      geometry->Refresh();
    }
  });
}

/*
 * Carries out the operations on whole 3D sketches and their profiles. Names of sketches,
 * visibility, editing, sharing and deferral are passed on to the state operations shared with the
 * 2D sketches, while creation, colour, the part flag, updates and profiles are handled here.
 * Changes made here run in a transaction of the part or the sketch, and what can be refused is
 * checked before that transaction is opened.
 */
#include "sketch_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch3d/references.h"
#include "paramcore/fragment.h"
#include "sketchsvc/state_operations.h"

namespace {

constexpr wchar_t kChangeSketchName[] = L"Edit 3D Sketch";

}  // namespace

// The sketch is named before it is shown in the browser, and the name comes from the fragment,
// which picks the next one for the stem "3D Sketch".
HRESULT KxSketch3dEditor::AddSketch3D(RDxPart& part, RDxSketch3d*& sketch) {
  return part.Transact(L"Create 3D Sketch", [&] {
    RDxFragment& fragment = *part.GetFragment();
    sketch = fragment.Create<RDxSketch3d>();
    sketch->SetName(fragment.NextName(L"3D Sketch"));
    sketch->ShowInBrowser();
  });
}

HRESULT KxSketch3dEditor::RenameObject(RDxNode& object, const std::wstring& name) {
  return states_.RenameSketch(object, name);
}

HRESULT KxSketch3dEditor::SetSketchVisible(RDxSketch3d& sketch, bool visible) {
  return states_.SetSketchVisible(sketch, visible);
}

HRESULT KxSketch3dEditor::DeleteObject(RDxNode& object) {
  return object.Delete();
}

HRESULT KxSketch3dEditor::EditSketch(RDxSketch3d& sketch) {
  return states_.EditSketch(sketch);
}

HRESULT KxSketch3dEditor::ExitEditSketch(RDxSketch3d& sketch) {
  return states_.ExitSketchEdit(sketch);
}

HRESULT KxSketch3dEditor::ShareSketch(RDxSketch3d& sketch) {
  return states_.SetSketchShared(sketch, true);
}

HRESULT KxSketch3dEditor::UnshareSketch(RDxSketch3d& sketch) {
  return states_.SetSketchShared(sketch, false);
}

HRESULT KxSketch3dEditor::SetSketchPartFlag(RDxPart& part, RDxSketch3d& sketch, bool flag) {
  // The part is passed only to be checked: a sketch that lies in another fragment is refused
  // before anything changes.
  KX_REQUIRE(sketch.GetFragment() == part.GetFragment(), E_INVALIDARG);
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetPartFlag(flag); });
}

HRESULT KxSketch3dEditor::SetSketchColor(RDxSketch3d& sketch,
                                         const std::optional<GKxColor>& color) {
  return sketch.Transact(kChangeSketchName, [&] { sketch.SetColor(color); });
}

HRESULT KxSketch3dEditor::SetSketchFlag(RDxSketch3d& sketch, bool flag) {
  return states_.SetStateFlag(sketch, flag);
}

HRESULT KxSketch3dEditor::SetDeferUpdate(RDxSketch3d& sketch, bool defer) {
  return states_.SetDeferUpdate(sketch, defer);
}

// Goes through the geometries in the sketch's order. A geometry's tie is refreshed before the
// geometry itself, so that the geometry is worked out from what the tie has just read.
HRESULT KxSketch3dEditor::UpdateSketch(RDxSketch3d& sketch) {
  return sketch.Transact(L"Update 3D Sketch", [&] {
    for (RDxGeometry3* geometry : sketch.GetGeometries()) {
      // What is taken from another document, or through occurrences, is read again here.
      if (RDxReferenceTie3* tie = RDxGetReferenceTie3(*geometry)) {
        tie->Refresh();
      }
      geometry->Refresh();
    }
  });
}

// The chains are searched for before the transaction, so a sketch whose profile curves form no
// chain gives E_FAIL with `profile` null and no transaction begun.
HRESULT KxSketch3dEditor::AddProfile3d(RDxSketch3d& sketch, RDxProfile3d*& profile) {
  profile = nullptr;
  const std::vector<RDxCurveChain3> chains = RDxFindChains3(sketch.GetProfileCurves());
  KX_REQUIRE(!chains.empty(), E_FAIL);
  return sketch.Transact(L"Create 3D Profile", [&] {
    profile = RDxProfile3d::Create(*sketch.GetFragment(), sketch, chains);
  });
}

HRESULT KxSketch3dEditor::AddProfile3dInPart(RDxPart& part, RDxSketch3d& sketch,
                                             RDxProfile3d*& profile) {
  // Cleared here too, because the check below can return before AddProfile3d gets to clear it.
  profile = nullptr;
  KX_REQUIRE(sketch.GetFragment() == part.GetFragment(), E_INVALIDARG);
  return AddProfile3d(sketch, profile);
}

// A profile without a wire set has nothing that could depend on it and may go; one whose wires
// still have dependents is refused with E_FAIL.
HRESULT KxSketch3dEditor::DeleteProfile3d(RDxProfile3d& profile) {
  const RDxProfile3dWireSet* wires = profile.GetWireSet();
  KX_REQUIRE(!wires || wires->Dependents().empty(), E_FAIL);
  return profile.Delete();
}

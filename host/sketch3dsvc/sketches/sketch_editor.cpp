#include "sketch_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "sketchsvc/state_operations.h"

namespace {

constexpr wchar_t kChangeSketchName[] = L"Edit 3D Sketch";

}  // namespace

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

HRESULT KxSketch3dEditor::UpdateSketch(RDxSketch3d& sketch) {
  return sketch.Transact(L"Update 3D Sketch", [&] {
    for (RDxGeometry3* geometry : sketch.GetGeometries()) {
      geometry->Refresh();
    }
  });
}

#include "sketchsvc/profiles/cut_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

HRESULT CutSolids(const RDxPlanarSketch& sketch, MIxSection& section) {
  const auto* part = KxMetaCast<RDxPart>(sketch.GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  const ZmGePlane plane(sketch.GetTransform()->GetTransform());
  for (const RDxBody* body : part->GetSolidBodies()) {
    KX_REQUIRE(body->GetShape(), E_FAIL);
    const std::optional<MIxSection> curves = MIxSectionOf(body->GetEntity(), plane);
    KX_REQUIRE(curves, E_FAIL);
    section.insert(section.end(), curves->begin(), curves->end());
  }
  return section.empty() ? E_FAIL : S_OK;
}

}  // namespace

HRESULT KxSketchCutEditor::AddProjectedCut(RDxPlanarSketch& sketch, RDxProjectCutEdges*& cut) {
  MIxSection section;
  KX_TRY(CutSolids(sketch, section));
  return sketch.Transact(L"Project Cut Edges", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    cut = fragment.Create<RDxProjectCutEdges>(sketch);
    cut->SetName(fragment.NextName(L"Projected Cut"));
    cut->Draw(section);
  });
}

HRESULT KxSketchCutEditor::RenameObject(RDxProjectCutEdges& cut, const std::wstring& name) {
  KX_REQUIRE(!name.empty(), E_INVALIDARG);
  return cut.Transact(L"Rename Projected Cut", [&] { cut.SetName(name); });
}

HRESULT KxSketchCutEditor::DissolveProjectedCut(RDxProjectCutEdges& cut) {
  return cut.Transact(L"Dissolve Projected Cut", [&] {
    cut.FreeGeometries();
    return cut.Delete();
  });
}

HRESULT KxSketchCutEditor::DeleteProjectedCut(RDxProjectCutEdges& cut) {
  return cut.Delete();
}

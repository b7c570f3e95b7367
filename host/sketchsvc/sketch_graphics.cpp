// How all the geometry of a sketch is drawn.

#include "apikit/early_return.h"
#include "graphics_editor.h"

RDxGraphicsRecord KxSketchGraphicsEditor::ReadSharedGraphics(const RDxPlanarSketch& sketch) {
  if (sketch.GetGeometries().empty()) {
    return {};
  }
  RDxGraphicsRecord shared = ReadGraphics(*sketch.GetGeometries()[0]);
  for (const RDxGeometry2* geometry : sketch.GetGeometries()) {
    const RDxGraphicsRecord own = ReadGraphics(*geometry);
    // The loop also visits the first geometry, which matches itself. A colour once reset cannot
    // return: red, blue, red ends empty, because the last red differs from the empty value and
    // resets it again.
    if (own.color != shared.color) {
      shared.color.reset();
    }
    // The `&=` keeps a flag off after the first mismatch. The values beside it stay those of the
    // first geometry, so they speak for all only while their flag is on.
    shared.linePatternOn &=
        own.linePatternOn && own.lineType == shared.lineType && own.lineTypeId == shared.lineTypeId;
    shared.lineWeightOn &= own.lineWeightOn && own.lineWeight == shared.lineWeight;
    shared.lineScaleOn &= own.lineScaleOn && own.lineScale == shared.lineScale;
  }
  return shared;
}

HRESULT KxSketchGraphicsEditor::ChangeAllGraphics(RDxPlanarSketch& sketch, const Change& change) {
  return sketch.Transact(L"Edit Sketch Graphics", [&] {
    for (RDxGeometry2* geometry : sketch.GetGeometries()) {
      // Each geometry starts from its own record, so whatever `change` leaves alone keeps its
      // separate value.
      RDxGraphicsRecord record = ReadGraphics(*geometry);
      change(record);
      KX_TRY(WriteGraphics(*geometry, record));
    }
    return S_OK;
  });
}

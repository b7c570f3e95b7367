#include "seed.h"

#include <memory>

#include "service.h"
#include "sketches/drawing_editor.h"

HRESULT KxSeedSketches(KxDocumentType type, KxDocumentContent& content) {
  content.sketchService = std::make_shared<KxSketchService>(content.database);
  if (type == KxDocumentType::kDrawing) {
    content.drawingSketchService = std::make_shared<KxDrawingSketchEditor>();
  }
  return S_OK;
}

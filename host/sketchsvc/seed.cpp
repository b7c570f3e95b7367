/*
 * Puts the sketch service into a new document's content and, for a drawing only, adds the drawing
 * sketch editor and the region service.
 */
#include "seed.h"

#include <memory>

#include "service.h"
#include "sketches/drawing_editor.h"
#include "sketchsvc/profiles/region_service.h"

HRESULT KxSeedSketches(KxDocumentType type, KxDocumentContent& content) {
  content.sketchService = std::make_shared<KxSketchService>(content.database);
  if (type == KxDocumentType::kDrawing) {
    content.drawingSketchService = std::make_shared<KxDrawingSketchEditor>();
    content.sketchRegionService = std::make_shared<KxSketchRegionService>(content.database);
  }
  return S_OK;
}

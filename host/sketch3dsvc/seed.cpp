/*
 * Builds a part's 3D sketch service on the state operations of its sketch service, which the new
 * service refers to but does not own.
 */
#include "seed.h"

#include <memory>

#include "service.h"
#include "sketchsvc/sketch_service.h"

KxSketch3dService::KxSketch3dService(IKxSketchService& sketches) : sketches_(sketches.States()) {}

HRESULT KxSeedSketches3d(KxDocumentType type, KxDocumentContent& content) {
  // Other document types, and a part that has no sketch service yet, are left as they are and
  // still give S_OK.
  if (type == KxDocumentType::kPart && content.sketchService) {
    content.sketch3dService = std::make_shared<KxSketch3dService>(*content.sketchService);
  }
  return S_OK;
}

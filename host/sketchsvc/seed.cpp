#include "seed.h"

#include <memory>

#include "service.h"

HRESULT KxSeedSketches(KxDocumentType, KxDocumentContent& content) {
  content.sketchService = std::make_shared<KxSketchService>(content.database);
  return S_OK;
}

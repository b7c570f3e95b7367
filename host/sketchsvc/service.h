#pragma once

#include "entity_editor.h"
#include "graphics_editor.h"
#include "objstore/database.h"
#include "sketchsvc/sketch_service.h"

// The sketch service of one document: an instance of each family of operations.
class KxSketchService final : public IKxSketchService {
 public:
  explicit KxSketchService(RSeDatabase& database) : graphics_(database) {}

  IKxSketchEntityOperations& Entities() override { return entities_; }
  IKxSketchGraphicsOperations& Graphics() override { return graphics_; }

 private:
  KxSketchEntityEditor entities_;
  KxSketchGraphicsEditor graphics_;
};

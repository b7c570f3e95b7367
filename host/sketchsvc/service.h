#pragma once

#include "entity_editor.h"
#include "graphics_editor.h"
#include "objstore/database.h"
#include "sketches/placement_editor.h"
#include "sketches/state_editor.h"
#include "sketchsvc/sketch_service.h"

// The sketch service of one document: an instance of each family of operations.
class KxSketchService final : public IKxSketchService {
 public:
  explicit KxSketchService(RSeDatabase& database) : graphics_(database) {}

  IKxSketchEntityOperations& Entities() override { return entities_; }
  IKxSketchGraphicsOperations& Graphics() override { return graphics_; }
  IKxSketchPlacementOperations& Placement() override { return placement_; }
  IKxSketchStateOperations& States() override { return states_; }

 private:
  KxSketchEntityEditor entities_;
  KxSketchGraphicsEditor graphics_;
  KxSketchPlacementEditor placement_;
  KxSketchStateEditor states_;
};

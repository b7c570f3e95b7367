#pragma once

#include "apikit/color_record.h"
#include "paramcore/attribute.h"
#include "paramcore/node.h"
#include "platform/export.h"

// A named layer of a drawing.
class KX_HOST_API RDxLayer : public RDxNode {
  RSE_OBJECT(RDxLayer, RDxNode);

  LONG GetTypeCode() const override;

  // The colour of what is drawn in the layer's colour; black until it is set.
  const GKxColor& GetColor() const { return *color_; }
  void SetColor(const GKxColor& color) { color_.Set(color); }

 private:
  RSeField<GKxColor> color_{this};
};

// Puts an object of a drawing on a layer.
class KX_HOST_API RDxObjectStyleAttribute : public RDxAttribute {
  RSE_OBJECT(RDxObjectStyleAttribute, RDxAttribute);

  static RDxObjectStyleAttribute* Find(const RDxObject& object);

  // Null once the layer is deleted.
  RDxLayer* Layer() const { return *layer_; }
  void SetLayer(RDxLayer* layer) { layer_.Set(layer); }

 private:
  RSeField<RSeRef<RDxLayer>> layer_{this};
};

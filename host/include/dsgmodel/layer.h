#pragma once

#include "paramcore/attribute.h"
#include "paramcore/node.h"
#include "platform/export.h"

// A named layer of a drawing.
class KX_HOST_API RDxLayer : public RDxNode {
  RSE_OBJECT(RDxLayer, RDxNode);

  LONG GetTypeCode() const override;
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

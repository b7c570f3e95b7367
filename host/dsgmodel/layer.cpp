#include "dsgmodel/layer.h"

#include "idl/layers.h"

RSE_DEFINE_OBJECT(RDxLayer);
RSE_DEFINE_OBJECT(RDxObjectStyleAttribute);

LONG RDxLayer::GetTypeCode() const {
  return kLayerObject;
}

RDxObjectStyleAttribute* RDxObjectStyleAttribute::Find(const RDxObject& object) {
  return KxFindAttribute<RDxObjectStyleAttribute>(&object);
}

#pragma once

#include "core/serve.h"
#include "core/twin.h"
#include "idl/sketch/planar_sketch_serve.h"
#include "sketch/planar/placed_sketch_base.h"

// A sketch on a plane, or a block definition, of interface `Plain`, whose members
// CKxPlanarSketchAndBlockDefinitionBase serves where it has them.
template <class Plain, class Proxy>
class CKxPlanarSketchAndBlockDefinitionTemplate
    : public KxServe<Plain, CKxPlanarSketchAndBlockDefinitionBase,
                     KxTwin<CKxPlanarSketchAndBlockDefinitionBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxPlanarSketchAndBlockDefinitionBase,
                         KxTwin<CKxPlanarSketchAndBlockDefinitionBase, Plain, Proxy>>;

 public:
  using Served::Served;
};

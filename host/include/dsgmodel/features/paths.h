#pragma once

#include "dsgmodel/profile/profile.h"
#include "dsgmodel/profile/profile3.h"

// A chain of curves of one sketch that a feature follows, made for it in the model. It depends on
// the curves, so the sketch is used by the feature that follows it.
class KX_HOST_API RDxPath : public RDxSketch2dGeomTraverser {
  RSE_OBJECT(RDxPath, RDxSketch2dGeomTraverser);

  using RDxSketch2dGeomTraverser::RDxSketch2dGeomTraverser;

  LONG GetTypeCode() const override;
};

// The same over curves of one 3D sketch.
class KX_HOST_API RDxPath3 : public RDxSketch3dGeomTraverser {
  RSE_OBJECT(RDxPath3, RDxSketch3dGeomTraverser);

  using RDxSketch3dGeomTraverser::RDxSketch3dGeomTraverser;

  // Within a transaction: the path over the chain's steps, which must be curves of one 3D sketch
  // of the fragment; null otherwise.
  static RDxPath3* Create(RDxFragment& fragment, const RDxLoop3& chain);
};

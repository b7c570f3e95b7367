#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/ellipse.h"

// The full ellipses of a 3D sketch. The host makes them; clients list, read and reshape them.
class CKxSketchEllipses3D final
    : public KxSketch3dEntityCollection<SketchEllipses3D, CKxSketchEllipse3D,
                                        kSketchEllipses3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;
};

// The elliptical arcs of a 3D sketch, made by the host as its ellipses are.
class CKxSketchEllipticalArcs3D final
    : public KxSketch3dEntityCollection<SketchEllipticalArcs3D, CKxSketchEllipticalArc3D,
                                        kSketchEllipticalArcs3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;
};

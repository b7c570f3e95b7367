#pragma once

#include "dsgmodel/geometry3.h"
#include "geomlib/ellip_arc.h"
#include "support/scene.h"

class RDxSketchEllipse3;

// The host draws ellipses into 3D sketches when it takes them from elsewhere; clients add none.
// These draw them as it does: a whole ellipse, or an arc of one with two points of its own at
// its ends.
RDxSketchEllipse3* DrawEllipse3d(RDxSketch3d& sketch, const ZmGeEllipArc3d& ellipse);
RDxSketchEllipse3* DrawEllipticalArc3d(RDxSketch3d& sketch, const ZmGeEllipArc3d& arc);

// A 3D sketch with an ellipse, an elliptical arc, a control-point spline and a line taken from
// another sketch, each seen through an occurrence too.
Scene Ellipses3DScene();

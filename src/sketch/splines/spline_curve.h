#pragma once

#include "idl/sketch/splines_serve.h"
#include "sketch/entities/curve.h"

// An entity whose geometry is a B-spline.
template <class Plain, class Proxy, LONG kType>
using CKxSketchSplineCurve = CKxSketchCurve<Plain, Proxy, kType, BSplineCurve2d, BSplineCurve3d>;

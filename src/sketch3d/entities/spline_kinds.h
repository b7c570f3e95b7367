#pragma once

#include "dsgmodel/geometry3.h"
#include "geomlib/nurb_curve.h"
#include "platform/com.h"

// The classes that show the spline-like curves of a 3D sketch.
enum class KxSpline3dKind { kNone, kEquationCurve, kFixedSpline, kControlPointSpline, kSpline };

// An RDxSpline3 or an RDxRefSpline3.
bool KxIsSplineCurve3D(const RDxCurve3& curve);

// A spline of fixed shape: one through fit points whose method is the fixed one, or a reference
// spline that is neither equation-driven nor tied to anything.
bool KxIsFixedSpline3D(const RDxCurve3& curve);
KxSpline3dKind KxClassifySpline3D(const RDxGeometry3& geometry);

// The shape of a spline or a reference spline, in the sketch's space. E_FAIL while there is none.
HRESULT KxGetSplineShape3D(const RDxCurve3& curve, ZmGeNurbCurve3d& shape);

// Reads a client's transient B-spline curve: `wrongKind` for a value of another kind, E_FAIL for
// an order below 2, no pole, knots other than order plus poles, or weights other than one a pole.
HRESULT KxReadBSplineCurve3D(IUnknown* value, HRESULT wrongKind, ZmGeNurbCurve3d& curve);

/*
 * Declares the geometry types ahead of their definitions, so that headers can use one another's
 * names without including each other in a circle: the vectors and points take a ZmGeMatrix by
 * reference, while the matrix header itself includes the point header. The aliases fix the
 * dimension to 2 or 3. A type known only from here is incomplete, so its members can't be reached
 * until its own header is included.
 */
#pragma once

// Geometry is written once for the plane (N = 2) and for space (N = 3).
template <int N>
struct ZmGePoint;
template <int N>
struct ZmGeVector;
template <int N>
class ZmGeMatrix;
template <int N>
struct ZmGeBoundBlock;
template <int N>
class ZmGeLine;
template <int N>
class ZmGeEntity;
template <int N>
class ZmGeCurve;
template <int N>
class ZmGeLineSeg;
template <int N>
class ZmGeCircArc;
template <int N>
class ZmGeEllipArc;
template <int N>
class ZmGeNurbCurve;
// These take no N: a plane or an oriented box is built from 3d points and vectors alone.
class ZmGePlane;
struct ZmGeOrientedBox;
class ZmGeCylinder;
class ZmGeCone;
class ZmGeSphere;
class ZmGeTorus;
class ZmGeEllipCylinder;
class ZmGeEllipCone;
class ZmGeNurbSurface;

using ZmGePoint2d = ZmGePoint<2>;
using ZmGePoint3d = ZmGePoint<3>;
using ZmGeVector2d = ZmGeVector<2>;
using ZmGeVector3d = ZmGeVector<3>;
using ZmGeMatrix2d = ZmGeMatrix<2>;
using ZmGeMatrix3d = ZmGeMatrix<3>;
using ZmGeBoundBlock2d = ZmGeBoundBlock<2>;
using ZmGeBoundBlock3d = ZmGeBoundBlock<3>;
using ZmGeLine2d = ZmGeLine<2>;
using ZmGeLine3d = ZmGeLine<3>;
using ZmGeEntity2d = ZmGeEntity<2>;
using ZmGeEntity3d = ZmGeEntity<3>;
using ZmGeCurve2d = ZmGeCurve<2>;
using ZmGeCurve3d = ZmGeCurve<3>;
using ZmGeLineSeg2d = ZmGeLineSeg<2>;
using ZmGeLineSeg3d = ZmGeLineSeg<3>;
using ZmGeCircArc2d = ZmGeCircArc<2>;
using ZmGeCircArc3d = ZmGeCircArc<3>;
using ZmGeEllipArc2d = ZmGeEllipArc<2>;
using ZmGeEllipArc3d = ZmGeEllipArc<3>;
using ZmGeNurbCurve2d = ZmGeNurbCurve<2>;
using ZmGeNurbCurve3d = ZmGeNurbCurve<3>;

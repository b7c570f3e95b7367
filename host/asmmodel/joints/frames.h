#pragma once

#include "asmmodel/joints.h"
#include "geomlib/matrix.h"

// A point with two unit axes, X within the plane normal to Z.
struct KxFrame {
  ZmGePoint3d origin;
  ZmGeVector3d xAxis;
  ZmGeVector3d zAxis;
};

// The point that `place` names on a face or an edge, in the space of its own component.
// E_NOTIMPL for a geometry or place that the host cannot tell exactly, E_INVALIDARG for one that
// is neither a face nor an edge.
HRESULT KxPointOfPlace(const FBxPathedObject& geometry, const RDxJointPlace& place,
                       ZmGePoint3d& point);

// The frame of a joint's origin, as the occurrences stand now: the point that its place names, Z
// the face normal or the curve's axis, X from the alignment or else from the X axis of the
// component (its Y axis when X lies along Z). E_NOTIMPL where the host cannot tell.
HRESULT KxJointFrameOf(const RDxAssyJoint& joint, int index, KxFrame& frame);

// The least rigid motion, in the space of the assembly, that brings the second frame to face the
// first as the joint asks: the smallest rotation about the second frame's origin, then the
// shortest translation. E_FAIL where a value of the joint is missing.
HRESULT KxJointMotion(const RDxAssyJoint& joint, const KxFrame& first, const KxFrame& second,
                      ZmGeMatrix3d& motion);

// Whether a motion moves nothing, within 1e-8.
bool KxIsStill(const ZmGeMatrix3d& motion);

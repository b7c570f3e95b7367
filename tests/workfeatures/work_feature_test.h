/*
 * Gives the tests a part whose work feature collections and origin features are already fetched,
 * with short helpers to build features, read their geometry and reach their nodes. The members
 * depend on each other in declaration order: the collections come first because the origin
 * features are taken from them.
 */
#pragma once

#include "dsgmodel/geometry3.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "support/host_test.h"

// A new part, with its work features as a script has them.
class WorkFeatureTest : public PartTest {
 protected:
  Late At(double x, double y, double z) const { return Late(host_)(L"Point", x, y, z); }
  Late Along(double x, double y, double z) const { return Late(host_)(L"Vector", x, y, z); }

  Late FixedPoint(double x, double y, double z) const { return points_(L"AddFixed", At(x, y, z)); }
  Late FixedAxis(const Late& point, const Late& direction) const {
    return axes_(L"AddFixed", point, direction);
  }
  template <class Offset>
  Late OffsetPlane(const Late& plane, const Offset& offset) const {
    // The offset is passed on in its own type, so whole numbers and fractions both work.
    return planes_(L"AddByPlaneAndOffset", plane, offset);
  }

  static CComPtr<IDispatch> PositionOf(const Late& point) { return point(L"Point").Object(); }
  static CComPtr<IDispatch> OriginOf(const Late& plane) {
    return plane(L"Plane")(L"RootPoint").Object();
  }
  // Needs a feature whose node still exists, because the result is dereferenced at once.
  static RDxGeometry3& NodeBehind(const Late& feature) {
    return *NodeOf<RDxGeometry3>(feature.Object());
  }

  const Late planes_ = Late(part_.Script())(L"WorkPlanes");
  const Late axes_ = Late(part_.Script())(L"WorkAxes");
  const Late points_ = Late(part_.Script())(L"WorkPoints");
  // Indexes start at 1, and a new part lists its origin planes as YZ, XZ, XY.
  const Late yz_ = planes_(L"Item", 1);
  const Late xz_ = planes_(L"Item", 2);
  const Late xy_ = planes_(L"Item", 3);
  const Late xAxis_ = axes_(L"Item", 1);
  const Late zAxis_ = axes_(L"Item", 3);
  const Late origin_ = points_(L"Item", 1);
};

#include "modelquery/wire.h"

#include <utility>

#include "geomlib/projection.h"

MIxWire MIxWire::Placed(const ZmGeLoop2d& chain, const ZmGeMatrix3d& planeToWorld, bool closed) {
  MIxWire wire{{}, closed};
  for (const ZmGeLoop2d::CurvePointer& flat : chain.curves()) {
    std::unique_ptr<ZmGeCurve3d> curve = ZmGeLift(*flat);
    curve->transformBy(planeToWorld);
    wire.curves.push_back(std::move(curve));
  }
  return wire;
}

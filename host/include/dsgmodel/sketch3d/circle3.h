#pragma once

#include <memory>

#include "dsgmodel/geometry3_kinds.h"
#include "geomlib/circ_arc.h"
#include "platform/export.h"

// A full circle of a 3D sketch, kept as its centre, its normal and its radius.
class KX_HOST_API RDxSketchCircle3 : public RDxCircle3 {
  RSE_OBJECT(RDxSketchCircle3, RDxCircle3);

  explicit RDxSketchCircle3(const ZmGeCircArc3d& circle = {}) : circle_(this, circle) {}

  LONG GetTypeCode() const override;
  bool IsOpen() const override { return false; }

  const ZmGeCircArc3d& GetCircle3() const { return *circle_; }
  void SetCircle3(const ZmGeCircArc3d& circle) { circle_.Set(circle); }

  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

 private:
  RDxInput<ZmGeCircArc3d> circle_;
};

#pragma once

#include <optional>

#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/source.h"
#include "paramcore/constraint.h"

// Places a sketch: sources <- aligner <- transform <- sketch. Without an axis or an origin the
// sketch has those of its plane. It goes with its plane, and outlives the other two.
class KX_HOST_API RDxAligner : public RDxConstraint {
  RSE_OBJECT(RDxAligner, RDxConstraint);

  explicit RDxAligner(RDxSketchSource* plane) : plane_(this, plane) {}

  // A work plane or a flat face.
  RDxSketchSource* PlaneInput() const { return plane_; }
  void SetPlaneInput(RDxSketchSource* plane) { plane_.Set(plane); }

  // Anything straight that is not normal to the plane.
  RDxSketchSource* AxisDirInput() const { return axis_; }
  void SetAxisDirInput(RDxSketchSource* axis) { axis_.Set(axis); }

  // A point; or an edge, for its centre or else its middle.
  RDxSketchSource* OriginPtInput() const { return origin_; }
  void SetOriginPtInput(RDxSketchSource* origin) { origin_.Set(origin); }

  // Whether the axis input gives the X axis of the sketch, or its Y axis.
  bool IsAxisX() const { return *axisIsX_; }
  void SetAxisX(bool axisIsX) { axisIsX_.Set(axisIsX); }

  // Whether that axis of the sketch runs against the input.
  bool IsReversed() const { return *reversed_; }
  void SetReversed(bool reversed) { reversed_.Set(reversed); }

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

  std::optional<ZmGeVector3d> AxisIn(const ZmGePlane& plane) const;
  std::optional<ZmGePoint3d> OriginIn(const ZmGePlane& plane) const;

  RDxLink<RDxSketchSource> plane_;
  RDxLink<RDxSketchSource> axis_{this};
  RDxLink<RDxSketchSource> origin_{this};
  RDxInput<bool> axisIsX_{this, true};
  RDxInput<bool> reversed_{this};
};

namespace RDxSketchUtil {

// Null for a sketch that stands on no plane.
KX_HOST_API RDxAligner* SketchAligner(const RDxPlanarSketch& sketch);

}  // namespace RDxSketchUtil

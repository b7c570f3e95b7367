#pragma once

#include <memory>
#include <optional>

#include "dsgmodel/sketch/shape_builder.h"
#include "dsgmodel/sketch/source.h"
#include "paramcore/constraint.h"

// Keeps one piece of reference geometry the image of its source, seen along the sketch's normal:
// source <- reference id <- geometry. It is sick while the image is of another kind, or is none.
class KX_HOST_API RDxReferenceId : public RDxConstraint {
  RSE_OBJECT(RDxReferenceId, RDxConstraint);

  // The image of a face is its silhouette, on the side of `nearPoint` in the component's space.
  RDxReferenceId(RDxPlanarSketch* sketch, RDxSketchSource* source,
                 const ZmGePoint3d& nearPoint = {})
      : sketch_(this, sketch), source_(this, source), nearPoint_(nearPoint) {}

  RDxSketchSource* GetSource() const { return source_; }

  // Makes the geometry, once. Null when the source has no image.
  RDxGeometry2* AddImage(RDxShapeBuilder& builder);

 private:
  // A curve, or a point for a source that is one or is seen end-on, or neither.
  struct Image {
    std::unique_ptr<ZmGeCurve2d> curve = nullptr;
    std::optional<ZmGePoint2d> point = std::nullopt;
    bool endless = false;
  };

  HRESULT Compute() override;
  void Drive(RDxGeometry2& geometry);

  Image MakeImage() const;
  Image ImageOf(ZmGeCurve3d& curve) const;
  Image ImageOf(const ZmGeLine3d& line) const;
  Image ImageOf(const ZmGePlane& plane) const;
  ZmGeMatrix3d ModelToSketch() const;

  RDxLink<RDxPlanarSketch> sketch_;
  RDxLink<RDxSketchSource> source_;
  const ZmGePoint3d nearPoint_;
  RSeField<RSeRef<RDxGeometry2>> image_{this};
};

#pragma once

#include <memory>
#include <utility>

#include "dsgmodel/sketch/sketch.h"
#include "geomlib/curve.h"

// A place on a drawing, with a scale of its own, that shows curves and owns sketches.
class KX_HOST_API RDxDrawingView : public RDxNode {
  RSE_OBJECT(RDxDrawingView, RDxNode);

  explicit RDxDrawingView(const ZmGeMatrix3d& viewToSheet) : transform_(viewToSheet) {}

  const ZmGeMatrix3d& GetTransform() const { return transform_; }

 private:
  const ZmGeMatrix3d transform_;
};

// A curve that a view shows.
class KX_HOST_API RDxDrawingCurve : public RDxNode {
  RSE_OBJECT(RDxDrawingCurve, RDxNode);

  // The shape is in the space of the view.
  RDxDrawingCurve(RDxDrawingView* view, std::unique_ptr<ZmGeCurve2d> shape)
      : view_(this, view), shape_(std::move(shape)) {}

  std::unique_ptr<ZmGeCurve3d> AllocShapeOnSheet() const;

 private:
  RDxLink<RDxDrawingView> view_;
  const std::unique_ptr<ZmGeCurve2d> shape_;
};

// A planar sketch as a drawing has it: named, and owned by a view, whose space it shares.
class KX_HOST_API RDxSketchInstance : public RDxNode {
  RSE_OBJECT(RDxSketchInstance, RDxNode);

  RDxSketchInstance(RDxDrawingView* owner, RDxPlanarSketch* sketch)
      : owner_(this, owner), sketch_(this, sketch) {}

  LONG GetTypeCode() const override;
  RDxDrawingView* GetOwner() const { return owner_; }
  RDxPlanarSketch* GetSketch() const { return sketch_; }

 private:
  RDxNodes GetOwnedNodes() const override { return {sketch_}; }

  RDxLink<RDxDrawingView> owner_;
  RDxLink<RDxPlanarSketch> sketch_;
};

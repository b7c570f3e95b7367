/*
 * Keeps geometry in a sketch that is the image of a source outside it. AddImage makes the image
 * once, and Compute later moves that same geometry to follow the source. Both go through
 * MakeImage, which brings the source into sketch space and flattens it to a point or a curve.
 */
#include "dsgmodel/sketch/projection.h"

#include "apikit/early_return.h"
#include "dsgmodel/sketch/line2.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "silhouette.h"

RSE_DEFINE_OBJECT(RDxReferenceId);

// Returns null, with nothing added, when the source has no image in this sketch.
RDxGeometry2* RDxReferenceId::AddImage(RDxShapeBuilder& builder) {
  const Image image = MakeImage();
  if (image.point) {
    image_.Set(sketch_->Add<RDxPoint2>(*image.point));
  } else if (image.curve) {
    RDxCurve2* curve = builder.Add(*image.curve);
    if (image.endless) {
      KxMetaCast<RDxLine2>(curve)->SetBounded(false);
    }
    // The points under the curve are driven too, because a later Compute moves the curve by moving
    // them.
    for (RDxPoint2* point : curve->GetRawPointUses()) {
      Drive(*point);
    }
    image_.Set(curve);
  } else {
    return nullptr;
  }
  Drive(**image_);
  return *image_;
}

// The dependency is what makes the geometry follow; Compute looks for it to see whether the image
// is still its own.
void RDxReferenceId::Drive(RDxGeometry2& geometry) {
  geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, true);
  geometry.AddDependency(this);
}

HRESULT RDxReferenceId::Compute() {
  RDxGeometry2* geometry = *image_;
  // An image that is gone or no longer depends on this node is left as it stands, which is no
  // failure.
  if (!geometry || !Dependents().Contains(geometry)) {
    return S_OK;
  }

  const Image image = MakeImage();
  if (auto* curve = KxMetaCast<RDxCurve2>(geometry)) {
    // The image keeps its kind: a curve whose source now yields a point, or a curve of another
    // type, fails instead of being replaced.
    return image.curve && RDxReshape(*curve, *image.curve) ? S_OK : E_INVALIDARG;
  }
  KX_REQUIRE(image.point, E_INVALIDARG);
  KxMetaCast<RDxPoint2>(geometry)->SetPosition(*image.point);
  return S_OK;
}

// The first form that the source offers wins. A bounded line is taken as a curve, so GetLine
// serves the endless ones.
auto RDxReferenceId::MakeImage() const -> Image {
  if (const std::optional<ZmGePoint3d> point = source_->GetPoint()) {
    return {.point = ZmGeFlatten(ModelToSketch() * *point)};
  }
  if (const std::unique_ptr<ZmGeCurve3d> curve = source_->AllocCurve()) {
    return ImageOf(*curve);
  }
  if (const std::optional<ZmGeLine3d> line = source_->GetLine()) {
    return ImageOf(*line);
  }
  // A face is settled here whether or not it has a silhouette, so the plane below is asked only of
  // sources whose entity is not a face.
  if (MIxFACE(source_->GetEntity())) {
    const auto silhouette = RDxAllocSilhouette(*GetSource(), sketch_->GetNormal(), nearPoint_);
    return silhouette ? ImageOf(*silhouette) : Image();
  }
  const std::optional<ZmGePlane> plane = source_->GetPlane();
  return plane ? ImageOf(*plane) : Image();
}

// Moves the curve that is passed in, so callers hand over one of their own. If flattening yields
// no curve, the start point stands for it.
auto RDxReferenceId::ImageOf(ZmGeCurve3d& curve) const -> Image {
  curve.transformBy(ModelToSketch());
  Image image{.curve = ZmGeFlatten(curve)};
  if (!image.curve) {
    image.point = ZmGeFlatten(curve.startPoint());
  }
  return image;
}

// The piece merely fixes position and direction; the flag tells AddImage to lift the bounds from
// the line.
auto RDxReferenceId::ImageOf(const ZmGeLine3d& line) const -> Image {
  ZmGeLineSeg3d piece(line.pointOnLine(), line.pointAt(1));
  Image image = ImageOf(piece);
  image.endless = true;
  return image;
}

// Only a plane that is seen edge-on has an image.
auto RDxReferenceId::ImageOf(const ZmGePlane& plane) const -> Image {
  // Both planes are in model space here, and so is their trace, which the overload for lines
  // carries into the sketch.
  const ZmGePlane own(sketch_->GetTransform()->GetTransform());
  const std::optional<ZmGeLine3d> trace = own.intersection(plane);
  return trace && own.normal().isPerpendicularTo(plane.normal()) ? ImageOf(*trace) : Image();
}

ZmGeMatrix3d RDxReferenceId::ModelToSketch() const {
  return sketch_->GetTransform()->GetTransform().inverse();
}

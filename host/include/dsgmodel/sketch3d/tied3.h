#pragma once

#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "dsgmodel/sketch3d/references.h"

// The geometry that a 3D sketch takes from elsewhere: each follows the shape that its tie reads
// while it is tied (geometry flag 0x40), and keeps the last one when the tie is broken or gone.
// It goes with its sketch, as any other geometry of the sketch does.

// A point at the source point, or at the start (0) or end (1) of the source curve.
class KX_HOST_API RDxTiedPoint3 : public RDxPoint3 {
  RSE_OBJECT(RDxTiedPoint3, RDxPoint3);

  RDxTiedPoint3() : tie_(this), end_(this) {}
  RDxTiedPoint3(RDxReferenceTie3& tie, int end);

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override {
    return KxIsA<RDxReferenceTie3>(&input) ? RDxLossResponse::kCarryOn
                                           : RDxPoint3::OnInputDeleted(input);
  }

  RDxLink<RDxReferenceTie3> tie_;
  RSeField<int> end_;
};

// A full circle on the source circle.
class KX_HOST_API RDxTiedCircle3 : public RDxSketchCircle3 {
  RSE_OBJECT(RDxTiedCircle3, RDxSketchCircle3);

  RDxTiedCircle3() : tie_(this) {}
  RDxTiedCircle3(RDxReferenceTie3& tie, const ZmGeCircArc3d& circle);

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override {
    return KxIsA<RDxReferenceTie3>(&input) ? RDxLossResponse::kCarryOn
                                           : RDxSketchCircle3::OnInputDeleted(input);
  }

  RDxLink<RDxReferenceTie3> tie_;
};

// An arc on the source arc, between two tied points at its ends.
class KX_HOST_API RDxTiedArc3 : public RDxSketchArc3 {
  RSE_OBJECT(RDxTiedArc3, RDxSketchArc3);

  RDxTiedArc3() : RDxSketchArc3({}, {}, nullptr, nullptr), tie_(this) {}
  RDxTiedArc3(RDxReferenceTie3& tie, const ZmGeCircArc3d& arc, RDxPoint3& start, RDxPoint3& end);

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override {
    return KxIsA<RDxReferenceTie3>(&input) ? RDxLossResponse::kCarryOn
                                           : RDxSketchArc3::OnInputDeleted(input);
  }

  RDxLink<RDxReferenceTie3> tie_;
};

// A spline of the source's shape. Its tie is the relation that computes it.
class KX_HOST_API RDxTiedSpline3 : public RDxRefSpline3 {
  RSE_OBJECT(RDxTiedSpline3, RDxRefSpline3);

  RDxTiedSpline3() : tie_(this) {}
  RDxTiedSpline3(RDxReferenceTie3& tie, const ZmGeNurbCurve3d& shape);

  LONG GetTypeCode() const override;
  RDxNode* GetSplineConstraint() const override { return tie_; }
  bool IsOpen() const override { return !shape_->isClosed(); }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override { return shape_->clone(); }

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override {
    return KxIsA<RDxReferenceTie3>(&input) ? RDxLossResponse::kCarryOn
                                           : RDxRefSpline3::OnInputDeleted(input);
  }

  RDxLink<RDxReferenceTie3> tie_;
  RSeField<ZmGeNurbCurve3d> shape_{this};
};

// An ellipse on the source ellipse: a whole one, or an arc between two tied points at the ends
// of the source arc.
class KX_HOST_API RDxTiedEllipse3 : public RDxSketchEllipse3 {
  RSE_OBJECT(RDxTiedEllipse3, RDxSketchEllipse3);

  RDxTiedEllipse3() : tie_(this) {}
  RDxTiedEllipse3(RDxReferenceTie3& tie, const ZmGeEllipArc3d& ellipse);
  RDxTiedEllipse3(RDxReferenceTie3& tie, const ZmGeEllipArc3d& arc, RDxPoint3& start,
                  RDxPoint3& end);

 private:
  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override {
    return KxIsA<RDxReferenceTie3>(&input) ? RDxLossResponse::kCarryOn
                                           : RDxSketchEllipse3::OnInputDeleted(input);
  }

  RDxLink<RDxReferenceTie3> tie_;
};

#pragma once

#include <memory>

#include "dsgmodel/geometry3_kinds.h"
#include "geomlib/ellip_arc.h"
#include "platform/export.h"

// An ellipse of a 3D sketch, or an arc of one between two points of the sketch, which it may
// share with other curves. The ellipse is kept as given; an arc runs along it, turning about its
// normal, from where its start point lies to where its end point lies.
class KX_HOST_API RDxSketchEllipse3 : public RDxEllipse3 {
  RSE_OBJECT(RDxSketchEllipse3, RDxEllipse3);

  // A whole ellipse.
  explicit RDxSketchEllipse3(const ZmGeEllipArc3d& ellipse = {});
  // An arc of the ellipse from `start` to `end`.
  RDxSketchEllipse3(const ZmGeEllipArc3d& ellipse, RDxPoint3* start, RDxPoint3* end);

  LONG GetTypeCode() const override;

  RDxPoint3* GetStartPoint() const override { return start_; }
  RDxPoint3* GetEndPoint() const override { return end_; }
  bool IsOpen() const override { return *arc_; }

  const ZmGeEllipArc3d& GetEllipse3() const { return *shape_; }
  // Takes the new ellipse; an arc puts its end points at the ends of `shape`.
  void SetEllipse3(const ZmGeEllipArc3d& shape);

  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

  // Takes the new ellipse and leaves the end points of an arc where they stand.
  void PlaceEllipse3(const ZmGeEllipArc3d& shape);

 protected:
  // E_INVALIDARG while an end point of an arc stands on the centre.
  HRESULT Compute() override;

 private:
  RDxInput<ZmGeEllipArc3d> ellipse_;
  RSeField<bool> arc_;
  RDxLink<RDxPoint3> start_;
  RDxLink<RDxPoint3> end_;
  RSeField<ZmGeEllipArc3d> shape_{this};
};

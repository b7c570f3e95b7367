#pragma once

#include <memory>

#include "dsgmodel/geometry3_kinds.h"
#include "geomlib/circ_arc.h"
#include "platform/export.h"

// An arc of a 3D sketch about a centre and a normal, from its start point to its end point,
// which it may share with other curves. The start point gives the radius, the end point only
// where the arc ends; the arc turns about the normal from start to end.
class KX_HOST_API RDxSketchArc3 : public RDxCircle3 {
  RSE_OBJECT(RDxSketchArc3, RDxCircle3);

  RDxSketchArc3(const ZmGePoint3d& center, const ZmGeVector3d& normal, RDxPoint3* start,
                RDxPoint3* end)
      : center_(this, center), normal_(this, normal), start_(this, start), end_(this, end) {}

  LONG GetTypeCode() const override;

  RDxPoint3* GetStartPoint() const override { return start_; }
  RDxPoint3* GetEndPoint() const override { return end_; }

  const ZmGeCircArc3d& GetCircle3() const { return *shape_; }
  // Moves the centre, turns the normal, and puts the end points at the ends of `shape`.
  void SetCircle3(const ZmGeCircArc3d& shape);

  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

  // Moves the centre and turns the normal, where they differ, and leaves the end points where
  // they stand: for a kind whose centre follows something else, and for a copy that follows.
  void PlaceCenter(const ZmGePoint3d& center, const ZmGeVector3d& normal);

 protected:
  // E_INVALIDARG while an end point stands on the centre or the arc would have no sweep.
  HRESULT Compute() override;

 private:
  RDxInput<ZmGePoint3d> center_;
  RDxInput<ZmGeVector3d> normal_;
  RDxLink<RDxPoint3> start_;
  RDxLink<RDxPoint3> end_;
  RSeField<ZmGeCircArc3d> shape_{this};
};

class RDxBendConstraint;

// The arc of a bend: its centre and normal are where the bend puts them.
class KX_HOST_API RDxBendArc3 : public RDxSketchArc3 {
  RSE_OBJECT(RDxBendArc3, RDxSketchArc3);

  RDxBendArc3(RDxBendConstraint& bend, RDxPoint3* start, RDxPoint3* end);

  // Null once the bend is gone; the arc is then an arc like any other.
  RDxBendConstraint* GetBend() const;

 private:
  HRESULT Compute() override;
  // The bend goes with its arc; the lines stay as the bend left them.
  RDxNodes GetOwnedNodes() const override;

  RDxLink<RDxBendConstraint> bend_;
};

// A point where the arc of a bend meets one of its lines.
class KX_HOST_API RDxBendPoint3 : public RDxPoint3 {
  RSE_OBJECT(RDxBendPoint3, RDxPoint3);

  RDxBendPoint3(RDxBendConstraint& bend, int line);

  // Null once the bend is gone.
  RDxBendConstraint* GetBend() const;

 private:
  HRESULT Compute() override;
  // Without its bend the point stays where it is.
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

  RDxLink<RDxBendConstraint> bend_;
  RSeField<int> line_;
};

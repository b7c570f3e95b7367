#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/line3.h"
#include "dsgmodel/work/constraint_group.h"
#include "geomlib/nurb_curve.h"
#include "paramcore/parameters/real.h"
#include "platform/export.h"

// Which two of pitch, revolutions and height a helix is given; the third follows.
enum class RDxHelixKind : LONG {
  kHeightDerived = 0,
  kPitchDerived = 1,
  kRevolutionsDerived = 2,
  kSpiral = 3,  // Flat: the radius grows by the pitch each revolution.
};

// One station of a helix: its diameter, pitch, revolutions and height counted from the start,
// and the taper angle by which a helix of constant shape widens as it rises.
struct RDxHelixStation {
  double diameter = 0.0;
  double pitch = 0.0;
  double revolutions = 0.0;
  double height = 0.0;
  double taper = 0.0;
};

// A flat end of a constant helix: over the flat angle it does not rise, then over the transition
// angle its pitch grows evenly to the helix's own.
struct RDxHelixTransition {
  bool on = false;
  double angle = 0.0;
  double flat = 0.0;
};

// All that the shape of a helix follows from.
struct RDxHelixShape {
  ZmGePoint3d axisStart;
  ZmGePoint3d axisEnd;
  // Its part across the axis tells where the helix starts round it.
  ZmGePoint3d start;
  bool clockwise = false;
  RDxHelixKind kind = RDxHelixKind::kHeightDerived;
  // One station of constant shape, or the stations of a variable one, whose pitch and diameter
  // change linearly with the revolutions between them.
  bool variable = false;
  std::vector<RDxHelixStation> stations;
  RDxHelixTransition startEnd;
  RDxHelixTransition endEnd;
};

// The exact point of the helix at each revolution step, and a cubic spline through them.
// E_INVALIDARG for an axis of no length, a diameter or a pitch not above zero, or stations that
// do not grow.
KX_HOST_API HRESULT RDxSampleHelix(const RDxHelixShape& shape, ZmGeNurbCurve3d& curve);
// The point of a constant helix at a number of revolutions into its body.
KX_HOST_API HRESULT RDxHelixPointAt(const RDxHelixShape& shape, double revolutions,
                                    ZmGePoint3d& point);

// One station of a helix, its values kept as parameters of the model.
class KX_HOST_API RDxHelixDefinition : public RDxNode {
  RSE_OBJECT(RDxHelixDefinition, RDxNode);

  // Diameter, pitch, revolutions, height, taper angle.
  using Values = std::array<RDxReal*, 5>;

  explicit RDxHelixDefinition(const Values& values);

  RDxReal* GetDiameter() const { return diameter_; }
  RDxReal* GetPitch() const { return pitch_; }
  RDxReal* GetRevolutions() const { return revolutions_; }
  RDxReal* GetHeight() const { return height_; }
  RDxReal* GetTaperAngle() const { return taper_; }
  Values GetValues() const;

 private:
  RDxLink<RDxReal> diameter_;
  RDxLink<RDxReal> pitch_;
  RDxLink<RDxReal> revolutions_;
  RDxLink<RDxReal> height_;
  RDxLink<RDxReal> taper_;
};

class RDxHelixSpline3;

// Drives a spline of a 3D sketch along a helix round an axis of its own. The axis and the start
// point are helpers of the constraint, not geometry of the sketch.
class KX_HOST_API RDxHelixConstraint3 : public RDxConstraint3 {
  RSE_OBJECT(RDxHelixConstraint3, RDxConstraint3);

  RDxHelixConstraint3(RDxSketch3d& sketch, RDxSketchLine3& axis, RDxPoint3& start);

  LONG GetTypeCode() const override;
  RDxSketch3d* GetOwnSketch3d() const override { return sketch_; }

  // Null while the spline is gone.
  RDxHelixSpline3* GetHelix() const;
  RDxSketchLine3* GetAxis() const { return axis_; }
  RDxPoint3* GetStartPoint() const { return start_; }

  // 1 for a helix that turns clockwise, 0 otherwise.
  LONG GetDirection() const { return *direction_; }
  void SetDirection(LONG direction) { direction_.Set(direction); }
  RDxHelixKind GetKind() const { return *kind_; }
  void SetKind(RDxHelixKind kind) { kind_.Set(kind); }
  // Non-zero for a helix of stations.
  LONG GetVariableFlag() const { return *variable_; }
  void SetVariableFlag(LONG variable) { variable_.Set(variable); }

  // In order; the first is the start of the helix.
  std::vector<RDxHelixDefinition*> GetRows() const;
  void SetRows(const std::vector<RDxHelixDefinition*>& rows);

  // The two angles of an end exist only while that end has a transition.
  bool HasStartTransition() const { return GetStartTransitionAngle() != nullptr; }
  bool HasEndTransition() const { return GetEndTransitionAngle() != nullptr; }
  RDxReal* GetStartTransitionAngle() const { return startAngle_; }
  RDxReal* GetStartFlatAngle() const { return startFlat_; }
  RDxReal* GetEndTransitionAngle() const { return endAngle_; }
  RDxReal* GetEndFlatAngle() const { return endFlat_; }
  void SetTransition(bool atStart, RDxReal* angle, RDxReal* flat);

  // The helix's own parameters: those of its rows and its transitions.
  std::vector<RDxReal*> GetOwnParameters() const;

  // What the shape follows from now; E_FAIL while a value is missing.
  HRESULT GetShapeInput(RDxHelixShape& shape) const;
  const std::optional<ZmGeNurbCurve3d>& GetShape() const { return *shape_; }

 private:
  HRESULT Compute() override;

  RDxLink<RDxSketch3d> sketch_;
  RDxLink<RDxSketchLine3> axis_;
  RDxLink<RDxPoint3> start_;
  RDxInput<LONG> direction_{this, 0};
  RDxInput<RDxHelixKind> kind_{this, RDxHelixKind::kHeightDerived};
  RDxInput<LONG> variable_{this, 0};
  RSeField<std::vector<RDxNode*>> rows_{this};
  RDxLink<RDxReal> startAngle_{this};
  RDxLink<RDxReal> startFlat_{this};
  RDxLink<RDxReal> endAngle_{this};
  RDxLink<RDxReal> endFlat_{this};
  RSeField<std::optional<ZmGeNurbCurve3d>> shape_{this};
};

// The spline that a helix constraint drives.
class KX_HOST_API RDxHelixSpline3 : public RDxRefSpline3 {
  RSE_OBJECT(RDxHelixSpline3, RDxRefSpline3);

  explicit RDxHelixSpline3(RDxHelixConstraint3& helix);

  LONG GetTypeCode() const override;
  RDxNode* GetSplineConstraint() const override { return GetHelixConstraint(); }
  RDxHelixConstraint3* GetHelixConstraint() const { return helix_; }

  // Null while the helix gives no shape, and while the spline is not well: what it kept of an
  // earlier computation no longer stands.
  const ZmGeNurbCurve3d* GetSpline3() const {
    const Measured* shape = Current();
    return shape ? &shape->curve : nullptr;
  }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;
  // Measured once for each shape that the helix is given.
  HRESULT GetRangeBox(ZmGeBoundBlock3d& box) const override;
  HRESULT GetSplineLength(double& length) const override;

 private:
  // A shape of the helix, and its box and length once they are asked for. Those are slow to
  // work out and often read, and a shape never changes: a new one is made for each computation,
  // and an undo brings back the one before with what was measured of it.
  struct Measured {
    ZmGeNurbCurve3d curve;
    mutable std::optional<ZmGeBoundBlock3d> box = {};
    mutable std::optional<double> length = {};
  };

  const Measured* Current() const { return IsHealthy() ? shape_->get() : nullptr; }

  HRESULT Compute() override;
  // The constraint goes with the spline.
  RDxNodes GetOwnedNodes() const override;

  RDxLink<RDxHelixConstraint3> helix_;
  RSeField<std::shared_ptr<const Measured>> shape_{this};
};

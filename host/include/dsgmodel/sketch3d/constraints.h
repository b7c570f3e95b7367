#pragma once

#include <cstddef>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/work/constraint_group.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"

class RDxSpline3;

// Rounds the corner between two lines in space with an arc of its radius. It keeps the corner
// and the far ends of the lines, and places the arc and the points where the arc meets the lines,
// which follow it; the lines themselves are not among its dependencies, since they stand on
// those points.
class KX_HOST_API RDxBendConstraint : public RDxConstraint3 {
  RSE_OBJECT(RDxBendConstraint, RDxConstraint3);

  RDxBendConstraint(RDxSketch3d& sketch, RDxPoint3& firstFar, RDxPoint3& secondFar,
                    const ZmGePoint3d& corner, RDxReal& radius);

  LONG GetTypeCode() const override;
  RDxSketch3d* GetOwnSketch3d() const override { return sketch_; }

  // Within the transaction that makes the bend.
  void SetMembers(RDxCurve3& firstLine, RDxCurve3& secondLine, RDxCurve3& arc);
  // Each is null while it is gone.
  RDxCurve3* GetLine1() const;
  RDxCurve3* GetLine2() const;
  RDxCurve3* GetArc() const;
  RDxReal* GetRadius() const { return radius_; }

  const ZmGePoint3d& GetCorner() const { return *corner_; }
  // Where the arc meets the first line (0) and the second (1); its centre and its normal.
  const ZmGePoint3d& GetTangentPoint(int line) const { return line == 0 ? *first_ : *second_; }
  const ZmGePoint3d& GetCenter() const { return *center_; }
  const ZmGeVector3d& GetNormal() const { return *normal_; }

  // The arc between the lines from the far ends through the corner; E_INVALIDARG where the
  // lines are in one line, or where the radius leaves no room on either line.
  static HRESULT Round(const ZmGePoint3d& firstFar, const ZmGePoint3d& secondFar,
                       const ZmGePoint3d& corner, double radius, ZmGePoint3d& first,
                       ZmGePoint3d& second, ZmGePoint3d& center, ZmGeVector3d& normal);

 private:
  HRESULT Compute() override;
  // A radius that leaves no room is refused, wherever the change comes from.
  bool RefusesFailure(bool) const override { return true; }

  RDxLink<RDxSketch3d> sketch_;
  RDxLink<RDxPoint3> firstFar_;
  RDxLink<RDxPoint3> secondFar_;
  RDxInput<ZmGePoint3d> corner_;
  RDxLink<RDxReal> radius_;
  // Not links: these stand on what the bend places.
  RSeField<RDxNode*> firstLine_{this};
  RSeField<RDxNode*> secondLine_{this};
  RSeField<RDxNode*> arc_{this};
  RSeField<ZmGePoint3d> first_{this};
  RSeField<ZmGePoint3d> second_{this};
  RSeField<ZmGePoint3d> center_{this};
  RSeField<ZmGeVector3d> normal_{this};
};

// The bend that places the arc, or those that round the corners of the line, start first. A bend
// names its lines and its arc without depending on them, so they do not list it as a dependent.
KX_HOST_API std::vector<RDxBendConstraint*> RDxGetBendsOf(const RDxGeometry3& geometry);

// Leads a spline in space through its points, in the order kept here. It belongs to the sketch
// of its spline, which stands on it; its geometries are none, since its points change.
class KX_HOST_API RDxFittedSpline3dConstraint : public RDxConstraint3 {
  RSE_OBJECT(RDxFittedSpline3dConstraint, RDxConstraint3);

  explicit RDxFittedSpline3dConstraint(const std::vector<RDxPoint3*>& fitPoints);

  LONG GetTypeCode() const override;
  RDxSketch3d* GetOwnSketch3d() const override;
  // Null while it is gone.
  RDxSpline3* GetSpline() const;

  // The points that are still there, in order.
  std::vector<RDxPoint3*> GetFitPoints() const;
  std::size_t GetNumFitPoints() const { return GetFitPoints().size(); }
  // Null past the last.
  RDxPoint3* GetFitPoint(std::size_t index) const;
  // Counted from 0; -1 for a point that is none of them.
  LONG GetFitPointIndex(const RDxPoint3& point) const;

  // The point goes before the one at the index, or last past the end.
  void InsertFitPoint(std::size_t index, RDxPoint3& point);
  void RemoveFitPoint(const RDxPoint3& point);
  // Keeps the points up to and including the one at the index.
  void TruncateAfter(std::size_t index);

 private:
  RSeField<std::vector<RDxNode*>> fitPoints_;
};

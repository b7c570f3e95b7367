#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/work/definition.h"
#include "paramcore/parameters/simple_values.h"

// The definition of a direction.
class KX_HOST_API RDxVectorConstraint : public RDxWorkDefinition {
  RSE_OBJECT(RDxVectorConstraint, RDxWorkDefinition);

 protected:
  using Solution = std::optional<ZmGeVector3d>;

  virtual Solution Solve() const = 0;
  HRESULT Compute() override { return Drive(&RDxVector3::SetVector, Solve()); }
};

// The normal of a plane, or the opposite direction.
class KX_HOST_API RDxPlaneToVectorAdapter : public RDxDefinedBy<RDxVectorConstraint, RDxPlane> {
  RSE_OBJECT(RDxPlaneToVectorAdapter, RDxVectorConstraint);

  explicit RDxPlaneToVectorAdapter(RDxPlane* plane, bool reversed = false)
      : RDxDefinedBy(plane), reversed_(reversed) {}

  RDxPlane* GetPlane() const { return Input<0>(); }
  bool IsReversed() const { return reversed_; }

 private:
  Solution Solve() const override {
    const ZmGeVector3d normal = GetPlane()->GetPlane().normal();
    return reversed_ ? normal * -1.0 : normal;
  }

  const bool reversed_;
};

// The direction of a line, turned round while the flag, when there is one, is set.
class KX_HOST_API RDxLineVectorId : public RDxDefinedBy<RDxVectorConstraint, RDxLine3> {
  RSE_OBJECT(RDxLineVectorId, RDxVectorConstraint);

  explicit RDxLineVectorId(RDxLine3* line, RDxBool* reversed = nullptr)
      : RDxDefinedBy(line), reversed_(this, reversed) {}

  RDxLine3* GetRefLine() const { return Input<0>(); }
  // Null for a direction that is never turned round.
  RDxBool* GetReversed() const { return reversed_; }

 private:
  Solution Solve() const override {
    const ZmGeVector3d& along = GetRefLine()->GetDirection();
    return reversed_ && reversed_->GetValue() ? along * -1.0 : along;
  }

  RDxLink<RDxBool> reversed_;
};

// The normal of a sketch.
class KX_HOST_API RDxSketchToVectorAdapter
    : public RDxDefinedBy<RDxVectorConstraint, RDxPlanarSketch> {
  RSE_OBJECT(RDxSketchToVectorAdapter, RDxVectorConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlanarSketch* GetSketch() const { return Input<0>(); }

 private:
  Solution Solve() const override { return GetSketch()->GetNormal(); }
};

// A direction that is taken from an edge, as one of its faces runs along it.
class KX_HOST_API RDxFaceEdgeDir : public RDxConstraint {
  RSE_OBJECT(RDxFaceEdgeDir, RDxConstraint);
};

// The direction of a straight edge that a feature takes as input, from its start to its end.
class KX_HOST_API RDxStraightFaceEdgeDir : public RDxDefinedBy<RDxVectorConstraint, RDxEdge> {
  RSE_OBJECT(RDxStraightFaceEdgeDir, RDxVectorConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxEdge* GetEdge() const { return Input<0>(); }

 private:
  Solution Solve() const override;
};

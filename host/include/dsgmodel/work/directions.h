#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/work/definition.h"

// The definition of a direction.
class KX_HOST_API RDxVectorConstraint : public RDxWorkDefinition {
  RSE_OBJECT(RDxVectorConstraint, RDxWorkDefinition);

 protected:
  using Solution = std::optional<ZmGeVector3d>;

  virtual Solution Solve() const = 0;
  HRESULT Compute() override { return Drive(&RDxVector3::SetVector, Solve()); }
};

// The normal of a plane.
class KX_HOST_API RDxPlaneToVectorAdapter : public RDxDefinedBy<RDxVectorConstraint, RDxPlane> {
  RSE_OBJECT(RDxPlaneToVectorAdapter, RDxVectorConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetPlane() const { return Input<0>(); }

 private:
  Solution Solve() const override { return GetPlane()->GetPlane().normal(); }
};

// The direction of a line.
class KX_HOST_API RDxLineVectorId : public RDxDefinedBy<RDxVectorConstraint, RDxLine3> {
  RSE_OBJECT(RDxLineVectorId, RDxVectorConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxLine3* GetRefLine() const { return Input<0>(); }

 private:
  Solution Solve() const override { return GetRefLine()->GetDirection(); }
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

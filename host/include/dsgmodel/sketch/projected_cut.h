#pragma once

#include <map>

#include "dsgmodel/sketch/sketch.h"
#include "modelquery/section.h"
#include "paramcore/constraint.h"
#include "platform/export.h"

// The section of a part by the plane of a sketch. The geometry that shows it depends on it.
//
// It shows the part as it was when cut. Were it to depend on the bodies, no feature of theirs could
// be built on it.
class KX_HOST_API RDxProjectCutEdges : public RDxConstraint {
  RSE_OBJECT(RDxProjectCutEdges, RDxConstraint);

  explicit RDxProjectCutEdges(RDxPlanarSketch& sketch) : sketch_(this, &sketch) {}

  LONG GetTypeCode() const override;
  RDxNode* GetBrowserOwner() const override { return sketch_; }

  RDxPlanarSketch* GetSketch() const { return sketch_; }

  // Its curves, and the points that they stand on.
  RDxNodes GetGeometries() const;
  // The face that was cut to give a curve; null for a point.
  MIxENTITY GetSourceOf(const RDxGeometry2& geometry) const;

  // Adds the curves of a section to the sketch, as reference geometry.
  void Draw(const MIxSection& section);
  // Makes them ordinary geometry, which no longer goes with this cut.
  void FreeGeometries();

 private:
  void Adopt(RDxGeometry2& geometry);

  RDxLink<RDxPlanarSketch> sketch_;
  RSeField<std::map<RDxNodeId, MIxFACE>> sources_{this};
};
